// Links the user made in the data folder, as a user meets them in the whole client: the world
// moved to another disk and linked is the world the client opens, keeps writing and leaves linked
// after a clean exit; a link to where no world is (its disk not connected) is told and nothing is
// made in its place; the received files' folder linked to a bigger disk takes a new file there and
// still holds the files the chats list; a link to a sound key is read, and a damaged key kept aside
// and then put back brings the remembered values back.

#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_wimwidget.h"
#include "kq_modalwatcher.h"
#include "kq_model_uisetting.h"
#include "kq_openedurls.h"
#include "kq_outsideclient.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_base.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

const QString Admin = QStringLiteral("+375291000001");
const QString LiNa = QStringLiteral("+375291000002");

QString dataPath(const QString& name)
{
    return getAppDataDirPath() + QLatin1Char('/') + name;
}

int modeOf(const QString& path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A data folder as on a first start: the world closed, nothing of an earlier road left in it but
// the settings' key, which this process keeps once read, as a running client does.
void emptyDataFolder()
{
    XS_BaseService::release();
    const QDir folder(getAppDataDirPath());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QLatin1String("settings.key") && entry.isFile() && !entry.isSymLink())
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

// Moves the file or folder at the data folder's name to where, and links the name to it.
bool moveAndLink(const QString& name, const QString& where)
{
    return QDir().mkpath(QFileInfo(where).absolutePath()) && QFile::rename(dataPath(name), where) && QFile::link(where, dataPath(name));
}

// The login window as the client opens it when it starts.
QWidget* loginWindow()
{
    QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
    if (!login || !QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)))
        return nullptr;
    return KqUserRoad::window("KQ_Login_WMainFrame");
}

template <class Widget>
QString shownText(QWidget* window, const char* name)
{
    const auto* widget = window ? window->findChild<Widget*>(QLatin1String(name)) : nullptr;
    return widget && widget->isVisible() ? widget->text() : QString();
}

// The texts of the messages the world file at path keeps, read as another program reads it.
QStringList textsKeptIn(const QString& path)
{
    QStringList texts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT text FROM messages"), db);
            while (query.next())
                texts << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return texts;
}

} // namespace

class TestAppDataFolderLinks : public QObject
{
    Q_OBJECT

    // Where the client asked the desktop to open files.
    KqOpenedUrls m_opened{{QStringLiteral("file")}};

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void cleanupTestCase()
    {
        emptyDataFolder();
    }

