// A pasted picture read away from the window's thread: what a copy offers becomes the request (its
// bytes, or the picture itself); the reading bounds the pixels and the file, decodes, keeps an
// offered PNG that fits as it is and encodes anything else, and makes a preview that fits the box;
// a picture it cannot read or that passes a bound is refused with a reason. Started, the result
// comes with its file written (or, on a full disk, with its bytes), and a reading whose object
// went leaves no file.

#include "kq_fulldisk.h"
#include "kq_im_pastedpicture.h"
#include "kq_testenv.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

namespace {

using Outcome = KQ_IM_PastedPicture::Outcome;

QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

QImage flat(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Pixels that do not compress.
QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator generator(3);
    for (int y = 0; y < height; ++y)
        generator.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), width);
    return picture;
}

QSize sizeOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

} // namespace

class TestPastedPicture : public QObject
{
    Q_OBJECT

private slots:
    void readWithinTheBounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<qint64>("maxFileBytes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QSize>("size");      // of the PNG sent
        QTest::addColumn<bool>("asOffered");  // the PNG is the offered bytes
        QTest::addColumn<QSize>("preview");
        const qint64 megabyte = 1024 * 1024;
        const QByteArray small = encoded(flat(8, 6, Qt::red), "PNG");
        QTest::newRow("a small PNG") << small << QImage() << 20 * megabyte << int(Outcome::Read) << QSize(8, 6) << true << QSize(8, 6);
        // As a browser copies a photo: no compression, 7.2 MB; encoded again to fit 2 MB.
        const QByteArray stored = encoded(flat(2000, 1200, Qt::blue), "PNG", 100);
        QTest::newRow("a PNG stored without compression, past the file bound")
            << stored << QImage() << 2 * megabyte << int(Outcome::Read) << QSize(2000, 1200) << false << QSize(166, 100);
        QTest::newRow("a PNG of pixels that do not compress, past the file bound")
            << encoded(noise(1200, 1000), "PNG") << QImage() << megabyte << int(Outcome::FileTooLarge) << QSize() << false << QSize();
        QTest::newRow("a JPEG") << encoded(flat(300, 300, Qt::green), "JPEG") << QImage() << 20 * megabyte << int(Outcome::Read)
                                << QSize(300, 300) << false << QSize(100, 100);
        QTest::newRow("the picture itself") << QByteArray() << flat(640, 480, Qt::yellow) << 20 * megabyte << int(Outcome::Read)
                                            << QSize(640, 480) << false << QSize(133, 100);
        QImage huge(8000, 7000, QImage::Format_Mono);
        huge.fill(1);
        QTest::newRow("56 million pixels") << encoded(huge, "PNG") << QImage() << 20 * megabyte << int(Outcome::TooManyPixels) << QSize()
                                           << false << QSize();
        QTest::newRow("56 million pixels, as a picture") << QByteArray() << huge << 20 * megabyte << int(Outcome::TooManyPixels) << QSize()
                                                         << false << QSize();
        QByteArray broken = encoded(noise(200, 100), "PNG");
        broken.truncate(300);
        broken.append(QByteArray(300, 'x'));
        QTest::newRow("broken") << broken << QImage() << 20 * megabyte << int(Outcome::Unreadable) << QSize() << false << QSize();
        QTest::newRow("no picture") << QByteArray("GIF89a, not quite") << QImage() << 20 * megabyte << int(Outcome::Unreadable) << QSize()
                                    << false << QSize();
    }
    void readWithinTheBounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, picture);
        QFETCH(qint64, maxFileBytes);
        QFETCH(int, outcome);
        QFETCH(QSize, size);
        QFETCH(bool, asOffered);
        QFETCH(QSize, preview);
        KQ_IM_PastedPicture::Request request;
        request.encoded = bytes;
        request.decoded = picture;
        request.maxFileBytes = maxFileBytes;
        request.previewBox = QSize(200, 100);
        const KQ_IM_PastedPicture::Result result = KQ_IM_PastedPicture::read(request);
        QCOMPARE(int(result.outcome), outcome);
        if (result.outcome != Outcome::Read) {
            QVERIFY(result.png.isEmpty());
            QVERIFY(result.preview.isNull());
            QVERIFY(!KQ_IM_PastedPicture::refusal(result).isEmpty());
            return;
        }
        QVERIFY(KQ_IM_PastedPicture::refusal(result).isEmpty());
        QCOMPARE(result.preview.size(), preview);
        QVERIFY(result.png.startsWith("\x89PNG"));
        QVERIFY(result.png.size() <= maxFileBytes);
        QCOMPARE(sizeOf(result.png), size);
        QCOMPARE(result.png == bytes, asOffered);
    }

    // Each refusal names what it is about, a bound by its number.
    void refusalsSayWhy()
    {
        KQ_IM_PastedPicture::Result result;
        result.outcome = Outcome::TooManyPixels;
        QCOMPARE(KQ_IM_PastedPicture::refusal(result), QStringLiteral("图片太大，无法粘贴：图片最多5000万像素。"));
        result.outcome = Outcome::TooManyBytes;
        QCOMPARE(KQ_IM_PastedPicture::refusal(result), QStringLiteral("图片太大，无法粘贴：复制的图片最大256 MB。"));
        result.outcome = Outcome::FileTooLarge;
        result.maxFileBytes = 20 * 1024 * 1024;
        QCOMPARE(KQ_IM_PastedPicture::refusal(result), QStringLiteral("图片太大，无法发送：图片文件最大20 MB。"));
        result.outcome = Outcome::Unreadable;
        QCOMPARE(KQ_IM_PastedPicture::refusal(result), QStringLiteral("无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。"));
    }

    // What a copy of this client's own offers: its bytes under an image format, else the picture.
    void requestOfACopy()
    {
        QMimeData png;
        png.setData(QStringLiteral("image/png"), encoded(flat(4, 4, Qt::red), "PNG"));
        png.setText(QStringLiteral("a picture"));
        QVERIFY(KQ_IM_PastedPicture::offers(&png));
        QCOMPARE(KQ_IM_PastedPicture::requestFor(&png).encoded, png.data(QStringLiteral("image/png")));
        QMimeData picture;
        picture.setImageData(flat(5, 5, Qt::blue));
        QVERIFY(KQ_IM_PastedPicture::offers(&picture));
        QCOMPARE(KQ_IM_PastedPicture::requestFor(&picture).decoded.size(), QSize(5, 5));
        QMimeData text;
        text.setText(QStringLiteral("no picture"));
        QVERIFY(!KQ_IM_PastedPicture::offers(&text));
        QMimeData drawing;
        drawing.setData(QStringLiteral("image/svg+xml"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        QVERIFY(!KQ_IM_PastedPicture::offers(&drawing));
    }

    // The reading started: its file written and named by the result, one at a time; on a full
    // disk the bytes come instead; an object gone before its result leaves no file.
    void startedReading()
    {
        QTemporaryDir dir;
        KQ_IM_PastedPicture::Request request;
        request.encoded = encoded(flat(300, 200, Qt::cyan), "PNG");
        request.previewBox = QSize(60, 60);
        request.file = dir.filePath(QStringLiteral("written.png"));
        {
            KQ_IM_PastedPicture reading;
            QSignalSpy read(&reading, &KQ_IM_PastedPicture::sigRead);
            QVERIFY(reading.start(request));
            QVERIFY(reading.isReading());
            QVERIFY(!reading.start(request));
            QTRY_COMPARE(read.size(), 1);
            QVERIFY(!reading.isReading());
            const auto result = read.at(0).at(0).value<KQ_IM_PastedPicture::Result>();
            QCOMPARE(result.file, request.file);
            QVERIFY(result.png.isEmpty());
            QCOMPARE(QImage(result.file).size(), QSize(300, 200));
            QCOMPARE(result.preview.size(), QSize(60, 40));
        }
        request.file = dir.filePath(QStringLiteral("full.png"));
        {
            KQ_IM_PastedPicture reading;
            QSignalSpy read(&reading, &KQ_IM_PastedPicture::sigRead);
            {
                KqFullDisk disk;
                QVERIFY(disk.isSet());
                QVERIFY(reading.start(request));
                QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
            }
            QTRY_COMPARE(read.size(), 1);
            const auto result = read.at(0).at(0).value<KQ_IM_PastedPicture::Result>();
            QCOMPARE(result.file, request.file);
            QVERIFY(!QFile::exists(result.file));
            QCOMPARE(sizeOf(result.png), QSize(300, 200));
        }
        request.file = dir.filePath(QStringLiteral("abandoned.png"));
        {
            auto reading = std::make_unique<KQ_IM_PastedPicture>();
            QVERIFY(reading->start(request));
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(request.file));
    }
};

KQ_TEST_MAIN(TestPastedPicture)

#include "tst_pastedpicture.moc"
