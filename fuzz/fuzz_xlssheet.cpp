// Excel 97-2003 workbooks: any bytes as an imported .xls file, read as the client reads it: by the
// reader process (calvrenna-xlsreader of this build, instrumented like this target) and the
// client's handling of what the reader gives back. The same bytes are also taken as a reader's
// output, for that handling alone.
//
// freexl reads past its buffers on some workbooks; the reader then stops under the sanitizer and
// the client takes it as a workbook that could not be read. That is what the reader process is
// for, so it is no finding here. A sanitizer's report of a fault in our own code of the reader
// is one, and so is a client that does not hold its promise: a failed read gives no rows.

#include "kq_contact_xlsprocess.h"
#include "kq_fuzzsupport.h"

#include <QRegularExpression>
#include <QStandardPaths>

#ifndef KQ_FUZZ_READER_DIR
#error "the folder of the reader of this build is needed"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The client looks for the reader in its application directory.
    qputenv("KQ_APP_DIR", KQ_FUZZ_READER_DIR);
    KqFuzz::startApp<QCoreApplication>();
    // The reader gets no PATH: its sanitizer is told where the symbolizer is, so that its reports
    // name the files of the frames (faultInOurCode reads them).
    const QString symbolizer = QStandardPaths::findExecutable(QStringLiteral("llvm-symbolizer"));
    if (!symbolizer.isEmpty()) {
        const QByteArray options = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", options + (options.isEmpty() ? "" : ":") + "external_symbolizer_path=" + QFile::encodeName(symbolizer));
    }
    return 0;
}

namespace {

// Whether a sanitizer's report on the reader's standard error places the fault in our code: an
// UndefinedBehaviorSanitizer report (only our code is compiled with it), or an AddressSanitizer
// report whose stack reaches our sources before freexl. The frames before either (the sanitizer's
// interceptors of libc functions, libc itself) decide nothing.
bool faultInOurCode(const QByteArray& errors)
{
    const QString text = QString::fromUtf8(errors);
    if (text.contains(QLatin1String("runtime error:")))
        return true;
    const qsizetype report = text.indexOf(QLatin1String("ERROR: AddressSanitizer"));
    if (report < 0)
        return false;
    static const QRegularExpression frame(QStringLiteral("^\\s*#\\d+ 0x[0-9a-f]+ .*$"), QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator frames = frame.globalMatch(text, report);
    while (frames.hasNext()) {
        const QString line = frames.next().captured(0);
        if (line.contains(QLatin1String("libfreexl")))
            return false;
        if (line.contains(QLatin1String("/src/")))
            return true;
    }
    // A report without a frame of either (the reader's stack was gone): nothing to blame our code for.
    return false;
}

void requireRowsKept(bool read, const QList<QStringList>& rows)
{
    KqFuzz::require(read || rows.isEmpty());
    for (const QStringList& row : rows)
        KqFuzz::require(!row.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The client's handling of whatever a reader could print, and of how it ended.
    QList<QStringList> rows;
    for (const bool normal : {true, false})
        for (const int code : {0, 1})
            requireRowsKept(KQ_Contact_XlsProcess::rowsOfReaderOutput(normal, code, bytes, rows) == KQ_Contact_SheetLimits::Outcome::Read, rows);

    // The reader process on the bytes as a workbook, as the client runs it.
    static const QString path = KqFuzz::scratchDir("xlssheet") + QStringLiteral("/input.xls");
    KqFuzz::writeFile(path, bytes);
    QByteArray errors;
    const bool read = KQ_Contact_XlsProcess::readSheet(path, QStringLiteral("联系人"), rows, {}, 10000, &errors) == KQ_Contact_SheetLimits::Outcome::Read;
    requireRowsKept(read, rows);
    if (!read && faultInOurCode(errors)) {
        fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
        std::abort();
    }
    return 0;
}
