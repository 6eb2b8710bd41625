// A damaged local data file at start (the world database cut short, overwritten with random bytes,
// failing its integrity check, or cut to nothing where a world was, each with a write-ahead log or
// the folders of earlier sign-ins beside it): the client keeps the damaged files aside untouched,
// tells the user plainly where the copy is, and then starts on a fresh world, on which the demo
// administrator signs in.

#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_localbackend.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

QString worldPath()
{
    return getAppDataDirPath() + QStringLiteral("/simworld.sqlite");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The page of a table in the world database, and the database's page size.
QPair<int, int> rootPageOf(const QString& table)
{
    QPair<int, int> found{0, 0};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(worldPath());
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA page_size"));
            found.second = query.next() ? query.value(0).toInt() : 0;
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(table);
            found.first = query.exec() && query.next() ? query.value(0).toInt() : 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return found;
}

// Files of the data directory set aside as damaged: "simworld-damaged-*".
QStringList keptCopies()
{
    return QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*")}, QDir::Files, QDir::Name);
}

} // namespace

class TestAppDamagedWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void damagedWorldIsKeptAndReported_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("random bytes") << "random bytes";
        QTest::newRow("fails its integrity check") << "integrity";
        // Cut to nothing (a full disk, a failed copy): its log holds the newest changes.
        QTest::newRow("empty, its log beside it") << "empty";
        QTest::newRow("empty, folders of earlier sign-ins beside it") << "empty, signed in before";
    }

    void damagedWorldIsKeptAndReported()
    {
        QFETCH(QString, damage);
        for (const QString& name : keptCopies())
            QFile::remove(getAppDataDirPath() + QLatin1Char('/') + name);
        // A sound world first, as a client leaves it.
        QFile::remove(worldPath());
        QDir(getAppDataDirPath() + QStringLiteral("/Userconf")).removeRecursively();
        {
            KqAppClient client;
        }
        // The log of a running world, with its last commits in it.
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("lastChange"), QStringLiteral("in the log only")));
        const QByteArray runningLog = readAll(worldPath() + QStringLiteral("-wal"));
        // As at the end of a run: the log folded into the file.
        XS_LocalBackend::instance()->closeWorld();
        QByteArray world = readAll(worldPath());
        QVERIFY(world.size() > 8192);
        QByteArray log = "a write-ahead log the client had not folded in yet";
        if (damage == QLatin1String("empty")) {
            world.clear();
            QVERIFY(runningLog.size() > 32);
            log = runningLog;
        } else if (damage == QLatin1String("empty, signed in before")) {
            world.clear();
            log.clear();
            QVERIFY(QDir().mkpath(getAppDataDirPath() + QStringLiteral("/Userconf/+375291000001")));
        } else if (damage == QLatin1String("cut short")) {
            world.truncate(world.size() / 3 + 100);
        } else if (damage == QLatin1String("random bytes")) {
            for (char& c : world)
                c = char(QRandomGenerator::global()->generate());
        } else {
            // One table's page overwritten: the file opens, its first tables read, the check fails.
            const QPair<int, int> page = rootPageOf(QStringLiteral("people"));
            QVERIFY(page.first > 1 && page.second > 0);
            world.replace(qsizetype(page.first - 1) * page.second, page.second, QByteArray(page.second, '\x5a'));
        }
        QVERIFY(writeAll(worldPath(), world));
        if (!log.isEmpty())
            QVERIFY(writeAll(worldPath() + QStringLiteral("-wal"), log));

        // The user reads the message and answers it with the mouse.
        QString said;
        QStringList cut;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !said.isEmpty())
                return;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    said += label->text();
            cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, QStringLiteral("damaged-world-notice"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_certainBtn")), Qt::LeftButton);
        });
        answer.start();
        KqAppClient client;
        answer.stop();

        const QStringList kept = keptCopies();
        QCOMPARE(kept.size(), log.isEmpty() ? 1 : 2);
        const QString copy = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QVERIFY2(copy.endsWith(QLatin1String(".sqlite")), qPrintable(copy));
        // Untouched: the bytes as they were, the log with them.
        QVERIFY(readAll(copy) == world);
        QVERIFY(QFileInfo::exists(copy));
        if (!log.isEmpty()) {
            QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-wal"));
            QVERIFY(readAll(copy + QStringLiteral("-wal")) == log);
        }
        // Told plainly, with the copy's place, in a message shown whole.
        QVERIFY2(said.contains(QStringLiteral("本地数据文件已损坏")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(copy)), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("无法连接服务器")), qPrintable(said));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // Then a fresh world, which serves a sign-in.
        QVERIFY(QFile::exists(worldPath()));
        QVERIFY(KqUserRoad::signIn(15000));
    }
};

KQ_TEST_MAIN(TestAppDamagedWorld)
#include "tst_kq_app_damagedworld_xcb.moc"
