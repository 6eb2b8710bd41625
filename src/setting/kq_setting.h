#pragma once

#include "xs_meeting.h"
#include "xs_om.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QTimer;
class KQ_Common_TipsDialog;
class KQ_Setting_GlobalHotKey;
class KQ_Setting_WAbout;
class KQ_Setting_WAboutVersion;
class KQ_Setting_WChangePsw;
class KQ_Setting_WCopyRight;
class KQ_Setting_WMainWidget;

// The settings module's controller: it owns the global hot key, opens the about and terms
// windows, and runs the upgrade decision (a check at the first successful login and on the
// user's request; an optional offer, silenced for one version on request and shown 5000 ms
// late when it comes unasked; a mandatory update that ends the session), relaying the download
// between its dialogs and the web controller. A named singleton ("KQ_Setting"); GUI thread only.
class KQ_Setting : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Setting(QObject* parent = nullptr);
    ~KQ_Setting() override;

    static QSharedPointer<KQ_Setting> getInstance();
    // The controller when one is registered; null otherwise (getInstance would make one).
    static QSharedPointer<KQ_Setting> existingInstance();

    // The hot key of the text ("Ctrl+Shift+X") in place of the one held; false when it could not
    // be registered.
    bool registerHotKey(QString keyText);

    KQ_Setting_GlobalHotKey* hotKey() const;
    // The waiting box of a user's check while it is open.
    KQ_Common_TipsDialog* checkingBox() const;
    // The single-shot timer of the unasked offer (5000 ms).
    QTimer* reminderTimer() const;
    bool isUpgradeKnown() const;
    QWidget* aboutWindow() const;
    QWidget* copyRightWidget() const;
    // The password window while it is open.
    KQ_Setting_WChangePsw* changePswWindow() const;
    // The settings window while it is open.
    KQ_Setting_WMainWidget* settingWindow() const;

signals:
    void sigModPwdSuccess();
    void sigUpgrade(QString url);
    void sigdownloadProgress(qint64 received, qint64 total);
    void sigDownSpeed(QString speed);
    void sigDownloadPause();
    void sigDownloadContinue();
    void sigDownloadCancel();
    void sigDownloadFinished();
    // Relayed from the web module: the transfer failed before the package was complete.
    void sigDownloadFailed();
    void sigTemplateInfo(bool isEdit, XS_MeetingTemplateInfo info);
    void sigCreateTemplate();
    void sigRefreshTemplate();
    void sigAbstractMessage();
    void sigExit();
    void sigForceUpgrade();

public slots:
    void slotCheckUpgrade();
    void slotUserCheckUpdate();
    void slotShowWabout();
    void slotShowWaboutUpgrade();
    void slotUpgradeCheckResult(ZELQ_INT result);
    void slotUpgradeNotify();
    void slotShowDownloadProgress();
    void slotShowUpgrade();
    void slotLoginFinish(int result);
    void slotShowCopyRightWidget();
    void slotResetInternalServiceInfo();
    void slotShowServiceset();
    void slotChangePsw();
    void slotChangePswDestroyed();
    void slotShowSetting(int page);
    void slotSettingDestroyed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeCheckingBox();
    // The download dialog of the package address, run until it ends; forced: no cancel, and
    // closing it ends the client.
    void runDownloadDialog(bool forced);

    KQ_Common_TipsDialog* m_checkingBox = nullptr;
    XS_OmServiceSP m_omService;
    XS_OmUpgradeSP m_upgrade;
    XS_OmUpgradeInfo m_upgradeInfo;
    QString m_packageUrl;
    QString m_newVersion;
    int m_loginResult = -1;
    bool m_loginCheckPending = true;
    bool m_upgradeKnown = false;
    KQ_Setting_GlobalHotKey* m_hotKey = nullptr;
    bool m_autoReminderPending = true;
    QTimer* m_reminderTimer = nullptr;

    QPointer<KQ_Setting_WAbout> m_about;
    QPointer<KQ_Setting_WAboutVersion> m_aboutVersion;
    QPointer<KQ_Setting_WCopyRight> m_copyRight;
    KQ_Setting_WChangePsw* m_changePsw = nullptr;
    KQ_Setting_WMainWidget* m_settingWindow = nullptr;
};
