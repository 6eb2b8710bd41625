#include "xs_localpresmypresence.h"

#include "xs_control.h"

XS_LocalPresMyPresence::XS_LocalPresMyPresence(QObject* parent)
    : XS_PresMyPresence(parent)
{
}

XS_LocalPresMyPresence::~XS_LocalPresMyPresence() = default;

XS_PresMyData XS_LocalPresMyPresence::getMyData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresMyPresence::getMyData"), {});
    return {};
}

int XS_LocalPresMyPresence::uploadMyInfo(int field, const QString& value)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresMyPresence::uploadMyInfo"), {field, value});
    return 0;
}
