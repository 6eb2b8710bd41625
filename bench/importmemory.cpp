// The peak memory of reading the worst files the contact imports are given, each read as the
// client reads it (the CSV reader of the contact tab's import, the preview of the Outlook import,
// which reads the workbook as it opens) in a process of its own, so that the process's peak
// resident size (VmHWM) is that read's. The files are made here, before the reads:
//   csv-letters      31 MB: the import template's title line, then "a" on 15,728,640 lines
//   csv-letters-2mb  2 MB: the title line, then "a" on 1,000,000 lines
//   csv-commas       32 MB: the title line, then one line of commas
//   csv-most         32 MB: the title line and 100,000 contacts of 320 bytes, the most accepted
//   xlsx-xfd         3 KB: 20,000 rows, each one cell in column XFD
//   xlsx-shared      21 KB: one shared string of 20 million characters in 400 cells
//   xlsx-shared-1mi  3 KB: one shared string of 1 Mi characters in 31 cells
//   xlsx-spaces      63 KB: a sheet of two rows and 60 MiB of spaces between them
//   xlsx-empty-rows  97 KB: a sheet of two rows and 64 MiB of empty rows (past a part's bound)
//   xlsx-far-column  13 KB: 100,000 rows, each one cell in the last column read (78)
//   xlsx-most        100,000 rows of 4 cells (the columns read) with 32 million characters in all
// "importmemory" runs every case and prints one line each:
//   <case> <what the user gets> seconds <s> start-mb <m> peak-mb <m>
// with the seconds of the read, the peak before it (the process started, the application made)
// and the peak until its end. "importmemory CASE FILE" runs one read of a file made before.
//
// Figures (RelWithDebInfo, offscreen, the shared 8-core machine under a load of about 10; each
// process starts at a peak of 25 MiB). Before the bounds, as reported: the 31 MB file ended the
// client with std::bad_alloc past 3.3 GB after about 45 s, the 2 MB one took 832 MiB, both
// workbooks ended the client. With them:
//   csv-letters      refused, too many rows             4.0 s   peak 152 MiB
//   csv-letters-2mb  refused, too many rows             1.0 s   peak  95 MiB
//   csv-commas       1 row to import                    0.8 s   peak 121 MiB
//   csv-most         100,000 rows to import             3.0 s   peak 282 MiB
//   xlsx-xfd         a preview of no rows               0.1 s   peak  37 MiB
// The workbooks read whole, then as they inflate, each line made its preview row as it is read
// (the same machine and load):
//                    before                                  after
//   xlsx-shared      unreadable        2.3 s  219 MiB        too large        0.04 s   34 MiB
//   xlsx-shared-1mi  30 rows of names  0.5 s   99 MiB        too large        0.06 s   34 MiB
//                    of 1 Mi characters (as reported, the window then stopped for 9 to 11 s)
//   xlsx-spaces      a preview         2.5 s  348 MiB        too large        0.08 s   34 MiB
//   xlsx-empty-rows  unreadable        0.9 s  160 MiB        too large        0.02 s   32 MiB
//   xlsx-far-column  99,999 rows       1.4 s  293 MiB        99,999 rows      1.6 s    98 MiB
//   xlsx-most        100,000 rows      3.5 s  451 MiB        100,000 rows     2.7 s   180 MiB
// The import of the most rows a file may give, end to end (bench_contactimport 100000 once):
// 21.7 s, peak resident 399 MiB with the contact list and the result window of every row.

#include "kq_benchmemory.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_loadincompsition.h"
#include "kq_testenv.h"
#include "kq_testworkbook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QByteArray kTitle =
    "\xEF\xBB\xBF分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n";

bool writeFile(const QString& path, const std::function<void(QFile&)>& write)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    write(file);
    return file.error() == QFileDevice::NoError;
}

