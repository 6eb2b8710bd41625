// Contact imports against the local backend: the CSV file dialog (browse, template download),
// the tree's import of the rows read with its result windows, the Outlook workbook readers
// (.xls and .xlsx fixtures), the group choice with its "新建分组" row, and the preview's ticks.
#include "datastruct.h"
#include "kq_common_filesystem.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_wcombobox.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_headview.h"
#include "kq_contact_loadincompsition.h"
#include "kq_contact_loadinview.h"
#include "kq_contact_tabledelegate.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wloadinoutlookselect.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_xlsprocess.h"
#include "kq_contact_xlsxreader.h"
#include "kq_contacttabworld.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace KqContactTab;

namespace {

const QString Ann = account(1);
const QByteArray Title = "Group,Name,Account,a,b,c,d,Mail,Mobile,Office,Home,Fax,Other,e,f,g\r\n";

QString fixture(const char* name)
{
    return KqTest::sourceDir() + QStringLiteral("/tests/contact/fixtures/") + QLatin1String(name);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

template <class T>
QList<T*> shownWindows()
{
    QList<T*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            out.append(t);
    return out;
}

// The lines of a result window: "name result" after its totals and separator rows.
QStringList resultLines(KQ_Contact_WLoadinDetail* window)
{
    QStringList lines;
    auto* list = window->findChild<QListWidget*>(QStringLiteral("m_listview"));
    for (int row = 2; row < list->count(); ++row) {
        QWidget* line = list->itemWidget(list->item(row));
        lines << line->findChild<QLabel*>(QStringLiteral("nameLab"))->text() + QLatin1Char(' ')
                     + line->findChild<QLabel*>(QStringLiteral("rtnLab"))->text();
    }
    return lines;
}

// Answers the file dialogs: the next answers in order ("" cancels), and what was asked.
struct Chooser
{
    QStringList answers;
    QStringList asked;   // "caption|dir|filter"
    Chooser()
    {
        KQ_Contact_FileDialogs::setChooser([this](KQ_Contact_FileDialogs::Kind, QWidget*, const QString& caption,
                                                  const QString& dir, const QString& filter) {
            asked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~Chooser() { KQ_Contact_FileDialogs::setChooser(nullptr); }
};

// Where the picture is drawn, whole, in the image (its opaque pixels alike within a few
// levels); an empty rectangle when nowhere.
QRect drawnAt(const QImage& image, const QImage& picture)
{
    const QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    const auto alike = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 6 && qAbs(qGreen(a) - qGreen(b)) <= 6 && qAbs(qBlue(a) - qBlue(b)) <= 6;
    };
    for (int y = 0; y + wanted.height() <= shown.height(); ++y)
        for (int x = 0; x + wanted.width() <= shown.width(); ++x) {
            bool all = true;
            for (int j = 0; all && j < wanted.height(); ++j)
                for (int i = 0; all && i < wanted.width(); ++i)
                    if (qAlpha(wanted.pixel(i, j)) == 255)
                        all = alike(shown.pixel(x + i, y + j), wanted.pixel(i, j));
            if (all)
                return QRect(QPoint(x, y), wanted.size());
        }
    return QRect();
}

void press(QWidget* on, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, on->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &event);
    QMouseEvent release(QEvent::MouseButtonRelease, at, on->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &release);
}

} // namespace

class TestContactImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileDialogOfTheCsvImport();
    void templateDownload_data();
    void templateDownload();
    void csvImportAddsRowsAndReports();
    void csvImportRefusals();
    void importsOfOneSizeKeepBothWindows();
    void workbookReaders_data();
    void workbookReaders();
    void unreadableWorkbooksAreReported_data();
    void unreadableWorkbooksAreReported();
    void outlookGroupChoice();
    void previewTicks();
    void outlookImportOfContactsAlreadyPresent();

private:
    // The texts of the dialogs the import showed besides its file dialog.
    QStringList runCsvImport(const QString& path);
    // The same for the Outlook import into the group Family.
    QStringList runOutlookImport(const QString& path);

    QTemporaryDir m_dir;
    Tree* m_tree = nullptr;
};

void TestContactImport::init()
{
    QVERIFY(start(world({person(Ann, "Ann")}, {group("Family", {member(Ann)})})));
    KQ_Model_UISetting::getInstance()->setLastOpenPath(QStringLiteral("/stored"));
    m_tree = new Tree;
    QVERIFY(load(*m_tree, 1));
    wire(*m_tree);
}

void TestContactImport::cleanup()
{
    delete m_tree;
    m_tree = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<KQ_Contact_WLoadinDetail*>(w))
            w->close();
    QCoreApplication::processEvents();
}

