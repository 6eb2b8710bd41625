/*
 * Picks the conference link out of the command line once, at construction; destruction releases
 * and then destroys the system-information singleton.
 */
#include "kq_application.h"

#include "kq_systembaseinfoapi.h"

KQ_Application::KQ_Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_meetingArg(meetingArgOf(QCoreApplication::arguments()))
{
}

KQ_Application::~KQ_Application()
{
    // Release is a call on the living instance, so it must come before destroyInstance, which runs
    // either way.
    if (KQ_SystemBaseInfoApi* api = KQ_SystemBaseInfoApi::getInstance())
        api->releaseInstance();
    KQ_SystemBaseInfoApi::destroyInstance();
}

QString KQ_Application::getMeetingArg() const
{
    return m_meetingArg;
}

QString KQ_Application::meetingArgOf(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("meeting:"), Qt::CaseSensitive))
            return argument;
    }
    return QString();
}
