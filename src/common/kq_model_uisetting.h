#pragma once

#include "kq_common_types.h"
#include "rcsserverinfo.h"
#include "serverinfo.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QSettings;

// The one reader and writer of settings. Three ini files stand behind typed getters and
// setters: the per-machine "appcfg.ini" (always open), the per-user "Userconf/<account>/user.ini"
// (open once an account is known) and the shipped customisation file "AppConfig/kqconfig.ini"
// (read-only); beside them the start-at-log-in entry. Rules every accessor follows:
// - while no per-user file is open, per-user getters give a fixed value of their own and
//   per-user setters do nothing (no write, no signal);
// - setters emit their change signal after writing, also when the value did not change
//   (except setVolume, setBorderWidth, slotSetLanguage and setAutoReplyText, see there);
// - defaults are not written back; nothing is ever reported.
// Ten per-user values are stored enciphered (cryptText with the settings key). A named singleton
// used on the GUI thread only.
class KQ_Model_UISetting : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Model_UISetting(QObject* parent = nullptr);
    ~KQ_Model_UISetting() override;

    static QSharedPointer<KQ_Model_UISetting> getInstance();

    // ---- stores
    // The per-machine store, opened on first use; never null.
    QSettings* getAppSettings();
    // The remembered values each account keeps sealed, named for the user: one line per account
    // that has any, "<account>: <value>, <value>". Read from the files as they are, without the
    // key: what a damaged key leaves unreadable.
    QStringList sealedValueNames() const;
    // Opens the account's per-user file (the previous one is written out and closed). An empty
    // or refused account changes nothing. No signal.
    void setCurrentUser(const QString& account);
    // setCurrentUser when "Userconf" already holds the account's folder (exact name); else
    // false and the open file stays.
    bool openUserIfExists(const QString& account);

    // ---- per-user values
    QRect getMainFrameRect();
    QFont getImInputFont();
    QColor getImTextColor();
    SENDMODEL getImSendModel();
    bool getMainFrameHide();
    bool getMFClosePrompt();
    bool getAutoReplyStatus();
    QString getAutoReplyText();
    QStringList getAutoReplyList();
    QStringList getSignaTureList();
    QStringList getCustomReplyList();
    bool getAutoLogin();
    bool getRmbPsw();
    QString getPassword();
    bool getMergeImWidget();
    bool getMergePromptShow();
    bool getMergeCloseAllWidget();
    bool getNoActionChangeStatus();
    QString getNoActionTime();
    bool getAwaysOnTopStatus();
    bool getNewMsgPrompt();
    QString getFileSavePath();
    int getVideoGrade();
    bool getFriendOnlineFlag();
    bool getNewMsgVoice();
    QString getMyAvatarPath();
    QString getMyDisplayName();
    // The signature, on one line, within signatureLimit().
    QString getSignature();
    // The most characters a signature holds: 60 in the RCS edition, else 512.
    int signatureLimit();
    QString getDefaultGroup();
    void setDefaultGroup(const QString& group);
    bool isFirstLoad();
    void setFirstLoad(bool firstLoad);
    QStringList getUnfoldGroupList();
    int getVolume(EnVolumeType type);

    // ---- start at log-in: the entry decides; it follows the executable when that has moved
    bool getStartupPowerOn();

    // ---- per-machine values
    QString getHotKey();
    QString getMic();
    void setMic(const QString& device);
    QString getSpeaker();
    void setSpeaker(const QString& device);
    QString getCamera();
    void setCamera(const QString& device);
    QString getLastOpenPath();
    // True when the user should hear of an available version (first check, no skip, or a skip
    // of another version).
    bool needRemindUpgrade(const QString& version);

    // ---- language and customisation
    QString getAppName();
    QString getTrayLogo();
    QString getLoginLogo();
    QString getMainMenuLogo();
    QString getAboutLogo();
    QString getCopyRightUrl();
    QString getCopyRightPath();
    // The bug-report web page opened from a chat window (Ctrl+D): "IM/bugReportUrl".
    QString getBugReportUrl();
    int getTerminalType();
    bool isRcsVersion();
    bool getFileSendEnable();
    void loadLanguageList();
    // Display name -> language code, ordered by display name.
    QMap<QString, QString> getLanguageList();
    QString getLanguage();
    // "en-US" or "zh-CN" for conference requests; computed once per process.
    QString getWebLanguage();
    // The key of the enciphered values: "Security/SettingsCipherKey" of the customisation file.
    QString getSettingsCipherKey();

    // ---- server settings
    ServerInfo getInServiceInfo();
    RCSServerInfo getRCSServerInfo();

    // ---- other operations
    // Hands the saved microphone and speaker to the call service when they are still present.
    void applySavedAudioDevices();
    // Plays res/ring/Online.wav of the application directory once; returns at once.
    static void playOnlineSound();
    // The window border width (20 until set).
    int getBorderWidth();

