// Pasted HTML read as the text it shows: any bytes as the markup (as UTF-8), read whole and up to
// a limit of the input's choice; what a limit keeps is the start of the whole text, never longer
// than the limit.

#include "kq_fuzzsupport.h"
#include "kq_im_pastedhtml.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const qsizetype limit = in.ConsumeIntegralInRange<qsizetype>(-1, 4096);
    const QString html = QString::fromUtf8(in.ConsumeRemainingBytesAsString());
    const QString whole = KQ_IM_PastedHtml::text(html);
    const QString kept = KQ_IM_PastedHtml::text(html, limit);
    KqFuzz::require(limit < 0 ? kept == whole : kept == whole.left(limit));
    return 0;
}
