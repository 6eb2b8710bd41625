// Received-file names: any text a peer offers as the name of a file, picture, voice clip or card.
// Whatever it holds, the file to write is empty (refused) or a plain name directly inside the
// receive folder.

#include "kq_fuzzsupport.h"
#include "xs_localreceivepath.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString folder = KqFuzz::scratchDir("received") + QStringLiteral("/recv");
    static const QString canonical = [] {
        QDir().mkpath(folder);
        return QFileInfo(folder).canonicalFilePath();
    }();
    const QString offered = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString part = XS_LocalReceivePath::namePart(offered);
    KqFuzz::require(!part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\')));

    const QString target = XS_LocalReceivePath::target(folder + QLatin1Char('/') + offered, offered, QStringLiteral("received.bin"));
    if (!target.isEmpty()) {
        const QFileInfo info(target);
        KqFuzz::require(info.absolutePath() == canonical);
        KqFuzz::require(XS_LocalReceivePath::isSafeName(info.fileName()));
    }
    return 0;
}
