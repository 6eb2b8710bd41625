/*
 * Checks how KQ_Model_UISetting combines a customisation file in the application directory, the
 * per-machine file at getAppCfgPath() and a per-user ini file. Most tests write their ini text
 * through an AppDir, build a model afterwards, and compare the getters with expected values;
 * shippedFile uses the shipped directory instead. Some tests also open the stored files through
 * QSettings, to see what the model wrote or to plant a value for it to read. The environment is
 * shared by the whole process, so an AppDir has to exist before its model is created. The expected
 * default languages also rely on the Chinese locale set in the entry function.
 */
#include "kq_common_crypt.h"
#include "kq_common_filesystem.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// An application directory of the test's own, with the customisation file given.
class AppDir
{
public:
    // With withFile false the AppConfig directory exists but holds no kqconfig.ini. That is a
    // different case from passing an empty string, which creates an empty file.
    explicit AppDir(const QString& customisation, bool withFile = true)
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("AppConfig")));
        if (withFile) {
            // The file object lives only in this block, so its destructor flushes and closes the
            // text before a model can read it.
            QFile file(m_dir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
            file.open(QIODevice::WriteOnly);
            file.write(customisation.toUtf8());
        }
        // KQ_APP_DIR belongs to the whole process; its earlier value is kept so that the
        // destructor can put it back for the next test.
        m_previous = qgetenv("KQ_APP_DIR");
        qputenv("KQ_APP_DIR", QFile::encodeName(m_dir.path()));
        // This comes after the variable is set, so getAppCfgPath() is evaluated under the new
        // directory and a language or server stored by an earlier test cannot leak in.
        QFile::remove(getAppCfgPath()); // and a fresh per-machine file
    }
    // The body runs before the members are destroyed, so the variable stops naming the temporary
    // directory before QTemporaryDir removes it.
    ~AppDir() { qputenv("KQ_APP_DIR", m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Gives each code its own display name, which matters because the model's list is keyed by display
// name. For {"zh_CN"} the text is the section header followed by "zh_CN=name of zh_CN"; an empty
// list leaves the header alone, with no keys.
QString languageList(const QStringList& codes)
{
    QString text = QStringLiteral("[LanguageList]\n");
    for (const QString& code : codes)
        text += code + QStringLiteral("=name of ") + code + QLatin1Char('\n');
    return text;
}

// All four addresses and ports differ, so a getter that mixes up two keys fails the comparison.
// SecureLogin is true here so that a test can tell this value from a stored false.
const QString kServers = QStringLiteral("[KQ_ServiceSet]\n"
                                        "InternalHostIp=10.0.0.1\n"
                                        "InternalHostPort=5061\n"
                                        "InternalStandbyIp=10.0.0.2\n"
                                        "InternalStandbyPort=5062\n"
                                        "SecureLogin=true\n");

} // namespace

// Each slot builds its own model, so no model state passes between tests. A slot ending in _data
// supplies the rows for the slot of the same name.
class TestCustomisation : public QObject
{
    Q_OBJECT
private slots:
    void shippedFile();
    void missingFile();
    void language_data();
    void language();
    void setLanguage();
    void webLanguage_data();
    void webLanguage();
    void sameDisplayName();
    void serverFallsBackToCustomisation();
    void sharedSecureFlagAndTypedPorts();
    void rcsServers();
    void cipherKeySetting();
};

void TestCustomisation::shippedFile()
{
    // The zh_CN language expected below comes from the system locale, so a missing locale setting
    // is reported here first.
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("zh_CN.UTF-8"));
    // A language stored in the per-machine file would take precedence over the system locale.
    QFile::remove(getAppCfgPath());
    KQ_Model_UISetting model;
    const QString app = KqTest::appDir();
    QCOMPARE(model.getAppName(), QStringLiteral("Calvrenna"));
    // The codes are the values of the map, its keys being display names, so the checks look
    // through values().
    QCOMPARE(model.getLanguageList().values().size(), 4);
    for (const char* code : {"zh_CN", "en_US", "ru_RU", "es_ES"})
        QVERIFY(model.getLanguageList().values().contains(QLatin1String(code)));
    for (const QString& logo : {model.getTrayLogo(), model.getLoginLogo(), model.getMainMenuLogo(), model.getAboutLogo()})
        QVERIFY2(QFileInfo(logo).isFile(), qPrintable(logo));
    QVERIFY(model.getCopyRightUrl().startsWith(QStringLiteral("https://")));
    QVERIFY(model.getTerminalType() > 0);
    QVERIFY(!model.isRcsVersion());
    QVERIFY(model.getFileSendEnable());
    QVERIFY(!model.getInServiceInfo().hostIp.isEmpty());
    QCOMPARE(model.getSettingsCipherKey(), QStringLiteral("Kq5iI7dCu3EaR7bV"));
    QCOMPARE(model.getLanguage(), QStringLiteral("zh_CN"));
    // The path follows the current language, which is zh_CN here because nothing is stored and the
    // shipped list contains it.
    QVERIFY(model.getCopyRightPath().endsWith(QStringLiteral("zh_CN.html")));
}

