/*
 * Keeps the client's settings in three INI stores and hands them out as typed values. The
 * customisation store, opened in the constructor, is only read; the per-machine store opens at
 * first use; the per-user store exists once setCurrentUser or openUserIfExists has opened an
 * account, and until then reads give fallbacks and per-user writes are dropped. Writes go through
 * writeUser or writeMachine, which refuse oversized values and prepare the file before QSettings
 * touches it. Private texts and lists take a further step through sealing on the way in and
 * opening on the way out. Many setters then emit a signal with the new value so that other parts
 * of the client can follow.
 */
#include "kq_model_uisetting.h"

#include "kq_common_crypt.h"
#include "kq_common_filesystem.h"
#include "kq_common_inibound.h"
#include "kq_common_instancemgr.h"
#include "kq_common_settingskey.h"
#include "kq_platform_autostart.h"
#include "kq_platform_plaintext.h"
#include "kq_platform_privatefiles.h"
#include "kq_platform_soundoutput.h"
#include "xs_call.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

// The key used before it became a setting: files written with it must stay readable.
const QString kDefaultCipherKey = QStringLiteral("Kq9vR2mXa7LpT4wZ");

// Mode argument for cryptText. It is the only mode used here: the older form is still read, but
// new values are written with sealText.
constexpr int kDecipher = 0;

const QColor kDefaultTextColor(51, 51, 51);

// Both the font returned when none is stored and the starting point of getImInputFont. Its 9
// points equal the minimum size that getImInputFont enforces, so the default passes through that
// step unchanged.
QFont defaultInputFont()
{
    QFont font(QString::fromUtf8("微软雅黑"));
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

// The per-machine and per-user files hold remembered secrets: they are created readable by
// their owner only, also where a link of the user's at their name leads (QSettings keeps the
// mode of an existing file when it writes it back). One the user keeps read-only keeps what is
// set until the client ends; the log says so, once.
void ensurePrivateFile(const QString& path)
{
    // Paths already reported, kept for the life of the process, so that a read-only file does not
    // log a line at each setting written.
    static QSet<QString> told;
    QFile file(path);
    if (path.isEmpty())
        return;
    // Append is what keeps the present content: in Qt, WriteOnly alone empties the file. Opening
    // and closing is all that is wanted, since QSettings does the writing later. In the other
    // branch the comma expression records the path while the condition is tested, so a second
    // failure on the same path is silent; a failure that left no error in the file object is not
    // reported at all.
    if (KQ_Platform_PrivateFiles::open(file, QIODevice::WriteOnly | QIODevice::Append))
        file.close();
    else if (file.error() != QFileDevice::NoError && !told.contains(path) && (told.insert(path), true))
        qWarning("KQ_Model_UISetting: %s cannot be written (%s); what is set holds until the client ends", qPrintable(path),
                 qPrintable(file.errorString()));
}

// The settings of a file as QSettings keeps them. Where the name leads to no file (a link of the
// user's to a pipe, a folder, nowhere usable), QSettings would wait on the read or save nothing:
// the settings are kept for this run only, and the log says why.
QSettings* openSettingsFile(const QString& path)
{
    // An empty reason means the path can be given to QSettings. Either way the caller owns the
    // object returned and gets one that accepts setValue, so no caller has to tell the two cases
    // apart.
    const QString why = KQ_Platform_PrivateFiles::notAFile(path);
    if (why.isEmpty())
        return new QSettings(path, QSettings::IniFormat);
    qWarning("KQ_Model_UISetting: %s is not read: %s; its settings are kept until the client ends", qPrintable(path), qPrintable(why));
    return new QSettings(QString(), QSettings::IniFormat);
}

// Values past the settings files' bound (KQ_Common_IniBound) are not stored: logged, true.
bool refusedAsOversizedSetting(const QString& key, const QVariant& value)
{
    // The return value reads as "refused": true tells the caller to stop before the store or its
    // file is touched, so the value set earlier stays.
    if (!KQ_Common_IniBound::isOversized(value))
        return false;
    qWarning("KQ_Model_UISetting: the value of %s is longer than %lld characters and is not stored", qPrintable(key),
             KQ_Common_IniBound::MaxLine);
    return true;
}

// Ten per-user values are stored sealed (sealText with the installation's own random key,
// KQ_Common_SettingsKey); values an earlier client stored with the shipped key (cryptText,
// getSettingsCipherKey) are still read and are sealed at their next save.

// The key of the sealed values, read once per key file (made first when create is on).
QByteArray settingsValueKey(bool create)
{
    // The key is loaded again when the key file's path differs, when the generation counter of
    // KQ_Common_SettingsKey has moved, or when no key is held. The last case matters after a read
    // with create off found nothing: the empty key is not treated as cached, so a later write with
    // create on still gets the chance to make one. The statics change without a lock, so calls
    // must come from one thread.
    static QString path;
    static QByteArray key;
    static int generation = 0;
    const QString now = KQ_Common_SettingsKey::keyFilePath();
    if (now != path || key.isEmpty() || generation != KQ_Common_SettingsKey::generation()) {
        path = now;
        generation = KQ_Common_SettingsKey::generation();
        key = KQ_Common_SettingsKey::load(path, create);
    }
    return key;
}

// A stored value's text, in either form.
QString decipheredSettingsText(KQ_Model_UISetting& model, const QString& stored)
{
    // An empty stored value was never sealed (see sealedSettingsText), so it is answered before
    // any key is looked for.
    if (stored.isEmpty())
        return QString();
    // The form is recognised from the text itself, so one file may hold both forms side by side.
    // The key is asked for with create off: reading must not make a key file, because a new key
    // could not open a value that was sealed earlier.
    if (isSealedText(stored))
        return openSealedText(stored, settingsValueKey(false));
    // Stored by an earlier client: read with the shipped key, sealed at the next save.
    return cryptText(stored, model.getSettingsCipherKey(), kDecipher);
}

// The stored form of a text to write.
QString sealedSettingsText(const QString& text)
{
    // Empty text stays empty instead of being sealed. This lets the reading side tell "nothing
    // set" from "could not be opened", and clearing a value does not cause a key file to be made.
    if (text.isEmpty())
        return QString();
    // Saving is the one place where a missing key is created. A null result, unlike an empty text,
    // means that sealing failed.
    const QString sealed = sealText(text, settingsValueKey(true));
    if (sealed.isNull())
        qWarning("KQ_Model_UISetting: no settings key could be made; the value is not stored");
    return sealed;
}

// Used both to register the program for start at log-in and to compare with what is registered.
// Both sides need the same separators, or getStartupPowerOn would see a difference at each call
// and register again.
QString executablePath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

} // namespace

