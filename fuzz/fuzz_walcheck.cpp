// The world's write-ahead log and the header of its index, as found on disk beside the world at
// start: any bytes. Whatever they hold, the check ends with an answer, the same one each time, and
// a log without its index is never found damaged where the same log with its index is whole.
// The first byte's low bit tells whether the next XS_LocalWalCheck::IndexBytes bytes are the
// index; the rest is the log.

#include "kq_fuzzsupport.h"
#include "xs_localwalcheck.h"

#include <QBuffer>

namespace {

QString walCheckOf(const QByteArray& log, const QByteArray& index)
{
    QBuffer wal;
    wal.setData(log);
    wal.open(QIODevice::ReadOnly);
    return XS_LocalWalCheck::damage(wal, index);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool withIndex = !input.isEmpty() && (input.at(0) & 1) != 0;
    const QByteArray index = withIndex ? input.mid(1, XS_LocalWalCheck::IndexBytes) : QByteArray();
    const QByteArray log = input.mid(withIndex ? 1 + XS_LocalWalCheck::IndexBytes : qMin<qsizetype>(1, input.size()));
    const QString found = walCheckOf(log, index);
    KqFuzz::require(walCheckOf(log, index) == found);
    if (found.isEmpty())
        KqFuzz::require(walCheckOf(log, QByteArray()).isEmpty());
    return 0;
}
