#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

// The menu of a contact row for a member of another enterprise: a call to the mobile number,
// video call, SMS (when the IM service allows it), delete, history, add as contact and details.
class KQ_Recent_MenuOtherEnterpriseStranger : public KQ_Common_Menu
{
    Q_OBJECT

public:
    KQ_Recent_MenuOtherEnterpriseStranger(const XS_ContactData& data, QWidget* parent = nullptr);
    ~KQ_Recent_MenuOtherEnterpriseStranger() override;

    // Keeps both numbers and builds the entries; the call sub-menu offers the mobile number.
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
