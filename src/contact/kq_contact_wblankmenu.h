#pragma once

#include "kq_contact_valuemenu.h"

class KQ_Common_Action;

// The menu of the contact tree's empty area: collapse all (10), expand all (11), new group (12),
// new contact (13); the import and export entries (14, 16, 15) are built but never shown there.
class KQ_Contact_WBlankMenu : public KQ_Contact_ValueMenu
{
    Q_OBJECT

public:
    explicit KQ_Contact_WBlankMenu(QWidget* parent = nullptr);
    ~KQ_Contact_WBlankMenu() override;

protected:
    virtual void initUi();
    virtual void retranslateUi();

private:
    KQ_Common_Action* m_collapseAll;
    KQ_Common_Action* m_expandAll;
    KQ_Common_Action* m_createGroup;
    KQ_Common_Action* m_createContact;
    KQ_Common_Action* m_loadInContact;
    KQ_Common_Action* m_loadInOutlookContact;
    KQ_Common_Action* m_loadOutContact;
};