    // The settings files kept by a dotfile manager, linked at their names, in the client itself:
    // appcfg.ini's language is read (the login window speaks English), and what the road saves
    // into both files lands where the links lead, the links kept.
    void settingsKeptAsLinks()
    {
        KqOutsideClient client;
        if (!client.unusable().isEmpty())
            QSKIP(qPrintable(client.unusable()));
        QTemporaryDir dotfiles;
        const QString appcfg = dotfiles.filePath(QStringLiteral("calvrenna/appcfg.ini"));
        const QString userIni = dotfiles.filePath(QStringLiteral("calvrenna/user.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(appcfg).absolutePath()));
        QVERIFY(writeAll(appcfg, "[KQ_Setting]\nLanguage=en_US\n"));
        QVERIFY(writeAll(userIni, "[KQ_IM]\nSendMode=0\n"));
        const QString data = client.dataDir();
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Userconf/+375291000001")));
        QFile::remove(data + QStringLiteral("/appcfg.ini"));
        QVERIFY(QFile::link(appcfg, data + QStringLiteral("/appcfg.ini")));
        QVERIFY(QFile::link(userIni, data + QStringLiteral("/Userconf/+375291000001/user.ini")));
        const QByteArray appcfgBefore = contentOf(appcfg);
        QVERIFY(QFile::setPermissions(userIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

        client.start();
        const std::optional<KqOutsideClient::Shown> login = client.waitForWidget(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("m_btnLogin"));
        QVERIFY(login);
        QCOMPARE(login->text, QStringLiteral("Log in"));
        client.signIn();
        QVERIFY(!QTest::currentTestFailed());
        client.quitFromMainMenu();
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(QFileInfo(data + QStringLiteral("/appcfg.ini")).symLinkTarget(), appcfg);
        QCOMPARE(QFileInfo(data + QStringLiteral("/Userconf/+375291000001/user.ini")).symLinkTarget(), userIni);
        QCOMPARE(contentOf(appcfg), appcfgBefore);
        QCOMPARE(QSettings(userIni, QSettings::IniFormat).value(QStringLiteral("KQ_IM/SendMode")).toInt(), 0);
        QVERIFY(client.storedFrameRect().isValid());
        QVERIFY(!QSettings(userIni, QSettings::IniFormat).value(QStringLiteral("Frame_Rect")).toRect().isNull());
        QCOMPARE(modeOf(userIni), 0600);
    }

    // appcfg.ini kept as a link: what the client keeps there as the user goes (the folder a file
    // to send was chosen in) is saved into the file the link leads to, whole, the rest of it kept,
    // the link left as it was.
    void machineSettingSavedThroughALink()
    {
        emptyDataFolder();
        QTemporaryDir dotfiles;
        const QString appcfg = dotfiles.filePath(QStringLiteral("calvrenna/appcfg.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(appcfg).absolutePath()));
        QVERIFY(writeAll(appcfg, "[KQ_Setting]\nLanguage=zh_CN\n"));
        QVERIFY(QFile::link(appcfg, dataPath(QStringLiteral("appcfg.ini"))));
        QTemporaryDir documents;
        const QString sent = documents.filePath(QStringLiteral("季度报告.pdf"));
        QVERIFY(writeAll(sent, QByteArray(3000, 'x')));
        {
            std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
            QVERIFY(client);
            QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, 1, {{"text", QStringLiteral("请把报告发我")}}).isEmpty());
            QTRY_VERIFY(KqUserRoad::recentRow(QStringLiteral("李娜")));
            KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
            QVERIFY(chat);
            KqUserRoad::whenModalShows([sent](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!qobject_cast<QFileDialog*>(dialog) || !name || !name->isVisible())
                    return false;
                KqUserRoad::type(name, sent, KqUserRoad::Typing::Replacing);
                QTest::keyClick(name, Qt::Key_Return);
                return true;
            });
            QVERIFY(KqUserRoad::click(chat, QStringLiteral("m_fileButton")));
            QTRY_VERIFY_WITH_TIMEOUT(QSettings(appcfg, QSettings::IniFormat).contains(QStringLiteral("KQ_Setting/LastOpenPath")), 10000);
            KqUserRoad::endCallsAndChats();
        }
        XS_BaseService::release();
        QCOMPARE(QFileInfo(dataPath(QStringLiteral("appcfg.ini"))).symLinkTarget(), appcfg);
        const QSettings saved(appcfg, QSettings::IniFormat);
        QCOMPARE(QDir::cleanPath(saved.value(QStringLiteral("KQ_Setting/LastOpenPath")).toString()), QDir::cleanPath(documents.path()));
        QCOMPARE(saved.value(QStringLiteral("KQ_Setting/Language")).toString(), QStringLiteral("zh_CN"));
        QCOMPARE(modeOf(appcfg), 0600);
        QCOMPARE(QDir(QFileInfo(appcfg).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("appcfg.ini")});
        emptyDataFolder();
    }

    // The world moved to another disk and linked at its name: the client opens it (the account it
    // remembers offered, the colleague's message listed), writes what arrives into it, and a clean
    // exit folds the log in there, the link left as it was and nothing of the world's beside it.
    void worldMovedElsewhereStaysTheWorld()
    {
        emptyDataFolder();
        {
            std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
            QVERIFY(client);
            QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, 1, {{"text", QStringLiteral("周一的会改到十点")}}).isEmpty());
            QTRY_VERIFY(KqUserRoad::recentRow(QStringLiteral("李娜")));
            QTRY_COMPARE(KqUserRoad::rowMessage(KqUserRoad::recentRow(QStringLiteral("李娜"))), QStringLiteral("周一的会改到十点"));
        }
        // The client's exit: the world closed, its log folded in.
        XS_BaseService::release();
        QVERIFY(!QFileInfo::exists(dataPath(QStringLiteral("simworld.sqlite-wal"))));
        QTemporaryDir disk;
        const QString moved = disk.filePath(QStringLiteral("calvrenna/simworld.sqlite"));
        QVERIFY(moveAndLink(QStringLiteral("simworld.sqlite"), moved));

        KqModalWatcher notices;
        notices.acceptDialogs = true;
        {
            KqAppClient client;
            QWidget* login = loginWindow();
            QVERIFY(login);
            QVERIFY(!shownText<QLineEdit>(login, "m_edtUserName").isEmpty());
            QVERIFY(KqUserRoad::signIn(15000));
            QTRY_VERIFY(KqUserRoad::recentRow(QStringLiteral("李娜")));
            QCOMPARE(KqUserRoad::rowMessage(KqUserRoad::recentRow(QStringLiteral("李娜"))), QStringLiteral("周一的会改到十点"));
            QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, 1, {{"text", QStringLiteral("会议室在三楼")}}).isEmpty());
            QTRY_COMPARE(KqUserRoad::rowMessage(KqUserRoad::recentRow(QStringLiteral("李娜"))), QStringLiteral("会议室在三楼"));
        }
        XS_BaseService::release();
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(dataPath(QStringLiteral("simworld.sqlite"))).symLinkTarget(), moved);
        for (const char* companion : {"-wal", "-shm"}) {
            QVERIFY(!QFileInfo::exists(dataPath(QStringLiteral("simworld.sqlite")) + QLatin1String(companion)));
            QVERIFY(!QFileInfo::exists(moved + QLatin1String(companion)) || QFileInfo(moved + QLatin1String(companion)).size() == 0);
        }
        QCOMPARE(QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld*")}, QDir::AllEntries | QDir::System),
                 QStringList{QStringLiteral("simworld.sqlite")});
        QCOMPARE(QDir(QFileInfo(moved).absolutePath()).entryList({QStringLiteral("simworld-damaged*")}, QDir::AllEntries), QStringList());
        const QStringList kept = textsKeptIn(moved);
        QVERIFY(kept.contains(QStringLiteral("周一的会改到十点")));
        QVERIFY(kept.contains(QStringLiteral("会议室在三楼")));
        emptyDataFolder();
    }

    // A link at the world's name that leads to no world file (the disk it is on not connected, the
    // file gone from it, a folder): the user is told where it points, the client does not start,
    // and nothing is made or moved, neither there nor in the data folder.
    void worldLinkedToNoFileIsTold_data()
    {
        QTest::addColumn<QString>("pointsTo");   // under a folder of its own
        QTest::newRow("its disk not connected") << "unmounted/calvrenna/simworld.sqlite";
        QTest::newRow("the file gone") << "simworld.sqlite";
        QTest::newRow("a folder") << "a folder";
    }

    void worldLinkedToNoFileIsTold()
    {
        QFETCH(QString, pointsTo);
        emptyDataFolder();
        QTemporaryDir disk;
        const QString target = disk.filePath(pointsTo);
        if (pointsTo == QLatin1String("a folder"))
            QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, dataPath(QStringLiteral("simworld.sqlite"))));
        const QStringList before = QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // The user reads the message and answers it with the mouse.
        const auto said = std::make_shared<QString>();
        const auto cut = std::make_shared<QStringList>();
        KqUserRoad::whenModalShows([said, cut](QWidget* dialog) {
            *said = KqUserRoad::texts(dialog).join(QLatin1Char('|'));
            *cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, QStringLiteral("world-link-to-no-file-notice"));
            return KqUserRoad::click(dialog, QStringLiteral("m_certainBtn"));
        });
        {
            KqAppClient client;
            QVERIFY(!XS_LocalBackend::instance()->isReady());
            QVERIFY(!KqUserRoad::window("KQ_Login_WMainFrame"));
        }
        for (const QString& part : {QStringLiteral("本地数据文件是一个链接"), QDir::toNativeSeparators(dataPath(QStringLiteral("simworld.sqlite"))),
                                    QDir::toNativeSeparators(target)})
            QVERIFY2(said->contains(part), qPrintable(*said));
        QVERIFY2(!said->contains(QStringLiteral("无法连接服务器")), qPrintable(*said));
        QVERIFY2(cut->isEmpty(), qPrintable(cut->join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(dataPath(QStringLiteral("simworld.sqlite"))).symLinkTarget(), target);
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(target).isEmpty() || !QFileInfo(target).isDir());
        QCOMPARE(QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld*")}, QDir::AllEntries | QDir::System),
                 QStringList{QStringLiteral("simworld.sqlite")});
        emptyDataFolder();
    }

    // The received files' folder moved to a bigger disk and linked: a file the user takes lands
    // there, the link stays, and the file received earlier that a chat lists opens from there.
    void receivedFilesOnAnotherDisk()
    {
        emptyDataFolder();
        {
            KqAppClient client;   // the world seeded, with the file 王强 sent earlier
        }
        XS_BaseService::release();
        QVERIFY(QFileInfo::exists(dataPath(QStringLiteral("recvFile/升级报告.pdf"))));
        QTemporaryDir disk;
        const QString folder = disk.filePath(QStringLiteral("received"));
        QVERIFY(moveAndLink(QStringLiteral("recvFile"), folder));

        std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
        QVERIFY(client);
        QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, 2, {{"fileName", QStringLiteral("议程.txt")}, {"data", QByteArray("1. 预算\n")}})
                     .isEmpty());
        QTRY_VERIFY(KqUserRoad::recentRow(QStringLiteral("李娜")));
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QTRY_VERIFY(!KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(chat).isEmpty());
        KQ_IM_FileReceMsg* offered = KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(chat).last();
        QVERIFY(KqUserRoad::click(offered, QStringLiteral("m_receFile")));
        QTRY_COMPARE(offered->findChild<QLabel*>(QStringLiteral("m_infoLabel"))->text(), QStringLiteral("接收成功"));
        QCOMPARE(contentOf(folder + QStringLiteral("/议程.txt")), QByteArray("1. 预算\n"));
        QCOMPARE(QFileInfo(dataPath(QStringLiteral("recvFile"))).symLinkTarget(), folder);

        // The file received before, listed in 王强's chat, opens.
        KqModalWatcher notices;
        notices.acceptDialogs = true;
        // 张伟 keeps 王强 under the name 小王.
        KQ_IM_WIMWidget* earlier = KqUserRoad::openRecent(QStringLiteral("小王"));
        QVERIFY(earlier);
        QTRY_VERIFY(!KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(earlier).isEmpty());
        KQ_IM_FileReceMsg* report = KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(earlier).first();
        m_opened.urls.clear();
        QVERIFY(KqUserRoad::click(report, QStringLiteral("m_openFile")));
        QTRY_COMPARE(m_opened.urls.size() + notices.texts.size(), 1);
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(m_opened.urls.first().toLocalFile()).canonicalFilePath(), QFileInfo(folder + QStringLiteral("/升级报告.pdf")).canonicalFilePath());
        KqUserRoad::endCallsAndChats();
        client.reset();
        emptyDataFolder();
    }

    // A first start with the received files' folder linked to a disk not connected: the client
    // starts all the same, the link left as it was and nothing made for it; the file the world
    // says 王强 sent is listed, and opening it says it is not there.
    void firstStartWithReceivedFilesOnNoDisk()
    {
        emptyDataFolder();
        QTemporaryDir disk;
        const QString folder = disk.filePath(QStringLiteral("unmounted/received"));
        QVERIFY(QFile::link(folder, dataPath(QStringLiteral("recvFile"))));
        KqModalWatcher notices;
        notices.acceptDialogs = true;
        std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join(QLatin1Char('\n'))));
        QVERIFY(client);
        KQ_IM_WIMWidget* earlier = KqUserRoad::openRecent(QStringLiteral("小王"));
        QVERIFY(earlier);
        QTRY_VERIFY(!KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(earlier).isEmpty());
        KQ_IM_FileReceMsg* report = KqUserRoad::rowsIn<KQ_IM_FileReceMsg>(earlier).first();
        QCOMPARE(report->findChild<QLabel*>(QStringLiteral("m_infoLabel"))->text(), QStringLiteral("接收成功"));
        m_opened.urls.clear();
        QVERIFY(KqUserRoad::click(report, QStringLiteral("m_openFile")));
        QTRY_COMPARE(notices.texts.size(), 1);
        QVERIFY2(notices.texts.first().contains(QStringLiteral("文件不存在")), qPrintable(notices.texts.first()));
        QVERIFY(m_opened.urls.isEmpty());
        QCOMPARE(QFileInfo(dataPath(QStringLiteral("recvFile"))).symLinkTarget(), folder);
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        KqUserRoad::endCallsAndChats();
        client.reset();
        emptyDataFolder();
    }

    // The keys of the remembered values: one found damaged is kept aside and what it sealed no
    // longer offered, but kept: the sound key put back brings it back; one the user keeps
    // elsewhere and links at the key's name is read (what it sealed offered, nothing said).
    void keysLinkedAndPutBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("settings.key: the name shown for the account") << "settings.key";
        QTest::newRow("simworld.key: the password remembered") << "simworld.key";
    }

    void keysLinkedAndPutBack()
    {
        QFETCH(QString, key);
        emptyDataFolder();
        {
            std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
            QVERIFY(client);
            // 张伟 has the client remember his password ("记住密码").
            QCOMPARE(XS_LoginFactory::getService()->keepSavedPassword(Admin, true), 0);
            KQ_Model_UISetting::getInstance()->slotsetRmbPsw(true);
            KQ_Model_UISetting::getInstance()->slotSaveMyDisplayname(QStringLiteral("张伟（财务部）"));
        }
        XS_BaseService::release();
        const QString keyPath = dataPath(key);
        const QByteArray sound = contentOf(keyPath);
        QCOMPARE(sound.size(), 32);
        // What the login window offers: the name of the account's settings, the password the world remembers.
        const auto offered = [&key](QWidget* login) {
            return key == QLatin1String("settings.key") ? shownText<QLabel>(login, "m_labUserName") : shownText<QLineEdit>(login, "m_edtPassWord");
        };
        const QString value = key == QLatin1String("settings.key") ? QStringLiteral("张伟（财务部）") : QStringLiteral("demo1234");

        // Cut short: kept aside, and what it sealed is not offered.
        QVERIFY(QFile::remove(keyPath));
        QVERIFY(writeAll(keyPath, sound.left(10)));
        KqModalWatcher notices;
        notices.acceptDialogs = true;
        {
            KqAppClient client;
            QVERIFY(offered(loginWindow()) != value);
        }
        const QStringList toldWhenDamaged = notices.texts;
        notices.texts.clear();
        const QString aside = key.section(QLatin1Char('.'), 0, 0) + QStringLiteral("-damaged-*");
        QCOMPARE(QDir(getAppDataDirPath()).entryList({aside}, QDir::Files).size(), 1);

        // The sound key put back: what it sealed is offered again, nothing said.
        QVERIFY(!QFileInfo::exists(keyPath));
        QVERIFY(writeAll(keyPath, sound));
        {
            KqAppClient client;
            QCOMPARE(offered(loginWindow()), value);
        }
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join(QLatin1Char('\n'))));
        // The damaged one was told, with the way back.
        QCOMPARE(toldWhenDamaged.size(), 1);
        for (const QString& part : {QStringLiteral("已损坏"), QStringLiteral("仍原样保留"), QStringLiteral("将完好的密钥文件放回原处即可恢复")})
            QVERIFY2(toldWhenDamaged.first().contains(part), qPrintable(toldWhenDamaged.first()));

        // Kept elsewhere and linked at its name: read, nothing said, the link and the key left.
        QTemporaryDir keys;
        const QString elsewhere = keys.filePath(QStringLiteral("calvrenna/") + key);
        QVERIFY(moveAndLink(key, elsewhere));
        {
            KqAppClient client;
            QCOMPARE(offered(loginWindow()), value);
        }
        QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(keyPath).symLinkTarget(), elsewhere);
        QCOMPARE(contentOf(elsewhere), sound);
        emptyDataFolder();
    }
};

KQ_TEST_MAIN(TestAppDataFolderLinks)
#include "tst_kq_app_datafolderlinks_xcb.moc"
