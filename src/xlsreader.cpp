// calvrenna-xlsreader SHEET [LINES COLUMNS CHARACTERS CELL] < WORKBOOK | ...: prints the rows of
// the sheet of the .xls workbook on its standard input as CSV (UTF-8) to a pipe and ends with 0;
// ends with 1 when the workbook cannot be read, 20 when the sheet has more lines with text than
// LINES, 21 when the file is larger than a workbook the client reads or the first COLUMNS columns
// hold more than CHARACTERS characters (KQ_Contact_SheetLimits, each cell's first CELL characters
// counted; columns further right are not printed). The client runs it for the Outlook import
// (KQ_Contact_XlsProcess) so that a malformed workbook cannot harm the client's own process, and
// the reader drops its rights (KQ_Contact_ReaderSandbox) before freexl reads the workbook: the
// client opens the file, the reader opens nothing, and writes to no file (its output to a file
// ends it).

#include "kq_contact_csvcodec.h"
#include "kq_contact_readersandbox.h"
#include "kq_contact_xlsprocess.h"
#include "kq_contact_xlsreader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What freexl is given to open: the workbook on the standard input.
constexpr char kWorkbook[] = "/dev/stdin";

// The reader's processor time and address space: far more than freexl takes for the largest
// workbook it reads (MaxFileBytes), far less than a machine has.
constexpr int kCpuSeconds = 30;
constexpr qint64 kMemoryBytes = qint64(2) * 1024 * 1024 * 1024;

} // namespace

// freexl opens the workbook by its path, and reads all of it while opening it, so the rights must
// go before that open. The path it is given stands for the descriptor the reader holds: this
// fopen, which takes the place of the C library's for the libraries of this program, opens it on
// that descriptor, without a call the sandbox refuses. Any other path goes to the C library's.
extern "C" FILE* fopen(const char* path, const char* mode)
{
    if (path && std::strcmp(path, kWorkbook) == 0)
        return fdopen(STDIN_FILENO, mode);
    using Open = FILE* (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    if (!next) {
        errno = EACCES;
        return nullptr;
    }
    return next(path, mode);
}

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 6)
        return 2;
    const QString sheetName = QString::fromUtf8(argv[1]);
    KQ_Contact_SheetLimits limits;
    if (argc == 6) {
        bool lines = false;
        bool columns = false;
        bool chars = false;
        bool cell = false;
        limits.maxLines = QByteArray(argv[2]).toInt(&lines);
        limits.maxColumns = QByteArray(argv[3]).toInt(&columns);
        limits.maxChars = QByteArray(argv[4]).toLongLong(&chars);
        limits.maxCellChars = QByteArray(argv[5]).toInt(&cell);
        if (!lines || !columns || !chars || !cell || limits.maxCellChars < 1)
            return 2;
    }
    KQ_Contact_XlsReader::loadConverters();
    if (!KQ_Contact_ReaderSandbox::enter(kCpuSeconds, kMemoryBytes))
        std::fputs("calvrenna-xlsreader: the kernel took no system call filter; reading with the other limits\n", stderr);
    // What is no file (a pipe) freexl cannot seek in: it fails to read it.
    struct stat file;
    if (fstat(STDIN_FILENO, &file) == 0 && S_ISREG(file.st_mode) && file.st_size > KQ_Contact_XlsReader::MaxFileBytes)
        return KQ_Contact_XlsProcess::ExitTooLarge;
    QList<QStringList> rows;
    switch (KQ_Contact_XlsReader::readSheetHere(kWorkbook, sheetName, rows, limits)) {
    case KQ_Contact_SheetLimits::Outcome::Read:
        break;
    case KQ_Contact_SheetLimits::Outcome::TooManyLines:
        return KQ_Contact_XlsProcess::ExitTooManyLines;
    case KQ_Contact_SheetLimits::Outcome::TooLarge:
        return KQ_Contact_XlsProcess::ExitTooLarge;
    case KQ_Contact_SheetLimits::Outcome::Unreadable:
        return 1;
    }
    for (const QStringList& row : rows) {
        const QByteArray line = KQ_Contact_CsvCodec::formatRow(row);
        if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()))
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