void TestCustomisation::missingFile()
{
    AppDir dir(QString(), false);
    KQ_Model_UISetting model;
    QCOMPARE(model.getAppName(), QString());
    // The logo entry is missing, so its empty relative path is joined to the application directory
    // and leaves just the directory with a trailing slash.
    QCOMPARE(model.getTrayLogo(), dir.path() + QLatin1Char('/'));
    QCOMPARE(model.getAboutLogo(), dir.path() + QLatin1Char('/'));
    QCOMPARE(model.getCopyRightUrl(), QString());
    QCOMPARE(model.getTerminalType(), 0);
    QVERIFY(!model.isRcsVersion());
    // With no entry in the file, sending files defaults to on while the RCS version defaults to
    // off.
    QVERIFY(model.getFileSendEnable());
    QVERIFY(model.getLanguageList().isEmpty());
    QCOMPARE(model.getInServiceInfo().hostIp, QString());
    // The system locale is zh_CN, but the empty list does not contain it, so the fallback is
    // en_US.
    QCOMPARE(model.getLanguage(), QStringLiteral("en_US"));
    QSignalSpy changed(&model, &KQ_Model_UISetting::sigLanguageChange);
    // With an empty list even the current language is refused: no signal is sent and nothing is
    // stored. In setLanguage() a listed current language does signal again.
    model.slotSetLanguage(QStringLiteral("en_US"));
    QCOMPARE(changed.size(), 0);
    QVERIFY(!model.getAppSettings()->contains(QStringLiteral("KQ_Setting/Language")));
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/AppConfig/kqconfig.ini"))); // never written
}

// The rows fix an order of precedence: a stored code first, then the system locale if the list has
// it, then en_US. With a list of en_US and ru_RU and nothing stored, zh_CN is passed over and
// en_US results.
void TestCustomisation::language_data()
{
    QTest::addColumn<QStringList>("codes"); // of the customisation file's list
    QTest::addColumn<QString>("stored");    // "KQ_Setting/Language" of the per-machine file
    QTest::addColumn<QString>("expected");
    QTest::newRow("system locale listed") << QStringList{"zh_CN", "en_US"} << QString() << "zh_CN";
    QTest::newRow("system locale not listed") << QStringList{"en_US", "ru_RU"} << QString() << "en_US";
    QTest::newRow("stored listed code") << QStringList{"zh_CN", "es_ES"} << "es_ES" << "es_ES";
    // A stored code is the user's own local setting: used as it stands, listed or not.
    QTest::newRow("stored code no longer listed") << QStringList{"zh_CN", "en_US"} << "ru_RU" << "ru_RU";
    QTest::newRow("stored code not compared") << QStringList{"en_US"} << "xx_YY" << "xx_YY";
    QTest::newRow("empty list, stored code") << QStringList() << "ru_RU" << "ru_RU";
    QTest::newRow("empty list, nothing stored") << QStringList() << QString() << "en_US";
}