KQ_Model_UISetting::KQ_Model_UISetting(QObject* parent)
    : QObject(parent)
{
    // Must be open before loadLanguageList, which reads from it. The other two stores are opened
    // later, when first needed or when an account is known.
    m_customSettings = new QSettings(getCustomConfigPath(), QSettings::IniFormat);
    loadLanguageList();
}

KQ_Model_UISetting::~KQ_Model_UISetting()
{
    // Deleting a QSettings writes its pending changes to the file, so this is also the last save.
    // A store that was never opened is a null pointer, for which delete does nothing.
    delete m_customSettings;
    delete m_appSettings;
    delete m_userSettings;
}

QSharedPointer<KQ_Model_UISetting> KQ_Model_UISetting::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Model_UISetting>();
}

// ---------------------------------------------------------------- stores

QSettings* KQ_Model_UISetting::getAppSettings()
{
    // Oversized lines are removed before the object is built, because QSettings reads the file
    // from then on. The same object serves later calls, so a group opened on it must be closed
    // again by whoever opened it.
    if (!m_appSettings) {
        const QString path = getAppCfgPath();
        KQ_Common_IniBound::dropOversizedLines(path);
        m_appSettings = openSettingsFile(path);
    }
    return m_appSettings;
}

// Looks through the settings files of all accounts on this machine, not just the open one, and
// gives one line for each account that has at least one sealed value. An account 1001 with a
// sealed password and a sealed personal signature gives "1001：记住的密码、个性签名". Values still in the
// older form are not counted, because isSealedText does not recognise them.
QStringList KQ_Model_UISetting::sealedValueNames() const
{
    // These are the keys written through writeEncipheredUserText and writeEncipheredUserList. A
    // key newly written through either of them has to be added here too, or its value is missing
    // from the answer. The table's order is the order of the names within a line.
    const std::pair<QLatin1String, QString> sealedKeys[] = {
        {QLatin1String("KQ_LOGIN/Password"), tr("记住的密码")},
        {QLatin1String("KQ_IM/CustomReplyList"), tr("快捷回复")},
        {QLatin1String("KQ_IM/AutoReplyList"), tr("自动回复")},
        {QLatin1String("KQ_IM/replycontent_busy"), tr("忙碌时的自动回复")},
        {QLatin1String("KQ_IM/replycontent_leave"), tr("离开时的自动回复")},
        {QLatin1String("KQ_IM/SignaTure"), tr("消息签名")},
        {QLatin1String("KQ_PersonInfo/signature"), tr("个性签名")},
        {QLatin1String("KQ_Setting/MyDisplayName"), tr("显示名称")},
        {QLatin1String("KQ_Setting/MyAvatar"), tr("头像")},
        {QLatin1String("KQ_Contact/UnfoldGroupList"), tr("展开的分组")},
    };
    QStringList lines;
    const QDir folder(getAppDataDirPath() + QStringLiteral("/Userconf"));
    for (const QString& account : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(account + QStringLiteral("/user.ini"));
        // A folder whose name is not an acceptable account is passed over, and so is one without a
        // regular user.ini, so that QSettings is not pointed at something it cannot read as a
        // file.
        if (!isPlainAccount(account) || !QFileInfo(path).isFile())
            continue;
        const QSettings stored(path, QSettings::IniFormat);
        QStringList names;
        for (const auto& [key, name] : sealedKeys) {
            // Single texts and lists go through the same test, since a stored string converts to a
            // list of one. One sealed entry is enough for the whole list to be named.
            const QStringList values = stored.value(key).toStringList();
            if (std::any_of(values.begin(), values.end(), [](const QString& value) { return isSealedText(value); }))
                names << name;
        }
        if (!names.isEmpty())
            lines << tr("%1：%2").arg(account, names.join(tr("、")));
    }
    return lines;
}

// Switches the per-user store to another account. An account name that is not plain changes
// nothing: the store of the previous account stays open. No signal is sent, so whoever shows
// per-user values has to read them again.
void KQ_Model_UISetting::setCurrentUser(const QString& account)
{
    if (!isPlainAccount(account))
        return;
    m_userIniPath.clear();
    m_userIniPath = getUserIniPath(account);
    // The old object goes before the new one is built: if the same account is opened again, its
    // unsaved changes must be in the file before the file is cleaned and read.
    delete m_userSettings; // writes the previous account's changes out
    KQ_Common_IniBound::dropOversizedLines(m_userIniPath);
    m_userSettings = openSettingsFile(m_userIniPath);
}

