/*
 * Runs the settings model through its setters and getters and compares the result with the files
 * on disk: a user.ini for each account under "Userconf" and one file for the machine. Ordinary
 * keys share a table whose rows run with no user file open, with one open, and again in a later
 * model; values with special rules have tests of their own. The tests share one data directory, so
 * they use separate account names and remove the machine file where its content matters. Private
 * settings are checked in their stored form, opened with the installation's key.
 */
#include "kq_common_crypt.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_settingskey.h"
#include "kq_common_writelog.h"
#include "kq_model_uisetting.h"
#include "kq_platform_autostart.h"
#include "kq_platform_soundoutput.h"
#include "kq_platform_xdgautostart.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Needed to write values as an earlier client did. Elsewhere the tests check that this text turns
// up neither in stored values nor in the log.
const QString kKey = QStringLiteral("Kq9vR2mXa7LpT4wZ"); // the shipped settings key

// Decides which file a row is looked up in, and whether a user has to be set before the key can be
// used at all.
enum class Store { User, Machine };

// One settings key: how to read and write it through the model, and what it gives.
struct KeyCase {
    // The name as QSettings takes it, group before the slash. "Frame_Rect" has no group.
    QString key;
    Store store;
    std::function<QVariant(KQ_Model_UISetting&)> get; // null: written, never read
    std::function<void(KQ_Model_UISetting&, const QVariant&)> set;
    // Can differ from the value given while no file is open: the send model is 0 here but 1
    // without a file, and the default group is a name here but empty without one.
    QVariant byDefault;  // key absent
    QVariant noUserFile; // per-user keys while no per-user file is open
    QVariant sample;     // a value other than the default
    // Written without spaces or parameter names, since it is handed to QSignalSpy as text and has
    // to match the signature Qt itself keeps.
    QByteArray signal;   // emitted by the setter (normalised), or empty
    // The stored text must be sealed and open with the installation's key. For a list this holds
    // item by item.
    bool enciphered = false;
};

// The argument is a call without its object: GET(getMic()) becomes a function that returns
// m.getMic() in a QVariant with the getter's own type.
#define GET(expr) [](KQ_Model_UISetting& m) { return QVariant::fromValue(m.expr); }
// The argument may use v, the value to be written: SET(setMic(v.toString())) becomes a function
// that calls m.setMic(v.toString()).
#define SET(call) [](KQ_Model_UISetting& m, const QVariant& v) { Q_UNUSED(v) m.call; }

// Worked out at run time, because the data directory is not known when the test is compiled.
QString recvFileDefault()
{
    return getAppDataDirPath() + QStringLiteral("/recvFile");
}

// Built afresh on each call. keys_data hands out only positions in this list and keys looks them
// up again, so the order must be the same on both calls.
QList<KeyCase> keyCases()
{
    // The empty item in the middle checks that a list keeps its length and order, and that an
    // empty text is stored empty and not sealed.
    const QStringList list{QString::fromUtf8("稍后回复"), QString(), QStringLiteral("in a meeting")};
    return {
        {"Frame_Rect", Store::User, GET(getMainFrameRect()), SET(setMainFrameRect(v.toRect())), QRect(), QRect(),
         QRect(10, 20, 300, 400), {}},
        {"KQ_IM/input-color", Store::User, GET(getImTextColor()), SET(setImTextColor(v.value<QColor>())),
         QColor(51, 51, 51), QColor(51, 51, 51), QColor(Qt::red), "sigImTextColorChanged(QColor)"},
        {"KQ_IM/send-model", Store::User, [](KQ_Model_UISetting& m) { return QVariant(int(m.getImSendModel())); },
         SET(setImSendModel(SENDMODEL(v.toInt()))), 0, 1, 1, "sigImSendModelChanged(SENDMODEL)"},
        {"KQ_MAINFRAME/set-hide", Store::User, GET(getMainFrameHide()), SET(setMainFrameHide(v.toBool())), true, true,
         false, "sigHideMainFrame(bool)"},
        {"KQ_MAINFRAME/set-closeprompt", Store::User, GET(getMFClosePrompt()), SET(setMFClosePrompt(v.toBool())), true,
         true, false, "sigShowMainFramePrompt(bool)"},
        {"KQ_STATUS/status-type", Store::User, nullptr, SET(slotSetKQStatusType(KqStatusType(v.toInt()))), {}, {}, 2,
         "sigKQStatusTypeChanged(KqStatusType)"},
        {"KQ_IM/autoreply", Store::User, GET(getAutoReplyStatus()), SET(setAutoReplyStatus(v.toBool())), false, false,
         true, "sigAutoReplyChanged(bool)"},
        {"KQ_IM/AutoReplyList", Store::User, GET(getAutoReplyList()), SET(setAutoReplyList(v.toStringList())),
         QStringList(), QStringList(), list, {}, true},
        {"KQ_IM/SignaTure", Store::User, GET(getSignaTureList()), SET(setSignaTureList(v.toStringList())),
         QStringList(), QStringList(), list, {}, true},
        {"KQ_IM/CustomReplyList", Store::User, GET(getCustomReplyList()), SET(setCustomReplyList(v.toStringList())),
         QStringList(), QStringList(), list, {}, true},
        {"KQ_LOGIN/autologin", Store::User, GET(getAutoLogin()), SET(setAutoLogin(v.toBool())), false, false, true,
         "sigLoginAutoLogin(bool)"},
        {"KQ_LOGIN/RmbPsw", Store::User, GET(getRmbPsw()), SET(slotsetRmbPsw(v.toBool())), false, false, true,
         "sigRmbPsw(bool)"},
        {"KQ_LOGIN/Password", Store::User, GET(getPassword()), SET(setPassword(v.toString())), QString(), QString(),
         QString::fromUtf8("pa55/密码="), {}, true},
        {"KQ_IM/merge_imwidget", Store::User, GET(getMergeImWidget()), SET(setMergeImWidget(v.toBool())), true, true,
         false, "sigMergeImWidget(bool)"},
        {"KQ_IM/merge_promptshow", Store::User, GET(getMergePromptShow()), SET(setMergePromptShow(v.toBool())), true,
         true, false, "sigMergePromptShow(bool)"},
        {"KQ_IM/merge_closeall", Store::User, GET(getMergeCloseAllWidget()), SET(setMergeCloseAllWidget(v.toBool())),
         false, false, true, "sigMergeCloseAll(bool)"},
        {"KQ_CALL/record-audio", Store::User, nullptr, SET(setRecordAudioFile(v.toString())), {}, {},
         QStringLiteral("/tmp/20240101120000.wav"), {}},
        {"KQ_Setting/NoActionChangeStatus", Store::User, GET(getNoActionChangeStatus()),
         SET(slotsetNoActionChangeStatus(v.toBool())), true, true, false, "sigNoActionStatusChange(bool)"},
        {"KQ_Setting/NoActionTime", Store::User, GET(getNoActionTime()), SET(slotsetNoActionTime(v.toString())),
         QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("12"), "sigNoActionTimeChange(QString)"},
        {"KQ_Setting/AwaysOnTop", Store::User, GET(getAwaysOnTopStatus()), SET(slotsetAwaysOnTopStatus(v.toBool())),
         false, true, true, "sigAwaysOnTopStatusChange(bool)"},
        {"KQ_Setting/NewMsgPrompt", Store::User, GET(getNewMsgPrompt()), SET(slotsetNewMsgPrompt(v.toBool())), true,
         true, false, "sigNewMsgPromptChange(bool)"},
        {"KQ_Setting/MsgRing", Store::User, nullptr, SET(slotsetMsgRing(v.toString())), {}, {},
         QStringLiteral("msg.wav"), "sigMsgRingChange(QString)"},
        {"KQ_Setting/CallRing", Store::User, nullptr, SET(slotsetCallRing(v.toString())), {}, {},
         QStringLiteral("call.wav"), "sigCallRingChange(QString)"},
        {"KQ_Setting/MsgRingState", Store::User, GET(slotsetMsgRingState()), SET(slotsetMsgRingState(v.toBool())),
         true, true, false, "sigMsgRingStateChange(bool)"},
        {"KQ_Setting/CallRingState", Store::User, nullptr, SET(slotsetCallRingState(v.toBool())), {}, {}, false,
         "sigCallRingStateChange(bool)"},
        {"KQ_Setting/FileSavePath", Store::User, GET(getFileSavePath()), SET(slotsetFileSavePath(v.toString())),
         recvFileDefault(), recvFileDefault(), QStringLiteral("/srv/files"), "sigFileSavePathChange(QString)"},
        {"KQ_Setting/vedio_grade", Store::User, GET(getVideoGrade()), SET(slotSetVideoGrade(v.toInt())), -1, -1, 10,
         {}},
        {"KQ_Setting/FriendOnlineFlag", Store::User, GET(getFriendOnlineFlag()),
         SET(slotsetFriendOnlineFlag(v.toBool())), false, false, true, {}},
        {"KQ_Setting/NewMsgVoice", Store::User, GET(getNewMsgVoice()), SET(slotsetNewMsgVoice(v.toBool())), false,
         false, true, {}},
        {"KQ_Setting/MyAvatar", Store::User, GET(getMyAvatarPath()), SET(slotsetMyAvatarPath(v.toString())),
         QString(), QString(), QString::fromUtf8("/home/u/头像.png"), "sigAvatarChanged(QString)", true},
        {"KQ_Setting/MyDisplayName", Store::User, GET(getMyDisplayName()), SET(slotSaveMyDisplayname(v.toString())),
         QString(), QString(), QString::fromUtf8("张三"), {}, true},
        {"KQ_PersonInfo/signature", Store::User, GET(getSignature()), SET(slolSetSignature(v.toString())), QString(),
         QString(), QString::fromUtf8("签名 signature"), "sigSignatureChange(QString)", true},
        {"KQ_Contact/defaultgroup", Store::User, GET(getDefaultGroup()), SET(setDefaultGroup(v.toString())),
         QString::fromUtf8("好友"), QString(), QString::fromUtf8("同事"), {}},
        {"KQ_Contact/FirstLoad", Store::User, GET(isFirstLoad()), SET(setFirstLoad(v.toBool())), true, true, false, {}},
        {"KQ_Contact/UnfoldGroupList", Store::User, GET(getUnfoldGroupList()), SET(slotsetUnfoldGroup(v.toStringList())),
         QStringList(), QStringList(), list, {}, true},

        {"KQ_Setting/HotKey", Store::Machine, GET(getHotKey()), SET(slotsetHotKey(v.toString())),
         QStringLiteral("Ctrl+Shift+X"), {}, QStringLiteral("Ctrl+Alt+Z"), "sigHotKeyChange(QString)"},
        {"KQ_Setting/CountryCode", Store::Machine, nullptr, SET(slotsetCountryCode(v.toString())), {}, {},
         QStringLiteral("+86"), {}},
        {"KQ_Setting/Mic", Store::Machine, GET(getMic()), SET(setMic(v.toString())), QString(), {},
         QStringLiteral("USB Mic"), {}},
        {"KQ_Setting/Speaker", Store::Machine, GET(getSpeaker()), SET(setSpeaker(v.toString())), QString(), {},
         QStringLiteral("Headset"), {}},
        {"KQ_Setting/Camera", Store::Machine, GET(getCamera()), SET(setCamera(v.toString())), QString(), {},
         QStringLiteral("Webcam"), {}},
        {"KQ_Setting/LastOpenPath", Store::Machine, GET(getLastOpenPath()), SET(setLastOpenPath(v.toString())),
         QString(), {}, QStringLiteral("/home/u/docs"), {}},
        {"KQ_Setting/UpgradeIsRemind", Store::Machine, GET(getUpgrageIsRemind()), SET(setUpgradeIsRemind(v.toBool())),
         true, {}, false, {}},
        {"KQ_Setting/UpgrageIsRemindVersion", Store::Machine, GET(getUpgrageIsRemindVersion()),
         SET(setUpgrageIsRemindVersion(v.toString())), QString(), {}, QStringLiteral("2.0"), {}},
    };
}