QByteArray workbookOf(int rows, const std::function<QByteArray(int)>& row, const QList<QString>& strings)
{
    QList<QByteArray> lines;
    lines.reserve(rows);
    for (int r = 1; r <= rows; ++r)
        lines << row(r);
    return KqTestWorkbook::xlsx(QStringLiteral("联系人"), lines, strings);
}

// Makes the file of the case at path; false for an unknown case.
bool makeFile(const QString& name, const QString& path)
{
    using namespace KqTestWorkbook;
    if (name == QLatin1String("csv-letters") || name == QLatin1String("csv-letters-2mb")) {
        const int lines = name == QLatin1String("csv-letters") ? 15728640 : 1000000;
        return writeFile(path, [&](QFile& file) {
            file.write(kTitle);
            const QByteArray block = QByteArray("a\n").repeated(1 << 16);
            for (int done = 0; done < lines; done += 1 << 16)
                file.write(block.constData(), 2 * qMin(1 << 16, lines - done));
        });
    }
    if (name == QLatin1String("csv-commas")) {
        return writeFile(path, [](QFile& file) {
            file.write(kTitle);
            file.write("大组");
            file.write(QByteArray(int(KQ_Contact_ImOrExContactInfo::MaxFileBytes - kTitle.size() - 8), ','));
            file.write("\r\n");
        });
    }
    if (name == QLatin1String("csv-most")) {
        return writeFile(path, [](QFile& file) {
            file.write(kTitle);
            const QByteArray name(245, 'N');
            for (int n = 1; n <= KQ_Contact_ImOrExContactInfo::MaxRows; ++n)
                file.write(QStringLiteral("大组,%1%2,,,,,,n%3@mail.example,'+37529%4,017%4,8%4,fax%4\r\n")
                               .arg(QLatin1String(name))
                               .arg(n, 6, 10, QLatin1Char('0'))
                               .arg(n)
                               .arg(n + 1000000)
                               .toUtf8());
        });
    }
    QByteArray workbook;
    if (name == QLatin1String("xlsx-xfd"))
        // Every row alike (a cell's row number is not read), as small as the report's file.
        workbook = workbookOf(20000, [](int) { return sharedCell(16383, 1, 0); }, {QStringLiteral("a")});
    else if (name == QLatin1String("xlsx-shared"))
        workbook = workbookOf(200, [](int r) { return sharedCell(1, r, 0) + sharedCell(3, r, 0); }, {QString(20000000, QLatin1Char('x'))});
    else if (name == QLatin1String("xlsx-far-column"))
        workbook = workbookOf(KQ_Contact_SheetLimits::MaxContacts, [](int) { return sharedCell(78, 1, 0); }, {QStringLiteral("a")});
    else if (name == QLatin1String("xlsx-shared-1mi"))
        workbook = workbookOf(31, [](int r) { return sharedCell(1, r, 0); }, {QString(1 << 20, QLatin1Char('x'))});
    else if (name == QLatin1String("xlsx-spaces") || name == QLatin1String("xlsx-empty-rows"))
        workbook = xlsxOfParts(QStringLiteral("联系人"),
                               sheetXml({sharedCell(1, 1, 0), sharedCell(1, 2, 0)},
                                        name == QLatin1String("xlsx-spaces") ? QByteArray(60 << 20, ' ') : QByteArray("<row/>").repeated((64 << 20) / 6 + 1)),
                               sharedStringsXml({QStringLiteral("名")}));
    else if (name == QLatin1String("xlsx-most"))
        workbook = workbookOf(KQ_Contact_SheetLimits::MaxContacts + 1,
                              [](int r) { return sharedCell(1, r, r % 4) + sharedCell(3, r, (r + 1) % 4) + sharedCell(40, r, (r + 2) % 4) + sharedCell(78, r, (r + 3) % 4); },
                              {QString(80, QLatin1Char('a')), QString(80, QLatin1Char('b')), QString(79, QLatin1Char('c')), QString(79, QLatin1Char('d'))});
    else
        return false;
    return !workbook.isEmpty() && writeFile(path, [&](QFile& file) { file.write(workbook); });
}

