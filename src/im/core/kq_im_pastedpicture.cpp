#include "kq_im_pastedpicture.h"

#include "kq_platform_privatefiles.h"
#include "kq_platform_xcbselection.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>
#include <QPromise>
#include <QThreadPool>

namespace {

// Raster formats, the most common first: a copy offers the same picture under several.
const QStringList& preferredFormats()
{
    static const QStringList formats{QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/bmp"),
                                     QStringLiteral("image/gif")};
    return formats;
}

// An image format of a copy that this client reads as pixels (a drawing's SVG is a document, not
// a picture to send).
bool readableFormat(const QString& format)
{
    if (!format.startsWith(QLatin1String("image/")) || format.startsWith(QLatin1String("image/svg")))
        return false;
    static const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    return readable.contains(format.toLatin1());
}

QString bestFormat(const QMimeData* data)
{
    const QStringList offered = data->formats();
    for (const QString& format : preferredFormats())
        if (offered.contains(format) && readableFormat(format))
            return format;
    for (const QString& format : offered)
        if (readableFormat(format))
            return format;
    return QString();
}

// The X selection that holds data when data is another program's copy on the clipboard or the
// selection of the display ("CLIPBOARD", "PRIMARY"); empty for anything else (a copy of this
// client's own, a drop, another platform).
QByteArray otherProgramsCopy(const QMimeData* data)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || KQ_Platform_XcbSelection::displayName().isEmpty())
        return QByteArray();
    if (data == clipboard->mimeData(QClipboard::Clipboard) && !clipboard->ownsClipboard())
        return QByteArrayLiteral("CLIPBOARD");
    if (clipboard->supportsSelection() && data == clipboard->mimeData(QClipboard::Selection) && !clipboard->ownsSelection())
        return QByteArrayLiteral("PRIMARY");
    return QByteArray();
}

qint64 pixels(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height());
}

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

QByteArray encodePng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // zlib's fastest level: a photo of 12 million pixels in a third of the default's time, its
    // file some 8 % larger.
    writer.setQuality(80);
    return writer.write(picture) ? bytes : QByteArray();
}

} // namespace

struct KQ_IM_PastedPicture::Running
{
    QMutex mutex;
    bool abandoned = false;   // the object went before the result came
    QString written;          // the file the reading wrote
};

KQ_IM_PastedPicture::KQ_IM_PastedPicture(QObject* parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &KQ_IM_PastedPicture::finished);
}

KQ_IM_PastedPicture::~KQ_IM_PastedPicture()
{
    if (!m_running)
        return;
    m_watcher.future().cancel();
    // The file of a result nobody takes is nobody's.
    const QMutexLocker lock(&m_running->mutex);
    m_running->abandoned = true;
    if (!m_running->written.isEmpty())
        QFile::remove(m_running->written);
}

bool KQ_IM_PastedPicture::offers(const QMimeData* data)
{
    return data && (data->hasImage() || !bestFormat(data).isEmpty());
}

KQ_IM_PastedPicture::Request KQ_IM_PastedPicture::requestFor(const QMimeData* data)
{
    Request request;
    if (!data)
        return request;
    const QString format = bestFormat(data);
    if (!format.isEmpty() && !otherProgramsCopy(data).isEmpty()) {
        request.display = KQ_Platform_XcbSelection::displayName();
        request.selection = otherProgramsCopy(data);
        request.format = format.toLatin1();
        return request;
    }
    if (!format.isEmpty())
        request.encoded = data->data(format);
    if (request.encoded.isEmpty() && data->hasImage())
        request.decoded = qvariant_cast<QImage>(data->imageData());
    return request;
}

bool KQ_IM_PastedPicture::isReading() const
{
    return bool(m_running);
}

