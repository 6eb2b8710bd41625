// The resumable download against a Range-aware server of our own: HEAD then GET with
// "Range: bytes=<held>-", the client's headers on the hosts it was given only, a stop keeping the
// bytes held and the next start asking for the rest, a server answering a range with everything,
// a short reply writing nothing, a second start while running changing nothing, and a package
// stored exactly before it reaches the opener (never an older file of the same name).

#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_rangeserver.h"
#include "kq_testenv.h"
#include "kq_web.h"
#include "kq_web_manager.h"
#include "kq_wed_download.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// 614400 bytes, a little over nine of the server's default chunks of 65536, so a whole package
// arrives in several pieces.
const qint64 kSize = 600 * 1024;

// A file that cannot be opened gives "<missing>" and not an empty array, so it cannot be mistaken
// for an empty file in a comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Server and download live in the test's own thread, and the QTRY waits turn the event loop that
// serves both. Most tests put a download on the stack with the controller's manager, so it is gone
// before cleanup closes the instances. What happened is read from three places: the server's
// recorded requests, m_opened for the files handed to the opener, and m_closes for the
// controller's sigCloseApp. Routes and the save folder outlast a test.
class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(),
                                               KqLocalSession::Services::Base)
                     .isEmpty());
        KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("zh_CN"));
        QVERIFY(m_server.listen());
        // The file is read at the moment the opener is called, so an entry shows what was on disk
        // by then. Its form is the path, "=", and 16 hex digits, which are the first 8 bytes.
        KQ_Wed_DownLoad::setOpener([this](const QString& path) {
            m_opened << path + QLatin1Char('=') + QString::fromLatin1(readAll(path).toHex().left(16));
            return true;
        });
    }

    void cleanupTestCase()
    {
        // The opener captures this test object, so it is taken out before the object goes away.
        KQ_Wed_DownLoad::setOpener({});
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        KqLocalSession::stop();
    }

    void init()
    {
        m_server.requests.clear();
        m_opened.clear();
        KQ_Model_UISetting::getInstance();
        m_web = KQ_Web::getInstance();
        m_closes.reset(new QSignalSpy(m_web.data(), &KQ_Web::sigCloseApp));
        QVERIFY(m_saveDir.isValid());
    }

    void cleanup()
    {
        // The spy goes before the controller it watches, and our reference before the instances
        // are closed. Sending the deferred deletes here carries out pending deleteLater calls now
        // and not in the middle of the next test.
        m_closes.reset();
        m_web.reset();
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void freshTransferStoresThePackageAndEnds()
    {
        KqRangeServer::Route route;
        route.size = kSize;
        m_server.setRoute("/pub/pkg.run", route);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/pub/pkg.run"));
        download.setSaveDir(m_saveDir.filePath(QStringLiteral("new/folder")));
        // setSaveDir makes the missing folders itself, both levels of them, before any transfer
        // starts.
        QVERIFY(QFileInfo(m_saveDir.filePath(QStringLiteral("new/folder"))).isDir());
        QSignalSpy progress(&download, &KQ_Wed_DownLoad::sigdownloadProgress);
        QSignalSpy speed(&download, &KQ_Wed_DownLoad::sigDownSpeed);
        QSignalSpy finished(&download, &KQ_Wed_DownLoad::sigDownFinished);
        download.slotstartLoad();
        QTRY_COMPARE(finished.size(), 1);

        // Even with nothing held the GET carries a range, "bytes=0-", so a first start and a
        // resumed one take the same form.
        QCOMPARE(m_server.requests.size(), 2);
        QCOMPARE(m_server.requests.at(0).method, QByteArray("HEAD"));
        QCOMPARE(m_server.requests.at(1).method, QByteArray("GET"));
        QCOMPARE(m_server.requests.at(1).header("Range"), QByteArray("bytes=0-"));
        const QString path = m_saveDir.filePath(QStringLiteral("new/folder/pkg.run"));
        QCOMPARE(readAll(path), KqRangeServer::package(kSize));
        QCOMPARE(m_opened, QStringList{path + QLatin1Char('=') + QString::fromLatin1(KqRangeServer::package(8).toHex())});
        QCOMPARE(m_closes->size(), 1);
        // Once the package is stored nothing counts as held, so another start on the same object
        // begins at byte 0.
        QCOMPARE(download.offset(), 0);
        QCOMPARE(progress.last(), (QVariantList{kSize, kSize}));
        static const QRegularExpression form(QStringLiteral("^\\d+\\.\\d (bytes/sec|kB/s|MB/s)$"));
        QVERIFY2(form.match(speed.first().first().toString()).hasMatch(), qPrintable(speed.first().first().toString()));
    }

    // The folder the user chose for the package, linked to another disk, with a link of the
    // user's at the package's name (to where the packages are kept): the package is stored where
    // the links lead, whole, and both links stay; a link there to no folder stores nothing.
    void packageStoredThroughTheUsersLinks()
    {
        KqRangeServer::Route route;
        route.size = kSize;
        m_server.setRoute("/pub/pkg.run", route);
        QTemporaryDir disk;
        const QString folder = m_saveDir.filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(disk.path(), folder));
        QVERIFY(QDir().mkpath(disk.filePath(QStringLiteral("packages"))));
        const QString kept = disk.filePath(QStringLiteral("packages/calvrenna.run"));
        // The link is made while its target does not exist yet, only the folder "packages" does.
        // The first store therefore has to create the file at the far end of the link.
        QVERIFY(QFile::link(kept, folder + QStringLiteral("/pkg.run")));
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/pub/pkg.run"));
        download.setSaveDir(folder);
        QSignalSpy finished(&download, &KQ_Wed_DownLoad::sigDownFinished);
        download.slotstartLoad();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(readAll(kept), KqRangeServer::package(kSize));
        // Replacing the name in the folder, as a plain rename over it would, turns the link into a
        // file; the unchanged targets rule that out.
        QCOMPARE(QFileInfo(folder).symLinkTarget(), disk.path());
        QCOMPARE(QFileInfo(folder + QStringLiteral("/pkg.run")).symLinkTarget(), kept);
        // Qt reports the current user's rights beside the owner's, so the User bits are masked
        // out. What is left must be read and write for the owner alone: nothing for group or
        // others, and no execute bit.
        QCOMPARE(QFile::permissions(kept) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The packages' disk not there: nothing stored, the user told where.
        QVERIFY(QFile::remove(folder + QStringLiteral("/pkg.run")));
        QVERIFY(QFile::link(disk.filePath(QStringLiteral("unmounted/calvrenna.run")), folder + QStringLiteral("/pkg.run")));
        QSignalSpy failed(&download, &KQ_Wed_DownLoad::sigSaveFailed);
        // Has to be set before the start. It also makes the warning compulsory, since QtTest fails
        // the test if an expected message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("pkg.run is not written: .+ whose folder does not exist")));
        download.slotstartLoad();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), download.filePath());
        // The missing folder must not be created: a package written there would land on the wrong
        // disk once the right one is mounted.
        QVERIFY(!QFileInfo::exists(disk.filePath(QStringLiteral("unmounted"))));
        QCOMPARE(QFileInfo(folder + QStringLiteral("/pkg.run")).symLinkTarget(), disk.filePath(QStringLiteral("unmounted/calvrenna.run")));
    }

    void headersGoToTheGivenHostsOnly()
    {
        KqRangeServer::Route route;
        route.size = 1000;
        m_server.setRoute("/pkg.run", route);
        KqRangeServer::Route away;
        away.redirect = m_server.url("/pkg.run", QStringLiteral("localhost")).toLatin1();
        m_server.setRoute("/away.run", away);
        setToken(QStringLiteral("dG9rZW4="));

        // Through the web controller: the package's host is given.
        m_web->slotUpgrade(m_server.url("/away.run"));
        // The download belongs to the controller here, so its end is seen through sigCloseApp.
        QTRY_COMPARE(m_closes->size(), 1);
        // HEAD and GET for /away.run, then the GET for /pkg.run that the redirect leads to. A HEAD
        // that followed its redirect as well would make four.
        QCOMPARE(m_server.requests.size(), 3);
        // A reference into the server's list, good only while no further request is appended;
        // nothing below turns the event loop.
        const KqRangeServer::Request& given = m_server.requests.at(1);
        QCOMPARE(given.path, QByteArray("/away.run"));
        QCOMPARE(given.header("Accept-Language"), QByteArray("zh_CN,en,"));
        QCOMPARE(given.header("Authorization"), QByteArray("Basic dG9rZW4="));
        // The redirect to another host carries the language, not the token.
        const KqRangeServer::Request& other = m_server.requests.at(2);
        QCOMPARE(other.path, QByteArray("/pkg.run"));
        QCOMPARE(other.header("Host"), QStringLiteral("localhost:%1").arg(m_server.port()).toLatin1());
        QCOMPARE(other.header("Accept-Language"), QByteArray("zh_CN,en,"));
        QVERIFY(!other.has("Authorization"));
        // The range has to survive the redirect, or a resumed download would get the package from
        // its first byte.
        QCOMPARE(other.header("Range"), QByteArray("bytes=0-"));
    }

    void tokenHeaderFollowsTheService()
    {
        KQ_Web_Manager* manager = m_web->manager();
        const QUrl given(QStringLiteral("http://portal.example/desk"));
        const QUrl other(QStringLiteral("http://elsewhere.example/"));
        manager->trustHost(given);
        // Turns the header pairs into "name: value" strings in their order, so the comparisons
        // below check the order too.
        const auto headers = [manager](const QUrl& url) {
            QStringList out;
            for (const auto& h : manager->requestHeaders(url))
                out << QString::fromLatin1(h.first + ": " + h.second);
            return out;
        };
        const QString language = QStringLiteral("Accept-Language: zh_CN,en,");
        setToken(QStringLiteral("dG9rZW4="));
        QCOMPARE(headers(given), (QStringList{QStringLiteral("Authorization: Basic dG9rZW4="), language}));
        // Trust goes by host, whatever the path, and regardless of case: two headers mean that the
        // token is included.
        QCOMPARE(headers(QUrl(QStringLiteral("HTTP://PORTAL.example/other"))).size(), 2);
        QCOMPARE(headers(other), QStringList{language});
        // The token is fetched for every request; an empty one leaves the prefix alone.
        setToken(QString());
        QCOMPARE(headers(given), (QStringList{QStringLiteral("Authorization: Basic "), language}));
    }

    void abortKeepsTheBytesAndTheNextStartAsksForTheRest_data()
    {
        QTest::addColumn<bool>("serverIgnoresRange");
        QTest::newRow("206 with the rest") << false;
        QTest::newRow("200 with everything") << true;
    }

    void abortKeepsTheBytesAndTheNextStartAsksForTheRest()
    {
        QFETCH(bool, serverIgnoresRange);
        KqRangeServer::Route slow;
        slow.size = kSize;
        // At 300 bytes every 150 ms the 614400 bytes would take 2048 chunks and about five
        // minutes, so this transfer ends only by being stopped.
        slow.chunkSize = 300;
        // The network module reports progress at most every 100 ms: one chunk per report.
        slow.chunkDelayMs = 150;
        m_server.setRoute("/slow.run", slow);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/slow.run"));
        download.setSaveDir(m_saveDir.path());
        QSignalSpy progress(&download, &KQ_Wed_DownLoad::sigdownloadProgress);
        // Stopped by the user at the first report: 300 bytes held.
        QMetaObject::Connection stop = connect(&download, &KQ_Wed_DownLoad::sigdownloadProgress, this,
                                               [&download](qint64 received) {
                                                   if (received > 0)
                                                       download.slotpauseLoad();
                                               });
        download.slotstartLoad();
        QTRY_VERIFY(!download.isRunning());
        // Left connected, it would pause the second start at its first report as well.
        disconnect(stop);
        QCOMPARE(download.offset(), 300);
        QVERIFY(!download.isRunning());
        QVERIFY(m_opened.isEmpty());

        KqRangeServer::Route rest;
        rest.size = kSize;
        rest.ignoreRange = serverIgnoresRange;
        m_server.setRoute("/slow.run", rest);
        QSignalSpy speed(&download, &KQ_Wed_DownLoad::sigDownSpeed);
        // Cleared so that index 0 is the second start's HEAD and index 1 its GET.
        m_server.requests.clear();
        download.slotstartLoad();
        QTRY_COMPARE(m_opened.size(), 1);
        // Both rows ask for the same range and differ in the answer. A 206 adds the missing 614100
        // bytes to the 300 held; a 200 brings all 614400, so the 300 must be dropped or the file
        // would come to 614700.
        QCOMPARE(m_server.requests.at(1).header("Range"), QByteArray("bytes=300-"));
        QCOMPARE(readAll(download.filePath()), KqRangeServer::package(kSize));
        // Progress covers the whole package, held bytes included: a count of this transfer alone
        // would end at 614100 in the 206 case.
        QCOMPARE(progress.last(), (QVariantList{kSize, kSize}));
    }

    void speedCountsOnlyThisTransfer()
    {
        const qint64 size = 16 * 1024 * 1024;
        KqRangeServer::Route route;
        route.size = size;
        // The first transfer breaks off with 16773120 of 16777216 bytes held, which leaves 4096
        // for the measured one.
        route.stopAfter = size - 4096;
        m_server.setRoute("/big.run", route);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/big.run"));
        download.setSaveDir(m_saveDir.path());
        download.slotstartLoad();
        QTRY_VERIFY_WITH_TIMEOUT(!download.isRunning(), 20000);
        QCOMPARE(download.offset(), size - 4096);

        // The last 4 KiB come slowly: were the 16 MiB held counted, the first figure would be huge.
        KqRangeServer::Route tail;
        // Four chunks of 1024 bytes, 100 ms apart, come to roughly 10 kB/s. A first figure in MB/s
        // would mean that the held bytes were counted.
        tail.size = size;
        tail.chunkSize = 1024;
        tail.chunkDelayMs = 100;
        m_server.setRoute("/big.run", tail);
        QSignalSpy speed(&download, &KQ_Wed_DownLoad::sigDownSpeed);
        download.slotstartLoad();
        QTRY_VERIFY(!speed.isEmpty());
        const QString first = speed.first().first().toString();
        QVERIFY2(first.endsWith(QStringLiteral("bytes/sec")) || first.endsWith(QStringLiteral("kB/s")), qPrintable(first));
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, 10000);
    }

    void shortReplyWritesNothing()
    {
        KqRangeServer::Route half;
        half.size = kSize;
        half.stopAfter = kSize / 2;
        m_server.setRoute("/half.run", half);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/half.run"));
        download.setSaveDir(m_saveDir.path());
        download.slotstartLoad();
        // Waits for the transfer to stop and not for a finished signal, since a reply cut off
        // halfway must not give one to wait for.
        QTRY_VERIFY(!download.isRunning());
        // The 307200 bytes that came are kept in the download for a later start, but no file
        // appears under the package's name.
        QCOMPARE(download.offset(), kSize / 2);
        QVERIFY(!QFile::exists(download.filePath()));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_closes->size(), 0);
    }

    void rangeFromTheWrongByteStartsOver()
    {
        KqRangeServer::Route half;
        half.size = kSize;
        half.stopAfter = 1000;
        m_server.setRoute("/shift.run", half);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/shift.run"));
        download.setSaveDir(m_saveDir.path());
        download.slotstartLoad();
        QTRY_VERIFY(!download.isRunning());
        QCOMPARE(download.offset(), 1000);

        KqRangeServer::Route shifted;
        shifted.size = kSize;
        // The second start asks for "bytes=1000-" and gets a 206 from byte 1024. Appending that
        // would leave out 24 bytes in the middle of the package.
        shifted.wrongStart = 24;
        m_server.setRoute("/shift.run", shifted);
        download.slotstartLoad();
        QTRY_VERIFY(!download.isRunning());
        // The 1000 bytes held are given up along with the bad reply, so the next start would ask
        // from byte 0.
        QCOMPARE(download.offset(), 0);
        QVERIFY(m_opened.isEmpty());
    }

    void secondStartWhileRunningChangesNothing()
    {
        KqRangeServer::Route slow;
        slow.size = 64 * 1024;
        slow.chunkSize = 4096;
        slow.chunkDelayMs = 10;
        m_server.setRoute("/twice.run", slow);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(m_server.url("/twice.run"));
        download.setSaveDir(m_saveDir.path());
        download.slotstartLoad();
        // This start comes before any reply to the HEAD. The one further down comes once the GET
        // has reached the server, whose 16 chunks at 10 ms take about 160 ms, so both stages are
        // covered.
        download.slotstartLoad();
        QTRY_VERIFY(m_server.requests.size() >= 2);
        download.slotstartLoad();
        QTRY_COMPARE(m_opened.size(), 1);
        // One HEAD and one GET for three starts.
        QCOMPARE(m_server.requests.size(), 2);
        QCOMPARE(readAll(download.filePath()), KqRangeServer::package(64 * 1024));
    }

    void anOlderFileIsNeverOpened()
    {
        KqRangeServer::Route route;
        route.size = 4096;
        m_server.setRoute("/old.run", route);
        // Something of the package's name that the new package cannot replace.
        QVERIFY(QDir().mkpath(m_saveDir.filePath(QStringLiteral("old.run/inside"))));
        KQ_Wed_DownLoad download(m_web->manager());
        QSignalSpy saveFailed(&download, &KQ_Wed_DownLoad::sigSaveFailed);
        download.setUrl(m_server.url("/old.run"));
        download.setSaveDir(m_saveDir.path());
        download.slotstartLoad();
        QTRY_COMPARE(saveFailed.size(), 1);
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_closes->size(), 0);
        QVERIFY(QFileInfo(m_saveDir.filePath(QStringLiteral("old.run/inside"))).isDir());
    }

    void fileNameIsCleaned_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/pub/setup.run" << "setup.run";
        // The query has a slash of its own: cutting at the last slash before dropping the query
        // would give "2".
        QTest::newRow("query left out") << "http://h/pub/setup.run?token=1/2" << "setup.run";
        // The name is taken after decoding: "..%2F..%2Fx.run" reads "../../x.run", and only the
        // part behind the last separator is kept, so the package cannot leave the save folder.
        QTest::newRow("encoded separators") << "http://h/pub/..%2F..%2Fx.run" << "x.run";
        QTest::newRow("backslash") << "http://h/pub/a%5Cb.run" << "b.run";
        QTest::newRow("no name") << "http://h/pub/" << "upgrade-package";
        QTest::newRow("dot dot") << "http://h/pub/.." << "upgrade-package";
        // "%0A" is a line break. A name containing one is given up whole for the default, not
        // shortened to "ab.run".
        QTest::newRow("control character") << "http://h/pub/a%0Ab.run" << "upgrade-package";
    }

    void fileNameIsCleaned()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        KQ_Wed_DownLoad download(m_web->manager());
        download.setUrl(address);
        QCOMPARE(download.fileName(), name);
    }

private:
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but the caller
    // carries on.
    static void setToken(const QString& token)
    {
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("authToken"), token));
    }

    KqRangeServer m_server;
    // One folder for all tests, removed with the test object. Tests that check for a missing file
    // therefore need a name no other test stores under.
    QTemporaryDir m_saveDir;
    QSharedPointer<KQ_Web> m_web;
    QScopedPointer<QSignalSpy> m_closes;
    QStringList m_opened;
};

KQ_TEST_MAIN(TestDownload)

#include "tst_web_download.moc"