void TestCustomisation::language()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    AppDir dir(languageList(codes) + QStringLiteral("[CopyRight]\npath=res/terms/terms_\n"));
    // The value is stored before the model exists, and the inner scope ends the QSettings object,
    // which writes it to disk in time for the model.
    if (!stored.isEmpty()) {
        QSettings machine(getAppCfgPath(), QSettings::IniFormat);
        machine.setValue(QStringLiteral("KQ_Setting/Language"), stored);
    }
    KQ_Model_UISetting model;
    QCOMPARE(model.getLanguage(), expected);
    QCOMPARE(model.getCopyRightPath(), dir.path() + QStringLiteral("/res/terms/terms_") + expected + QStringLiteral(".html"));
    // Reading stores nothing.
    QCOMPARE(model.getAppSettings()->value(QStringLiteral("KQ_Setting/Language")).toString(), stored);
}

void TestCustomisation::setLanguage()
{
    AppDir dir(languageList({"zh_CN", "en_US"}));
    KQ_Model_UISetting model;
    QSignalSpy changed(&model, &KQ_Model_UISetting::sigLanguageChange);
    // es_ES is not in the list, so the request is dropped: no signal, and the per-machine file is
    // not even created.
    model.slotSetLanguage(QStringLiteral("es_ES"));
    QCOMPARE(changed.size(), 0);
    QVERIFY(!QFileInfo::exists(getAppCfgPath()));
    model.slotSetLanguage(QStringLiteral("en_US"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("en_US"));
    QCOMPARE(model.getLanguage(), QStringLiteral("en_US"));
    // Choosing the language already in use still signals, so a receiver must cope with a repeated
    // code.
    model.slotSetLanguage(QStringLiteral("en_US"));
    QCOMPARE(changed.size(), 2);
}

// The tag is not simply the code with a hyphen: ru_RU shares en-US with English, and es_ES shares
// zh-CN with Chinese.
void TestCustomisation::webLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tag");
    QTest::newRow("en_US") << "en_US" << "en-US";
    QTest::newRow("ru_RU") << "ru_RU" << "en-US";
    QTest::newRow("es_ES") << "es_ES" << "zh-CN";
    QTest::newRow("zh_CN") << "zh_CN" << "zh-CN";
}

void TestCustomisation::webLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, tag);
    // All four codes are listed because slotSetLanguage() ignores unlisted ones, and a row would
    // then test the default language instead.
    AppDir dir(languageList({"zh_CN", "en_US", "ru_RU", "es_ES"}));
    KQ_Model_UISetting model;
    model.slotSetLanguage(language);
    QCOMPARE(model.getWebLanguage(), tag);
    // Computed once: a later change shows from the next start.
    model.slotSetLanguage(language == QLatin1String("en_US") ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
    // In the es_ES row the second call selects en_US, whose tag is en-US, yet the first answer
    // zh-CN is still returned.
    QCOMPARE(model.getWebLanguage(), tag);
}

void TestCustomisation::sameDisplayName()
{
    AppDir dir(QStringLiteral("[LanguageList]\nen_US=English\nen_GB=English\nzh_CN=%1\n").arg(QString::fromUtf8("中文")));
    KQ_Model_UISetting model;
    const QMap<QString, QString> list = model.getLanguageList();
    // Three entries give two items, because both English codes share one map key. The file names
    // en_US first and en_GB second, yet en_US remains, so "later" refers to sorted key order and
    // not to file order.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.value(QStringLiteral("English")), QStringLiteral("en_US")); // the later key wins
    QCOMPARE(list.firstKey(), QStringLiteral("English"));                     // ordered by display name
}

