#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class KQ_Common_WSpacer;
class KQ_IM_WPersonInfo;

// The title bar of a chat window: the person header on the left; merge/split, minimise,
// maximise/restore and close on the right. It performs no window operation itself: clicks, drags
// and double clicks become signals that the chat window acts on.
class KQ_IM_WTitleBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    // The parent is the chat window, whose control state the header reads while it is built.
    explicit KQ_IM_WTitleBar(QWidget* parent = nullptr);
    ~KQ_IM_WTitleBar() override;

    // normal: the window shows in its normal size (maximise button checked). No signal.
    void setMaxState(bool normal);
    bool isMaximised() const { return m_maximised; }
    bool isMergeChecked() const;

    KQ_IM_WPersonInfo* personInfo() const { return m_personInfo; }
    QPushButton* mergeButton() const { return m_mergeButton; }
    QPushButton* minButton() const { return m_minButton; }
    QPushButton* maxButton() const { return m_maxButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* lineButton() const { return m_lineButton; }

signals:
    void sigMerge();
    void sigMin();
    bool sigMax();
    bool sigNormal();
    void sigClose();
    void sigMove(QPoint moveDistance);
    void sigDoubleClicked();
    void sigTitleChange();

public slots:
    // The maximise button's click: switches between normal and maximised and says so.
    void slotMaxOrNormal();
    // The merge button from the merge setting.
    void slotSetMergeBtnState();
    // The merge button from the window's merged state.
    void slotSetMergeBtnState(bool merged);
    // The chat became multi-party.
    void slotSetModeChange();
    void slotMembersUpdated(QStringList joined, QStringList left);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initUi();
    void initConnections();
    void retranslateUi();

    KQ_IM_WPersonInfo* m_personInfo = nullptr;
    QHBoxLayout* m_barLayout = nullptr;
    QVBoxLayout* m_rightColumn = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QPushButton* m_minButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_maxButton = nullptr;
    QPushButton* m_lineButton = nullptr;
    QPushButton* m_mergeButton = nullptr;
    KQ_Common_WSpacer* m_hCenterSpacer = nullptr;
    KQ_Common_WSpacer* m_vRightBottomSpacer = nullptr;
    KQ_Common_WSpacer* m_hMinBtnLeftSpacer = nullptr;
    KQ_Common_WSpacer* m_hMergeBtnSpacer = nullptr;
    KQ_Common_WSpacer* m_hLineBtnSpacer = nullptr;
    KQ_Common_WSpacer* m_hMinBtnSpacer = nullptr;
    KQ_Common_WSpacer* m_hMaxBtnSpacer = nullptr;
    KQ_Common_WSpacer* m_hCloseBtnSpacer = nullptr;
    QPoint m_pressPos{0, 0};
    bool m_maximised = false;
};
