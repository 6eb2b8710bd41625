#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QMimeData;

// A picture pasted or dropped into a chat's input, read away from the window's thread. A browser's
// copy of a photo is tens of megabytes of PNG: decoding it and writing the file the picture message
// sends held the window for seconds. The window's thread only takes the bytes as offered; the
// bounds, the decoding, the preview the input shows and the PNG file are done on a thread of the
// pool, and the result comes back with sigRead. Nothing comes once the object is gone, and a file
// written for a result that never came is removed.
class KQ_IM_PastedPicture : public QObject
{
    Q_OBJECT

public:
    // The most pixels a pasted picture may have: about 200 MB once decoded.
    static constexpr qint64 MaxPixels = 50'000'000;
    // The most bytes of a copy read.
    static constexpr qint64 MaxBytes = 256 * 1024 * 1024;

    enum class Outcome { Read, TooManyPixels, TooManyBytes, FileTooLarge, Unreadable, Cancelled };

    struct Request
    {
        QByteArray encoded;        // the bytes as offered (a PNG, a JPEG ...)
        // or where to read them: another program's copy on the X display's selection ("CLIPBOARD",
        // "PRIMARY") under the format ("image/png")
        QByteArray display;
        QByteArray selection;
        QByteArray format;
        QImage decoded;            // or the picture itself, without bytes
        QSize previewBox;          // the preview fits in it
        QString file;              // where the PNG goes; "" to keep it in memory only
        qint64 maxFileBytes = -1;  // the most the picture message takes; -1 for no bound
    };

    struct Result
    {
        Outcome outcome = Outcome::Unreadable;
        QImage preview;    // the picture, no larger than the preview box
        QString file;      // its PNG file, when one was asked for
        QByteArray png;    // the PNG's bytes when no file holds them (none asked for, or not written: a full disk)
        qint64 maxFileBytes = -1;
    };

    explicit KQ_IM_PastedPicture(QObject* parent = nullptr);
    ~KQ_IM_PastedPicture() override;

    // Whether the data holds a picture: bytes under an image format this client reads, or a
    // picture.
    static bool offers(const QMimeData* data);
    // The picture of data as a request: the bytes of its best image format (a PNG first), else the
    // picture itself. Another program's copy on the clipboard or the selection is not read here:
    // over the display it takes seconds, and the request says where the reading finds it.
    static Request requestFor(const QMimeData* data);

    // Starts reading; false, nothing started, while a reading runs.
    bool start(Request request);
    bool isReading() const;

    // The reading itself, on the calling thread: the bounds, the decoding, the PNG's bytes and the
    // preview (no file written). cancelled, when given, is asked between the steps.
    static Result read(const Request& request, const std::function<bool()>& cancelled = {});

    // What the user is told of a picture not read: too large (the bound named) or unreadable; empty
    // for one read.
    static QString refusal(const Result& result);

signals:
    void sigRead(KQ_IM_PastedPicture::Result result);

private:
    struct Running;

    void finished();

    std::shared_ptr<Running> m_running;
    QFutureWatcher<Result> m_watcher;
};