// Compares by the type of the expected value, because the same setting may come as a typed value
// from a getter or as plain text from an ini file.
bool sameValue(const QVariant& actual, const QVariant& expected)
{
    // Lets an enum or the text "2" from the file match the number 2.
    if (expected.typeId() == QMetaType::Int)
        return actual.toInt() == expected.toInt();
    // As text, a stored "false" equals the bool false. Comparing the variants themselves would set
    // a string against a bool.
    if (expected.typeId() == QMetaType::Bool || expected.typeId() == QMetaType::QString)
        return actual.toString() == expected.toString();
    // Rectangles, colours and lists come from getters and signals with their own type and are
    // compared as they are.
    return actual == expected;
}

// The path is spelled out here and not asked of the program, so a change in the folder layout
// makes the tests fail.
QString userIni(const QString& account)
{
    return getAppDataDirPath() + QStringLiteral("/Userconf/") + account + QStringLiteral("/user.ini");
}

// A file that cannot be opened gives an empty text, the same as an empty file.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file under the data directory with its content.
QMap<QString, QString> dataFiles()
{
    // The map is sorted by path, so two snapshots are equal exactly when the same files hold the
    // same text, whatever order the directory was walked in.
    QMap<QString, QString> files;
    QDirIterator it(getAppDataDirPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, fileText(path));
    }
    return files;
}

// A fresh per-machine file for the next model.
void removeMachineFile()
{
    // Removing a file that is not there just returns false, so this may be called before the first
    // model has written anything.
    QFile::remove(getAppCfgPath());
}

// The key of the sealed values, as this installation made it.
QByteArray installationKey()
{
    return KQ_Common_SettingsKey::load(KQ_Common_SettingsKey::keyFilePath(), false);
}

// The leading "2" is what Qt's SIGNAL() macro puts before a signature, and QSignalSpy expects it
// in this form. The caller owns the spy; null means that the row has no signal to watch.
QSignalSpy* spyFor(KQ_Model_UISetting* model, const QByteArray& signal)
{
    return signal.isEmpty() ? nullptr : new QSignalSpy(model, QByteArray("2" + signal).constData());
}

// Keeps the paths it was asked to play and reports success, so no sound device is needed.
class FakeSound : public KQ_Platform_SoundOutput
{
public:
    QStringList played;
    bool play(const QString& wavFile) override
    {
        played << wavFile;
        return true;
    }
};

} // namespace

class TestUISetting : public QObject
{
    Q_OBJECT
private slots:
    // Has to come first, as Qt Test runs the slots in the order declared here: it checks the
    // answer given before any model exists, and from then on the shared model stays.
    void borderWidth();
    void singleton();
    void keys_data();
    void keys();
    void volume_data();
    void volume();
    void autoReplyText();
    void inputFont_data();
    void inputFont();
    void mainFrameRect_data();
    void mainFrameRect();
    void storedValueFallbacks_data();
    void storedValueFallbacks();
    void openingUserFiles();
    void switchingUsersKeepsValues();
    void refusedAccounts_data();
    void refusedAccounts();
    void privateFiles_data();
    void privateFiles();
    void settingsFilesLeadingToNoFile_data();
    void settingsFilesLeadingToNoFile();
    void needRemindUpgrade();
    void startupPowerOn();
    void onlineSound();
    void savedAudioDevices();
    void storedSecretsKeepNoSharedKeystream();
    void valuesOfTheShippedKeyAreSealedAtTheNextSave();
    // Before the log writer takes the messages over (secretsNeverLogged).
    void oversizedValuesAreDropped();
    void secretsNeverLogged();
};

