#pragma once

#include "kq_common_wcard.h"
#include "xs_contact.h"

#include <QSharedPointer>

class QLabel;
class QPushButton;
class QTimer;

// The card of a user-defined contact (known by phone numbers, not by an account): picture, name
// and call, video and SMS buttons; the picture opens the person's detail. One shared window
// ("KQ_Contact_WUserDefCard"), driven by name by the contact rows.
class KQ_Contact_WUserDefCard : public KQ_Common_WCard
{
    Q_OBJECT

public:
    explicit KQ_Contact_WUserDefCard(QWidget* parent = nullptr);
    ~KQ_Contact_WUserDefCard() override;

    static QSharedPointer<KQ_Contact_WUserDefCard> getInstance();

private slots:
    void slotMail();
    void slotSendSms();
    void slotCall();
    void slotTimerout();
    void slotShowPersonInfo();
    void slotIM();
    void slotVedioCall();
    void slotDataShare();

public slots:
    void slotShowContactCard(ZELQ_ULONG contactId, int xPos, int yPos);
    void slotHideContactCard();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initUi();
    // The number the buttons use: mobile, company or other (not home); empty when none.
    QString buttonNumber() const;
    void raiseShowIM(int windowMode, int mediaRequest);

    XS_ContactData record;
    QTimer* hideTimer;
    QPushButton* m_headPicBtn;
    QLabel* m_accountInfo;
    QLabel* m_statusIcon;
    QLabel* m_statusName;
    QPushButton* m_imBtn;
    QPushButton* m_telBtn;
    QPushButton* m_vedioBtn;
    QPushButton* m_dataShareBtn;
    QPushButton* m_smsBtn;
    QPushButton* m_emailBtn;
};
