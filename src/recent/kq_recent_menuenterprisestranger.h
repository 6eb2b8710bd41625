#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

// The menu of a contact row for a member of the user's enterprise who is no personal contact:
// chat, a call to the mobile or a further number, video call, mail, file, delete, history, add as
// contact and details.
class KQ_Recent_MenuEnterpriseStranger : public KQ_Common_Menu
{
    Q_OBJECT

public:
    KQ_Recent_MenuEnterpriseStranger(const XS_ContactData& data, QWidget* parent = nullptr);
    ~KQ_Recent_MenuEnterpriseStranger() override;

    // The further numbers of the record are called with these codes.
    static constexpr int ExtraNumber1Command = 17;
    static constexpr int ExtraNumber2Command = 18;

    // Keeps both numbers and builds the entries; the call sub-menu offers the mobile number and
    // the record's further numbers.
    void initMenu(const QString& serviceNumber, const QString& mobileNumber);

signals:
    void sigActionTriggered(int command);

public slots:
    void slotActionTriggered();

private:
    KQ_Common_Menu* m_callMenu = nullptr;
    QString m_serviceNumber;
    QString m_mobileNumber;
    XS_ContactData m_data;
};
