#pragma once

#include "kq_contact_valuemenu.h"

class KQ_Common_Action;

// The menu for several selected contacts of which one has no number: call (40), SMS (41),
// e-mail (42), delete (43).
class KQ_Contact_WGatherMenu : public KQ_Contact_ValueMenu
{
    Q_OBJECT

public:
    explicit KQ_Contact_WGatherMenu(QWidget* parent = nullptr);
    ~KQ_Contact_WGatherMenu() override;

protected:
    virtual void initUi();
    virtual void retranslateUi();

private:
    KQ_Common_Action* m_sendCall;
    KQ_Common_Action* m_sendSms;
    KQ_Common_Action* m_sendEmail;
    KQ_Common_Action* m_deleteContact;
};
