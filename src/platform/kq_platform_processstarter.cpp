/*
 * Hands out one starter for the whole process: the replacement last given to setInstance(), or
 * else a static object that forwards to QProcess.
 */
#include "kq_platform_processstarter.h"

#include <QProcess>

namespace {

class QProcessStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

// Read and set without a lock; the object must stay alive while it is installed here.
KQ_Platform_ProcessStarter* g_processStarterReplacement = nullptr;

} // namespace

KQ_Platform_ProcessStarter::~KQ_Platform_ProcessStarter() = default;

KQ_Platform_ProcessStarter* KQ_Platform_ProcessStarter::instance()
{
    static QProcessStarter starter;
    return g_processStarterReplacement ? g_processStarterReplacement : &starter;
}

void KQ_Platform_ProcessStarter::setInstance(KQ_Platform_ProcessStarter* starter)
{
    g_processStarterReplacement = starter;
}
