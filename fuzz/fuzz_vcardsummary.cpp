// Business cards: any bytes as a received card file, read by the card reader into the
// "name||number" summary that the card rows split at its last "||". The summary is empty or
// holds the separator; and a card written by the service's own writer reads back as the name
// and number it was given, whenever neither holds the separator or blanks at its ends.

#include "kq_fuzzsupport.h"
#include "xs_localmediafiles.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

namespace {

bool roundTrips(const QString& s)
{
    return !s.contains(QLatin1String("||")) && !s.contains(QLatin1Char('\r')) && s == s.trimmed()
        && !s.endsWith(QLatin1Char('|')) && !s.startsWith(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString summary = XS_LocalMediaFiles::cardSummary(bytes);
    KqFuzz::require(summary.isEmpty() || summary.contains(QLatin1String("||")));

    FuzzedDataProvider in(data, size);
    const QString name = QString::fromUtf8(in.ConsumeRandomLengthString(64));
    const QString number = QString::fromUtf8(in.ConsumeRemainingBytesAsString());
    if (roundTrips(name) && roundTrips(number)) {
        const QString back = XS_LocalMediaFiles::cardSummary(XS_LocalMediaFiles::vcard(name, number));
        KqFuzz::require(name.isEmpty() && number.isEmpty() ? back.isEmpty() : back == name + QLatin1String("||") + number);
    }
    return 0;
}
