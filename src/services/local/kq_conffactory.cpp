/*
 * Creates the local conference module without a parent, so the caller owns it; both arguments are
 * only logged.
 */
#include "kq_conf.h"

#include "kq_localconference.h"
#include "xs_control.h"

KQ_Conference* KQ_ConfFactory::createMeetingModule(const QString& language, const QString& dataDir)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_ConfFactory::createMeetingModule"), {language, dataDir});
    return new KQ_LocalConference();
}
