#pragma once

#include "xs_presence.h"

#include <QStringList>

// The own presence as the server keeps it, for the presence-state tests: an upload changes the
// status at once and is written down as "field=value".
class FakeMyPresence : public XS_PresMyPresence
{
public:
    XS_PresMyData getMyData() override { return data; }
    int uploadMyInfo(int field, const QString& value) override
    {
        uploads << QStringLiteral("%1=%2").arg(field).arg(value);
        if (field == EN_PRES_FIELD_STATUS)
            data.status = value.toInt();
        return 0;
    }
    XS_PresMyData data;
    QStringList uploads;
};
