/*
 * Runs the upgrade flow and opens the settings windows from one controller. A successful login or
 * the user's request starts a check; slotUpgradeCheckResult receives its result and
 * slotUpgradeNotify its answer, stores the package data and picks the forced, asked or delayed
 * path. A set m_checkingBox is how that slot tells an asked check from an unasked one. Downloads
 * go through runDownloadDialog, which emits sigUpgrade and feeds its dialog from this object's
 * progress signals. Windows that outlive a call have no parent, and their pointers turn null when
 * they are deleted.
 */
#include "kq_setting.h"

#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_globalhotkey.h"
#include "kq_setting_wabout.h"
#include "kq_setting_waboutversion.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wcopyright.h"
#include "kq_setting_wdownloadprogress.h"
#include "kq_setting_wforceversionupdate.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wrcsserviceset.h"
#include "kq_setting_wversionupdate.h"

#include <QDebug>
#include <QEvent>
#include <QKeySequence>
#include <QTimer>

namespace {

// The unasked offer of an optional upgrade waits this long after the answer.
const int kReminderDelayMs = 5000;

} // namespace

KQ_Setting::KQ_Setting(QObject* parent)
    : QObject(parent)
{
    m_reminderTimer = new QTimer(this);
    m_reminderTimer->setObjectName(QStringLiteral("upgradeReminderTimer"));
    m_reminderTimer->setSingleShot(true);
    m_reminderTimer->setInterval(kReminderDelayMs);
    connect(m_reminderTimer, &QTimer::timeout, this, &KQ_Setting::slotShowUpgrade);

    m_omService = XS_OmFactory::getService();

    m_hotKey = new KQ_Setting_GlobalHotKey(this);
    // Looked up without creating the model, so the hot key and the language need fallbacks:
    // Ctrl+Shift+X and an empty string.
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    const QString hotKey = setting ? setting->getHotKey() : QStringLiteral("Ctrl+Shift+X");
    m_hotKey->setKeySequence(QKeySequence(hotKey));
    connect(m_hotKey, &KQ_Setting_GlobalHotKey::sigActivated, this, &KQ_Setting::sigAbstractMessage);

    if (m_omService) {
        m_upgrade = m_omService->getUpgrade();
        if (m_upgrade) {
            m_upgrade->setLanguage(setting ? setting->getLanguage() : QString());
            connect(m_upgrade.data(), &XS_OmUpgrade::sigUpgradeCheckResult, this, &KQ_Setting::slotUpgradeCheckResult);
            // Queued, so the answer is handled from the event loop and not inside the emitting
            // call; slotUpgradeNotify opens modal dialogs that would otherwise hold up the
            // emitter.
            connect(m_upgrade.data(), &XS_OmUpgrade::sigUpgradeNotify, this, &KQ_Setting::slotUpgradeNotify, Qt::QueuedConnection);
        }
    }
    // Needs m_omService, so it comes after the service is fetched.
    slotResetInternalServiceInfo();
}

KQ_Setting::~KQ_Setting()
{
    // These windows have no parent that would delete them. Deleting them in the destructor body
    // keeps the destroyed connections working while the slots can still run; deleting null does
    // nothing.
    delete m_settingWindow;
    delete m_changePsw;
    delete m_copyRight.data();
    delete m_aboutVersion.data();
    delete m_about.data();
}

QSharedPointer<KQ_Setting> KQ_Setting::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Setting>();
}

QSharedPointer<KQ_Setting> KQ_Setting::existingInstance()
{
    return qSharedPointerObjectCast<KQ_Setting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Setting")));
}

bool KQ_Setting::registerHotKey(QString keyText)
{
    if (!m_hotKey)
        return false;
    // Text that parses to no key gives an empty sequence: setKeySequence then returns false and
    // tries to register the combination held before again.
    return m_hotKey->setKeySequence(QKeySequence(keyText));
}

