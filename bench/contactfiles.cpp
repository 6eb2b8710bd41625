// The contact tab's file operations with 5,000 contacts on the local backend: reading a CSV file
// of 5,000 rows in 20 groups, adding them through the contact tree's import (the groups made on
// the way, every row reported in the result window, until the importer is done), the result
// window's lines alone, the export of the 5,000 contacts, and the Outlook preview of a 5,000-row
// workbook with its tick-all box. Times and memory as plain lines; "contactfiles ROWS" runs
// another size.
//
// Figures on the shared 8-core machine under a load of about 20 (RelWithDebInfo, offscreen):
//                                          1,000 rows     2,000 rows     5,000 rows
//   reading the CSV file                   2-7 ms         11 ms          21 ms
//   additions through the tree, each       6.5 ms         10-11 ms       22.5 ms (112 s in all)
//     (before rows waited for the next layout: 10.8 ms at 1,000, 12.7 ms at 2,000)
//   heap the additions keep                +131 MiB       +258 MiB       +639 MiB (tree rows and
//                                                                         result lines)
//   result window lines, each (hidden)     0.19 ms        0.28 ms        0.29 ms; +188 MiB at 5,000
//   export of every contact                77-111 ms      195 ms         588 ms
//   Outlook preview shown / tick all       28 / 3 ms      52 / 5 ms      192 / 9 ms
// Most of an addition's time was the contact model's (a new row looked at every row of its group
// and copied its record) and the row widget under the tree's style sheet.
//
// Since the import runs in slices of batches (one store transaction and one model insertion per
// batch, a contact row's widget only near the view, the result lines' widgets only in view), on
// one core (`taskset -c 0`) under a load of about 4:
//                                          1,000 rows     5,000 rows
//   additions through the tree, each       0.18 ms        0.18 ms (906 ms in all)
//   heap the additions keep                +7 MiB         +20 MiB
//   result window lines, each (hidden)     0.005 ms       0.008 ms; +2.3 MiB at 5,000
// bench_contactimport takes 20,000 rows through the file, end to end.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cstdio>
#include <cstdlib>

#include "datastruct.h"
#include "kq_benchcontactview.h"
#include "kq_benchmemory.h"
#include "kq_contact_contactimporter.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_loadincompsition.h"
#include "kq_contact_loadinview.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wprogress.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

int kRows = 5000;
const int kGroups = 20;
const char* kMe = "+375290000001";

QString groupName(int g)
{
    return QStringLiteral("分组 %1").arg(g, 2, 10, QLatin1Char('0'));
}

QByteArray csvFile()
{
    QByteArray out = "\xEF\xBB\xBFGroup,Name,Account,a,b,c,d,Mail,Mobile,Office,Home,Fax,Other,e,f,g\r\n";
    for (int n = 0; n < kRows; ++n)
        out += QStringLiteral("%1,\"Name %2, Jr\",,,,,,n%2@test.example,'+37529%3,017%2,,,,,,\r\n")
                   .arg(groupName(n % kGroups))
                   .arg(n)
                   .arg(7000000 + n)
                   .toUtf8();
    return out;
}

bool writeEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    file.write(data);
    file.close();
    return file.getZipError() == 0;
}

// An Outlook workbook with its contact sheet: a title line, then kRows people (inline strings).
bool writeWorkbook(const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QByteArray rows;
    for (int r = 0; r <= kRows; ++r) {
        rows += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        const auto cell = [&](const char* column, const QString& text) {
            rows += "<c r=\"" + QByteArray(column) + QByteArray::number(r + 1) + "\" t=\"inlineStr\"><is><t>"
                    + text.toHtmlEscaped().toUtf8() + "</t></is></c>";
        };
        cell("B", r == 0 ? QStringLiteral("名") : QStringLiteral("Lei%1").arg(r));
        cell("D", r == 0 ? QStringLiteral("姓") : QStringLiteral("Li"));
        cell("AO", r == 0 ? QStringLiteral("移动电话") : QStringLiteral("+37529%1").arg(8000000 + r));
        rows += "</row>";
    }
    const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                             + rows + "</sheetData></worksheet>";
    const QByteArray book = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                                           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                           "<sheets><sheet name=\"联系人\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                                .toUtf8();
    const QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                            "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                            "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const bool ok = writeEntry(zip, QStringLiteral("xl/workbook.xml"), book)
                    && writeEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels)
                    && writeEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    zip.close();
    return ok && zip.getZipError() == 0;
}

int contactRows(KQ_Model_ContactModel* model)
{
    int n = 0;
    for (int g = 0; g < model->rowCount(); ++g)
        n += model->rowCount(model->index(g, 0));
    return n;
}