void TestUISetting::borderWidth()
{
    // Before the model exists the free function answers 0.
    QCOMPARE(settingBorderWidth(), 0);
    const auto model = KQ_Model_UISetting::getInstance();
    QCOMPARE(settingBorderWidth(), 20);
    QSignalSpy changed(model.data(), &KQ_Model_UISetting::sigBorderWidthChanged);
    QCOMPARE(model->getBorderWidth(), 20);
    // The signal compares the pair of numbers: (-1, 20) to (1, 20) is a change although the width
    // is the same, and setting (1, 20) once more is none.
    model->setBorderWidth(1, 20); // the first number changes from -1
    QCOMPARE(changed.size(), 1);
    model->setBorderWidth(1, 20);
    QCOMPARE(changed.size(), 1);
    model->setBorderWidth(1, 8);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(settingBorderWidth(), 8);
    // The shared model outlives this test, so the starting values are put back for the tests that
    // follow.
    model->setBorderWidth(-1, 20);
}

void TestUISetting::singleton()
{
    const auto model = KQ_Model_UISetting::getInstance();
    QCOMPARE(KQ_Model_UISetting::getInstance(), model);
    // The instance is also registered under its class name. The manager hands it out as a QObject,
    // hence the cast before the two pointers are compared.
    QCOMPARE(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")).data(),
             static_cast<QObject*>(model.data()));
}

void TestUISetting::keys_data()
{
    // A row carries only its number, because a KeyCase holds functions and is no type that Qt Test
    // can keep in a column.
    QTest::addColumn<int>("row");
    const QList<KeyCase> cases = keyCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases.at(i).key)) << i;
}

void TestUISetting::keys()
{
    QFETCH(int, row);
    const KeyCase c = keyCases().at(row);
    // Machine keys have no account to keep rows apart, so the file left by the previous row has to
    // go for the default to show.
    removeMachineFile();

    if (c.store == Store::User) {
        // No per-user file: fixed values, nothing written anywhere, no signal.
        const QMap<QString, QString> before = dataFiles();
        {
            // The inner block ends the model before the directory is compared, so that a write
            // held back until its destruction would be seen as well.
            KQ_Model_UISetting model;
            std::unique_ptr<QSignalSpy> spy(spyFor(&model, c.signal));
            if (c.get)
                QVERIFY(sameValue(c.get(model), c.noUserFile));
            // With no file open the setter has to drop the value: the getter afterwards still
            // gives the fixed value and the spy stays empty.
            c.set(model, c.sample);
            if (spy)
                QCOMPARE(spy->size(), 0);
            if (c.get)
                QVERIFY(sameValue(c.get(model), c.noUserFile));
        }
        QCOMPARE(dataFiles(), before);
    }

    // One account for each row, so no key set by another row can stand in the file when the
    // default is read.
    const QString account = QStringLiteral("keys-%1").arg(row);
    {
        KQ_Model_UISetting model;
        // Only user keys need this. Machine keys must work with no user set, and the model is left
        // without one to show it.
        if (c.store == Store::User)
            model.setCurrentUser(account);
        // Declared after the model, so the spy is destroyed first, while the object it watches
        // still exists.
        std::unique_ptr<QSignalSpy> spy(spyFor(&model, c.signal));
        if (c.get)
            QVERIFY2(sameValue(c.get(model), c.byDefault), qPrintable(c.get(model).toString()));
        c.set(model, c.sample);
        if (spy) {
            QCOMPARE(spy->size(), 1);
            QVERIFY(sameValue(spy->at(0).at(0), c.sample));
        }
        // The signal follows every write, also of an unchanged value.
        c.set(model, c.sample);
        if (spy)
            QCOMPARE(spy->size(), 2);
        if (c.get)
            QVERIFY(sameValue(c.get(model), c.sample));
    }

    // On disk, in the right file, enciphered where it has to be.
    const QString path = c.store == Store::User ? userIni(account) : getAppCfgPath();
    // The model is gone by now, so the file must hold everything that was set.
    QVERIFY(QFileInfo::exists(path));
    QSettings raw(path, QSettings::IniFormat);
    QVERIFY(raw.contains(c.key));
    if (c.enciphered && c.sample.typeId() == QMetaType::QStringList) {
        const QStringList stored = raw.value(c.key).toStringList();
        const QStringList plain = c.sample.toStringList();
        QCOMPARE(stored.size(), plain.size());
        for (int i = 0; i < plain.size(); ++i) {
            // An empty item may stay empty; any other has to be in the sealed form. The checks
            // below add that it opens to the right text and differs from the plain one.
            QCOMPARE(stored.at(i).isEmpty() || isSealedText(stored.at(i)), true);
            QCOMPARE(openSealedText(stored.at(i), installationKey()), plain.at(i));
            QCOMPARE(stored.at(i).isEmpty(), plain.at(i).isEmpty());
            if (!plain.at(i).isEmpty())
                QVERIFY(stored.at(i) != plain.at(i));
        }
    } else if (c.enciphered) {
        QVERIFY(isSealedText(raw.value(c.key).toString()));
        QCOMPARE(openSealedText(raw.value(c.key).toString(), installationKey()), c.sample.toString());
        // Searches the whole file and not just this key, so a plain copy under some other name
        // would be found too.
        QVERIFY(!fileText(path).contains(c.sample.toString()));
    } else if (!c.get) {
        // These keys have no getter, so the file is the only place to see what the setter did.
        QVERIFY(sameValue(raw.value(c.key), c.sample));
    }

    // A later run reads the value back.
    if (c.get) {
        // A second model starts with nothing in memory, so the value it gives has come from the
        // file.
        KQ_Model_UISetting later;
        if (c.store == Store::User)
            later.setCurrentUser(account);
        QVERIFY(sameValue(c.get(later), c.sample));
    }
}

void TestUISetting::volume_data()
{
    // A row says what stands in the file, what is set, and then which key is written, whether the
    // signal comes, and what both volumes read afterwards.
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<QString>("storedMic"); // written by hand before, "" = absent
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("writtenKey"); // "" = nothing written
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("micAfter");
    QTest::addColumn<int>("speakerAfter");

    QTest::newRow("no user file") << false << QString() << 0 << 40 << QString() << false << 100 << 100;
    // A volume that was never stored reads as 100, so setting 100 is no change: no key appears in
    // the file and no signal is sent.
    QTest::newRow("speaker already 100") << true << QString() << 1 << 100 << QString() << false << 100 << 100;
    QTest::newRow("microphone 40") << true << QString() << 0 << 40 << QStringLiteral("KQ_IM/mic-volume") << true << 40
                                   << 100;
    QTest::newRow("speaker 0") << true << QString() << 1 << 0 << QStringLiteral("KQ_IM/sound-volume") << true << 100 << 0;
    // A type that is neither microphone nor speaker is still signalled but has no key to be
    // written to, and both real volumes stay at 100.
    QTest::newRow("other type 5") << true << QString() << 5 << 40 << QString() << true << 100 << 100;
    QTest::newRow("microphone same as stored") << true << QStringLiteral("40") << 0 << 40 << QString() << false << 40
                                               << 100;
    // Text that is no number reads as 100. Setting 100 is therefore no change either, and the odd
    // text stays in the file.
    QTest::newRow("stored text not a number") << true << QStringLiteral("loud") << 0 << 100 << QString() << false << 100
                                              << 100;
}

