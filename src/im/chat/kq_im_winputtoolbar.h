#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class KQ_Common_WSpacer;
class KQ_IM_SmsSignListWidget;

// The strip between a chat's messages and its input: emoticons, fast replies, history and the
// (hidden) font button, reported to the chat window as sigDoAction codes 11 to 14 with the
// button's top centre; in SMS mode the signature box, its field and the list of saved
// signatures. Dragged by its top or bottom border it shares the height between messages and input.
class KQ_IM_WInputToolBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WInputToolBar(QWidget* chatWindow);
    ~KQ_IM_WInputToolBar() override;

    // Called on every refresh of the window: whether the window is in SMS mode. The display name
    // fills the signature field only on the way into SMS mode, so what the user typed or picked
    // stays through later refreshes.
    void setSignatureEditMode(bool sms);
    bool signatureEditMode() const { return m_signatureMode; }
    // The signature to append to an SMS: the field's text while the box is ticked, else "".
    QString signatureText() const;
    void closeFontPanel();
    // The emoticon picker hid.
    void updateExpressionButton();
    // Whether a drag may move the strip up and down (the window decides from the minimum heights).
    void setFlags(bool canMoveUp, bool canMoveDown);

    // The parts, for the window and tests.
    QPushButton* fontButton() const { return m_fontButton; }
    QPushButton* expressionButton() const { return m_expressionButton; }
    QPushButton* quickReplyButton() const { return m_quickReplyButton; }
    QPushButton* historyButton() const { return m_historyButton; }
    QCheckBox* signatureCheck() const { return m_ckSignature; }
    QLineEdit* signatureEdit() const { return m_edtSignature; }
    QPushButton* signatureDownButton() const { return m_btnDown; }
    QPushButton* signatureClearButton() const { return m_btnDelText; }
    KQ_IM_SmsSignListWidget* signatureList() const;

signals:
    void sigDoAction(int action, QPoint anchor);
    void sigOpenFontWidget();
    void sigMoveToPosY(int y);

public slots:
    void slotButtonClickedWithPos();
    void slotExpressionButtonClicked();
    void slotFontButtonClicked();
    void slotEditSigTextChanged(QString text);
    void slotEditingFinished();
    void slotShowEditSigList();
    void slotDelEditSigText();
    bool ExpressionButtonStatus(int op, bool checked);

protected:
    void FrameEdgeChangeEvent(int edge) override;
    void FrameEdgeHoverEvent(QHoverEvent* event, Qt::MouseButtons pressed, int edge) override;
    void FrameMousePressEvent(QMouseEvent* event, int edge) override;
    void FrameMouseReleaseEvent(QMouseEvent* event, int edge) override;

private:
    void initUi();
    void retranslateUi();
    // The button's top-left corner on the screen moved right by half its width.
    static QPoint topCentre(const QWidget* button);
    // Asks the message view to change its height (the control state's sigResizeView).
    void resizeView(int delta);

    QPushButton* m_fontButton = nullptr;
    QPushButton* m_expressionButton = nullptr;
    QPushButton* m_quickReplyButton = nullptr;
    QPushButton* m_historyButton = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QHBoxLayout* m_editLayout = nullptr;
    QWidget* m_chatWindow = nullptr;
    QCheckBox* m_ckSignature = nullptr;
    QLineEdit* m_edtSignature = nullptr;
    KQ_Common_WSpacer* m_hCkSpacer = nullptr;
    KQ_Common_WSpacer* m_hEditSpacer = nullptr;
    QPushButton* m_btnDown = nullptr;
    QPushButton* m_btnDelText = nullptr;
    QPointer<KQ_IM_SmsSignListWidget> m_signListWidget;
    QStringList m_signatureList;
    bool m_hasSignatures = false;
    int m_dragEdge = 0;
    bool m_canMoveUp = true;
    bool m_canMoveDown = true;
    bool m_signatureMode = false;
};