bool KQ_IM_PastedPicture::start(Request request)
{
    if (m_running)
        return false;
    auto running = std::make_shared<Running>();
    auto promise = std::make_shared<QPromise<Result>>();
    m_running = running;
    m_watcher.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, running, request = std::move(request)] {
        Result result = read(request, [&promise] { return promise->isCanceled(); });
        if (result.outcome == Outcome::Read && !request.file.isEmpty() && KQ_Platform_PrivateFiles::writeWhole(request.file, result.png)) {
            const QMutexLocker lock(&running->mutex);
            if (running->abandoned) {
                QFile::remove(request.file);
            } else {
                running->written = request.file;
                result.file = request.file;
                result.png.clear();
            }
        } else if (result.outcome == Outcome::Read) {
            // Not written (a full disk): the bytes wait in memory for the file to be written at
            // sending.
            result.file = request.file;
        }
        promise->addResult(std::move(result));
        promise->finish();
    });
    return true;
}

void KQ_IM_PastedPicture::finished()
{
    m_running.reset();
    const QFuture<Result> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    emit sigRead(future.result());
}

KQ_IM_PastedPicture::Result KQ_IM_PastedPicture::read(const Request& request, const std::function<bool()>& cancelled)
{
    Result result;
    result.maxFileBytes = request.maxFileBytes;
    const auto stopped = [&cancelled, &result] {
        if (cancelled && cancelled())
            result.outcome = Outcome::Cancelled;
        return result.outcome == Outcome::Cancelled;
    };
    QImage picture = request.decoded;
    QByteArray encoded = request.encoded;
    if (!request.selection.isEmpty()) {
        // A program that stops answering for 10 s has gone.
        KQ_Platform_XcbSelection::Reading copy = KQ_Platform_XcbSelection::read(request.display, request.selection, request.format, MaxBytes, 10000);
        if (copy.outcome != KQ_Platform_XcbSelection::Outcome::Read) {
            result.outcome = copy.outcome == KQ_Platform_XcbSelection::Outcome::TooLarge ? Outcome::TooManyBytes : Outcome::Unreadable;
            return result;
        }
        encoded = std::move(copy.bytes);
    } else if (encoded.size() > MaxBytes) {
        result.outcome = Outcome::TooManyBytes;
        return result;
    }
    if (stopped())
        return result;
    if (!encoded.isEmpty()) {
        QBuffer buffer;
        buffer.setData(encoded);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Its size is read from its header: a picture past the bound is not decoded at all.
        if (pixels(reader.size()) > MaxPixels) {
            result.outcome = Outcome::TooManyPixels;
            return result;
        }
        picture = reader.read();
    }
    if (picture.isNull()) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    if (pixels(picture.size()) > MaxPixels) {
        result.outcome = Outcome::TooManyPixels;
        return result;
    }
    if (stopped())
        return result;
    // The offered PNG goes as it is when the message takes it: encoding a photo again costs seconds.
    const bool fits = request.maxFileBytes < 0 || encoded.size() <= request.maxFileBytes;
    const QByteArray png = isPng(encoded) && fits ? encoded : encodePng(picture);
    if (png.isEmpty()) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    if (request.maxFileBytes >= 0 && png.size() > request.maxFileBytes) {
        result.outcome = Outcome::FileTooLarge;
        return result;
    }
    if (stopped())
        return result;
    const QSize box = request.previewBox.isValid() && !request.previewBox.isEmpty() ? request.previewBox : QSize(200, 100);
    result.preview = picture.width() > box.width() || picture.height() > box.height()
        ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : picture;
    result.png = png;
    result.outcome = Outcome::Read;
    return result;
}

QString KQ_IM_PastedPicture::refusal(const Result& result)
{
    // The bound the texts name.
    static_assert(MaxPixels == 50'000'000, "the refusal names 50 million pixels");
    switch (result.outcome) {
    case Outcome::TooManyPixels: return tr("图片太大，无法粘贴：图片最多5000万像素。");
    case Outcome::TooManyBytes: return tr("图片太大，无法粘贴：复制的图片最大%1 MB。").arg(MaxBytes / (1024 * 1024));
    case Outcome::FileTooLarge:
        return tr("图片太大，无法发送：图片文件最大%1 MB。").arg(qMax<qint64>(1, result.maxFileBytes / (1024 * 1024)));
    case Outcome::Unreadable: return tr("无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。");
    case Outcome::Read:
    case Outcome::Cancelled: break;
    }
    return QString();
}