void TestUISetting::volume()
{
    QFETCH(bool, userFile);
    QFETCH(QString, storedMic);
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, writtenKey);
    QFETCH(bool, signalled);
    QFETCH(int, micAfter);
    QFETCH(int, speakerAfter);

    // The row's name, with its spaces replaced, becomes the account, which gives each row an ini
    // file of its own.
    const QString account = QStringLiteral("volume-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    if (!storedMic.isEmpty()) {
        // The block closes the seeding object, and with it the file is written, before the model
        // opens it.
        QSettings seed(getUserIniPath(account), QSettings::IniFormat);
        seed.setValue(QStringLiteral("KQ_IM/mic-volume"), storedMic);
    }
    KQ_Model_UISetting model;
    if (userFile)
        model.setCurrentUser(account);
    QSignalSpy changed(&model, &KQ_Model_UISetting::sigVolumeChanged);
    model.setVolume(EnVolumeType(type), value);

    QCOMPARE(changed.size(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(changed.at(0), (QVariantList{QVariant::fromValue(EnVolumeType(type)), value, false}));
    QSettings raw(getUserIniPath(account), QSettings::IniFormat);
    // Three cases: the key the row names holds the new value, a seeded microphone value that was
    // not changed is as it was, and any other key must be absent.
    for (const QString& key : {QStringLiteral("KQ_IM/mic-volume"), QStringLiteral("KQ_IM/sound-volume")}) {
        if (key == writtenKey)
            QCOMPARE(raw.value(key).toInt(), value);
        else if (key == QLatin1String("KQ_IM/mic-volume") && !storedMic.isEmpty())
            QCOMPARE(raw.value(key).toString(), storedMic);
        else
            QVERIFY(!raw.contains(key));
    }
    QCOMPARE(model.getVolume(VOLUME_MICROPHONE), micAfter);
    QCOMPARE(model.getVolume(VOLUME_SPEAKER), speakerAfter);
    // An unknown type reads as 100, like a volume that was never stored.
    QCOMPARE(model.getVolume(EnVolumeType(5)), 100);
}

void TestUISetting::autoReplyText()
{
    KQ_Model_UISetting model;
    QSignalSpy changed(&model, &KQ_Model_UISetting::sigAutoReplyContentsChanged);
    // Without a user file the setter returns before its signal. Once a file is open the signal
    // follows each call, even one that stores nothing.
    model.setAutoReplyText(QStringLiteral("nobody"), KQ_STATUS_AWAY);
    QCOMPARE(changed.size(), 0); // no per-user file

    model.setCurrentUser(QStringLiteral("autoreply"));
    QSettings raw(userIni(QStringLiteral("autoreply")), QSettings::IniFormat);
    model.setAutoReplyText(QString::fromUtf8("我不在"), KQ_STATUS_AWAY);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.getAutoReplyText(), QString::fromUtf8("我不在"));

    model.setAutoReplyText(QString::fromUtf8("忙"), KQ_STATUS_BUSY);
    QCOMPARE(changed.size(), 2);
    // The busy text has a key of its own and is sealed there. It has no getter here, so the file
    // is read directly.
    QCOMPARE(openSealedText(raw.value(QStringLiteral("KQ_IM/replycontent_busy")).toString(), installationKey()),
             QString::fromUtf8("忙"));
    QCOMPARE(model.getAutoReplyText(), QString::fromUtf8("我不在")); // the away text only

    const QStringList keysBefore = raw.allKeys();
    // Online and offline have no reply text to keep: the count goes from 2 to 4, yet the list of
    // keys in the file stays the same.
    model.setAutoReplyText(QStringLiteral("online"), KQ_STATUS_ONLINE);
    model.setAutoReplyText(QStringLiteral("offline"), KQ_STATUS_OFFLINE);
    QCOMPARE(changed.size(), 4); // signalled, nothing written
    QCOMPARE(raw.allKeys(), keysBefore);
    QCOMPARE(model.getAutoReplyText(), QString::fromUtf8("我不在"));
}

void TestUISetting::inputFont_data()
{
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<QFont>("stored"); // family "" = key absent
    QTest::addColumn<QFont>("expected");

    // What the getter gives when nothing is stored: this family at 9 points and normal weight.
    QFont byDefault(QString::fromUtf8("微软雅黑"));
    byDefault.setPointSize(9);
    byDefault.setWeight(QFont::Normal);

    // A font the getter has to adjust in three ways: 7 points is raised to 9, demibold becomes
    // bold, and oblique becomes italic. The underline passes through.
    QFont small(QStringLiteral("Sans"));
    small.setPointSize(7);
    small.setWeight(QFont::DemiBold); // 63 in the stored form
    small.setStyle(QFont::StyleOblique);
    small.setUnderline(true);
    QFont smallRead(QStringLiteral("Sans"));
    smallRead.setPointSize(9);
    smallRead.setWeight(QFont::Bold); // 75
    smallRead.setItalic(true);
    smallRead.setUnderline(true);

    // The other side of the weight rule: light becomes normal, while 14 points is above the
    // smallest size and stays.
    QFont light(QStringLiteral("Serif"));
    light.setPointSize(14);
    light.setWeight(QFont::Light);
    QFont lightRead(QStringLiteral("Serif"));
    lightRead.setPointSize(14);
    lightRead.setWeight(QFont::Normal);

    // An empty family marks a row with nothing stored. With no user file and with the key absent,
    // the font read is the same.
    QTest::newRow("no user file") << false << QFont(QString()) << byDefault;
    QTest::newRow("key absent") << true << QFont(QString()) << byDefault;
    QTest::newRow("7 pt demibold oblique") << true << small << smallRead;
    QTest::newRow("14 pt light") << true << light << lightRead;
}

void TestUISetting::inputFont()
{
    QFETCH(bool, userFile);
    QFETCH(QFont, stored);
    QFETCH(QFont, expected);

    const QString account = QStringLiteral("font-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    if (!stored.family().isEmpty()) {
        QSettings seed(getUserIniPath(account), QSettings::IniFormat);
        seed.setValue(QStringLiteral("KQ_IM/input-font"), stored);
    }
    // Taken after the seeding, so that only what the getter itself does can make a difference.
    const QMap<QString, QString> before = dataFiles();
    {
        KQ_Model_UISetting model;
        if (userFile)
            model.setCurrentUser(account);
        // This call may write although it is a getter; the end of the test looks at what it left
        // in the file.
        const QFont font = model.getImInputFont();
        QCOMPARE(font.family(), expected.family());
        QCOMPARE(font.pointSize(), expected.pointSize());
        QCOMPARE(font.weight(), expected.weight());
        QCOMPARE(font.italic(), expected.italic());
        QCOMPARE(font.underline(), expected.underline());
    }
    // Reading with no user file open must not create a file, and there is no ini to look into
    // afterwards.
    if (!userFile) {
        QCOMPARE(dataFiles(), before);
        return;
    }
    // The getter writes back the font as read, not as normalised.
    QSettings raw(userIni(account), QSettings::IniFormat);
    const QFont written = raw.value(QStringLiteral("KQ_IM/input-font")).value<QFont>();
    // For the 7 point row the file still says 7 points and demibold, though the caller was given 9
    // and bold. If the key was absent, the default font has been stored.
    const QFont asRead = stored.family().isEmpty() ? expected : stored;
    QCOMPARE(written.family(), asRead.family());
    QCOMPARE(written.pointSize(), asRead.pointSize());
    QCOMPARE(written.weight(), asRead.weight());
}

void TestUISetting::mainFrameRect_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("on the screen") << QRect(5, 0, 640, 480) << QRect(5, 0, 640, 480);
    // A window whose top lies above the screen is moved to y = 15 and keeps its x and its size, so
    // -30 becomes 15. A top of exactly 0 is left alone.
    QTest::newRow("above the screen") << QRect(100, -30, 800, 731) << QRect(100, 15, 800, 731);
    // Docked at the top edge: slid down, its margin above the screen, and slid up to a sliver.
    QTest::newRow("docked, shown") << QRect(350, -20, 340, 760) << QRect(350, 15, 340, 760);
    // Here the top is at -739 and 21 pixels remain in view; the stored place is the same as for
    // the window slid down.
    QTest::newRow("docked, slid up") << QRect(350, 21 - 760, 340, 760) << QRect(350, 15, 340, 760);
}