signals:
    void sigVolumeChanged(EnVolumeType volumeType, int value, bool isMute = false);
    void sigImTextColorChanged(QColor color);
    void sigImSendModelChanged(SENDMODEL model);
    void sigKQStatusTypeChanged(KqStatusType status);
    void sigAutoReplyChanged(bool on);
    void sigAutoReplyContentsChanged();
    void sigLoginAutoLogin(bool on);
    void sigRmbPsw(bool on);
    void sigMergeImWidget(bool on);
    void sigMergePromptShow(bool on);
    void sigMergeCloseAll(bool on);
    void sigSignatureChange(QString signature);
    void sigBorderWidthChanged();
    void sigNoActionStatusChange(bool on);
    void sigNoActionTimeChange(QString minutes);
    void sigAwaysOnTopStatusChange(bool on);
    void sigHotKeyChange(QString hotKey);
    void sigNewMsgPromptChange(bool on);
    void sigMsgRingChange(QString ring);
    void sigCallRingChange(QString ring);
    void sigMsgRingStateChange(bool on);
    void sigCallRingStateChange(bool on);
    void sigFileSavePathChange(QString path);
    void sigLanguageChange(QString language);
    void sigHideMainFrame(bool on);
    void sigShowMainFramePrompt(bool on);
    void sigAvatarChanged(QString path);
    // Declared for the modules' connections; nothing emits them.
    void sigMuteChanged(EnVolumeType volumeType, bool isMute);
    void sigImInputFontChanged(QFont font);
    void sigCustomQuickReplyChanged();
    void sigMicChange(QString device);
    void sigSpeakerChange(QString device);
    void sigCameraChange(QString device);

public slots:
    // A negative top is stored as 15, the size kept (a window docked above the screen).
    void setMainFrameRect(QRect rect);
    // Writes only when the value differs from getVolume; type 0 microphone, 1 speaker.
    void setVolume(EnVolumeType type, int value);
    void setImInputFont(QFont font);
    void setImTextColor(QColor color);
    void setImSendModel(SENDMODEL model);
    void setMainFrameHide(bool hide);
    void setMFClosePrompt(bool prompt);
    void setAutoReplyStatus(bool on = false);
    // Status 1 writes the busy text, 2 the away text; the signal follows for every status.
    void setAutoReplyText(QString contents, KqStatusType status);
    void setAutoReplyList(QStringList list);
    void setSignaTureList(QStringList list);
    void setCustomReplyList(QStringList list);
    void slotSetKQStatusType(KqStatusType status);
    void setAutoLogin(bool on = false);
    void setPassword(QString password);
    void setMergeImWidget(bool on = true);
    void setMergePromptShow(bool on = true);
    void setMergeCloseAllWidget(bool on = false);
    void setRecordAudioFile(QString file);
    void setBorderWidth(int borderWidth, int shadowBorderWidth);
    void slolSetSignature(QString signature);
    void slotsetRCSServerInfo(RCSServerInfo info);
    void slotsetRmbPsw(bool on);
    void slotsetNoActionChangeStatus(bool on);
    void slotsetCountryCode(QString countryCode);
    void slotsetNoActionTime(QString minutes);
    void slotsetAwaysOnTopStatus(bool on);
    void slotsetStartupPowerOn(bool on);
    void slotsetHotKey(QString hotKey);
    void slotsetNewMsgPrompt(bool on);
    void slotsetMsgRing(QString ring);
    void slotsetCallRing(QString ring);
    bool slotsetMsgRingState();
    void slotsetMsgRingState(bool on);
    void slotsetCallRingState(bool on);
    void slotsetFileSavePath(QString path);
    // Only codes of the language list are stored.
    void slotSetLanguage(QString language);
    void slotSetVideoGrade(int grade);
    void slotsetMyAvatarPath(QString path);
    void slotSaveMyDisplayname(QString name);
    void slotsetUnfoldGroup(QStringList groups);
    void setInServiceInfo(ServerInfo info);
    void setPublicServiceInfo(ServerInfo info);
    // Marks that an upgrade check has happened (stores the current date-time).
    void setUpgradeRemindNext();
    void setLastOpenPath(QString path);
    void setUpgradeIsRemind(bool skip);
    bool getUpgrageIsRemind();
    void setUpgrageIsRemindVersion(QString version);
    QString getUpgrageIsRemindVersion();
    void slotsetNewMsgVoice(bool on);
    void slotsetFriendOnlineFlag(bool on);

private:
    QVariant userValue(const QString& key, const QVariant& defaultValue) const;
    void writeUser(const QString& key, const QVariant& value);
    void writeMachine(const QString& key, const QVariant& value);
    QString decipheredUserText(const QString& key);
    void writeEncipheredUserText(const QString& key, const QString& text);
    QStringList decipheredUserList(const QString& key);
    void writeEncipheredUserList(const QString& key, const QStringList& list);
    QString logoPath(const QString& key);
    QStringList languageCodes() const;

    int m_borderWidth = -1;
    int m_shadowBorderWidth = -1;
    QString m_userIniPath;
    QMap<QString, QString> m_languageList;
    QSettings* m_userSettings = nullptr;
    QSettings* m_customSettings = nullptr;
    QSettings* m_appSettings = nullptr;
    QString m_webLanguage;
};

// The border width of the settings model, 0 when there is no settings model.
int settingBorderWidth();
