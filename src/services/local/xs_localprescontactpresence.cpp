#include "xs_localprescontactpresence.h"

#include "xs_control.h"

XS_LocalPresContactPresence::XS_LocalPresContactPresence(QObject* parent)
    : XS_PresContactPresence(parent)
{
}

XS_LocalPresContactPresence::~XS_LocalPresContactPresence() = default;

XS_PresData XS_LocalPresContactPresence::getData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresContactPresence::getData"), {});
    return {};
}

void XS_LocalPresContactPresence::setRemarksName(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresContactPresence::setRemarksName"), {name});
}