void TestUISetting::mainFrameRect()
{
    QFETCH(QRect, window);
    QFETCH(QRect, stored);
    KQ_Model_UISetting model;
    model.setCurrentUser(QStringLiteral("frame"));
    model.setMainFrameRect(window);
    QCOMPARE(model.getMainFrameRect(), stored);
    // No group: the key stands in the general section.
    QSettings raw(userIni(QStringLiteral("frame")), QSettings::IniFormat);
    // At the top level childKeys lists only keys without a group, so the name would be missing
    // here if it had been written inside one.
    QVERIFY(raw.childKeys().contains(QStringLiteral("Frame_Rect")));
}

void TestUISetting::storedValueFallbacks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // written by hand
    QTest::addColumn<QString>("expected");
    // The getter turns text that is no number into "0", and the presence model in its turn counts
    // "0" as 5 minutes.
    QTest::newRow("idle minutes not a number") << "KQ_Setting/NoActionTime" << "abc" << "0";
    // #333333 is QColor(51, 51, 51), the same colour as when the key is absent.
    QTest::newRow("invalid colour") << "KQ_IM/input-color" << "not a colour" << "#333333";
    QTest::newRow("empty hot key") << "KQ_Setting/HotKey" << "" << "Ctrl+Shift+X";
    // The word in angle brackets is a marker, replaced in the test by recvFileDefault().
    QTest::newRow("empty save folder") << "KQ_Setting/FileSavePath" << "" << "<recvFile>";
}

void TestUISetting::storedValueFallbacks()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    removeMachineFile();
    const QString account = QStringLiteral("fallback-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    // The hot key is the one machine setting among these rows. The others are seeded in the
    // account's own file.
    const bool machine = key == QLatin1String("KQ_Setting/HotKey");
    const QString path = machine ? getAppCfgPath() : getUserIniPath(account);
    {
        QSettings seed(path, QSettings::IniFormat);
        seed.setValue(key, stored);
    }
    KQ_Model_UISetting model;
    model.setCurrentUser(account);
    // A new row needs its getter here as well: value() gives an empty function for an unknown key,
    // and calling that throws.
    const QMap<QString, std::function<QString()>> getters{
        {QStringLiteral("KQ_Setting/NoActionTime"), [&] { return model.getNoActionTime(); }},
        {QStringLiteral("KQ_IM/input-color"), [&] { return model.getImTextColor().name(); }},
        {QStringLiteral("KQ_Setting/HotKey"), [&] { return model.getHotKey(); }},
        {QStringLiteral("KQ_Setting/FileSavePath"), [&] { return model.getFileSavePath(); }},
    };
    const QString actual = getters.value(key)();
    if (expected == QLatin1String("<recvFile>")) {
        expected = recvFileDefault();
        // The default folder is more than a name: it exists on disk once the getter has returned
        // it.
        QVERIFY(QFileInfo(expected).isDir());
    }
    QCOMPARE(actual, expected);
    // The fallback is not stored.
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.value(key).toString(), stored);
}

void TestUISetting::openingUserFiles()
{
    KQ_Model_UISetting model;
    // Unlike setCurrentUser, this opens only an account whose folder is already there, and says so
    // through its result.
    QVERIFY(!model.openUserIfExists(QStringLiteral("nobody")));
    model.setCurrentUser(QString()); // no account: still no file
    model.setAutoLogin(true);
    // The value set one line above had no file to go to and is lost; it is not kept for the next
    // user either.
    QVERIFY(!model.getAutoLogin());

    // A new account gets its folder; its file comes with the first write.
    model.setCurrentUser(QStringLiteral("Alice"));
    QVERIFY(QFileInfo(getAppDataDirPath() + QStringLiteral("/Userconf/Alice")).isDir());
    // Opening alone writes nothing, so an account that never changes a setting has a folder but no
    // ini file.
    QVERIFY(!QFileInfo::exists(userIni(QStringLiteral("Alice"))));
    model.setAutoLogin(true);
    QVERIFY(model.getAutoLogin());

    // Another letter case is another account: the open file stays.
    QVERIFY(!model.openUserIfExists(QStringLiteral("alice")));
    // A failed opening must leave the model on the file it had. If it closed Alice's file first,
    // this would read false.
    QVERIFY(model.getAutoLogin());
    model.setCurrentUser(QString());
    QVERIFY(model.getAutoLogin());

    // An existing folder opens.
    QDir().mkpath(getAppDataDirPath() + QStringLiteral("/Userconf/Bob"));
    QVERIFY(model.openUserIfExists(QStringLiteral("Bob")));
    // Bob has no value stored and gets the default. Alice's true must not shine through after the
    // switch.
    QVERIFY(!model.getAutoLogin());
    QVERIFY(QFileInfo::exists(userIni(QStringLiteral("Alice")))); // Alice's file was written out

    // An account's folder the user keeps on another disk, linked under "Userconf": it opens, and
    // its settings are written there, the link kept.
    QTemporaryDir outside;
    // The link leads out of the data directory altogether, so this also shows that the folder
    // itself may be a link.
    QVERIFY(QFile::link(outside.path(), getAppDataDirPath() + QStringLiteral("/Userconf/Linked")));
    QVERIFY(model.openUserIfExists(QStringLiteral("Linked")));
    model.setAutoLogin(true);
    // Switching to another account makes the model write the linked one out, so the file can be
    // read while the model lives on.
    QVERIFY(model.openUserIfExists(QStringLiteral("Bob")));   // Linked's file is written out
    QVERIFY(QFileInfo(getAppDataDirPath() + QStringLiteral("/Userconf/Linked")).isSymLink());
    // Read through the real folder and not through the link, which shows where the settings ended
    // up.
    QSettings kept(outside.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    QVERIFY(!kept.allKeys().isEmpty());
}

void TestUISetting::switchingUsersKeepsValues()
{
    KQ_Model_UISetting model;
    model.setCurrentUser(QStringLiteral("A"));
    model.setPassword(QStringLiteral("secret-A"));
    model.slotSetVideoGrade(14);
    model.setCurrentUser(QStringLiteral("B"));
    // A new account starts from the defaults: empty password and grade -1, with nothing carried
    // over from A.
    QCOMPARE(model.getPassword(), QString());
    QCOMPARE(model.getVideoGrade(), -1);
    model.setPassword(QStringLiteral("secret-B"));
    // A's file is on disk once B's is opened.
    QVERIFY(fileText(userIni(QStringLiteral("A"))).contains(QStringLiteral("vedio_grade=14")));
    model.setCurrentUser(QStringLiteral("A"));
    QCOMPARE(model.getPassword(), QStringLiteral("secret-A"));
    QCOMPARE(model.getVideoGrade(), 14);
    // Either way of opening gives the account's own values back; B is opened here by the call that
    // needs an existing folder.
    QVERIFY(model.openUserIfExists(QStringLiteral("B")));
    QCOMPARE(model.getPassword(), QStringLiteral("secret-B"));
}

void TestUISetting::refusedAccounts_data()
{
    // The account becomes a folder name under "Userconf", so names that are a path, or that hold a
    // backslash or a control character, are turned down.
    QTest::addColumn<QString>("account");
    QTest::newRow("dot dot") << QStringLiteral("..");
    // This leads to a folder that does exist, so the refusal comes from the name and not from a
    // missing folder.
    QTest::newRow("climbing") << QStringLiteral("../Userconf");
    QTest::newRow("absolute") << QStringLiteral("/etc");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("control") << QStringLiteral("a\tb");
}

void TestUISetting::refusedAccounts()
{
    QFETCH(QString, account);
    KQ_Model_UISetting model;
    model.setCurrentUser(QStringLiteral("refusal-holder"));
    model.setPassword(QStringLiteral("kept"));
    QVERIFY(!model.openUserIfExists(account));
    // setCurrentUser returns nothing, so the refusal shows only in that the earlier account's
    // values can still be read.
    model.setCurrentUser(account);
    // Refused like an empty account: the open file stays.
    QCOMPARE(model.getPassword(), QStringLiteral("kept"));
    model.setAutoLogin(true);
    QSettings holder(userIni(QStringLiteral("refusal-holder")), QSettings::IniFormat);
    // The write made after the refusal has landed in the earlier account's file, which shows the
    // model is really still on it.
    QVERIFY(holder.value(QStringLiteral("KQ_LOGIN/autologin")).toBool());
}

void TestUISetting::privateFiles_data()
{
    // Files made by the client, and files found readable by others (copied in, or left by an
    // older version): both are the user's alone once the client has written them.
    QTest::addColumn<int>("foundMode");
    // 0 is no mode here but means that no file is put in place beforehand.
    QTest::newRow("made by the client") << 0;
    QTest::newRow("found 0644") << 0644;
    QTest::newRow("found 0666") << 0666;
}

void TestUISetting::privateFiles()
{
    QFETCH(int, foundMode);
    removeMachineFile();
    QFile::remove(userIni(QStringLiteral("private")));
    if (foundMode != 0) {
        // The folder has to be made by hand, because no model has opened this account yet in this
        // row.
        QVERIFY(QDir().mkpath(QFileInfo(userIni(QStringLiteral("private"))).path()));
        for (const QString& path : {userIni(QStringLiteral("private")), getAppCfgPath()}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The one setting planted here serves as a mark: it must still be there after the file
            // has been made private.
            file.write("[KQ_Setting]\nNoActionTime=7\n");
            file.close();
            // Set explicitly, since the mode a new file gets depends on the umask of whoever runs
            // the test.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(foundMode)) == 0);
        }
    }
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(QStringLiteral("private"));
        // One write for each file: the password goes to the user's file and the hot key to the
        // machine's.
        model.setPassword(QStringLiteral("x"));
        model.slotsetHotKey(QStringLiteral("Ctrl+Q"));
    }
    for (const QString& path : {userIni(QStringLiteral("private")), getAppCfgPath()}) {
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // The mask leaves the nine permission bits, and the message prints them in base 8, so a
        // failure reads like "644".
        QVERIFY2((info.st_mode & 0777) == 0600, qPrintable(QStringLiteral("%1: %2").arg(path).arg(info.st_mode & 0777, 0, 8)));
        QSettings written(path, QSettings::IniFormat);
        // Files found on disk must keep what they held. In the first row nothing was planted, so
        // there is nothing to look for.
        QVERIFY2(written.contains(QStringLiteral("KQ_Setting/NoActionTime")) || foundMode == 0, qPrintable(path));
    }
}