QStringList TestContactImport::runCsvImport(const QString& path)
{
    Chooser chooser;
    chooser.answers << path;
    KqUiDriver driver;
    driver.onDialog = [&](QDialog* d) {
        if (qobject_cast<KQ_Contact_WLoadinSelect*>(d)) {
            d->findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else {
            d->accept();
        }
    };
    m_tree->view->slotContactWTopBarMenu(4);
    return driver.dialogTexts.mid(1);
}

QStringList TestContactImport::runOutlookImport(const QString& path)
{
    Chooser chooser;
    chooser.answers << path;
    KqUiDriver driver;
    driver.onDialog = [&](QDialog* d) {
        if (qobject_cast<KQ_Contact_WLoadinOutlookSelect*>(d)) {
            d->findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
            d->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_groupCmbox"))->setCurrentIndex(0);
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else {
            d->accept();
        }
    };
    m_tree->view->slotContactWTopBarMenu(6);
    return driver.dialogTexts.mid(1);
}

void TestContactImport::fileDialogOfTheCsvImport()
{
    KQ_Contact_WLoadinSelect dialog;
    QSignalSpy chosen(&dialog, &KQ_Contact_WLoadinSelect::sigLoadinFile);
    Chooser chooser;
    KqUiDriver driver;
    // OK without a path: the message, the dialog stays.
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QCOMPARE(driver.dialogTexts, QStringList{"请选择待导入文件"});
    QVERIFY(dialog.isVisible());
    // Browse: the stored folder is offered; a cancelled choice empties the field and keeps it.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEdit"));
    chooser.answers << m_dir.filePath("people.csv") << QString();
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    QCOMPARE(chooser.asked.first(), QStringLiteral("导入文件|/stored|*.csv"));
    QCOMPARE(field->text(), m_dir.filePath("people.csv"));
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_dir.path());
    KQ_Model_UISetting::getInstance()->setLastOpenPath(QStringLiteral("/stored"));
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    QVERIFY(field->text().isEmpty());
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), QStringLiteral("/stored"));
    QCOMPARE(chosen.size(), 0);
    // A path and OK: closed, then the path handed on.
    chooser.answers << m_dir.filePath("people.csv");
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), m_dir.filePath("people.csv"));

    // Through the tree: a cancelled file dialog changes nothing, the stored folder included.
    KQ_Model_UISetting::getInstance()->setLastOpenPath(QStringLiteral("/stored"));
    KqUiDriver cancel;
    m_tree->view->slotContactWTopBarMenu(4);
    QCOMPARE(cancel.dialogTexts.size(), 1);
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), QStringLiteral("/stored"));
    QVERIFY(shownWindows<KQ_Contact_WLoadinDetail>().isEmpty());
}

void TestContactImport::templateDownload_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("zh_CN") << "zh_CN" << "contacts_templateCh.csv";
    QTest::newRow("ru_RU") << "ru_RU" << "contacts_templateRu.csv";
    QTest::newRow("es_ES") << "es_ES" << "contacts_templateEn.csv";
}

void TestContactImport::templateDownload()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    KQ_Model_UISetting::getInstance()->slotSetLanguage(language);
    const QString target = writeFile(m_dir, QStringLiteral("template.csv"), "old content that is longer than a title line");
    KQ_Contact_WLoadinSelect dialog;
    Chooser chooser;
    // Cancelled: nothing written.
    dialog.findChild<QPushButton*>(QStringLiteral("m_downloadBtn"))->click();
    QCOMPARE(chooser.asked.first(), QStringLiteral("下载导入模板|/stored/contacts_template|*.csv"));
    QCOMPARE(readFile(target), QByteArray("old content that is longer than a title line"));
    // Chosen: the template of the language replaces the file.
    chooser.answers << target;
    dialog.findChild<QPushButton*>(QStringLiteral("m_downloadBtn"))->click();
    const QByteArray expected = readFile(getAppDirPath() + QStringLiteral("/res/") + file);
    QVERIFY(expected.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(readFile(target), expected);
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_dir.path());
    KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("zh_CN"));
}

