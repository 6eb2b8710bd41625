// How a contact import ended, as the next start tells it: an import of a CSV file through the
// contact list's "more" menu that met a full disk, finished with the rows that could not be saved
// told, then a clean exit with the disk still full: the next start, with room again, says nothing
// of an import the program ended; an import the client's end cut short is told at the next start,
// once, and only that one. No import's mark is left in the account's folder.

#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_contact_wcontactview.h"
#include "kq_contactfileroad.h"
#include "kq_fulldisk.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_modalwatcher.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

namespace User = KqUserRoad;

const QString Account = QStringLiteral("+375291000001");

QString worldPath()
{
    return getAppDataDirPath() + QStringLiteral("/simworld.sqlite");
}

int importRows()
{
    return XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT COUNT(*) FROM contact_imports")).toInt();
}

QStringList marks()
{
    return QDir(getAppDataDirPath() + QStringLiteral("/Userconf/") + Account + QStringLiteral("/imports")).entryList(QDir::Files);
}

// A CSV file of count contacts "<prefix> 00001" … into the group 导入, each with its own mobile.
bool writeContacts(const QString& path, const QString& prefix, int first, int count)
{
    QStringList rows;
    for (int n = first; n < first + count; ++n)
        rows << QStringLiteral("导入,%1 %2,,,,,,,'+37529%3").arg(prefix).arg(n, 5, 10, QLatin1Char('0')).arg(8000000 + n);
    return KqContactFileRoad::writeCsv(path, rows);
}

// The contact tab of the signed-in client, shown by its button.
bool openContacts()
{
    User::click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
    return QTest::qWaitFor([] { return User::contactTree() && User::contactTree()->isVisible(); }, 10000);
}

QString resultLine()
{
    QWidget* result = User::window("KQ_Contact_WLoadinDetail");
    return result ? result->findChild<QLabel*>(QStringLiteral("m_result"))->text() : QString();
}

QString progress()
{
    QWidget* result = User::window("KQ_Contact_WLoadinDetail");
    return result ? result->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text() : QString();
}

// Some rows of the import are stored.
bool started()
{
    return !progress().isEmpty() && !progress().startsWith(QLatin1String("0/"));
}

} // namespace

class TestAppImportEnds : public QObject
{
    Q_OBJECT

private slots:
    void importEndIsToldAsItWas_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("endedDuring");
        QTest::newRow("finished on a full disk, the exit on it") << true << false;
        QTest::newRow("the client ended during an import") << false << true;
        QTest::newRow("finished on a full disk, then the client ended during another") << true << true;
    }

    void importEndIsToldAsItWas()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, endedDuring);
        XS_LocalBackend::instance()->closeWorld();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(worldPath() + QLatin1String(suffix));
        QTemporaryDir dir;
        const QString full = dir.filePath(QStringLiteral("c2000.csv"));
        const QString cut = dir.filePath(QStringLiteral("c6000.csv"));
        QVERIFY(writeContacts(full, QStringLiteral("满盘"), 1, 2000));
        QVERIFY(writeContacts(cut, QStringLiteral("中断"), 10001, 6000));
        {
            auto client = KqAppClient::signedIn();
            QVERIFY(client);
            QVERIFY(openContacts());
            if (fullDisk) {
                User::Script script;
                KqContactFileRoad::importSteps(script, full);
                QVERIFY2(script.run(), qPrintable(script.failure()));
                // The disk fills once some rows are stored.
                QTRY_VERIFY_WITH_TIMEOUT(started(), 20000);
                KqFullDisk disk;
                QVERIFY(disk.isSet());
                User::Script told;
                QVERIFY(KqContactFileRoad::refusedWith(told, QStringLiteral("个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足")));
                QCOMPARE(progress(), QStringLiteral("2000/2000"));
                const QRegularExpressionMatch totals = QRegularExpression(QStringLiteral("^导入结果：成功(\\d+)条，失败(\\d+)条$")).match(resultLine());
                QVERIFY2(totals.hasMatch() && totals.captured(1).toInt() > 0 && totals.captured(2).toInt() > 0, qPrintable(resultLine()));
                User::click(User::window("KQ_Contact_WLoadinDetail")->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
                QTRY_VERIFY(!User::window("KQ_Contact_WLoadinDetail"));
                if (!endedDuring) {
                    // A clean exit with the disk still full: the client goes, then the world closes.
                    client.reset();
                    XS_LocalBackend::instance()->closeWorld();
                }
            }
            if (endedDuring) {
                User::Script script;
                KqContactFileRoad::importSteps(script, cut);
                QVERIFY2(script.run(), qPrintable(script.failure()));
                // The client ends once some rows are stored, the rest still to come.
                QTRY_VERIFY_WITH_TIMEOUT(started(), 20000);
                QVERIFY2(progress() != QStringLiteral("6000/6000"), qPrintable(progress()));
                client.reset();
            }
        }

        // The next start, with room.
        KqModalWatcher watcher;
        auto client = KqAppClient::signedIn();
        QVERIFY(client);
        QTRY_COMPARE_WITH_TIMEOUT(importRows(), 0, 10000);
        QStringList told;
        for (const QString& text : std::as_const(watcher.texts))
            if (text.contains(QStringLiteral("时程序已退出")))
                told << text;
        if (!endedDuring) {
            QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(told.size(), 1);
            const QRegularExpressionMatch said =
                QRegularExpression(QStringLiteral("^上次导入联系人“c6000.csv”时程序已退出，导入未完成：共6000条，已处理(\\d+)条（其中成功(\\d+)条），其余(\\d+)条未导入。"))
                    .match(told.first());
            QVERIFY2(said.hasMatch(), qPrintable(told.first()));
            QVERIFY(said.captured(1).toInt() > 0);
            QCOMPARE(said.captured(1).toInt() + said.captured(3).toInt(), 6000);
        }
        QCOMPARE(marks(), QStringList());
    }
};

KQ_TEST_MAIN(TestAppImportEnds)
#include "tst_kq_app_importends_xcb.moc"