KQ_Setting_GlobalHotKey* KQ_Setting::hotKey() const
{
    return m_hotKey;
}

KQ_Common_TipsDialog* KQ_Setting::checkingBox() const
{
    return m_checkingBox;
}

QTimer* KQ_Setting::reminderTimer() const
{
    return m_reminderTimer;
}

bool KQ_Setting::isUpgradeKnown() const
{
    return m_upgradeKnown;
}

QWidget* KQ_Setting::aboutWindow() const
{
    if (m_upgradeKnown && m_aboutVersion)
        return m_aboutVersion.data();
    return m_about.data();
}

QWidget* KQ_Setting::copyRightWidget() const
{
    return m_copyRight.data();
}

// ---------------------------------------------------------------- upgrade

void KQ_Setting::slotLoginFinish(int result)
{
    m_loginResult = result;
    // The pending flag is used up only when a check really starts, so a failed login leaves it for
    // the next one, while a second successful login does not check again.
    if (result != 0 || !m_loginCheckPending || !m_omService || !m_upgrade)
        return;
    m_loginCheckPending = false;
    m_upgrade->checkUpgrade();
}

void KQ_Setting::slotUserCheckUpdate()
{
    if (m_upgrade)
        m_upgrade->checkUpgrade();
    auto* box = new KQ_Common_TipsDialog(borderWidth(), tr("正在检查更新，请稍后..."), nullptr);
    // Set before exec, whose nested event loop is where the queued answer arrives and looks for
    // the open box.
    m_checkingBox = box;
    box->installEventFilter(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->hideCancelButton();
    box->hideCertainButton();
    box->hideLineLabel();
    box->setFixedHeight(160);
    box->setWindowTitle(tr("检查更新"));
    box->exec();
}

bool KQ_Setting::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer goes at the Close event, before the box is deleted, so a non-null m_checkingBox
    // means the box is still open. The event itself is passed on and the box closes normally.
    if (watched == m_checkingBox && event->type() == QEvent::Close)
        m_checkingBox = nullptr;
    return QObject::eventFilter(watched, event);
}

void KQ_Setting::closeCheckingBox()
{
    // close() sends the Close event to eventFilter, which clears m_checkingBox. A caller that
    // needs to know whether the user asked must test the pointer before calling this.
    if (m_checkingBox)
        m_checkingBox->close();
}

void KQ_Setting::slotUpgradeCheckResult(ZELQ_INT result)
{
    qDebug() << "upgrade check result:" << result;
    // A successful check is followed by its answer (queued, so always after this result), which
    // needs the open box to know that the user asked: only a failed check closes it here.
    if (result != 0)
        closeCheckingBox();
}

void KQ_Setting::slotUpgradeNotify()
{
    if (!m_upgrade)
        return;
    // Kept in members because the offer, the about window and the download read them after this
    // slot has returned.
    m_upgrade->getUpgradeInfo(m_upgradeInfo);
    m_newVersion = m_upgradeInfo.version;
    m_packageUrl = m_upgradeInfo.address;

    // An empty address means there is nothing to download. The user hears of it only after asking;
    // an unasked check ends silently.
    if (m_packageUrl.isEmpty()) {
        if (m_checkingBox) {
            closeCheckingBox();
            KQ_Common_TipsDialog current(borderWidth(), tr("当前已是最新版本"), nullptr);
            current.setWindowTitle(tr("检查更新"));
            current.hideCancelButton();
            current.exec();
        }
        return;
    }

    // Switches slotShowWaboutUpgrade and aboutWindow to the version window; nothing here sets it
    // back.
    m_upgradeKnown = true;
    if (m_upgradeInfo.force != 0) {
        emit sigForceUpgrade();
        KQ_Setting_WForceVersionUpdate notice;
        notice.setUpdateNotes(m_upgradeInfo.notes);
        notice.setVersion(m_newVersion);
        connect(&notice, &KQ_Setting_WForceVersionUpdate::sigExit, this, &KQ_Setting::sigExit);
        // exec runs an event loop in which a later answer can replace m_packageUrl, hence the test
        // after it returns.
        if (notice.exec() == QDialog::Accepted && !m_packageUrl.isEmpty())
            runDownloadDialog(true);
        return;
    }

    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        return;
    // An asked check skips both the delay and the "不再提醒" choice, and leaves m_autoReminderPending
    // as it was.
    if (m_checkingBox) {
        closeCheckingBox();
        if (setting->needRemindUpgrade(m_newVersion))
            slotShowUpgrade();
        return;
    }
    if (!m_autoReminderPending)
        return;
    m_autoReminderPending = false;
    // "不再提醒" stores the short form of the version it was ticked for; only that version
    // stays silent (equality: 1.7.13 must not silence 11.7.13 or 1.7.130).
    const QString skipped = setting->getUpgrageIsRemindVersion();
    if (setting->getUpgrageIsRemind() && !skipped.isEmpty() && !m_newVersion.isEmpty()
        && cutVersionText(m_newVersion) == skipped)
        return;
    if (setting->needRemindUpgrade(m_newVersion))
        m_reminderTimer->start();
}