void TestCustomisation::serverFallsBackToCustomisation()
{
    AppDir dir(kServers);
    KQ_Model_UISetting model;
    ServerInfo info = model.getInServiceInfo();
    QCOMPARE(QStringList({info.hostIp, info.hostPort, info.standbyIp, info.standbyPort}),
             QStringList({"10.0.0.1", "5061", "10.0.0.2", "5062"}));
    QVERIFY(info.secureLogin);

    // An empty host: every field comes from the customisation file, not the stored port.
    ServerInfo typed;
    // Only the port is filled in. The host decides for the whole record, so 7000 is stored but
    // 5061 is what comes back.
    typed.hostPort = QStringLiteral("7000");
    model.setInServiceInfo(typed);
    info = model.getInServiceInfo();
    QCOMPARE(info.hostPort, QStringLiteral("5061"));
    QVERIFY(info.secureLogin);

    typed.hostIp = QStringLiteral("192.168.1.9");
    model.setInServiceInfo(typed);
    info = model.getInServiceInfo();
    QCOMPARE(QStringList({info.hostIp, info.hostPort, info.standbyIp, info.standbyPort}),
             QStringList({"192.168.1.9", "7000", "", ""}));
    // Once a host is stored, nothing is filled in from the customisation file: the standby fields
    // stay empty and its SecureLogin=true no longer counts.
    QVERIFY(!info.secureLogin);
}

void TestCustomisation::sharedSecureFlagAndTypedPorts()
{
    AppDir dir(kServers);
    KQ_Model_UISetting model;
    ServerInfo internal;
    internal.hostIp = QStringLiteral("host");
    // Spaces and a letter in the port must come back exactly as typed, so the model neither trims
    // the text nor converts it to a number.
    internal.hostPort = QStringLiteral(" 50 6x");
    internal.secureLogin = true;
    model.setInServiceInfo(internal);
    ServerInfo publicSet;
    publicSet.hostIp = QStringLiteral("public");
    publicSet.secureLogin = false;
    // Both sets write one common secure flag, so this call also changes the result for the
    // internal set, while the hosts keep separate keys.
    model.setPublicServiceInfo(publicSet);

    const ServerInfo info = model.getInServiceInfo();
    QCOMPARE(info.hostIp, QStringLiteral("host"));
    QCOMPARE(info.hostPort, QStringLiteral(" 50 6x"));
    QVERIFY(!info.secureLogin); // the public set was written last
    QSettings* machine = model.getAppSettings();
    QCOMPARE(machine->value(QStringLiteral("KQ_ServiceSet/PublicHostIp")).toString(), QStringLiteral("public"));
}

void TestCustomisation::rcsServers()
{
    AppDir dir(kServers);
    KQ_Model_UISetting model;
    RCSServerInfo info = model.getRCSServerInfo();
    // The country code is the one RCS field with a default; the other seven are empty when nothing
    // is stored.
    QCOMPARE(info.countryCode, QStringLiteral("+375"));
    QCOMPARE(QStringList({info.dmIp, info.dmPort, info.dmHttpPort, info.customParaName, info.customParaValue,
                          info.rpgIp, info.rpgPort}),
             QStringList(7, QString()));

    RCSServerInfo typed;
    typed.countryCode = QStringLiteral("+86");
    typed.dmIp = QStringLiteral("dm.example");
    typed.dmPort = QStringLiteral("8080");
    typed.dmHttpPort = QStringLiteral("80");
    typed.customParaName = QStringLiteral("p");
    typed.customParaValue = QStringLiteral("v");
    typed.rpgIp = QStringLiteral("rpg.example");
    typed.rpgPort = QStringLiteral("9090");
    model.slotsetRCSServerInfo(typed);
    info = model.getRCSServerInfo();
    QCOMPARE(QStringList({info.countryCode, info.dmIp, info.dmPort, info.dmHttpPort, info.customParaName,
                          info.customParaValue, info.rpgIp, info.rpgPort}),
             QStringList({"+86", "dm.example", "8080", "80", "p", "v", "rpg.example", "9090"}));
    QSettings* machine = model.getAppSettings();
    // Reading the key directly pins its name and group, which a round trip through the model alone
    // would not notice changing.
    QCOMPARE(machine->value(QStringLiteral("RCS_ServerSet/DMHttpPort")).toString(), QStringLiteral("80"));
}