bool KQ_Model_UISetting::openUserIfExists(const QString& account)
{
    // The account becomes a folder name, so it is checked before any path is made from it.
    if (!isPlainAccount(account))
        return false;
    // The folder list is compared with case instead of asking whether the path exists: on a file
    // system that ignores case, "Anna" would otherwise be found for the folder "anna". An account
    // without a folder returns false here, before setCurrentUser, and the open account stays as it
    // was.
    const QStringList accounts = QDir(getAppDataDirPath() + QStringLiteral("/Userconf/"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (!accounts.contains(account, Qt::CaseSensitive) || getUserDirPath(account).isEmpty())
        return false;
    setCurrentUser(account);
    return true;
}

// Without an open account the default is returned, so getters built on this can be called before
// sign-in. Those that need a different answer in that state test m_userSettings themselves.
QVariant KQ_Model_UISetting::userValue(const QString& key, const QVariant& defaultValue) const
{
    return m_userSettings ? m_userSettings->value(key, defaultValue) : defaultValue;
}

// The common way in for per-user values. Without an open account the value is dropped without a
// log line. The file is made private first, because QSettings would create a missing one with its
// own permissions, and it is cleaned next. setValue only changes memory at first; QSettings writes
// the file later or when it is deleted.
void KQ_Model_UISetting::writeUser(const QString& key, const QVariant& value)
{
    if (!m_userSettings || refusedAsOversizedSetting(key, value))
        return;
    ensurePrivateFile(m_userIniPath);
    // QSettings reads the file again when another program changed it: not with an oversized value.
    KQ_Common_IniBound::dropOversizedLines(m_userIniPath);
    m_userSettings->setValue(key, value);
}

// Needs no open account, as the machine's store is opened on demand. A store kept only in memory
// has an empty file name, which ensurePrivateFile skips.
void KQ_Model_UISetting::writeMachine(const QString& key, const QVariant& value)
{
    if (refusedAsOversizedSetting(key, value))
        return;
    QSettings* settings = getAppSettings();
    ensurePrivateFile(settings->fileName());
    KQ_Common_IniBound::dropOversizedLines(settings->fileName());
    settings->setValue(key, value);
}



QString KQ_Model_UISetting::decipheredUserText(const QString& key)
{
    if (!m_userSettings)
        return QString();
    return decipheredSettingsText(*this, m_userSettings->value(key).toString());
}

// The test comes before sealing, although writeUser tests as well: sealing may create the key
// file, which must not happen for a value that is then dropped.
void KQ_Model_UISetting::writeEncipheredUserText(const QString& key, const QString& text)
{
    if (!m_userSettings)
        return;
    writeUser(key, sealedSettingsText(text));
}

// Opens each entry on its own, so one that cannot be opened does not cost the rest of the list. An
// entry stored as empty text also comes back as a null string, which is why the stored form is
// tested too: an empty entry is kept at its place, a failed one is left out.
QStringList KQ_Model_UISetting::decipheredUserList(const QString& key)
{
    if (!m_userSettings)
        return QStringList();
    QStringList list;
    for (const QString& stored : m_userSettings->value(key).toStringList()) {
        // One whose key is gone (a damaged key file, kept aside) is left out, not shown empty.
        const QString item = decipheredSettingsText(*this, stored);
        if (!item.isNull() || stored.isEmpty())
            list << item;
    }
    return list;
}

// Entries are sealed one by one but stored under one key, so the size limit in writeUser is
// applied to the value as a whole: a list that is refused leaves the earlier list in place.
void KQ_Model_UISetting::writeEncipheredUserList(const QString& key, const QStringList& list)
{
    if (!m_userSettings)
        return;
    QStringList stored;
    stored.reserve(list.size());
    for (const QString& item : list)
        stored << sealedSettingsText(item);
    writeUser(key, stored);
}

// ---------------------------------------------------------------- per-user values

QRect KQ_Model_UISetting::getMainFrameRect()
{
    return userValue(QStringLiteral("Frame_Rect"), QRect()).toRect();
}

// A rectangle at (100, -580) of size 300 by 600 is stored as (100, 15) with the same size, since
// moveTop moves the bottom edge along. Only the top edge is corrected.
void KQ_Model_UISetting::setMainFrameRect(QRect rect)
{
    // A window docked above the screen comes back just below its top edge, at its own size.
    if (rect.top() < 0)
        rect.moveTop(15);
    writeUser(QStringLiteral("Frame_Rect"), rect);
}

// Returns a simplified copy of the stored font, with family, size, weight, slant and underline
// only. A stored 8 point font comes back with 9 points and one of 12 points stays at 12; any
// weight above normal becomes bold, and oblique becomes italic. A font set in pixels reports -1
// points and so also gets 9.
QFont KQ_Model_UISetting::getImInputFont()
{
    QFont font = defaultInputFont();
    if (m_userSettings && m_userSettings->contains(QStringLiteral("KQ_IM/input-font"))) {
        QVariant stored = m_userSettings->value(QStringLiteral("KQ_IM/input-font"));
        // A value that does not convert to a font leaves the default in place.
        if (stored.convert(QMetaType::fromType<QFont>()))
            font = stored.value<QFont>();
    }
    // This makes the getter write: after the first call with an open account the key exists, with
    // the default font if none was stored.
    setImInputFont(font); // the font as read, normalised only in what is returned

    QFont result(font.family());
    result.setPointSize(qMax(font.pointSize(), 9));
    result.setWeight(font.weight() > QFont::Normal ? QFont::Bold : QFont::Normal);
    result.setItalic(font.style() != QFont::StyleNormal);
    result.setUnderline(font.underline());
    return result;
}

void KQ_Model_UISetting::setImInputFont(QFont font)
{
    writeUser(QStringLiteral("KQ_IM/input-font"), font);
}

QColor KQ_Model_UISetting::getImTextColor()
{
    // Two fallbacks are needed: the default passed to userValue covers a missing key, the test for
    // validity covers a key whose content does not convert to a colour.
    const QColor color = userValue(QStringLiteral("KQ_IM/input-color"), kDefaultTextColor).value<QColor>();
    return color.isValid() ? color : kDefaultTextColor;
}

void KQ_Model_UISetting::setImTextColor(QColor color)
{
    // writeUser would drop the value anyway; the test is here to hold back the signal, so that
    // listeners are not told of a change while no account is open. The other per-user setters that
    // emit a signal begin in the same way.
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/input-color"), color);
    emit sigImTextColorChanged(color);
}

// The two fallbacks are separate: SEND_CTRL_ENTER while no account is open, the enumerator with
// value 0 for an account that has stored nothing. The number is cast without a range check, and
// setImSendModel stores it as an int, so renumbering SENDMODEL would change the meaning of
// existing files.
SENDMODEL KQ_Model_UISetting::getImSendModel()
{
    if (!m_userSettings)
        return SEND_CTRL_ENTER;
    return SENDMODEL(userValue(QStringLiteral("KQ_IM/send-model"), 0).toInt());
}

void KQ_Model_UISetting::setImSendModel(SENDMODEL model)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/send-model"), int(model));
    emit sigImSendModelChanged(model);
}

bool KQ_Model_UISetting::getMainFrameHide()
{
    return userValue(QStringLiteral("KQ_MAINFRAME/set-hide"), true).toBool();
}

void KQ_Model_UISetting::setMainFrameHide(bool hide)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_MAINFRAME/set-hide"), hide);
    emit sigHideMainFrame(hide);
}

