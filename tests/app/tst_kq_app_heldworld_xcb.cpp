// A local data file another program holds locked at start (the world database in a long
// exclusive transaction of a connection of its own, or under its exclusive locking): the client
// gives up after a short wait and tells the user plainly which file is held, changes nothing of
// it, and starts on it as it was once the lock is let go. The data folder held by a process that
// does not answer a start (a client stopped, another program keeping the instance lock) is told
// the same way, naming the folder and the process to end, in the user's language; so is a lock
// file that cannot be opened, naming the file and why.

#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_clientlanguage.h"
#include "kq_common_filesystem.h"
#include "kq_platform_lockholder.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_localbackend.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString heldWorldPath()
{
    return getAppDataDirPath() + QStringLiteral("/simworld.sqlite");
}

QByteArray heldWorldBytes()
{
    QFile file(heldWorldPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another program's connection that takes the world file and keeps it until let go (at the latest
// when the test ends, passed or not).
class HeldWorld
{
public:
    bool take(bool readsToo)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(heldWorldPath());
        if (!db.open())
            return false;
        QSqlQuery query(db);
        return (!readsToo || query.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")))
            && query.exec(QStringLiteral("BEGIN EXCLUSIVE"))
            && query.exec(QStringLiteral("UPDATE meta SET value = value WHERE key = 'schemaVersion'"));
    }
    void letGo()
    {
        if (!QSqlDatabase::contains(m_name))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ~HeldWorld() { letGo(); }

private:
    const QString m_name = QStringLiteral("another program");
};

} // namespace

class TestAppHeldWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void heldWorldIsReportedAndLeftAsItWas_data()
    {
        QTest::addColumn<bool>("readsToo");
        // Its write lock only: the file reads, every write would wait.
        QTest::newRow("a long transaction") << false;
        // The file for itself: nothing reads.
        QTest::newRow("exclusive locking") << true;
    }

    void heldWorldIsReportedAndLeftAsItWas()
    {
        QFETCH(bool, readsToo);
        // A world as a client leaves it, with a change of the user's in it.
        {
            KqAppClient client;
        }
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("lastChange"), QStringLiteral("the user's")));
        XS_LocalBackend::instance()->closeWorld();
        const QByteArray before = heldWorldBytes();
        QVERIFY(before.size() > 8192);

        // Another program takes the file and keeps it.
        HeldWorld held;
        QVERIFY(held.take(readsToo));

        // The user reads the message and answers it with the mouse.
        const auto said = std::make_shared<QString>();
        const auto cut = std::make_shared<QStringList>();
        KqUserRoad::whenModalShows([said, cut](QWidget* dialog) {
            *said = KqUserRoad::texts(dialog).join(QLatin1Char('|'));
            *cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, QStringLiteral("held-world-notice"));
            return KqUserRoad::click(dialog, QStringLiteral("m_certainBtn"));
        });
        {
            KqAppClient client;
            QVERIFY(!XS_LocalBackend::instance()->isReady());
        }

        QVERIFY2(said->contains(QStringLiteral("本地数据文件正被另一个程序占用")), qPrintable(*said));
        QVERIFY2(said->contains(QDir::toNativeSeparators(heldWorldPath())), qPrintable(*said));
        QVERIFY2(!said->contains(QStringLiteral("无法连接服务器")), qPrintable(*said));
        QVERIFY2(cut->isEmpty(), qPrintable(cut->join(QLatin1Char('\n'))));
        // Nothing set aside, nothing made anew.
        QCOMPARE(QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*")}, QDir::Files), QStringList());

        // Let go, the world is the user's as it was.
        held.letGo();
        QCOMPARE(heldWorldBytes(), before);
        KqAppClient client;
        QVERIFY(XS_LocalBackend::instance()->isReady());
        QCOMPARE(XS_LocalBackend::instance()->world().config(QStringLiteral("lastChange")), QStringLiteral("the user's"));
        QVERIFY(KqUserRoad::signIn(15000));
    }

    void heldDataFolderNamesItsHolder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("Chinese") << "zh_CN" << "另一个客户端（或其他程序）正占用本地数据文件夹";
        QTest::newRow("English") << "en_US" << "Another client (or another program) holds the local data folder";
    }

    void heldDataFolderNamesItsHolder()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            QSKIP("needs flock(1)");
        KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        QTemporaryDir folder;
        const QString lock = folder.path() + QStringLiteral("/kq-instance-unique-id.lock");
        QProcess holder;
        holder.start(QStringLiteral("flock"), {lock, QStringLiteral("sleep"), QStringLiteral("600")});
        QVERIFY(holder.waitForStarted(10000));
        const auto letGo = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished(10000);
        });
        // The kernel names the holder once flock(1) has the lock.
        QTRY_COMPARE_WITH_TIMEOUT(KQ_Platform_LockHolder::find(lock).pid, holder.processId(), 10000);

        const auto shown = std::make_shared<QString>();
        const auto cut = std::make_shared<QStringList>();
        KqUserRoad::whenModalShows([shown, cut](QWidget* dialog) {
            *shown = KqUserRoad::texts(dialog).join(QLatin1Char('|'));
            *cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, QStringLiteral("held-data-folder-notice"));
            return KqUserRoad::click(dialog, QStringLiteral("m_certainBtn"));
        });
        KQ_App::tellDataFolderHeld(folder.path(), lock);

        QVERIFY2(shown->contains(said), qPrintable(*shown));
        QVERIFY2(shown->contains(QDir::toNativeSeparators(folder.path())), qPrintable(*shown));
        QVERIFY2(shown->contains(QString::number(holder.processId()) + QStringLiteral("（flock）"))
                     || shown->contains(QString::number(holder.processId()) + QStringLiteral(" (flock)")),
                 qPrintable(*shown));
        QVERIFY2(cut->isEmpty(), qPrintable(cut->join(QLatin1Char('\n'))));
    }

    void lockFileThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("another user's, Chinese") << "zh_CN" << EACCES << QStringList{QStringLiteral("实例锁文件属于另一个用户（nobody，权限 0600）")};
        QTest::newRow("another user's, English")
            << "en_US" << EACCES << QStringList{QStringLiteral("belongs to another user (nobody, mode 0600)")};
        QTest::newRow("a full disk, Chinese") << "zh_CN" << ENOSPC
                                              << QStringList{QStringLiteral("实例锁文件无法打开"), QString::fromLocal8Bit(std::strerror(ENOSPC))};
    }

    void lockFileThatCannotBeOpenedIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(int, error);
        QFETCH(QStringList, said);
        KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        QTemporaryDir folder;
        const QString lock = folder.path() + QStringLiteral("/kq-instance-unique-id.lock");
        if (error == EACCES) {
            if (::geteuid() != 0)
                QSKIP("another user's file can be planted by the superuser only");
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
        }

        const auto shown = std::make_shared<QString>();
        const auto cut = std::make_shared<QStringList>();
        KqUserRoad::whenModalShows([shown, cut](QWidget* dialog) {
            *shown = KqUserRoad::texts(dialog).join(QLatin1Char('|'));
            *cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, QStringLiteral("unusable-lock-file-notice"));
            return KqUserRoad::click(dialog, QStringLiteral("m_certainBtn"));
        });
        KQ_App::tellLockFileUnusable(lock, error);

        for (const QString& part : said)
            QVERIFY2(shown->contains(part), qPrintable(*shown));
        QVERIFY2(shown->contains(QDir::toNativeSeparators(lock)), qPrintable(*shown));
        QVERIFY2(cut->isEmpty(), qPrintable(cut->join(QLatin1Char('\n'))));
    }
};

KQ_TEST_MAIN(TestAppHeldWorld)
#include "tst_kq_app_heldworld_xcb.moc"