void TestCustomisation::cipherKeySetting()
{
    {
        // The operator's key reads what earlier clients stored with it; new values are sealed.
        AppDir dir(QStringLiteral("[Security]\nSettingsCipherKey=OperatorKey-2024\n"));
        KQ_Model_UISetting model;
        model.setCurrentUser(QStringLiteral("operator-key"));
        QSettings raw(getUserIniPath(QStringLiteral("operator-key")), QSettings::IniFormat);
        raw.setValue(QStringLiteral("KQ_LOGIN/Password"), cryptText(QStringLiteral("pw"), QStringLiteral("OperatorKey-2024"), 1));
        // The value must reach the file before the model, which uses its own settings object, can
        // read it.
        raw.sync();
        model.setCurrentUser(QStringLiteral("operator-key"));
        QCOMPARE(model.getPassword(), QStringLiteral("pw"));
        model.setPassword(QStringLiteral("pw"));
        // Here sync() works the other way and loads what the model has just written into this
        // second settings object.
        raw.sync();
        QVERIFY(isSealedText(raw.value(QStringLiteral("KQ_LOGIN/Password")).toString()));
        QCOMPARE(model.getPassword(), QStringLiteral("pw"));
    }
    {
        // A key that AES cannot take would store zeros: the built-in key stays in use.
        AppDir dir(QStringLiteral("[Security]\nSettingsCipherKey=too-short\n"));
        KQ_Model_UISetting model;
        // The expectation has to be set before the key is read, and the test fails if no critical
        // message matching the pattern appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("SettingsCipherKey")));
        QCOMPARE(model.getSettingsCipherKey(), QStringLiteral("Kq5iI7dCu3EaR7bV"));
        model.setCurrentUser(QStringLiteral("short-key"));
        model.setPassword(QStringLiteral("pw"));
        QCOMPARE(model.getPassword(), QStringLiteral("pw"));
    }
    {
        // 16 bytes with a zero byte ("\0" in the file): the cipher would read 7 of them and fail.
        // It is refused like a short key: earlier values are read with the built-in key.
        AppDir dir(QStringLiteral("[Security]\nSettingsCipherKey=0123456\\089abcdef\n"));
        // The value is 7 characters, the zero byte, then 8 characters, 16 in all, so a check of
        // the length alone would accept it.
        KQ_Model_UISetting model;
        QCOMPARE(model.getSettingsCipherKey(), QStringLiteral("Kq5iI7dCu3EaR7bV"));
        model.setCurrentUser(QStringLiteral("zero-key"));
        QSettings raw(getUserIniPath(QStringLiteral("zero-key")), QSettings::IniFormat);
        raw.setValue(QStringLiteral("KQ_LOGIN/Password"), cryptText(QStringLiteral("pw"), QStringLiteral("Kq5iI7dCu3EaR7bV"), 1));
        raw.sync();
        model.setCurrentUser(QStringLiteral("zero-key"));
        QCOMPARE(model.getPassword(), QStringLiteral("pw"));
    }
}

// The system locale of this test process is Chinese (China), set before the application reads it
// (and here, not before main(): the other tests of the folder share this program).
KQ_TEST_ENTRY(argc, argv)
{
    // The last argument replaces a value inherited from the shell, and LC_ALL outranks LANG and
    // the other LC_ variables, so the result does not depend on the machine.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    KQ_TEST_RUN(TestCustomisation)
}
#include "tst_kq_model_uisetting_customisation.moc"
