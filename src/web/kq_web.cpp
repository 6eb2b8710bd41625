/*
 * Opens web pages in windows made by the plug-in's factory and runs the upgrade download, both on
 * one network manager whose set of hosts decides where the token goes. Each opening path names its
 * host to the manager before a request leaves. The windows are held as plain pointers that their
 * destroyed signal takes out of the list again; the download object is made by the first upgrade
 * and dropped by a cancel. The factory is null until the first window is needed, so language
 * changes and cookie clearing reach the engine only after that.
 */
#include "kq_web.h"

#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"
#include "kq_web_manager.h"
#include "kq_web_windowfactory.h"
#include "kq_wed_download.h"

#include <QDebug>
#include <QDir>
#include <QMetaObject>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPluginLoader>
#include <QWidget>

namespace {

// Looked for under each plug-in path ("<executable's folder>/plugins" in the client).
const char* const kPluginName = "calvrenna/kq_webwindows";

// Null while no settings object is registered, or when the one found is of another class; callers
// test for it.
QSharedPointer<KQ_Model_UISetting> uiSetting()
{
    return qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

// The border of the web windows and of the upgrade's notices: the settings', 20 without them.
int borderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> setting = uiSetting();
    return setting ? setting->getBorderWidth() : 20;
}

} // namespace

KQ_Web::KQ_Web(QObject* parent)
    : QObject(parent)
    , m_manager(new KQ_Web_Manager(this))
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = uiSetting()) {
        // After the manager's own queued update (connected first), the windows follow.
        connect(setting.data(), &KQ_Model_UISetting::sigLanguageChange, this,
                [this] {
                    // A language changed before the plug-in is loaded is not lost: windowFactory()
                    // hands the current one to setUp.
                    if (m_factory)
                        m_factory->setLanguage(m_manager->language());
                },
                Qt::QueuedConnection);
    }
}

KQ_Web::~KQ_Web()
{
    // Emptying the list and cutting the connections first keeps slotDestroyed from being called
    // back while the windows are deleted. The factory still has this object as its host here, so
    // the windows' last slotClearCookie calls can arrive.
    const QList<QWidget*> windows = m_webWindows;
    m_webWindows.clear();
    for (QWidget* window : windows) {
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
    // It has no parent, so it is deleted by hand, and before m_manager, whose replies its
    // destructor aborts.
    delete m_download;
    // The engine (the plug-in's) outlives this object, and a request still under way as the
    // pages go asks for its headers afterwards: the manager giving them goes with this object,
    // so they ask nobody from now on.
    if (m_factory)
        m_factory->setUp(nullptr, nullptr, m_manager->language());
}

QSharedPointer<KQ_Web> KQ_Web::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Web>();
}

KQ_Web_Manager* KQ_Web::manager() const
{
    return m_manager;
}

KQ_Wed_DownLoad* KQ_Web::download() const
{
    return m_download;
}

QList<QWidget*> KQ_Web::webWindows() const
{
    return m_webWindows;
}

KQ_Web_WindowFactory* KQ_Web::windowFactory()
{
    if (m_factory)
        return m_factory;
    // The loader may go out of scope: QPluginLoader unloads a plug-in only on unload(), so the
    // pointer kept in m_factory stays valid. After a failure m_factory is still null and the next
    // call tries again.
    QPluginLoader loader(QString::fromLatin1(kPluginName));
    m_factory = qobject_cast<KQ_Web_WindowFactory*>(loader.instance());
    if (!m_factory) {
        qDebug() << "web windows not available:" << loader.errorString();
        return nullptr;
    }
    m_factory->setUp(m_manager, this, m_manager->language());
    return m_factory;
}

