// Received-file names: any text a peer offers as the name of a file, picture, voice clip or card.
// Whatever it holds, the file to write is empty (refused) or a plain name directly inside the
// receive folder; the name a file is stored under holds no bidirectional control, fits the file
// system with room for a number and keeps a short extension; a name that fits is kept as it is,
// and its real extension (the one its icon follows) is the stored file's.

#include "kq_fuzzsupport.h"
#include "kq_platform_filename.h"
#include "xs_localreceivepath.h"

#include <QFileInfo>

namespace {

void requireStoredName(const QString& offered)
{
    using Name = KQ_Platform_FileName;
    const QString stored = Name::storedName(offered);
    if (stored.isEmpty())
        return;
    const int limit = Name::MaxBytes - Name::TemporaryBytes - Name::NumberBytes;
    KqFuzz::require(Name::isPlainName(stored));
    KqFuzz::require(Name::bytes(stored) <= limit);
    KqFuzz::require(Name::shown(stored) == stored);
    const QString shown = Name::shown(offered);
    if (Name::bytes(shown) <= limit) {
        KqFuzz::require(stored == shown);
        return;
    }
    // Cut: a prefix of what is shown, before the extension it kept.
    const qsizetype dot = shown.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? shown.mid(dot) : QString();
    const bool keepsExtension = !extension.isEmpty() && Name::bytes(extension) <= limit / 4;
    if (keepsExtension)
        KqFuzz::require(stored.endsWith(extension) && shown.startsWith(stored.left(stored.size() - extension.size())));
    else
        KqFuzz::require(shown.startsWith(stored));
}

} // namespace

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
    requireStoredName(part);

    // The extension the icon and the send check read is the one the stored file is opened by.
    using Name = KQ_Platform_FileName;
    const QString extension = Name::extension(offered);
    KqFuzz::require(extension == Name::extension(part));
    KqFuzz::require(!extension.contains(QLatin1Char('.')) && !extension.contains(QLatin1Char('/'))
                    && !extension.contains(QLatin1Char('\\')) && Name::shown(extension) == extension);
    const QString stored = Name::storedName(part);
    if (!stored.isEmpty() && stored == Name::shown(part))
        KqFuzz::require(Name::extension(stored) == extension);

    const QString target = XS_LocalReceivePath::target(folder + QLatin1Char('/') + offered, offered, QStringLiteral("received.bin"));
    if (!target.isEmpty()) {
        const QFileInfo info(target);
        KqFuzz::require(info.absolutePath() == canonical);
        KqFuzz::require(XS_LocalReceivePath::isSafeName(info.fileName()));
        KqFuzz::require(KQ_Platform_FileName::bytes(info.fileName()) <= KQ_Platform_FileName::MaxBytes - KQ_Platform_FileName::TemporaryBytes);
        KqFuzz::require(KQ_Platform_FileName::shown(info.fileName()) == info.fileName());
    }
    return 0;
}