// Called directly for an asked check and by the timer otherwise. It reads the members when it
// runs, so an answer that arrives during the delay is the one offered.
void KQ_Setting::slotShowUpgrade()
{
    qDebug() << "upgrade offered:" << m_newVersion;
    KQ_Setting_WVersionUpdate offer;
    offer.setUpdateNotes(m_upgradeInfo.notes);
    offer.setVersion(m_newVersion);
    if (offer.exec() == QDialog::Accepted && !m_packageUrl.isEmpty())
        slotShowDownloadProgress();
}

void KQ_Setting::slotShowDownloadProgress()
{
    if (!m_packageUrl.isEmpty())
        runDownloadDialog(false);
}

// The dialog lives on the stack, so its connections end with this call and the next download
// starts with fresh ones.
void KQ_Setting::runDownloadDialog(bool forced)
{
    KQ_Setting_WDownloadProgress progress;
    if (forced)
        progress.setForcedMode();
    // The part after the last slash: "pkg/setup.exe" gives "setup.exe"; an address without a slash
    // is taken whole.
    progress.setFileName(m_packageUrl.section(QLatin1Char('/'), -1, -1));
    connect(this, &KQ_Setting::sigdownloadProgress, &progress, &KQ_Setting_WDownloadProgress::slotdownloadProgress);
    connect(this, &KQ_Setting::sigDownSpeed, &progress, &KQ_Setting_WDownloadProgress::slotSetSpeed);
    connect(this, &KQ_Setting::sigDownloadFailed, &progress, &KQ_Setting_WDownloadProgress::slotDownloadFailed);
    // Another try continues from the bytes held.
    connect(&progress, &KQ_Setting_WDownloadProgress::sigDownloadRetry, this, [this] { emit sigUpgrade(m_packageUrl); });
    // A forced download relays no pause, continue or cancel; the dialog's exit goes to sigExit
    // instead.
    if (forced) {
        connect(&progress, &KQ_Setting_WDownloadProgress::sigExit, this, &KQ_Setting::sigExit);
    } else {
        connect(&progress, &KQ_Setting_WDownloadProgress::sigDownloadPause, this, &KQ_Setting::sigDownloadPause);
        connect(&progress, &KQ_Setting_WDownloadProgress::sigDownloadContinue, this, &KQ_Setting::sigDownloadContinue);
        connect(&progress, &KQ_Setting_WDownloadProgress::sigDownloadCancel, this, &KQ_Setting::sigDownloadCancel);
    }
    // Emitted after the connections are made and before exec blocks, so progress or a failure
    // reported at once still reaches the dialog.
    emit sigUpgrade(m_packageUrl);
    progress.exec();
}