bool KQ_Model_UISetting::getMFClosePrompt()
{
    return userValue(QStringLiteral("KQ_MAINFRAME/set-closeprompt"), true).toBool();
}

void KQ_Model_UISetting::setMFClosePrompt(bool prompt)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_MAINFRAME/set-closeprompt"), prompt);
    emit sigShowMainFramePrompt(prompt);
}

void KQ_Model_UISetting::slotSetKQStatusType(KqStatusType status)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_STATUS/status-type"), int(status));
    emit sigKQStatusTypeChanged(status);
}

bool KQ_Model_UISetting::getAutoReplyStatus()
{
    return userValue(QStringLiteral("KQ_IM/autoreply"), false).toBool();
}

void KQ_Model_UISetting::setAutoReplyStatus(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/autoreply"), on);
    emit sigAutoReplyChanged(on);
}

QString KQ_Model_UISetting::getAutoReplyText()
{
    return decipheredUserText(QStringLiteral("KQ_IM/replycontent_leave"));
}

// Each of the two states has a key of its own, so changing one text leaves the other alone. The
// signal carries neither text nor state; a listener has to read the value again.
void KQ_Model_UISetting::setAutoReplyText(QString contents, KqStatusType status)
{
    if (!m_userSettings)
        return;
    if (status == KQ_STATUS_BUSY)
        writeEncipheredUserText(QStringLiteral("KQ_IM/replycontent_busy"), contents);
    else if (status == KQ_STATUS_AWAY)
        writeEncipheredUserText(QStringLiteral("KQ_IM/replycontent_leave"), contents);
    emit sigAutoReplyContentsChanged();
}

QStringList KQ_Model_UISetting::getAutoReplyList()
{
    return decipheredUserList(QStringLiteral("KQ_IM/AutoReplyList"));
}

void KQ_Model_UISetting::setAutoReplyList(QStringList list)
{
    writeEncipheredUserList(QStringLiteral("KQ_IM/AutoReplyList"), list);
}

QStringList KQ_Model_UISetting::getSignaTureList()
{
    return decipheredUserList(QStringLiteral("KQ_IM/SignaTure"));
}

void KQ_Model_UISetting::setSignaTureList(QStringList list)
{
    writeEncipheredUserList(QStringLiteral("KQ_IM/SignaTure"), list);
}

QStringList KQ_Model_UISetting::getCustomReplyList()
{
    return decipheredUserList(QStringLiteral("KQ_IM/CustomReplyList"));
}

void KQ_Model_UISetting::setCustomReplyList(QStringList list)
{
    writeEncipheredUserList(QStringLiteral("KQ_IM/CustomReplyList"), list);
}

bool KQ_Model_UISetting::getAutoLogin()
{
    return userValue(QStringLiteral("KQ_LOGIN/autologin"), false).toBool();
}

void KQ_Model_UISetting::setAutoLogin(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_LOGIN/autologin"), on);
    emit sigLoginAutoLogin(on);
}

bool KQ_Model_UISetting::getRmbPsw()
{
    return userValue(QStringLiteral("KQ_LOGIN/RmbPsw"), false).toBool();
}

void KQ_Model_UISetting::slotsetRmbPsw(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_LOGIN/RmbPsw"), on);
    emit sigRmbPsw(on);
}

QString KQ_Model_UISetting::getPassword()
{
    return decipheredUserText(QStringLiteral("KQ_LOGIN/Password"));
}

// No signal follows. An empty password is stored as empty text, which is how a remembered one is
// cleared.
void KQ_Model_UISetting::setPassword(QString password)
{
    writeEncipheredUserText(QStringLiteral("KQ_LOGIN/Password"), password);
}

bool KQ_Model_UISetting::getMergeImWidget()
{
    return userValue(QStringLiteral("KQ_IM/merge_imwidget"), true).toBool();
}

void KQ_Model_UISetting::setMergeImWidget(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/merge_imwidget"), on);
    emit sigMergeImWidget(on);
}

bool KQ_Model_UISetting::getMergePromptShow()
{
    return userValue(QStringLiteral("KQ_IM/merge_promptshow"), true).toBool();
}

void KQ_Model_UISetting::setMergePromptShow(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/merge_promptshow"), on);
    emit sigMergePromptShow(on);
}

bool KQ_Model_UISetting::getMergeCloseAllWidget()
{
    return userValue(QStringLiteral("KQ_IM/merge_closeall"), false).toBool();
}

void KQ_Model_UISetting::setMergeCloseAllWidget(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_IM/merge_closeall"), on);
    emit sigMergeCloseAll(on);
}

// No signal follows, so the test for an open account inside writeUser is enough here.
void KQ_Model_UISetting::setRecordAudioFile(QString file)
{
    writeUser(QStringLiteral("KQ_CALL/record-audio"), file);
}

bool KQ_Model_UISetting::getNoActionChangeStatus()
{
    return userValue(QStringLiteral("KQ_Setting/NoActionChangeStatus"), true).toBool();
}

void KQ_Model_UISetting::slotsetNoActionChangeStatus(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/NoActionChangeStatus"), on);
    emit sigNoActionStatusChange(on);
}

// The setter stores text, but the value is read as a number: "007" comes back as "7", text that is
// no number as "0", and a missing key as "5".
QString KQ_Model_UISetting::getNoActionTime()
{
    return QString::number(userValue(QStringLiteral("KQ_Setting/NoActionTime"), 5).toInt());
}

void KQ_Model_UISetting::slotsetNoActionTime(QString minutes)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/NoActionTime"), minutes);
    emit sigNoActionTimeChange(minutes);
}

bool KQ_Model_UISetting::getAwaysOnTopStatus()
{
    // An account that has not chosen gets false, while the answer before any account is open is
    // true. One default passed to userValue could not give both.
    if (!m_userSettings)
        return true;
    return userValue(QStringLiteral("KQ_Setting/AwaysOnTop"), false).toBool();
}

void KQ_Model_UISetting::slotsetAwaysOnTopStatus(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/AwaysOnTop"), on);
    emit sigAwaysOnTopStatusChange(on);
}

bool KQ_Model_UISetting::getNewMsgPrompt()
{
    return userValue(QStringLiteral("KQ_Setting/NewMsgPrompt"), true).toBool();
}

