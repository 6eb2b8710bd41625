/*
 * Starts the local backend and closes its world again; the meta types and the log file path are
 * set up before the start.
 */
#include "xs_base.h"

#include "xs_control.h"
#include "xs_localbackend.h"

int XS_BaseService::initial(const XS_BaseInitData& data)
{
    XS_registerMetaTypes();
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(QStringLiteral("XS_BaseService::initial"), {data.dataDir});
    // A nonzero code is returned as the result, before the log path is set or the backend started.
    if (const int fail = control->takeInitialFail(XS_LocalControl::Base))
        return fail;
    ZELQ_LogSetFilePath(data.logFilePath);
    const QByteArray version = data.version.toUtf8();
    ZELQ_LogInfoStr("XS_BaseService", "%s enter version:%s mode:%d terminal:%d", "XS_BaseService::initial", version.constData(), data.mode,
                    data.terminalType);
    return XS_LocalBackend::instance()->start(data);
}

void XS_BaseService::release()
{
    XS_LocalBackend::instance()->closeWorld();
}