void TestContactImport::csvImportAddsRowsAndReports()
{
    // Quoted commas and breaks, a missing group made, a nameless row failing, "+" numbers kept.
    const QString path = writeFile(m_dir, QStringLiteral("people.csv"),
                                   "\xEF\xBB\xBF" + Title + "Family,\"Lee, Ann\",,,,,,lee@test.example,'+375297000001\r\n"
                                   + "\"New\ngroup\",Bob,,,,,,,,8017\r\n" + "Family,,,,,,,,+375297000003\r\n");
    // No message box for the row that failed: it is reported in the window.
    QCOMPARE(runCsvImport(path), QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    QCOMPARE(resultLines(window), (QStringList{"Lee, Ann 导入成功", "Bob 导入成功", " 导入失败"}));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text(), QStringLiteral("3/3"));
    QTRY_VERIFY(contactRow(*m_tree, "Lee, Ann"));
    QCOMPARE(contactRow(*m_tree, "Lee, Ann")->contactData().mobileNumber, QStringLiteral("+375297000001"));
    QCOMPARE(contactIndex(m_tree->model, "Bob").parent(), groupIndex(m_tree->model, "Newgroup"));
    // The server's later answers to these additions add no lines: each row is reported once.
    drain();
    QCoreApplication::processEvents();
    QCOMPARE(resultLines(window).size(), 3);
}

void TestContactImport::csvImportRefusals()
{
    // A row without a group: the message, nothing imported.
    QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("nogroup.csv"), Title + "Family,Zed\r\n,Yan\r\n")),
             QStringList{"导入表格中有联系人分组或服务id未填写全，请检查文件后再试！"});
    QVERIFY(!contactIndex(m_tree->model, "Zed").isValid());
    // Only the title line: no data.
    QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("empty.csv"), Title)),
             QStringList{"未读取到联系人数据，请检查文件后再试！"});
    QVERIFY(shownWindows<KQ_Contact_WLoadinDetail>().isEmpty());

    // Unreadable data: a file that is not text, or a row with control characters in what it takes
    // (beside good rows), and a file that cannot be opened. Nothing of them is stored.
    const QString unreadable = QStringLiteral("文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！");
    const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
    const QByteArray good = "Family,Good One,,,,,,,'+375297000021\r\n";
    const QList<QByteArray> files{
        QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00,\x01\n\x02,\x03\x04\r\n\x05\x06", 21),
        Title + good + QByteArray("Fam\x00ily,Zero,,,,,,,1\r\n", 22),
        Title + good + "Fam\x01ily,Ctrl,,,,,,,1\r\n",
        Title + good + "Family,Esc\x1b[31m,,,,,,,1\r\n",
        Title + good + "Family,Bell,,,,,,x\x07@mail.example,1\r\n",
        Title + good + "Family,C1\xc2\x85,,,,,,,1\r\n",
    };
    for (const QByteArray& content : files) {
        QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("binary.csv"), content)), QStringList{unreadable});
        QVERIFY(shownWindows<KQ_Contact_WLoadinDetail>().isEmpty());
    }
    QCOMPARE(runCsvImport(m_dir.filePath(QStringLiteral("missing.csv"))), QStringList{unreadable});
    // Far more than an address book: not read at all.
    {
        QFile huge(writeFile(m_dir, QStringLiteral("huge.csv"), Title + good));
        QVERIFY(huge.resize(40 * 1024 * 1024));
    }
    QCOMPARE(runCsvImport(m_dir.filePath(QStringLiteral("huge.csv"))), QStringList{unreadable});
    // A named pipe, which would keep the client waiting for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    QCOMPARE(runCsvImport(m_dir.filePath(QStringLiteral("pipe.csv"))), QStringList{unreadable});
    drain();
    QCoreApplication::processEvents();
    QCOMPARE(XS_ContactFactory::getService()->getGroupNames(), groupsBefore);
    QVERIFY(!contactIndex(m_tree->model, "Good One").isValid());
    // Tabs and line breaks inside quoted values are text.
    QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("tabs.csv"), Title + "Family,\"Tab\tName\",,,,,,,'+375297000022\r\n")),
             QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
}