void KQ_Model_UISetting::slotsetNewMsgPrompt(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/NewMsgPrompt"), on);
    emit sigNewMsgPromptChange(on);
}

void KQ_Model_UISetting::slotsetMsgRing(QString ring)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/MsgRing"), ring);
    emit sigMsgRingChange(ring);
}

void KQ_Model_UISetting::slotsetCallRing(QString ring)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/CallRing"), ring);
    emit sigCallRingChange(ring);
}

// The overload without an argument is the getter: it stores nothing and emits nothing.
bool KQ_Model_UISetting::slotsetMsgRingState()
{
    return userValue(QStringLiteral("KQ_Setting/MsgRingState"), true).toBool();
}

void KQ_Model_UISetting::slotsetMsgRingState(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/MsgRingState"), on);
    emit sigMsgRingStateChange(on);
}

void KQ_Model_UISetting::slotsetCallRingState(bool on)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/CallRingState"), on);
    emit sigCallRingStateChange(on);
}

// A folder chosen by the user is returned as stored, without a test that it exists. Otherwise the
// folder recvFile in the application's data folder is created and returned, but not stored, so the
// fallback is worked out again at each call. It is not specific to an account: users who have
// chosen nothing share it.
QString KQ_Model_UISetting::getFileSavePath()
{
    const QString stored = userValue(QStringLiteral("KQ_Setting/FileSavePath"), QString()).toString();
    if (!stored.isEmpty())
        return stored;
    const QString folder = getAppDataDirPath() + QStringLiteral("/recvFile");
    KQ_Platform_PrivateFiles::makeDir(folder);
    return folder;
}

void KQ_Model_UISetting::slotsetFileSavePath(QString path)
{
    if (!m_userSettings)
        return;
    writeUser(QStringLiteral("KQ_Setting/FileSavePath"), path);
    emit sigFileSavePathChange(path);
}

// -1 means that nothing is stored. The spelling of the key is part of the file format: getter and
// setter have to change together, and a corrected spelling would no longer find values already
// saved.
int KQ_Model_UISetting::getVideoGrade()
{
    return userValue(QStringLiteral("KQ_Setting/vedio_grade"), -1).toInt();
}

void KQ_Model_UISetting::slotSetVideoGrade(int grade)
{
    writeUser(QStringLiteral("KQ_Setting/vedio_grade"), grade);
}

bool KQ_Model_UISetting::getFriendOnlineFlag()
{
    return userValue(QStringLiteral("KQ_Setting/FriendOnlineFlag"), false).toBool();
}

void KQ_Model_UISetting::slotsetFriendOnlineFlag(bool on)
{
    writeUser(QStringLiteral("KQ_Setting/FriendOnlineFlag"), on);
}

bool KQ_Model_UISetting::getNewMsgVoice()
{
    return userValue(QStringLiteral("KQ_Setting/NewMsgVoice"), false).toBool();
}

void KQ_Model_UISetting::slotsetNewMsgVoice(bool on)
{
    writeUser(QStringLiteral("KQ_Setting/NewMsgVoice"), on);
}

QString KQ_Model_UISetting::getMyAvatarPath()
{
    return decipheredUserText(QStringLiteral("KQ_Setting/MyAvatar"));
}

// The file gets the sealed path, while listeners get the plain one.
void KQ_Model_UISetting::slotsetMyAvatarPath(QString path)
{
    if (!m_userSettings)
        return;
    writeEncipheredUserText(QStringLiteral("KQ_Setting/MyAvatar"), path);
    emit sigAvatarChanged(path);
}

QString KQ_Model_UISetting::getMyDisplayName()
{
    return decipheredUserText(QStringLiteral("KQ_Setting/MyDisplayName"));
}

void KQ_Model_UISetting::slotSaveMyDisplayname(QString name)
{
    writeEncipheredUserText(QStringLiteral("KQ_Setting/MyDisplayName"), name);
}

