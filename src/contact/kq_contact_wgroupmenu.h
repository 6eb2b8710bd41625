#pragma once

#include "kq_contact_valuemenu.h"

class KQ_Common_Action;

// The menu of one group row: chat, call, video call, data sharing, SMS and e-mail with the
// group's members (50 to 55), rename (56), delete group (57) and new group (58). An empty group
// has nothing to talk to; the operator edition ("RCS/rcsVersion") offers no calls, video, data
// sharing or SMS.
class KQ_Contact_WGroupMenu : public KQ_Contact_ValueMenu
{
    Q_OBJECT

public:
    KQ_Contact_WGroupMenu(bool emptyGroup, QWidget* parent = nullptr);
    ~KQ_Contact_WGroupMenu() override;

    // The default group can be neither renamed nor deleted.
    void hideRenameAndDelete();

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
    KQ_Common_Action* m_rename;
    KQ_Common_Action* m_deletegroup;
    KQ_Common_Action* m_creategroup;
    bool m_emptyGroup;
};
