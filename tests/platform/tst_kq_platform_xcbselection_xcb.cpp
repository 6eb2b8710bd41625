// On a real X server, another program's copy on the clipboard read over a connection of the
// reader's own, off the application's thread: a copy of megabytes (sent in pieces) and a small one
// (sent at once) come whole; a format the copy does not offer and a selection nobody holds are
// refused; a copy past the bound is not kept; a display that cannot be reached gives no answer.

#include "kq_clipboardowner.h"
#include "kq_platform_xcbselection.h"
#include "kq_testenv.h"

#include <QRandomGenerator>
#include <QThreadPool>

#include <functional>

namespace {

using Outcome = KQ_Platform_XcbSelection::Outcome;

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// The reading on a thread of the pool, the application's events going on meanwhile (the owner may
// be this very process).
KQ_Platform_XcbSelection::Reading readElsewhere(const QByteArray& display, const QByteArray& selection, const QByteArray& format, qint64 maxBytes)
{
    KQ_Platform_XcbSelection::Reading reading;
    bool done = false;
    QThreadPool::globalInstance()->start([&] {
        reading = KQ_Platform_XcbSelection::read(display, selection, format, maxBytes, 5000);
        done = true;
    });
    (void)QTest::qWaitFor([&done] { return done; }, 30000);
    QThreadPool::globalInstance()->waitForDone();
    return reading;
}

} // namespace

class TestXcbSelection : public QObject
{
    Q_OBJECT

private slots:
    void readOffTheWindowsThread_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("outcome");
        QTest::newRow("12 MB, in pieces") << qsizetype(12 * 1024 * 1024) << QByteArray("CLIPBOARD") << QByteArray("image/png")
                                          << qint64(64 * 1024 * 1024) << int(Outcome::Read);
        QTest::newRow("a small copy, at once") << qsizetype(300) << QByteArray("CLIPBOARD") << QByteArray("image/png") << qint64(1024)
                                               << int(Outcome::Read);
        QTest::newRow("a format not offered") << qsizetype(300) << QByteArray("CLIPBOARD") << QByteArray("application/x-kq-nothing") << qint64(1024)
                                              << int(Outcome::Refused);
        QTest::newRow("a selection nobody holds") << qsizetype(300) << QByteArray("KQ_NOBODYS_SELECTION") << QByteArray("image/png")
                                                  << qint64(1024) << int(Outcome::Refused);
        QTest::newRow("past the bound, in pieces") << qsizetype(12 * 1024 * 1024) << QByteArray("CLIPBOARD") << QByteArray("image/png")
                                                   << qint64(4 * 1024 * 1024) << int(Outcome::TooLarge);
        QTest::newRow("past the bound, at once") << qsizetype(300) << QByteArray("CLIPBOARD") << QByteArray("image/png") << qint64(100)
                                                 << int(Outcome::TooLarge);
    }
    void readOffTheWindowsThread()
    {
        QFETCH(qsizetype, size);
        QFETCH(QByteArray, selection);
        QFETCH(QByteArray, format);
        QFETCH(qint64, maxBytes);
        QFETCH(int, outcome);
        const QByteArray copy = randomBytes(size);
        const KqClipboardOwner owner(QStringLiteral("image/png"), copy);
        QVERIFY2(owner.failure().isEmpty(), qPrintable(owner.failure()));
        const QByteArray display = KQ_Platform_XcbSelection::displayName();
        QVERIFY(!display.isEmpty());
        const KQ_Platform_XcbSelection::Reading reading = readElsewhere(display, selection, format, maxBytes);
        QCOMPARE(int(reading.outcome), outcome);
        QVERIFY(reading.bytes == (outcome == int(Outcome::Read) ? copy : QByteArray()));
    }

    void aDisplayNotThere()
    {
        QCOMPARE(int(readElsewhere("unix:/nonexistent-kq-display", "CLIPBOARD", "image/png", 1024).outcome), int(Outcome::NoAnswer));
    }
};

KQ_TEST_MAIN(TestXcbSelection)

#include "tst_kq_platform_xcbselection_xcb.moc"