void line(const char* text)
{
    std::printf("contactfiles: %s\n", text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc == 2)
        kRows = qMax(kGroups, atoi(argv[1]));
    const QJsonObject root = KqLocalSession::worldFrame(QJsonArray{QJsonObject{{"account", kMe}, {"name", "Me"}}},
                                                        QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}});
    if (KqLocalSession::startServices(QJsonDocument(root).toJson(), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        line("the services did not start");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    QTemporaryDir dir;

    QWidget window;
    KQ_Contact_WContactView* view = showContactView(window);
    KQ_Model_ContactModel* model = loadContactModel(view);

    // Reading.
    const QString csv = dir.filePath(QStringLiteral("contacts.csv"));
    {
        QFile file(csv);
        file.open(QIODevice::WriteOnly);
        file.write(csvFile());
    }
    KQ_Contact_ImOrExContactInfo reader;
    QSignalSpy read(&reader, &KQ_Contact_ImOrExContactInfo::sigImportContacts);
    QElapsedTimer clock;
    long heap = heapKiB();
    clock.start();
    reader.ImportDateFromFile(csv);
    const qint64 readMs = clock.elapsed();
    const auto rows = read.isEmpty() ? QVector<Datastruct>() : read.first().first().value<QVector<Datastruct>>();
    std::printf("contactfiles: read %d rows of %d in %lld ms, heap +%ld KiB\n", int(rows.size()), kRows, readMs,
                heapKiB() - heap);

    // Adding them through the tree, reported in the result window.
    long rss = rssKiB();
    heap = heapKiB();
    clock.restart();
    QMetaObject::invokeMethod(view, "slotLoadinContact", Q_ARG(QVector<Datastruct>, rows));
    auto* importer = view->findChild<KQ_Contact_ContactImporter*>();
    QSignalSpy finished(importer, &KQ_Contact_ContactImporter::sigFinished);
    const bool all = importer && finished.wait(600000) && contactRows(model) == kRows;
    const qint64 addMs = clock.elapsed();
    QCoreApplication::processEvents();
    std::printf("contactfiles: %d additions in %lld ms (%.2f ms each)%s; resident +%ld KiB, heap +%ld KiB\n", kRows, addMs,
                double(addMs) / kRows, all ? "" : " (not all listed)", rssKiB() - rss, heapKiB() - heap);
    std::fflush(stdout);

    // The result window's lines alone.
    {
        heap = heapKiB();
        rss = rssKiB();
        // As an import fills it: the lines while it is hidden, then shown.
        KQ_Contact_WLoadinDetail result(kRows);
        clock.restart();
        for (int n = 0; n < kRows; ++n)
            result.slotUpdateInfo(QStringLiteral("Name %1").arg(n), n % 3 != 0, n % 3 == 1 ? QString() : QStringLiteral("haveExit"));
        const qint64 linesMs = clock.elapsed();
        clock.restart();
        result.show();
        QCoreApplication::processEvents();
        const qint64 showMs = clock.elapsed();
        std::printf("contactfiles: result window, %d lines in %lld ms (%.3f ms each), shown in %lld ms; heap +%ld KiB, "
                    "resident +%ld KiB\n",
                    kRows, linesMs, double(linesMs) / kRows, showMs, heapKiB() - heap, rssKiB() - rss);
    }

    // Export of every contact.
    {
        QStringList groups;
        for (int g = 0; g < kGroups; ++g)
            groups << groupName(g);
        const QString out = dir.filePath(QStringLiteral("export.csv"));
        clock.restart();
        KQ_Contact_WProgress progress(groups, out);
        const qint64 exportMs = clock.elapsed();
        QFile written(out);
        written.open(QIODevice::ReadOnly);
        const int lines = int(written.readAll().count('\n'));
        std::printf("contactfiles: export of %d contacts in %lld ms (%s, %d lines with the title)\n", kRows, exportMs,
                    progress.isFinished() ? "finished" : "failed", lines);
    }

    // The Outlook preview with tick-all.
    {
        const QString book = dir.filePath(QStringLiteral("outlook.xlsx"));
        if (!writeWorkbook(book)) {
            line("the workbook was not written");
            return 1;
        }
        heap = heapKiB();
        clock.restart();
        KQ_Contact_LoadinCompsition preview(book, groupName(0));
        preview.resize(600, 500);
        preview.show();
        QCoreApplication::processEvents();
        const qint64 openMs = clock.elapsed();
        auto* table = preview.findChild<KQ_Contact_LoadinView*>();
        clock.restart();
        emit table->sigHeadBoxChecked();
        QCoreApplication::processEvents();
        const qint64 tickMs = clock.elapsed();
        clock.restart();
        emit table->sigHeadBoxChecked();
        QCoreApplication::processEvents();
        const qint64 untickMs = clock.elapsed();
        emit table->sigHeadBoxChecked();
        QSignalSpy handed(&preview, &KQ_Contact_LoadinCompsition::sigLoadinContact);
        clock.restart();
        QMetaObject::invokeMethod(&preview, "slotCertainBtnClicked");
        const qint64 okMs = clock.elapsed();
        const int ticked = handed.isEmpty() ? 0 : int(handed.first().first().value<QVector<Datastruct>>().size());
        std::printf("contactfiles: Outlook preview of %d rows shown in %lld ms (heap +%ld KiB); tick all %lld ms, "
                    "untick all %lld ms; OK hands on %d rows in %lld ms\n",
                    int(table->model() ? table->model()->rowCount() : 0), openMs, heapKiB() - heap, tickMs, untickMs,
                    ticked, okMs);
    }
    return 0;
}
