// A picture pasted into a chat's input: any bytes as the copy another program offers, read with a
// bound on the file and a preview box of the input's choice. A picture read has no more pixels than
// the bound, its PNG is a picture of the same size within the file's bound, and its preview fits
// the box; anything else is refused with a reason.

#include "kq_fuzzsupport.h"
#include "kq_im_pastedpicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    KQ_IM_PastedPicture::Request request;
    request.maxFileBytes = in.ConsumeBool() ? -1 : in.ConsumeIntegralInRange<qint64>(0, 4 * 1024 * 1024);
    request.previewBox = QSize(in.ConsumeIntegralInRange(1, 400), in.ConsumeIntegralInRange(1, 400));
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    request.encoded = QByteArray(bytes.data(), qsizetype(bytes.size()));
    const KQ_IM_PastedPicture::Result result = KQ_IM_PastedPicture::read(request);
    if (result.outcome != KQ_IM_PastedPicture::Outcome::Read) {
        KqFuzz::require(result.png.isEmpty() && !KQ_IM_PastedPicture::refusal(result).isEmpty());
        return 0;
    }
    KqFuzz::require(request.maxFileBytes < 0 || result.png.size() <= request.maxFileBytes);
    QBuffer png;
    png.setData(result.png);
    png.open(QIODevice::ReadOnly);
    QImageReader reader(&png, "png");
    const QSize sent = reader.size();
    KqFuzz::require(sent.isValid() && qint64(sent.width()) * sent.height() <= KQ_IM_PastedPicture::MaxPixels);
    KqFuzz::require(!result.preview.isNull() && result.preview.width() <= request.previewBox.width()
                    && result.preview.height() <= request.previewBox.height());
    return 0;
}