void TestUISetting::settingsFilesLeadingToNoFile_data()
{
    // What stands at both files' names (or where a link of the user's there leads).
    QTest::addColumn<QString>("planted");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link to a pipe") << "link to a pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("links in a loop") << "loop";
}

// appcfg.ini and a user.ini that lead to no file: the settings neither wait for a pipe to be
// written nor write into or over what is there; what the user sets holds while the client runs,
// and the log says why it is not kept.
void TestUISetting::settingsFilesLeadingToNoFile()
{
    QFETCH(QString, planted);
    removeMachineFile();
    const QString user = userIni(QStringLiteral("piped"));
    QFile::remove(user);
    QVERIFY(QDir().mkpath(QFileInfo(user).path()));
    QTemporaryDir elsewhere;
    const QStringList names{getAppCfgPath(), user};
    for (const QString& path : names) {
        // For the linked case the pipe is made in another folder and the settings name only points
        // to it; in the other cases both paths are the same.
        const QString pipe = planted == QLatin1String("link to a pipe") ? elsewhere.filePath(QFileInfo(path).fileName()) : path;
        // Matches both "pipe" and "link to a pipe", so the two rows share the making of the pipe.
        if (planted.endsWith(QLatin1String("pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (pipe != path)
            QVERIFY(QFile::link(pipe, path));
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // A link that names itself. Following it can never reach a file, and the system gives up
        // with an error.
        if (planted == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
    }
    // A writer that lets a read waiting on a pipe go on: one it finds, the model waited.
    std::atomic<bool> waited{false};
    std::atomic<bool> done{false};
    // Runs beside the model, because a read that waits on a pipe would stop this test's own thread
    // and no check after it would be reached.
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (const QString& path : names) {
                // Opened this way, a pipe gives a descriptor only while someone has it open for
                // reading; without a reader the call fails at once. Folders and looping links fail
                // too, so a valid descriptor means the model was at the pipe.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    // Opening the writing end releases a waiting reader, and closing it again
                    // gives that reader the end of the file. A model that waits thus ends in a
                    // failed check and not in a test that hangs.
                    waited = true;
                    ::close(fd);
                }
            }
        }
    });
    // The test fails if an announced message does not come, so these two lines also check that
    // each file is reported in the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("appcfg.ini is not read: .+; its settings are kept until the client ends")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("user.ini is not read: .+; its settings are kept until the client ends")));
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(QStringLiteral("piped"));
        // The two setters go to the two files: idle minutes to the user's, hot key to the
        // machine's. Both values have to be readable again from memory.
        model.slotsetNoActionTime(QStringLiteral("9"));
        model.slotsetHotKey(QStringLiteral("Ctrl+Q"));
        QCOMPARE(model.getNoActionTime(), QStringLiteral("9"));
        QCOMPARE(model.getHotKey(), QStringLiteral("Ctrl+Q"));
    }
    // The thread refers to local variables of this function, so it must have ended before they go
    // and before its result is read.
    done = true;
    watchdog.join();
    QVERIFY(!waited);
    for (const QString& path : names) {
        struct stat info{};
        if (planted == QLatin1String("loop")) {
            // lstat looks at the link itself. stat would try to follow the loop and fail.
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode));
        } else {
            // stat follows the link, so for a linked pipe it is the pipe at the far end that must
            // still be a pipe.
            QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
            QVERIFY2(planted == QLatin1String("folder") ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode), qPrintable(path));
        }
        // Nothing may be left beside the planted names, such as a "user.ini.lock" or a
        // half-written copy. QDir::System is needed for pipes and broken links to be listed at
        // all.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + QStringLiteral(".*")}, QDir::AllEntries | QDir::System), QStringList());
        // The folder has to be empty, so nothing was written into it. Each planted thing is then
        // removed, because later tests need ordinary files at these names.
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir(path).isEmpty() && QDir().rmdir(path));
        else
            QVERIFY(QFile::remove(path));
    }
}

void TestUISetting::needRemindUpgrade()
{
    removeMachineFile();
    KQ_Model_UISetting model;
    QSettings* machine = model.getAppSettings();
    QVERIFY(!machine->contains(QStringLiteral("KQ_Setting/UpgradeRemindNextTime")));
    // Every check below is about the return value: true means the user should be told of this
    // version.
    QVERIFY(model.needRemindUpgrade(QStringLiteral("2.0"))); // first check: stores the time
    QVERIFY(machine->value(QStringLiteral("KQ_Setting/UpgradeRemindNextTime")).toDateTime().isValid());
    QVERIFY(model.needRemindUpgrade(QStringLiteral("2.0"))); // no skip stored

    // Flag and version work together: the version named here is skipped while the flag is set. The
    // flag alone skips nothing, as it is true by default with no version stored.
    model.setUpgradeIsRemind(true);
    model.setUpgrageIsRemindVersion(QStringLiteral("2.0"));
    QVERIFY(!model.needRemindUpgrade(QStringLiteral("2.0")));
    // Asked twice, to show that a skipped version does not use up the skip.
    QVERIFY(!model.needRemindUpgrade(QStringLiteral("2.0")));
    QVERIFY(model.getUpgrageIsRemind());

    // Versions are compared as text, so "2.00" is not "2.0". Being asked about any other version
    // also clears the flag.
    QVERIFY(model.needRemindUpgrade(QStringLiteral("2.00"))); // another text, another version
    QVERIFY(!model.getUpgrageIsRemind());                      // and the skip is cleared
    // The skip is gone for good: even the version that was skipped before is now announced again.
    QVERIFY(model.needRemindUpgrade(QStringLiteral("2.0")));
}