// Without a window a new one is made; a given one is reused, and scrollBars then has no effect.
QWidget* KQ_Web::slotOpenUrl(QString url, QString title, bool scrollBars, QWidget* window)
{
    if (!window) {
        KQ_Web_WindowFactory* factory = windowFactory();
        if (!factory)
            return nullptr;
        // Made with an empty address, so that nothing is requested before trustHost below has
        // entered the host.
        window = factory->createWebWidget(QString(), scrollBars, borderWidth());
        applyQssFile(QStringLiteral(":/qss/web.qss"), window);
        m_webWindows.append(window);
        // Only windows made here are listed, so the destructor leaves a window passed in from
        // outside to its owner.
        connect(window, &QObject::destroyed, this, &KQ_Web::slotDestroyed);
    }
    // The class lives in the plug-in and is not linked here, hence the test by class name and the
    // calls by method name. Another kind of window is returned untouched.
    if (window->inherits("KQ_Web_WWebWidget")) {
        // The token goes to the pages of the addresses the client opens, not to other hosts.
        m_manager->trustHost(QUrl(url));
        QMetaObject::invokeMethod(window, "setTitle", Qt::DirectConnection, Q_ARG(QString, title));
        QMetaObject::invokeMethod(window, "slotOpenUrl", Qt::DirectConnection, Q_ARG(QString, url));
    }
    return window;
}

QWidget* KQ_Web::slotOpenUrl(QString url, QString title, bool scrollBars)
{
    return slotOpenUrl(url, title, scrollBars, nullptr);
}

void KQ_Web::slotDestroyed(QObject* object)
{
    // The object is already being destroyed: the pointer is only compared, not used.
    m_webWindows.removeOne(static_cast<QWidget*>(object));
}

void KQ_Web::slotUpgrade(QString url)
{
    if (url.isEmpty())
        return;
    if (!m_download)
        m_download = new KQ_Wed_DownLoad(m_manager, nullptr);
    // The download object is kept from one upgrade to the next; without UniqueConnection a second
    // call would relay each signal twice.
    connect(m_download, &KQ_Wed_DownLoad::sigdownloadProgress, this, &KQ_Web::sigdownloadProgress, Qt::UniqueConnection);
    connect(m_download, &KQ_Wed_DownLoad::sigDownSpeed, this, &KQ_Web::sigDownSpeed, Qt::UniqueConnection);
    connect(m_download, &KQ_Wed_DownLoad::sigDownFinished, this, &KQ_Web::sigDownloadFinished, Qt::UniqueConnection);
    connect(m_download, &KQ_Wed_DownLoad::sigSaveFailed, this, &KQ_Web::slotSaveFailed, Qt::UniqueConnection);
    connect(m_download, &KQ_Wed_DownLoad::sigDownFailed, this, &KQ_Web::sigDownloadFailed, Qt::UniqueConnection);
    connect(m_download, &KQ_Wed_DownLoad::sigOpenFailed, this, &KQ_Web::slotOpenFailed, Qt::UniqueConnection);
    m_manager->trustHost(QUrl(url));
    m_download->setUrl(url);
    const QSharedPointer<KQ_Model_UISetting> setting = uiSetting();
    if (!setting)
        return;
    QString dir = setting->getFileSavePath();
    if (dir.isEmpty())
        dir = getAppDataDirPath();
    m_download->setSaveDir(dir);
    m_download->slotstartLoad();
}

void KQ_Web::slotDownloadCancel()
{
    // The abort ends the transfer as cancelled, which emits no sigDownFailed. Deleting the object
    // then drops the bytes held, so a later upgrade starts at byte 0, where a mere pause would
    // resume.
    if (!m_download)
        return;
    m_download->slotpauseLoad();
    delete m_download;
    m_download = nullptr;
}

void KQ_Web::slotClearCookie(QString url)
{
    if (url.isEmpty())
        return;
    const QUrl address(url);
    QNetworkCookieJar* jar = m_manager->cookieJar();
    // Cookies live in two stores, this jar for the module's own requests and the engine's for the
    // pages. The loop walks a list returned by value, so deleting from the jar does not disturb
    // it.
    for (const QNetworkCookie& cookie : jar->cookiesForUrl(address))
        jar->deleteCookie(cookie);
    if (m_factory)
        m_factory->clearCookies(address);
}

void KQ_Web::slotSaveFailed(QString path)
{
    showTipsDialog(borderWidth(), tr("升级包无法保存到%1，请检查该文件夹能否写入后再试。").arg(QDir::toNativeSeparators(path)));
}

void KQ_Web::slotOpenFailed(QString path)
{
    showTipsDialog(borderWidth(), tr("升级包已下载到%1，但没有程序能打开它。请手动打开该文件完成更新。").arg(QDir::toNativeSeparators(path)));
}