namespace {

// The signature as it is kept, shown and sent. It is drawn on one line beside the user's name, in
// other people's lists and sent to them: a control character or a direction override pasted into
// it (or kept by an earlier version) would turn the text around it, or the counts drawn after it,
// for everybody who reads it; a line break written in the settings' field becomes a space. The
// settings' field takes any length, the box under the name only the limit: a megabyte pasted there
// would go to every colleague's list, and past the settings file's line bound not be kept at all.
QString keptSignature(const QString& signature, int limit)
{
    // Cleaned before it is measured, so that the limit applies to the text that is really kept.
    QString kept = KQ_Platform_PlainText::oneLine(signature);
    if (kept.size() > limit) {
        // Never half of a character written as two code units.
        kept.truncate(limit > 0 && kept.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
    }
    return kept;
}

} // namespace

// The rules are applied on reading as well as on saving, so a signature stored before them, or
// under a higher limit, also comes out clean and short enough. The file itself is not changed by
// this.
QString KQ_Model_UISetting::getSignature()
{
    return keptSignature(decipheredUserText(QStringLiteral("KQ_PersonInfo/signature")), signatureLimit());
}

// Counted in UTF-16 units, as QString::size does, so a character outside the basic plane uses two.
int KQ_Model_UISetting::signatureLimit()
{
    return isRcsVersion() ? 60 : 512;
}

void KQ_Model_UISetting::slolSetSignature(QString signature)
{
    if (!m_userSettings)
        return;
    // The parameter is replaced before both uses, so the signal carries exactly the text that was
    // sealed, not what the user typed.
    signature = keptSignature(signature, signatureLimit());
    writeEncipheredUserText(QStringLiteral("KQ_PersonInfo/signature"), signature);
    emit sigSignatureChange(signature);
}

QString KQ_Model_UISetting::getDefaultGroup()
{
    if (!m_userSettings)
        return QString();
    return userValue(QStringLiteral("KQ_Contact/defaultgroup"), QString::fromUtf8("好友")).toString();
}

void KQ_Model_UISetting::setDefaultGroup(const QString& group)
{
    writeUser(QStringLiteral("KQ_Contact/defaultgroup"), group);
}

bool KQ_Model_UISetting::isFirstLoad()
{
    return userValue(QStringLiteral("KQ_Contact/FirstLoad"), true).toBool();
}

void KQ_Model_UISetting::setFirstLoad(bool firstLoad)
{
    writeUser(QStringLiteral("KQ_Contact/FirstLoad"), firstLoad);
}

QStringList KQ_Model_UISetting::getUnfoldGroupList()
{
    return decipheredUserList(QStringLiteral("KQ_Contact/UnfoldGroupList"));
}

void KQ_Model_UISetting::slotsetUnfoldGroup(QStringList groups)
{
    writeEncipheredUserList(QStringLiteral("KQ_Contact/UnfoldGroupList"), groups);
}

// Returns 100 without an open account, for a type other than the two known ones, for a missing key
// and for a stored value that is no number. A stored number is returned as it is, without being
// held to a range.
int KQ_Model_UISetting::getVolume(EnVolumeType type)
{
    if (!m_userSettings)
        return 100;
    QString key;
    if (type == VOLUME_MICROPHONE)
        key = QStringLiteral("KQ_IM/mic-volume");
    else if (type == VOLUME_SPEAKER)
        key = QStringLiteral("KQ_IM/sound-volume");
    else
        return 100;
    bool ok = false;
    const int volume = m_userSettings->value(key, 100).toInt(&ok);
    return ok ? volume : 100;
}

void KQ_Model_UISetting::setVolume(EnVolumeType type, int value)
{
    // Setting the present value again neither writes nor emits, which ends a loop between a slider
    // and the signal. As a missing key reads as 100, setting 100 on a fresh account does nothing
    // as well.
    if (!m_userSettings || getVolume(type) == value)
        return;
    if (type == VOLUME_MICROPHONE)
        writeUser(QStringLiteral("KQ_IM/mic-volume"), value);
    else if (type == VOLUME_SPEAKER)
        writeUser(QStringLiteral("KQ_IM/sound-volume"), value);
    emit sigVolumeChanged(type, value, false);
}

// ---------------------------------------------------------------- start at log-in

void KQ_Model_UISetting::slotsetStartupPowerOn(bool on)
{
    // The choice is stored per user, but the registration with the system is made in any case:
    // without an open account only the first step is dropped.
    writeUser(QStringLiteral("KQ_Setting/AutoStartupPowerOn"), on);
    KQ_Platform_AutoStart* autoStart = KQ_Platform_AutoStart::instance();
    if (on)
        autoStart->setProgram(executablePath());
    else
        autoStart->remove();
}

bool KQ_Model_UISetting::getStartupPowerOn()
{
    // The system's registration decides, not the stored choice, so an entry removed from outside
    // is noticed. If the registered program is at another path, for instance after the client was
    // moved, the entry is renewed; this getter can therefore write.
    const QString program = KQ_Platform_AutoStart::instance()->program();
    if (program.isEmpty())
        return false;
    if (program != executablePath())
        slotsetStartupPowerOn(true);
    return true;
}

// ---------------------------------------------------------------- per-machine values

QString KQ_Model_UISetting::getHotKey()
{
    const QString hotKey = getAppSettings()->value(QStringLiteral("KQ_Setting/HotKey")).toString();
    // Tested for empty text instead of passing a default to value(), so that a key stored as empty
    // also gives the built-in combination.
    return hotKey.isEmpty() ? QStringLiteral("Ctrl+Shift+X") : hotKey;
}

void KQ_Model_UISetting::slotsetHotKey(QString hotKey)
{
    writeMachine(QStringLiteral("KQ_Setting/HotKey"), hotKey);
    emit sigHotKeyChange(hotKey);
}

void KQ_Model_UISetting::slotsetCountryCode(QString countryCode)
{
    writeMachine(QStringLiteral("KQ_Setting/CountryCode"), countryCode);
}

QString KQ_Model_UISetting::getMic()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/Mic")).toString();
}

void KQ_Model_UISetting::setMic(const QString& device)
{
    writeMachine(QStringLiteral("KQ_Setting/Mic"), device);
}

QString KQ_Model_UISetting::getSpeaker()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/Speaker")).toString();
}

void KQ_Model_UISetting::setSpeaker(const QString& device)
{
    writeMachine(QStringLiteral("KQ_Setting/Speaker"), device);
}

QString KQ_Model_UISetting::getCamera()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/Camera")).toString();
}

void KQ_Model_UISetting::setCamera(const QString& device)
{
    writeMachine(QStringLiteral("KQ_Setting/Camera"), device);
}

QString KQ_Model_UISetting::getLastOpenPath()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/LastOpenPath")).toString();
}

void KQ_Model_UISetting::setLastOpenPath(QString path)
{
    writeMachine(QStringLiteral("KQ_Setting/LastOpenPath"), path);
}

void KQ_Model_UISetting::setUpgradeRemindNext()
{
    writeMachine(QStringLiteral("KQ_Setting/UpgradeRemindNextTime"), QDateTime::currentDateTime());
}

void KQ_Model_UISetting::setUpgradeIsRemind(bool skip)
{
    writeMachine(QStringLiteral("KQ_Setting/UpgradeIsRemind"), skip);
}

bool KQ_Model_UISetting::getUpgrageIsRemind()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/UpgradeIsRemind"), true).toBool();
}

// The spelling of the key is fixed by the files already written; getUpgrageIsRemindVersion and
// needRemindUpgrade read the same name.
void KQ_Model_UISetting::setUpgrageIsRemindVersion(QString version)
{
    writeMachine(QStringLiteral("KQ_Setting/UpgrageIsRemindVersion"), version);
}

QString KQ_Model_UISetting::getUpgrageIsRemindVersion()
{
    return getAppSettings()->value(QStringLiteral("KQ_Setting/UpgrageIsRemindVersion")).toString();
}

// Decides whether to offer an upgrade and may change the stored state while doing so. The first
// check on a machine stores the time and answers true. Later only a version marked as skipped is
// held back: with the flag set and "2.1" stored, "2.1" gives false, while "2.2" gives true and
// clears the flag. From then on "2.1" would give true again, until the flag is set anew.
bool KQ_Model_UISetting::needRemindUpgrade(const QString& version)
{
    QSettings* settings = getAppSettings();
    // The stored time only marks that a check has happened; it is not compared with the clock.
    if (!settings->value(QStringLiteral("KQ_Setting/UpgradeRemindNextTime")).toDateTime().isValid()) {
        setUpgradeRemindNext();
        return true;
    }
    if (!settings->value(QStringLiteral("KQ_Setting/UpgradeIsRemind"), false).toBool())
        return true;
    if (settings->value(QStringLiteral("KQ_Setting/UpgrageIsRemindVersion")).toString() == version)
        return false;
    setUpgradeIsRemind(false);
    return true;
}