// Reads the file as the client does; what the user gets.
QString readAsTheClient(const QString& name, const QString& path)
{
    if (name.startsWith(QLatin1String("csv"))) {
        KQ_Contact_ImOrExContactInfo reader;
        QString outcome = QStringLiteral("nothing");
        QObject::connect(&reader, &KQ_Contact_ImOrExContactInfo::sigImportContacts,
                         [&](const QVector<Datastruct>& rows) { outcome = QStringLiteral("%1-rows-to-import").arg(rows.size()); });
        QObject::connect(&reader, &KQ_Contact_ImOrExContactInfo::sigTooManyRows, [&] { outcome = QStringLiteral("refused-too-many-rows"); });
        QObject::connect(&reader, &KQ_Contact_ImOrExContactInfo::sigFileTooLarge, [&] { outcome = QStringLiteral("refused-too-large"); });
        QObject::connect(&reader, &KQ_Contact_ImOrExContactInfo::sigUnreadableData, [&] { outcome = QStringLiteral("refused-unreadable"); });
        QObject::connect(&reader, &KQ_Contact_ImOrExContactInfo::sigEmptyItemCount, [&] { outcome = QStringLiteral("refused-rows-without-group"); });
        reader.ImportDateFromFile(path);
        return outcome;
    }
    KQ_Contact_LoadinCompsition preview(path, QStringLiteral("Family"));
    switch (preview.readOutcome()) {
    case KQ_Contact_SheetLimits::Outcome::Read:
        break;
    case KQ_Contact_SheetLimits::Outcome::Unreadable:
        return QStringLiteral("refused-unreadable-workbook");
    case KQ_Contact_SheetLimits::Outcome::TooManyLines:
        return QStringLiteral("refused-too-many-rows");
    case KQ_Contact_SheetLimits::Outcome::TooLarge:
        return QStringLiteral("refused-too-large");
    }
    const QAbstractItemModel* model = preview.findChild<QAbstractItemView*>()->model();
    return QStringLiteral("preview-of-%1-rows").arg(model ? model->rowCount() : 0);
}

int runOne(const QString& name, const QString& path)
{
    const long startKiB = peakKiB();
    QElapsedTimer clock;
    clock.start();
    const QString outcome = readAsTheClient(name, path);
    const qint64 ms = clock.elapsed();
    std::printf("%s %s seconds %.2f start-mb %.0f peak-mb %.0f\n", qPrintable(name), qPrintable(outcome), double(ms) / 1000.0,
                double(startKiB) / 1024.0, double(peakKiB()) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc == 3)
        return runOne(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const QStringList cases = argc > 1 ? QCoreApplication::arguments().mid(1)
                                       : QStringList{"csv-letters", "csv-letters-2mb", "csv-commas", "csv-most", "xlsx-xfd", "xlsx-shared",
                                                     "xlsx-shared-1mi", "xlsx-spaces", "xlsx-empty-rows", "xlsx-far-column", "xlsx-most"};
    QTemporaryDir dir;
    int failed = 0;
    for (const QString& name : cases) {
        const QString path = dir.filePath(name + (name.startsWith(QLatin1String("csv")) ? QStringLiteral(".csv") : QStringLiteral(".xlsx")));
        if (!makeFile(name, path)) {
            std::printf("%s: no such case, or its file could not be made\n", qPrintable(name));
            ++failed;
            continue;
        }
        std::printf("%s: file of %lld bytes\n", qPrintable(name), QFileInfo(path).size());
        std::fflush(stdout);
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(), {name, path});
        if (!one.waitForFinished(-1) || one.exitStatus() != QProcess::NormalExit || one.exitCode() != 0) {
            std::printf("%s: the read ended badly (%s)\n", qPrintable(name), qPrintable(one.errorString()));
            ++failed;
        }
        QFile::remove(path);
    }
    return failed ? 1 : 0;
}