void TestUISetting::startupPowerOn()
{
    KQ_Platform_XdgAutoStart entry; // the user's autostart folder, in the test's own config home
    KQ_Model_UISetting model;
    // With no user open the answer is no, before any entry has been written.
    QVERIFY(!model.getStartupPowerOn());

    model.setCurrentUser(QStringLiteral("startup"));
    model.slotsetStartupPowerOn(true);
    // Turning the setting on does two things: it writes an entry that starts this very program,
    // and it stores the choice in the user's file.
    QCOMPARE(entry.program(), QCoreApplication::applicationFilePath());
    QVERIFY(model.getStartupPowerOn());
    QSettings raw(userIni(QStringLiteral("startup")), QSettings::IniFormat);
    QVERIFY(raw.value(QStringLiteral("KQ_Setting/AutoStartupPowerOn")).toBool());

    // An entry left by a moved executable follows the running one.
    QVERIFY(entry.setProgram(QStringLiteral("/opt/old place/Calvrenna")));
    // Reading has a side effect: an entry that names another program is rewritten to the running
    // one before the answer is given.
    QVERIFY(model.getStartupPowerOn());
    QCOMPARE(entry.program(), QCoreApplication::applicationFilePath());

    model.slotsetStartupPowerOn(false);
    // Turning it off removes the entry file itself, while the stored choice stays in the ini file
    // as false.
    QVERIFY(!QFileInfo::exists(entry.entryPath()));
    QVERIFY(!model.getStartupPowerOn());
    QVERIFY(!raw.value(QStringLiteral("KQ_Setting/AutoStartupPowerOn")).toBool());
}

void TestUISetting::onlineSound()
{
    FakeSound sound;
    // The fake lives on this function's stack, so it is taken out again right after the one call
    // that needs it.
    KQ_Platform_SoundOutput::setInstance(&sound);
    KQ_Model_UISetting::playOnlineSound();
    KQ_Platform_SoundOutput::setInstance(nullptr);
    // Compares the whole list, so the sound must have been asked for exactly once.
    QCOMPARE(sound.played, QStringList(getAppDirPath() + QStringLiteral("/res/ring/Online.wav")));
    // The path has to lead to a real file beside the program; the fake would accept a name that
    // does not exist.
    QVERIFY(QFileInfo(sound.played.value(0)).isFile());
}

void TestUISetting::savedAudioDevices()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    // Gives the operations since the last call and empties the log. Called on its own, it just
    // throws away what came before the step under test.
    auto operations = [control] {
        QStringList ops;
        for (const XS_LocalControl::LogEntry& entry : control->takeLog())
            ops << entry.toString();
        return ops;
    };
    removeMachineFile();
    KQ_Model_UISetting model;
    model.setMic(QStringLiteral("Saved Mic"));
    model.setSpeaker(QStringLiteral("Saved Speaker"));

    // Without a call service nothing is asked of anyone.
    operations();
    model.applySavedAudioDevices();
    // Both devices are saved by now, so an empty list comes from the absent service and not from
    // absent settings.
    QCOMPARE(operations(), QStringList());

    // With it: the saved devices are handed over by name, without a look at the device lists (which
    // would load the media framework at every sign-in).
    QCOMPARE(XS_CallFactory::initial(), 0);
    operations();
    model.applySavedAudioDevices();
    // The whole log is compared, so any question about the available devices would show up as an
    // extra entry.
    QCOMPARE(operations(), (QStringList{QStringLiteral("XS_CallService::setMicrophoneDevice(Saved Mic)"),
                                        QStringLiteral("XS_CallService::setSpeakerDevice(Saved Speaker)")}));
    // Takes the service away again, so that the tests that follow start without one.
    XS_CallFactory::destroy();
}

void TestUISetting::secretsNeverLogged()
{
    KQ_Common_WriteLog::init();
    const QString secret = QStringLiteral("Very-Secret-Password-4711");
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(QStringLiteral("logged"));
        // Secret texts are both written and read back, since either way could leave a line in the
        // log.
        model.setPassword(secret);
        QCOMPARE(model.getPassword(), secret);
        model.slolSetSignature(secret);
        QCOMPARE(model.getSignature(), secret);
    }
    // Holding this pointer keeps the writer alive past its release, so its file path can still be
    // asked for.
    const auto writer = KQ_Common_WriteLog::getInstance();
    QVERIFY(writer);
    KQ_Common_WriteLog::release();
    const QString log = fileText(writer->filePath());
    QVERIFY(!log.contains(secret));
    QVERIFY(!log.contains(kKey));
}

// The attack on the earlier form: two values enciphered with one key and one initial vector share
// their keystream, so a value whose text is shown (the signature in the header) opens the others.
// Now every value has a vector of its own and the key is the installation's: nothing comes out,
// at whatever offset the attacker lines the two up.
void TestUISetting::storedSecretsKeepNoSharedKeystream()
{
    const QString account = QStringLiteral("keystream");
    // Seven characters of three bytes each, 21 bytes in all. It stands for a text that others can
    // see.
    const QByteArray signature = QString::fromUtf8("今天的事今天做").toUtf8();
    const QByteArray password = "demo1234";
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(account);
        model.slolSetSignature(QString::fromUtf8(signature));
        model.setPassword(QString::fromLatin1(password));
        // The display name gets the same text as the password, so the two stored forms can be
        // compared with each other.
        model.slotSaveMyDisplayname(QString::fromLatin1(password));
        QCOMPARE(model.getPassword(), QString::fromLatin1(password));
    }
    QSettings raw(userIni(account), QSettings::IniFormat);
    const QString storedSignature = raw.value(QStringLiteral("KQ_PersonInfo/signature")).toString();
    const QString storedPassword = raw.value(QStringLiteral("KQ_LOGIN/Password")).toString();
    // Two equal texts are stored differently.
    QVERIFY(raw.value(QStringLiteral("KQ_Setting/MyDisplayName")).toString() != storedPassword);
    for (const QString& form : {storedSignature, storedPassword}) {
        QVERIFY(!form.contains(QString::fromLatin1(password)));
        QVERIFY(!form.contains(kKey));
    }
    // The attacker's Base64 decoding, with and without the form's first characters.
    for (int skip : {0, 3}) {
        // Whatever is not Base64 is skipped by the decoder, so both rounds give some bytes to work
        // with. The second round starts after the first three characters of the form.
        const QByteArray sig = QByteArray::fromBase64(storedSignature.mid(skip).toLatin1());
        const QByteArray pwd = QByteArray::fromBase64(storedPassword.mid(skip).toLatin1());
        // Tries every place at which eight bytes can be read from both stored values.
        for (qsizetype at = 0; at + password.size() <= qMin(sig.size(), pwd.size()); ++at) {
            // And for each of them every eight-byte piece of the known text: starts 0 to 13, as 21
            // - 8 = 13.
            for (qsizetype known = 0; known + password.size() <= signature.size(); ++known) {
                QByteArray recovered(password.size(), '\0');
                // With one keystream for both, stored signature XOR its plain text gives the
                // keystream, and that XOR the stored password gives the password. With separate
                // vectors the result is only noise.
                for (qsizetype i = 0; i < password.size(); ++i)
                    recovered[i] = char(sig.at(at + i) ^ signature.at(known + i) ^ pwd.at(at + i));
                QVERIFY2(recovered != password, qPrintable(QStringLiteral("offset %1").arg(at)));
            }
        }
    }
    // The key is the installation's own, in a file only the user can read, in the private folder.
    const QString keyFile = KQ_Common_SettingsKey::keyFilePath();
    QCOMPARE(QFileInfo(keyFile).size(), qint64(kSealKeyBytes));
    // Qt reports the user's rights twice, as owner and as user. The mask drops the owner's bits
    // and leaves user, group and others to be compared.
    QCOMPARE(int(QFileInfo(keyFile).permissions() & 0x0FFF), int(QFileDevice::ReadUser | QFileDevice::WriteUser));   // 0600
    // This mask leaves only the bits of group and others, and none of them may be set on the data
    // folder.
    QCOMPARE(int(QFileInfo(getAppDataDirPath()).permissions() & 0x00FF), 0);   // 0700
    // The key must stand in its own file only, so its Base64 form is looked for in the
    // configuration file.
    QVERIFY(!fileText(getCustomConfigPath()).contains(QString::fromLatin1(installationKey().toBase64())));
    // A later client reads them back with the same key; a key of another installation reads nothing.
    {
        KQ_Model_UISetting later;
        later.setCurrentUser(account);
        QCOMPARE(later.getPassword(), QString::fromLatin1(password));
        QCOMPARE(later.getSignature(), QString::fromUtf8(signature));
    }
    // The wrong key has the right length, so it is turned down by the sealed text itself. A null
    // string, as opposed to an empty one, reports the failure.
    QVERIFY(openSealedText(storedPassword, QByteArray(kSealKeyBytes, 'x')).isNull());
}

