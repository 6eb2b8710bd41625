/*
 * Asks the file manager on the session bus to select the file, and opens the containing folder
 * through QDesktopServices when there is no bus, no such service or an error in reply. On the bus
 * path show() returns before the reply, so true means only that the request was made. A
 * replacement that is set takes the place of all this.
 */
#include "kq_platform_showinfolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

const QString fileManager = QStringLiteral("org.freedesktop.FileManager1");

bool openFolder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// Whether a file manager answers the interface now or can be started by the bus for it.
bool fileManagerOnBus(const QDBusConnection& bus)
{
    QDBusConnectionInterface* names = bus.interface();
    if (!names)
        return false;
    // Both queries wait for the bus. A failed one yields false or an empty list, which counts as
    // no file manager.
    if (names->isServiceRegistered(fileManager).value())
        return true;
    return names->activatableServiceNames().value().contains(fileManager);
}

class DesktopShowInFolder : public KQ_Platform_ShowInFolder
{
public:
    bool show(const QString& filePath) override
    {
        if (filePath.isEmpty())
            return false;
        const QFileInfo file(filePath);
        const QString folder = file.absolutePath();
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !fileManagerOnBus(bus))
            return openFolder(folder);
        QDBusMessage call = QDBusMessage::createMethodCall(fileManager, QStringLiteral("/org/freedesktop/FileManager1"),
                                                           fileManager, QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
        // Asked without waiting: a file manager that fails or never answers leaves the folder
        // opened the plain way.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
        // Silence for 5000 ms also finishes the call with an error. The folder is captured by
        // value since show() has returned by then, and the watcher, having no parent, must delete
        // itself.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [folder](QDBusPendingCallWatcher* done) {
            if (done->isError())
                openFolder(folder);
            done->deleteLater();
        });
        return true;
    }
};

KQ_Platform_ShowInFolder* g_showInFolderReplacement = nullptr;

} // namespace

KQ_Platform_ShowInFolder::~KQ_Platform_ShowInFolder() = default;

KQ_Platform_ShowInFolder* KQ_Platform_ShowInFolder::instance()
{
    static DesktopShowInFolder desktop;
    return g_showInFolderReplacement ? g_showInFolderReplacement : &desktop;
}

void KQ_Platform_ShowInFolder::setInstance(KQ_Platform_ShowInFolder* replacement)
{
    g_showInFolderReplacement = replacement;
}