// ---------------------------------------------------------------- language and customisation

QString KQ_Model_UISetting::logoPath(const QString& key)
{
    // The stored value is taken as relative to the program's folder. A missing key gives that
    // folder with a slash at the end, not an empty string.
    return getAppDirPath() + QLatin1Char('/') + m_customSettings->value(key).toString();
}

QString KQ_Model_UISetting::getAppName()
{
    return m_customSettings->value(QStringLiteral("AppName/name")).toString();
}

QString KQ_Model_UISetting::getTrayLogo()
{
    return logoPath(QStringLiteral("Logo/trayLogo"));
}

QString KQ_Model_UISetting::getLoginLogo()
{
    return logoPath(QStringLiteral("Logo/loginLogo"));
}

QString KQ_Model_UISetting::getMainMenuLogo()
{
    return logoPath(QStringLiteral("Logo/mainMenuLogo"));
}

QString KQ_Model_UISetting::getAboutLogo()
{
    return logoPath(QStringLiteral("Logo/aboutLogo"));
}

QString KQ_Model_UISetting::getCopyRightUrl()
{
    return m_customSettings->value(QStringLiteral("CopyRight/url")).toString();
}

QString KQ_Model_UISetting::getBugReportUrl()
{
    return m_customSettings->value(QStringLiteral("IM/bugReportUrl")).toString();
}

QString KQ_Model_UISetting::getCopyRightPath()
{
    return getAppDirPath() + QLatin1Char('/') + m_customSettings->value(QStringLiteral("CopyRight/path")).toString()
        + getLanguage() + QStringLiteral(".html");
}

int KQ_Model_UISetting::getTerminalType()
{
    return m_customSettings->value(QStringLiteral("BaseService/terminalType"), 0).toInt();
}

bool KQ_Model_UISetting::isRcsVersion()
{
    return m_customSettings->value(QStringLiteral("RCS/rcsVersion"), false).toBool();
}

bool KQ_Model_UISetting::getFileSendEnable()
{
    return m_customSettings->value(QStringLiteral("IM/fileSendEnable"), true).toBool();
}

// The file maps a code to a display name; the map is built the other way round, for looking up a
// code by the name shown. Two codes with the same name would leave only the one inserted last.
void KQ_Model_UISetting::loadLanguageList()
{
    m_customSettings->beginGroup(QStringLiteral("LanguageList"));
    const QStringList codes = m_customSettings->childKeys();
    for (const QString& code : codes)
        m_languageList.insert(m_customSettings->value(code).toString(), code);
    // Without this the group would stay open on the shared object, and a later read of
    // "AppName/name" would look for "LanguageList/AppName/name".
    m_customSettings->endGroup();
}

QMap<QString, QString> KQ_Model_UISetting::getLanguageList()
{
    return m_languageList;
}

QStringList KQ_Model_UISetting::languageCodes() const
{
    return m_languageList.values();
}

QString KQ_Model_UISetting::getLanguage()
{
    // A stored code is used as it stands, also one that a newer language list no longer holds: it
    // is the user's own local setting.
    const QString stored = getAppSettings()->value(QStringLiteral("KQ_Setting/Language")).toString();
    if (!stored.isEmpty())
        return stored;
    // The system's language is used only if the client offers it: with de_DE not in the list, the
    // result is en_US. Nothing is stored here, so a user who has not chosen keeps following the
    // system.
    const QString system = QLocale::system().name();
    if (languageCodes().contains(system))
        return system;
    return QStringLiteral("en_US");
}

void KQ_Model_UISetting::slotSetLanguage(QString language)
{
    // A new choice must be in the list, and an unknown code is dropped without a signal.
    if (!languageCodes().contains(language))
        return;
    writeMachine(QStringLiteral("KQ_Setting/Language"), language);
    emit sigLanguageChange(language);
}

// Only two web languages are told apart: en_US and ru_RU give en-US, any other code gives zh-CN.
// The result is kept from the first call, and slotSetLanguage does not reset it.
QString KQ_Model_UISetting::getWebLanguage()
{
    if (m_webLanguage.isEmpty()) {
        const QString language = getLanguage();
        m_webLanguage = language == QLatin1String("en_US") || language == QLatin1String("ru_RU")
            ? QStringLiteral("en-US")
            : QStringLiteral("zh-CN");
    }
    return m_webLanguage;
}

// Needed for values in the older form only; sealed ones use the key from settingsValueKey. The
// file is consulted at each call, and the key found there has to be the one those values were
// written with.
QString KQ_Model_UISetting::getSettingsCipherKey()
{
    const QString key = m_customSettings->value(QStringLiteral("Security/SettingsCipherKey"), kDefaultCipherKey).toString();
    if (isUsableCipherKey(key))
        return key;
    // The cipher cannot take it (length, or a zero byte): keep the built-in key.
    static bool reported = false;
    if (!reported) {
        reported = true;
        qCritical("Security/SettingsCipherKey of the customisation file has %d bytes, not 16 or 32 without a zero byte; "
                  "the built-in key is used",
                  int(key.toUtf8().size()));
    }
    return kDefaultCipherKey;
}

// ---------------------------------------------------------------- server settings

void KQ_Model_UISetting::setInServiceInfo(ServerInfo info)
{
    writeMachine(QStringLiteral("KQ_ServiceSet/InternalHostIp"), info.hostIp);
    writeMachine(QStringLiteral("KQ_ServiceSet/InternalHostPort"), info.hostPort);
    writeMachine(QStringLiteral("KQ_ServiceSet/InternalStandbyIp"), info.standbyIp);
    writeMachine(QStringLiteral("KQ_ServiceSet/InternalStandbyPort"), info.standbyPort);
    writeMachine(QStringLiteral("KQ_ServiceSet/SecureLogin"), info.secureLogin);
}