// A user.ini of an earlier client (every value with the shipped key and a zero vector): read as
// before; each value is sealed when it is next saved, and the others stay readable.
void TestUISetting::valuesOfTheShippedKeyAreSealedAtTheNextSave()
{
    const QString account = QStringLiteral("earlier-client");
    QDir().mkpath(getAppDataDirPath() + QStringLiteral("/Userconf/") + account);
    {
        // The block writes the file and closes it before the model opens it, so the model meets
        // these values as it would those of an earlier client.
        QSettings earlier(userIni(account), QSettings::IniFormat);
        earlier.setValue(QStringLiteral("KQ_LOGIN/Password"), cryptText(QStringLiteral("demo1234"), kKey, 1));
        earlier.setValue(QStringLiteral("KQ_PersonInfo/signature"), cryptText(QString::fromUtf8("今天的事今天做"), kKey, 1));
        earlier.setValue(QStringLiteral("KQ_IM/AutoReplyList"),
                         QStringList{cryptText(QStringLiteral("away"), kKey, 1), cryptText(QStringLiteral("busy"), kKey, 1)});
    }
    KQ_Model_UISetting model;
    model.setCurrentUser(account);
    QCOMPARE(model.getPassword(), QStringLiteral("demo1234"));
    QCOMPARE(model.getSignature(), QString::fromUtf8("今天的事今天做"));
    QCOMPARE(model.getAutoReplyList(), (QStringList{QStringLiteral("away"), QStringLiteral("busy")}));
    // Setting a value to what was just read is enough to have it sealed, because the setter writes
    // even when nothing has changed.
    model.setPassword(model.getPassword());
    model.setAutoReplyList(model.getAutoReplyList());
    QSettings raw(userIni(account), QSettings::IniFormat);
    QVERIFY(isSealedText(raw.value(QStringLiteral("KQ_LOGIN/Password")).toString()));
    for (const QString& item : raw.value(QStringLiteral("KQ_IM/AutoReplyList")).toStringList())
        QVERIFY(isSealedText(item));
    // The signature was read but not saved, so it still has its earlier form: reading alone does
    // not rewrite a value.
    QVERIFY(!isSealedText(raw.value(QStringLiteral("KQ_PersonInfo/signature")).toString()));
    // Sealed and earlier values now stand side by side in one file, and each has to be read in its
    // own way.
    QCOMPARE(model.getPassword(), QStringLiteral("demo1234"));
    QCOMPARE(model.getAutoReplyList(), (QStringList{QStringLiteral("away"), QStringLiteral("busy")}));
    QCOMPARE(model.getSignature(), QString::fromUtf8("今天的事今天做"));
}

// A value of several MB planted in user.ini and appcfg.ini, files found readable by others: dropped
// with a log line when the file is opened (the other values kept, the file rewritten the user's
// alone), so never written back; a setter given such a value stores nothing, but the signature's,
// which keeps what a signature holds.
void TestUISetting::oversizedValuesAreDropped()
{
    removeMachineFile();
    const QString account = QStringLiteral("oversized");
    QDir().mkpath(getAppDataDirPath() + QStringLiteral("/Userconf/") + account);
    // 3145728 bytes, far more than any of these settings needs.
    const QByteArray planted = QByteArray(3 * 1024 * 1024, 'A');
    for (const QString& path : {userIni(account), getAppCfgPath()}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The long value stands between small ones, so the settings after it show whether reading
        // goes on properly past it.
        file.write("[KQ_Setting]\nHotKey=Ctrl+Q\nLanguage=en_US\nNoActionTime=7\n[KQ_IM]\nreplycontent_leave=" + planted
                   + "\n[KQ_LOGIN]\nautologin=true\n");
        file.close();
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    }
    const QRegularExpression logged(QStringLiteral("replycontent_leave.*longer than .* dropped"));
    // Announced twice, once for each of the two files that hold the long value.
    QTest::ignoreMessage(QtWarningMsg, logged);
    QTest::ignoreMessage(QtWarningMsg, logged);
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(account);
        QCOMPARE(model.getLanguage(), QStringLiteral("en_US"));
        QCOMPARE(model.getNoActionTime(), QStringLiteral("7"));
        // autologin comes after the long line in the file. It would read as false if the rest of
        // the file had been lost with that line.
        QVERIFY(model.getAutoLogin());
        QVERIFY(model.getAutoReplyText().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("MyDisplayName is longer than")));
        model.slotSaveMyDisplayname(QString(int(planted.size()), QLatin1Char('s')));
        // The setter refused the long name as a whole and did not shorten it, so the getter still
        // finds nothing stored.
        QVERIFY(model.getMyDisplayName().isEmpty());
        // A signature is kept as far as one holds (the box under the name), not dropped.
        model.slolSetSignature(QString(int(planted.size()), QLatin1Char('s')));
        QCOMPARE(model.getSignature(), QString(model.signatureLimit(), QLatin1Char('s')));
        // Also changes a value that was in the planted file, so the file on disk must be the
        // rewritten one for the last check to hold.
        model.setAutoLogin(false);
    }
    for (const QString& path : {userIni(account), getAppCfgPath()}) {
        // A few small settings and the shortened signature fit well below this size, so nothing of
        // the 3 MB can be left in either file.
        QVERIFY2(QFileInfo(path).size() < 4096, qPrintable(path));
        QCOMPARE(int(QFileInfo(path).permissions() & 0x0FFF), int(QFileDevice::ReadUser | QFileDevice::WriteUser));   // 0600
    }
    QSettings raw(userIni(account), QSettings::IniFormat);
    // The dropped key is gone altogether and not left behind with an empty value; the refused name
    // was never written.
    QVERIFY(!raw.contains(QStringLiteral("KQ_IM/replycontent_leave")));
    QVERIFY(!raw.contains(QStringLiteral("KQ_Setting/MyDisplayName")));
    QCOMPARE(raw.value(QStringLiteral("KQ_LOGIN/autologin")).toBool(), false);
}

KQ_TEST_MAIN(TestUISetting)
#include "tst_kq_model_uisetting.moc"
