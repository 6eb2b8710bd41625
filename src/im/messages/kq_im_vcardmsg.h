#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QSharedPointer>

class KQ_Model_ImMsgVcardItemData;
class QLabel;

// The row of a business card (item type 13): the sender's avatar, a line with the sender and the
// time, and a small framed card with the caption "名片" and the card's name and number. A card
// from somebody else is fetched into the receive folder when the row is first built; the name
// and number come from the summary the service reads from the file ("未知" twice when it cannot).
// The card file is converted to the local encoding once, as it arrives.
class KQ_IM_VcardMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    // listWidth is not used.
    KQ_IM_VcardMsg(const QModelIndex& index, int listWidth, QWidget* parent);
    ~KQ_IM_VcardMsg() override;

    void selectAllText(int x1, int y1, int x2, int y2) override;
    void appendSelectedText(QString& out) override;
    bool keepsState() const override { return m_selected; }

    QString cardPath() const { return m_cardPath; }
    QString infoText() const;
    QString nameText() const;
    QString numberText() const;

signals:
    void sigSelectText(QString text);
    void sigMoveScroller();

public slots:
    void slotDeselect();
    void slotVcardReceiveOk();
    void slotVcardReceiveFailed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUi();
    void fill();
    void cardReceived(bool arrived);
    void showSummary();
    QLabel* textLabel(QWidget* parent, const char* name);

    QSharedPointer<KQ_Model_ImMsgVcardItemData> m_itemData;
    QString m_cardPath;
    QWidget* m_widget = nullptr;
    QWidget* m_wmborder = nullptr;
    QWidget* m_wbottom = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_leftPicLab = nullptr;
    QLabel* m_rightPicLab = nullptr;
    QLabel* m_headPicLab = nullptr;
    QLabel* m_vcardPicLab = nullptr;
    QLabel* m_perInfoLab = nullptr;
    QLabel* m_nameLab = nullptr;
    QLabel* m_numberLab = nullptr;
    QLabel* m_nameEdit = nullptr;
    QLabel* m_numberEdit = nullptr;
    XS_ImVcardInfo m_vcardInfo;
    bool m_selected = false;
};