void TestContactImport::importsOfOneSizeKeepBothWindows()
{
    const QString path = writeFile(m_dir, QStringLiteral("one.csv"), Title + "Family,Uma,,,,,,,+375297000011\r\n");
    runCsvImport(path);
    runCsvImport(writeFile(m_dir, QStringLiteral("two.csv"), Title + "Family,Vic,,,,,,,+375297000012\r\n"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QList<KQ_Contact_WLoadinDetail*> windows = shownWindows<KQ_Contact_WLoadinDetail>();
    QCOMPARE(windows.size(), 2);
    QStringList lines = resultLines(windows.at(0)) + resultLines(windows.at(1));
    lines.sort();
    QCOMPARE(lines, (QStringList{"Uma 导入成功", "Vic 导入成功"}));
}

void TestContactImport::workbookReaders_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xls") << "outlook.xls";
    QTest::newRow("xlsx") << "outlook.xlsx";
}

void TestContactImport::workbookReaders()
{
    QFETCH(QString, file);
    QList<QStringList> lines;
    const QString path = fixture(file.toLatin1().constData());
    const bool read = file.endsWith(QLatin1String("x")) ? KQ_Contact_XlsxReader::readSheet(path, QStringLiteral("联系人"), lines)
                                                        : KQ_Contact_XlsProcess::readSheet(path, QStringLiteral("联系人"), lines);
    QVERIFY(read);
    const QVector<Datastruct> rows = KQ_Contact_LoadinCompsition::rowsOf(lines, QStringLiteral("Family"));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).contact.name, QStringLiteral("LiLei"));
    QCOMPARE(rows.at(0).contact.mobileNumber, QStringLiteral("+375291000009"));
    QCOMPARE(rows.at(0).contact.title, QStringLiteral("Engineer"));
    QCOMPARE(rows.at(0).groupName, QStringLiteral("Family"));
    QVERIFY(!rows.at(0).selected);
    // A number stored as a number reads without decimals or exponent.
    QCOMPARE(rows.at(1).contact.name, QStringLiteral("王芳"));
    QCOMPARE(rows.at(1).contact.mobileNumber, QStringLiteral("375291000010"));
    QCOMPARE(rows.at(2).contact.name, QStringLiteral("Ann"));
    QCOMPARE(rows.at(2).contact.title, QStringLiteral("Lead"));
    QVERIFY(rows.at(2).contact.mobileNumber.isEmpty());
    // Another sheet name: nothing.
    QVERIFY(!KQ_Contact_XlsxReader::readSheet(path, QStringLiteral("Contacts"), lines) || lines.isEmpty());
    QVERIFY(lines.isEmpty());
}

void TestContactImport::unreadableWorkbooksAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("reader");   // a stand-in for the reader process; empty: the real one
    QTest::newRow("no workbook") << QByteArray("not a workbook at all") << QByteArray();
    QTest::newRow("zip, no workbook") << QByteArray("PK\x03\x04junk", 8) << QByteArray();
    QTest::newRow("freexl reads past its buffers") << QByteArray("malformed.xls") << QByteArray();
    QTest::newRow("the reader crashes") << QByteArray("outlook.xls") << QByteArray("#!/bin/sh\nkill -SEGV $$\n");
    QTest::newRow("the reader fails") << QByteArray("outlook.xls") << QByteArray("#!/bin/sh\necho 'a,b'\nexit 3\n");
    QTest::newRow("a named pipe") << QByteArray("pipe") << QByteArray();
}

