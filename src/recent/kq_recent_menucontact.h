#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

class KQ_Common_Action;

// The menu of a contact row for a personal contact: chat, a call to one of the contact's numbers,
// video call, SMS (when the IM service allows it), mail, file, delete, history and details.
class KQ_Recent_MenuContact : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuContact(QWidget* parent = nullptr);
    ~KQ_Recent_MenuContact() override;

    // Keeps the record and builds the entries.
    void initMenu(const XS_ContactData& data);

signals:
    void sigActionTriggered(int command);

public slots:
    void slotActionTriggered();

private:
    KQ_Common_Menu* m_callMenu = nullptr;
    XS_ContactData m_data;
};
