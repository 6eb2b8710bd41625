// The allocator's free pages given back: once the event loop has run, after what was deleted
// later, once however often asked; freed memory below memory still in use leaves the process.
#include "kq_asan.h"
#include "kq_platform_freepages.h"
#include "kq_testenv.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>


namespace {

// The resident memory of this process in KiB, from /proc.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

class TestFreePages : public QObject
{
    Q_OBJECT

private slots:
    // Asked twice, given back once, after the deletions posted before.
    void afterTheEventLoopRanOnce()
    {
        QVERIFY(!KQ_Platform_FreePages::isPending());
        auto* gone = new QObject;
        QPointer<QObject> watch(gone);
        gone->deleteLater();
        KQ_Platform_FreePages::giveBackSoon();
        KQ_Platform_FreePages::giveBackSoon();
        QVERIFY(KQ_Platform_FreePages::isPending());
        QVERIFY(watch);
        QTRY_VERIFY(!KQ_Platform_FreePages::isPending());
        QVERIFY(!watch);
    }

    // 128 MB in small blocks freed, all but one block at the top of the heap, which keeps the
    // allocator from shrinking the heap by itself: at least half of it leaves the process.
    void freedMemoryLeavesTheProcess()
    {
#ifdef KQ_TEST_ASAN
        QSKIP("the sanitizer's allocator keeps the pages it was given");
#endif
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 128 * 1024; ++i) {
            blocks.emplace_back(new char[1000]);
            std::fill_n(blocks.back().get(), 1000, char(i));
        }
        const long full = residentKiB();
        std::unique_ptr<char[]> top = std::move(blocks.back());
        blocks.clear();
        const long freed = residentKiB();
        KQ_Platform_FreePages::giveBackSoon();
        QTRY_VERIFY(!KQ_Platform_FreePages::isPending());
        const long after = residentKiB();
        QVERIFY2(freed - after > 64 * 1024,
                 qPrintable(QStringLiteral("%1 KiB with the blocks, %2 KiB freed, %3 KiB given back").arg(full).arg(freed).arg(after)));
        QVERIFY(top[0] == char(128 * 1024 - 1));
    }
};

KQ_TEST_MAIN(TestFreePages)
#include "tst_kq_platform_freepages.moc"