// A workbook that cannot be read, whatever the reader made of it (failed, crashed, or ran into
// freexl's own fault): the user is told so, no empty preview opens, nothing is added, and the
// client goes on (the next import reads the good workbook).
void TestContactImport::unreadableWorkbooksAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, reader);
    QString path = content.endsWith(".xls") ? fixture(content.constData()) : writeFile(m_dir, QStringLiteral("broken.xls"), content);
    if (content == "pipe") {
        path = m_dir.filePath(QStringLiteral("pipe.xls"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QByteArray appDir = qgetenv("KQ_APP_DIR");
    QTemporaryDir readerDir;
    if (!reader.isEmpty()) {
        const QString stand = writeFile(readerDir, QStringLiteral("calvrenna-xlsreader"), reader);
        QFile::setPermissions(stand, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("KQ_APP_DIR", readerDir.path().toUtf8());
    }
    // Under the sanitizers the real reader stops on freexl's fault: its report goes to the
    // reader's own standard error, which the client discards, not to the run's report files.
    // Both runtimes' options name the report file (the one read last wins), so both are set.
    const QByteArray options[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS"};
    QByteArray kept[2];
    for (int i = 0; i < 2; ++i) {
        kept[i] = qgetenv(options[i].constData());
        if (!kept[i].isEmpty())
            qputenv(options[i].constData(), kept[i] + ":log_path=stderr");
    }
    const QStringList said = runOutlookImport(path);
    for (int i = 0; i < 2; ++i)
        if (!kept[i].isEmpty())
            qputenv(options[i].constData(), kept[i]);
    qputenv("KQ_APP_DIR", appDir);
    const bool freexlFault = QTest::currentDataTag() == QLatin1String("freexl reads past its buffers");
    // Without the sanitizers freexl may read this one without noticing: then it is a workbook.
    if (!(freexlFault && said.isEmpty()))
        QCOMPARE(said, QStringList{"无法读取该工作簿，请检查文件后再试！"});
    QVERIFY(shownWindows<KQ_Contact_LoadinCompsition>().isEmpty());
    QVERIFY(!contactIndex(m_tree->model, "LiLei").isValid());
    // The client is still there and reads a good workbook.
    QList<QStringList> lines;
    QVERIFY(KQ_Contact_XlsProcess::readSheet(fixture("outlook.xls"), QStringLiteral("联系人"), lines));
    QCOMPARE(lines.size(), 4);
}

void TestContactImport::outlookGroupChoice()
{
    KQ_Contact_WLoadinOutlookSelect dialog;
    dialog.show();
    auto* groups = dialog.findChild<KQ_Common_WComboBox*>(QStringLiteral("m_groupCmbox"));
    QCOMPARE(groups->count(), 2);
    QCOMPARE(groups->itemData(1, Qt::UserRole).toString(), QStringLiteral("新建分组"));
    QVERIFY(groups->text().isEmpty());
    QSignalSpy chosen(&dialog, &KQ_Contact_WLoadinOutlookSelect::sigLoadinFile);
    KqUiDriver driver;
    Chooser chooser;
    // A workbook but no group: the message.
    chooser.answers << fixture("outlook.xlsx");
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    QCOMPARE(chooser.asked.first(), QStringLiteral("导入文件|/stored|*.xls *.xlsx"));
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QCOMPARE(driver.dialogTexts, QStringList{"请选择分组"});

    // The last row makes a group through the tree's new-group dialog and selects it.
    connect(&dialog, &KQ_Contact_WLoadinOutlookSelect::sigCreateGroup, m_tree->view, &KQ_Contact_WContactView::slotCreateContactGroup);
    driver.onDialog = [](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("Imported"));
        QMetaObject::invokeMethod(d, "slotOkButton");
    };
    bool handled = false;
    QMetaObject::invokeMethod(groups, "sigSelectLastItem", Qt::DirectConnection, Q_RETURN_ARG(bool, handled), Q_ARG(int, 1));
    QVERIFY(handled);
    QCOMPARE(groups->text(), QStringLiteral("Imported"));
    QCOMPARE(groups->count(), 3);
    // Cancelled the next time: the earlier choice stays.
    driver.onDialog = nullptr;
    QMetaObject::invokeMethod(groups, "sigSelectLastItem", Qt::DirectConnection, Q_RETURN_ARG(bool, handled), Q_ARG(int, 2));
    QVERIFY(handled);
    QCOMPARE(groups->text(), QStringLiteral("Imported"));
    // Another row is the combo box's own pick.
    QMetaObject::invokeMethod(groups, "sigSelectLastItem", Qt::DirectConnection, Q_RETURN_ARG(bool, handled), Q_ARG(int, 0));
    QVERIFY(!handled);
    // A group made elsewhere shows when the list opens again.
    QCOMPARE(XS_ContactFactory::getService()->addGroup(QStringLiteral("Zoo")), 1);
    emit groups->sigClickCombox();
    QCOMPARE(groups->count(), 4);

    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first(), (QVariantList{fixture("outlook.xlsx"), "Imported"}));
}

void TestContactImport::previewTicks()
{
    KQ_Contact_LoadinCompsition preview(fixture("outlook.xls"), QStringLiteral("Family"));
    preview.resize(600, 400);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* view = preview.findChild<KQ_Contact_LoadinView*>();
    QAbstractItemModel* model = view->model();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 3);
    const auto ticks = [&] {
        QList<bool> out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data(Qt::UserRole).toBool();
        return out;
    };
    // The tick-all box is drawn where it answers, at (1, 7) to (16, 22) of the header: a click on
    // it ticks every row, then unticks every row; a click 20 px beside it does nothing.
    QWidget* header = view->horizontalHeader()->viewport();
    KqTest::saveScreenshot(&preview, QStringLiteral("contact-outlook-preview"));
    const QRect box = drawnAt(header->grab().toImage(), QImage(QStringLiteral(":/image/etpcontact/f-list-box-select.png")));
    QCOMPARE(box, QRect(1, 7, 16, 16));
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(ticks(), (QList<bool>{true, true, true}));
    QCOMPARE(drawnAt(header->grab().toImage(), QImage(QStringLiteral(":/image/etpcontact/f-list-box-selected.png"))), box);
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(ticks(), (QList<bool>{false, false, false}));
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, box.center() + QPoint(20, 0));
    QCOMPARE(ticks(), (QList<bool>{false, false, false}));

    // A press on a row's box flips that row once; repainting never flips it; elsewhere selects.
    const QRect cell = view->visualRect(model->index(1, 0));
    press(view->viewport(), KQ_Contact_tableDelegate::boxArea(cell).center());
    QCOMPARE(ticks(), (QList<bool>{false, true, false}));
    for (int i = 0; i < 3; ++i) {
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(ticks(), (QList<bool>{false, true, false}));
    press(view->viewport(), view->visualRect(model->index(2, 1)).center());
    QCOMPARE(ticks(), (QList<bool>{false, true, false}));
    press(view->viewport(), KQ_Contact_tableDelegate::boxArea(view->visualRect(model->index(0, 0))).center());

    // OK hands on exactly the ticked rows in table order, with the chosen group.
    QSignalSpy handed(&preview, &KQ_Contact_LoadinCompsition::sigLoadinContact);
    preview.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QCOMPARE(handed.size(), 1);
    const auto rows = handed.first().first().value<QVector<Datastruct>>();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).contact.name, QStringLiteral("LiLei"));
    QCOMPARE(rows.at(1).contact.name, QStringLiteral("王芳"));
    QCOMPARE(rows.at(1).groupName, QStringLiteral("Family"));
    QVERIFY(!preview.isVisible());
}

