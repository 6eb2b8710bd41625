#pragma once

#include "kq_contact_valuemenu.h"

class KQ_Common_Action;

// The menu for several selected contacts that all have a number: chat (20), call (21), video
// call (22), data sharing (23), SMS (24, never shown), e-mail (25), delete (26).
class KQ_Contact_WContactersMenu : public KQ_Contact_ValueMenu
{
    Q_OBJECT

public:
    explicit KQ_Contact_WContactersMenu(QWidget* parent = nullptr);
    ~KQ_Contact_WContactersMenu() override;

protected:
    virtual void initUi();
    virtual void retranslateUi();

private:
    void applyRcsVersion();

    KQ_Common_Action* m_sendMsg;
    KQ_Common_Action* m_sendCall;
    KQ_Common_Action* m_videoCall;
    KQ_Common_Action* m_dataShare;
    KQ_Common_Action* m_sendSms;
    KQ_Common_Action* m_sendEmail;
    KQ_Common_Action* m_deleteContact;
};