void KQ_Setting::slotResetInternalServiceInfo()
{
    // Without a settings model the default-constructed values are what the maintenance object
    // receives.
    ServerInfo server;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        server = setting->getInServiceInfo();
    if (!m_omService)
        return;
    const XS_OmMaintainSP maintain = m_omService->getMaintain();
    if (!maintain)
        return;
    XS_OmServerInfo info;
    info.host = server.hostIp;
    info.port = server.hostPort;
    info.standbyHost = server.standbyIp;
    info.standbyPort = server.standbyPort;
    info.secureLogin = server.secureLogin;
    maintain->setServerInfo(info);
}

// ---------------------------------------------------------------- about and terms

void KQ_Setting::slotShowWabout()
{
    // Modal and local to this call; it is not stored in m_about, so aboutWindow does not report
    // it.
    KQ_Setting_WAbout about;
    about.exec();
}

void KQ_Setting::slotShowWaboutUpgrade()
{
    if (m_upgradeKnown) {
        if (!m_aboutVersion) {
            m_aboutVersion = new KQ_Setting_WAboutVersion(QString(), nullptr);
            connect(m_aboutVersion.data(), &KQ_Setting_WAboutVersion::sigUpgrade, this, &KQ_Setting::slotShowDownloadProgress);
            m_aboutVersion->setVersion(m_newVersion);
        }
        m_aboutVersion->show();
        return;
    }
    if (!m_about)
        m_about = new KQ_Setting_WAbout(nullptr);
    m_about->show();
}

void KQ_Setting::slotCheckUpgrade()
{
    slotShowWaboutUpgrade();
}

void KQ_Setting::slotShowCopyRightWidget()
{
    // Every call replaces the window with a new one. The QPointer is null if the old one is
    // already gone, which makes the delete harmless.
    delete m_copyRight.data();
    m_copyRight = new KQ_Setting_WCopyRight(nullptr);
    m_copyRight->activateWindow();
    m_copyRight->show();
}

void KQ_Setting::slotShowServiceset()
{
    KQ_Setting_WRCSServiceSet serviceSet(nullptr);
    serviceSet.exec();
}

KQ_Setting_WChangePsw* KQ_Setting::changePswWindow() const
{
    return m_changePsw;
}

void KQ_Setting::slotChangePsw()
{
    // One window at a time: a call while it is open brings up the same one. WA_DeleteOnClose frees
    // it, and the destroyed connection must stay, since m_changePsw is a raw pointer that would
    // otherwise dangle.
    if (!m_changePsw) {
        m_changePsw = new KQ_Setting_WChangePsw(nullptr);
        m_changePsw->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_changePsw, &QObject::destroyed, this, &KQ_Setting::slotChangePswDestroyed);
    }
    // show() alone would leave a minimized window minimized.
    if (m_changePsw->isMinimized())
        m_changePsw->showNormal();
    else
        m_changePsw->show();
    m_changePsw->activateWindow();
}

void KQ_Setting::slotChangePswDestroyed()
{
    m_changePsw = nullptr;
}

// ---------------------------------------------------------------- settings window

KQ_Setting_WMainWidget* KQ_Setting::settingWindow() const
{
    return m_settingWindow;
}

void KQ_Setting::slotShowSetting(int page)
{
    // Same lifetime as the password window: deleted on close, with slotSettingDestroyed clearing
    // the raw pointer so that the next call builds a new one.
    if (!m_settingWindow) {
        m_settingWindow = new KQ_Setting_WMainWidget(nullptr);
        m_settingWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_settingWindow, &QObject::destroyed, this, &KQ_Setting::slotSettingDestroyed);
    }
    if (m_settingWindow->isMinimized())
        m_settingWindow->showNormal();
    else
        m_settingWindow->show();
    m_settingWindow->activateWindow();
    // -1 keeps the page shown.
    if (page != -1)
        m_settingWindow->slotWidgetChange(page);
}

void KQ_Setting::slotSettingDestroyed()
{
    m_settingWindow = nullptr;
}