void TestContactImport::outlookImportOfContactsAlreadyPresent()
{
    // The whole road from the header menu: workbook and group, the preview ticked, the result.
    KqUiDriver driver;
    Chooser chooser;
    driver.onDialog = [&](QDialog* d) {
        if (qobject_cast<KQ_Contact_WLoadinOutlookSelect*>(d)) {
            chooser.answers << fixture("outlook.xlsx");
            d->findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
            d->findChild<KQ_Common_WComboBox*>()->setCurrentIndex(0);
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else if (auto* preview = qobject_cast<KQ_Contact_LoadinCompsition*>(d)) {
            emit preview->findChild<KQ_Contact_LoadinView*>()->sigHeadBoxChecked();
            preview->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else {
            d->reject();
        }
    };
    m_tree->view->slotContactWTopBarMenu(6);
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    QCOMPARE(resultLines(shownWindows<KQ_Contact_WLoadinDetail>().first()),
             (QStringList{"LiLei 导入成功", "王芳 导入成功", "Ann 导入成功"}));
    QTRY_VERIFY(contactRow(*m_tree, "LiLei"));
    QCOMPARE(contactIndex(m_tree->model, "LiLei").parent(), groupIndex(m_tree->model, "Family"));
    shownWindows<KQ_Contact_WLoadinDetail>().first()->close();
    QCoreApplication::processEvents();

    // Rows of people who are contacts already: reported in the window, no message box.
    Datastruct byNumber;
    byNumber.groupName = QStringLiteral("Family");
    byNumber.contact.name = QStringLiteral("Ann by number");
    byNumber.contact.number = Ann;
    Datastruct byAccount = byNumber;
    byAccount.contact.name = QStringLiteral("Ann by account");
    byAccount.contact.number.clear();
    byAccount.contact.serviceNumber = Ann;
    driver.dialogTexts.clear();
    QVERIFY(QMetaObject::invokeMethod(m_tree->view, "slotLoadinContact",
                                      Q_ARG(QVector<Datastruct>, (QVector<Datastruct>{byNumber, byAccount}))));
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    QCOMPARE(resultLines(shownWindows<KQ_Contact_WLoadinDetail>().first()),
             (QStringList{"Ann by number 联系人已存在", "Ann by account 导入失败"}));
    QCOMPARE(driver.dialogTexts, QStringList());
}

KQ_TEST_MAIN(TestContactImport)
#include "tst_contactimport.moc"