void KQ_Model_UISetting::setPublicServiceInfo(ServerInfo info)
{
    writeMachine(QStringLiteral("KQ_ServiceSet/PublicHostIp"), info.hostIp);
    writeMachine(QStringLiteral("KQ_ServiceSet/PublicHostPort"), info.hostPort);
    writeMachine(QStringLiteral("KQ_ServiceSet/PublicStandbyIp"), info.standbyIp);
    writeMachine(QStringLiteral("KQ_ServiceSet/PublicStandbyPort"), info.standbyPort);
    // The same key as in setInServiceInfo: the two address sets are stored apart, but there is one
    // secure login choice, and the last call decides it.
    writeMachine(QStringLiteral("KQ_ServiceSet/SecureLogin"), info.secureLogin);
}

ServerInfo KQ_Model_UISetting::getInServiceInfo()
{
    // One reader serves both stores, so the customisation file must use the same group and key
    // names as the machine's file. The group is closed before returning because both objects go on
    // being used.
    auto read = [](QSettings* settings) {
        ServerInfo info;
        settings->beginGroup(QStringLiteral("KQ_ServiceSet"));
        info.hostIp = settings->value(QStringLiteral("InternalHostIp")).toString();
        info.hostPort = settings->value(QStringLiteral("InternalHostPort")).toString();
        info.standbyIp = settings->value(QStringLiteral("InternalStandbyIp")).toString();
        info.standbyPort = settings->value(QStringLiteral("InternalStandbyPort")).toString();
        info.secureLogin = settings->value(QStringLiteral("SecureLogin"), false).toBool();
        settings->endGroup();
        return info;
    };
    const ServerInfo stored = read(getAppSettings());
    // The host alone decides, and the two sources are not mixed: with an empty stored host all
    // five values come from the customisation file, even if a standby address or the secure login
    // choice is stored on the machine.
    return stored.hostIp.isEmpty() ? read(m_customSettings) : stored;
}

void KQ_Model_UISetting::slotsetRCSServerInfo(RCSServerInfo info)
{
    writeMachine(QStringLiteral("RCS_ServerSet/CountryCode"), info.countryCode);
    writeMachine(QStringLiteral("RCS_ServerSet/DMIP"), info.dmIp);
    writeMachine(QStringLiteral("RCS_ServerSet/DMPort"), info.dmPort);
    writeMachine(QStringLiteral("RCS_ServerSet/DMHttpPort"), info.dmHttpPort);
    writeMachine(QStringLiteral("RCS_ServerSet/CustomParaName"), info.customParaName);
    writeMachine(QStringLiteral("RCS_ServerSet/CustomParaValue"), info.customParaValue);
    writeMachine(QStringLiteral("RCS_ServerSet/RPGIP"), info.rpgIp);
    writeMachine(QStringLiteral("RCS_ServerSet/RPGPort"), info.rpgPort);
}

RCSServerInfo KQ_Model_UISetting::getRCSServerInfo()
{
    RCSServerInfo info;
    QSettings* settings = getAppSettings();
    // Group and short key together give the full names that slotsetRCSServerInfo writes, such as
    // "RCS_ServerSet/DMIP". Until endGroup, other reads on this shared object would be prefixed as
    // well: the hot key would be looked for at "RCS_ServerSet/KQ_Setting/HotKey".
    settings->beginGroup(QStringLiteral("RCS_ServerSet"));
    info.countryCode = settings->value(QStringLiteral("CountryCode"), QStringLiteral("+375")).toString();
    info.dmIp = settings->value(QStringLiteral("DMIP")).toString();
    info.dmPort = settings->value(QStringLiteral("DMPort")).toString();
    info.dmHttpPort = settings->value(QStringLiteral("DMHttpPort")).toString();
    info.customParaName = settings->value(QStringLiteral("CustomParaName")).toString();
    info.customParaValue = settings->value(QStringLiteral("CustomParaValue")).toString();
    info.rpgIp = settings->value(QStringLiteral("RPGIP")).toString();
    info.rpgPort = settings->value(QStringLiteral("RPGPort")).toString();
    settings->endGroup();
    return info;
}

// ---------------------------------------------------------------- other operations

void KQ_Model_UISetting::applySavedAudioDevices()
{
    // Handed over by name: the call service takes a device only while the machine has it, when it
    // first needs its devices. Listing them here would load the media framework at every sign-in.
    const XS_CallServiceSP callService = XS_CallFactory::getService();
    // Without a call service nothing is applied and nothing is remembered for later; the saved
    // names stay in the file for the next call.
    if (!callService)
        return;
    const QString mic = getMic();
    // An empty name means that none was saved, so the call service keeps its own choice.
    // Microphone and speaker are handled separately, and either may be missing.
    if (!mic.isEmpty())
        callService->setMicrophoneDevice(mic);
    const QString speaker = getSpeaker();
    if (!speaker.isEmpty())
        callService->setSpeakerDevice(speaker);
}

void KQ_Model_UISetting::playOnlineSound()
{
    KQ_Platform_SoundOutput::instance()->play(getAppDirPath() + QStringLiteral("/res/ring/Online.wav"));
}

int KQ_Model_UISetting::getBorderWidth()
{
    // -1 stands for "not set yet" and is replaced by 20 at the first read. A call of
    // setBorderWidth with a shadow width of -1 brings that default back.
    if (m_shadowBorderWidth == -1)
        m_shadowBorderWidth = 20;
    return m_shadowBorderWidth;
}

void KQ_Model_UISetting::setBorderWidth(int borderWidth, int shadowBorderWidth)
{
    // Compared before the fields are overwritten and signalled after, so a listener that calls
    // getBorderWidth from its slot already gets the new width.
    const bool changed = borderWidth != m_borderWidth || shadowBorderWidth != m_shadowBorderWidth;
    m_borderWidth = borderWidth;
    m_shadowBorderWidth = shadowBorderWidth;
    if (changed)
        emit sigBorderWidthChanged();
}

int settingBorderWidth()
{
    // Looks the model up by name instead of calling getInstance, so it can be used where the model
    // may not exist. A null result stays null through the cast and gives a width of 0.
    const QSharedPointer<KQ_Model_UISetting> setting =
        qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
    return setting ? setting->getBorderWidth() : 0;
}
