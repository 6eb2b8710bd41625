#pragma once

#include "kq_model_uisetting.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_login.h"
#include "xs_presence.h"

#include <QStringList>
#include <QTimer>

// The services the presence state reads, started on the local backend, with the settings of the
// demo account open; false when one does not start.
inline bool startPresenceServices()
{
    XS_registerMetaTypes();
    if (XS_LoginFactory::initial() != 0 || XS_CallFactory::initial() != 0
        || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0 || XS_PresenceFactory::initial() != 0)
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QStringLiteral("+375291000001"));
    return true;
}

// The own presence as the server keeps it, for the presence-state tests: an upload changes the
// status at once (or, with answerLater, at the next turn of the event loop, answered as a server
// does) and is written down as "field=value".
class FakeMyPresence : public XS_PresMyPresence
{
public:
    XS_PresMyData getMyData() override { return data; }
    int uploadMyInfo(int field, const QString& value) override
    {
        uploads << QStringLiteral("%1=%2").arg(field).arg(value);
        if (!answerLater) {
            if (field == EN_PRES_FIELD_STATUS)
                data.status = value.toInt();
            return 0;
        }
        QTimer::singleShot(0, this, [this, field, value] {
            if (field == EN_PRES_FIELD_STATUS)
                data.status = value.toInt();
            emit sigUpdateMyInfoRst(ZELQ_ULONG(field), 0);
        });
        return 0;
    }
    XS_PresMyData data;
    QStringList uploads;
    bool answerLater = false;
};
