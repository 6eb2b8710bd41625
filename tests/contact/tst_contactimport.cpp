// Contact imports against the local backend: the CSV file dialog (browse, template download),
// the tree's import of the rows read with its result windows (and the files refused), the Outlook
// workbook readers (.xls and .xlsx fixtures, workbooks and reader output past what an import
// takes), the group choice with its "新建分组" row, and the preview's ticks.
#include "datastruct.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_filesystem.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_witemlistview.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_wcombobox.h"
#include "kq_contact_contactimporter.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_headview.h"
#include "kq_contact_loadincompsition.h"
#include "kq_contact_loadinview.h"
#include "kq_contact_sheetlimits.h"
#include "kq_contact_tabledelegate.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wloadinoutlookselect.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_xlsprocess.h"
#include "kq_contact_xlsxreader.h"
#include "kq_contacttabworld.h"
#include "kq_fulldisk.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_platform_terminationsignal.h"
#include "kq_testenv.h"
#include "kq_testworkbook.h"
#include "xs_contact.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <csignal>
#include <functional>
#include <cstdio>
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

// The lines of a result window, "name result", as its list shows them (the rows in view).
QStringList resultLines(KQ_Contact_WLoadinDetail* window)
{
    QStringList lines;
    KQ_Common_WItemListView* list = window->listView();
    list->createVisibleWidgets();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (QWidget* line = list->indexWidget(list->model()->index(row, 0)))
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

// A file of count rows into the group Imported: "Person 00001" with the mobile +375298000001 ...
QByteArray manyRows(int count)
{
    QByteArray out = Title;
    for (int n = 1; n <= count; ++n)
        out += QStringLiteral("Imported,Person %1,,,,,,,'+37529%2\r\n").arg(n, 5, 10, QLatin1Char('0')).arg(8000000 + n).toUtf8();
    return out;
}

// A contact tree wired to its model before the list loads, as the contact tab builds it; loaded.
bool loadWired(Tree& tree)
{
    tree.window = new QWidget;
    auto* layout = new QVBoxLayout(tree.window);
    tree.view = new KQ_Contact_WContactView(tree.window);
    layout->addWidget(tree.view);
    tree.window->resize(300, 500);
    tree.model = new KQ_Model_ContactModel;
    tree.view->setModel(tree.model);
    KQ_Contact_ContactViewFactory::connectTreeAndModel(tree.view, tree.model);
    tree.window->show();
    QSignalSpy loaded(tree.model, &KQ_Model_ContactModel::sigLoadFinished);
    tree.model->slotInitializeMode();
    return loaded.wait(5000);
}

// Started again as a child (KQ_IMPORT_CHILD_DATA set), this program imports the file
// KQ_IMPORT_CHILD_FILE as the contact tab does, in that data folder on the world file
// KQ_IMPORT_CHILD_WORLD, and prints "stored N" after each batch, until it is killed, or ended by
// SIGTERM as the client is (its termination signal ends the event loop).
int importAsChild(int argc, char* argv[])
{
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (KqLocalSession::startServicesIn(qEnvironmentVariable("KQ_IMPORT_CHILD_DATA"), qEnvironmentVariable("KQ_IMPORT_CHILD_WORLD"),
                                        KqLocalSession::Services::Base)
            .isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return 2;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    Tree tree;
    if (!loadWired(tree))
        return 3;
    if (KQ_Platform_TerminationSignal* termination = KQ_Platform_TerminationSignal::install())
        QObject::connect(termination, &KQ_Platform_TerminationSignal::sigTerminate, &app, [] { QCoreApplication::exit(0); });
    QMetaObject::invokeMethod(tree.view, "slotLoadinFile", Q_ARG(QString, qEnvironmentVariable("KQ_IMPORT_CHILD_FILE")));
    auto* importer = tree.view->findChild<KQ_Contact_ContactImporter*>();
    if (!importer)
        return 4;
    QObject::connect(importer, &KQ_Contact_ContactImporter::sigProgress, [](int done, int) {
        std::printf("stored %d\n", done);
        std::fflush(stdout);
    });
    QObject::connect(importer, &KQ_Contact_ContactImporter::sigFinished, &app, &QCoreApplication::quit);
    return app.exec();
}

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
    void controlCharactersAreDropped();
    void importsOfOneSizeKeepBothWindows();
    void workbookReaders_data();
    void workbookReaders();
    void unreadableWorkbooksAreReported_data();
    void unreadableWorkbooksAreReported();
    void endlessReaderIsStopped();
    void workbooksPastTheBounds_data();
    void workbooksPastTheBounds();
    void workbookCellsKeepWhatACellHolds();
    void outlookGroupChoice();
    void previewTicks();
    void outlookImportOfContactsAlreadyPresent();
    void largeImportRunsInSlices();
    void rowsNotStoredOnAFullDiskAreTold();
    void fitToForm_data();
    void fitToForm();
    void overLongValuesAreCutAsTheFormCuts();
    void importCutShortIsToldAtTheNextStart_data();
    void importCutShortIsToldAtTheNextStart();

private:
    // The texts of the dialogs the import showed besides its file dialog.
    QStringList runCsvImport(const QString& path);
    // The same for the Outlook import into the group Family; *listed (when given) the rows its
    // preview listed, -1 when none opened.
    QStringList runOutlookImport(const QString& path, int* listed = nullptr);

    QTemporaryDir m_dir;
    QTemporaryDir m_stored;   // the folder the file dialogs used last
    Tree* m_tree = nullptr;
};

void TestContactImport::init()
{
    QVERIFY(start(world({person(Ann, "Ann")}, {group("Family", {member(Ann)})})));
    KQ_Model_UISetting::getInstance()->setLastOpenPath(m_stored.path());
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

QStringList TestContactImport::runOutlookImport(const QString& path, int* listed)
{
    Chooser chooser;
    chooser.answers << path;
    KqUiDriver driver;
    if (listed)
        *listed = -1;
    driver.onDialog = [&](QDialog* d) {
        if (qobject_cast<KQ_Contact_LoadinCompsition*>(d) && listed) {
            const QAbstractItemModel* model = d->findChild<KQ_Contact_LoadinView*>()->model();
            *listed = model ? model->rowCount() : 0;
        }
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
    QCOMPARE(chooser.asked.first(), QStringLiteral("导入文件|%1|*.csv").arg(m_stored.path()));
    QCOMPARE(field->text(), m_dir.filePath("people.csv"));
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_dir.path());
    KQ_Model_UISetting::getInstance()->setLastOpenPath(m_stored.path());
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    QVERIFY(field->text().isEmpty());
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_stored.path());
    QCOMPARE(chosen.size(), 0);
    // A path and OK: closed, then the path handed on.
    chooser.answers << m_dir.filePath("people.csv");
    dialog.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), m_dir.filePath("people.csv"));

    // No folder used yet, or the one used last gone: the dialogs open in the user's home, not in the
    // program's folder the client runs in (where the user may not write), for a file to import
    // and for the template alike.
    for (const QString& stored : {QString(), m_dir.filePath(QStringLiteral("gone"))}) {
        KQ_Model_UISetting::getInstance()->setLastOpenPath(stored);
        Chooser home;
        KQ_Contact_WLoadinSelect again;
        again.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
        again.findChild<QPushButton*>(QStringLiteral("m_downloadBtn"))->click();
        QCOMPARE(home.asked, (QStringList{QStringLiteral("导入文件|%1|*.csv").arg(QDir::homePath()),
                                          QStringLiteral("下载导入模板|%1/contacts_template|*.csv").arg(QDir::homePath())}));
        KQ_Contact_WLoadinOutlookSelect outlook;
        outlook.findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
        QCOMPARE(home.asked.last(), QStringLiteral("导入文件|%1|*.xls *.xlsx").arg(QDir::homePath()));
    }

    // Through the tree: a cancelled file dialog changes nothing, the stored folder included.
    KQ_Model_UISetting::getInstance()->setLastOpenPath(m_stored.path());
    KqUiDriver cancel;
    m_tree->view->slotContactWTopBarMenu(4);
    QCOMPARE(cancel.dialogTexts.size(), 1);
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_stored.path());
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
    QCOMPARE(chooser.asked.first(), QStringLiteral("下载导入模板|%1/contacts_template|*.csv").arg(m_stored.path()));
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
                                   + "\"New\ngroup\",Bob,,,,,,,,8017\r\n" + "Family,,,,,,,,+375297000003\r\n"
                                   // A right-to-left override would draw the name "CBA".
                                   + "Family,\xE2\x80\xAE" "ABC,,,,,,,'+375297000004\r\n");
    // No message box for the row that failed: it is reported in the window.
    QCOMPARE(runCsvImport(path), QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    QTRY_COMPARE(resultLines(window), (QStringList{"Lee, Ann 导入成功", "Bob 导入成功", " 导入失败", "ABC 导入成功"}));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text(), QStringLiteral("4/4"));
    QTRY_VERIFY(contactRow(*m_tree, "ABC"));
    QCOMPARE(contactRow(*m_tree, "ABC")->contactData().mobileNumber, QStringLiteral("+375297000004"));
    QTRY_VERIFY(contactRow(*m_tree, "Lee, Ann"));
    QCOMPARE(contactRow(*m_tree, "Lee, Ann")->contactData().mobileNumber, QStringLiteral("+375297000001"));
    QCOMPARE(contactIndex(m_tree->model, "Bob").parent(), groupIndex(m_tree->model, "Newgroup"));
    // The server's later answers to these additions add no lines: each row is reported once.
    drain();
    QCoreApplication::processEvents();
    QCOMPARE(resultLines(window).size(), 4);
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

    // Unreadable data: a file that is not text (a zero byte beside good rows), and a file that
    // cannot be opened. Nothing of them is stored.
    const QString unreadable = QStringLiteral("文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！");
    const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
    const QByteArray good = "Family,Good One,,,,,,,'+375297000021\r\n";
    const QList<QByteArray> files{
        QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00,\x01\n\x02,\x03\x04\r\n\x05\x06", 21),
        Title + good + QByteArray("Fam\x00ily,Zero,,,,,,,1\r\n", 22),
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
    QCOMPARE(runCsvImport(m_dir.filePath(QStringLiteral("huge.csv"))),
             QStringList{"文件过大，未导入任何内容：联系人文件最大为32 MB。请将其拆分为几个文件后分别导入！"});
    // More rows than an import takes, however short: not one of them is read into a contact.
    QByteArray lines = Title;
    for (int n = 0; n <= KQ_Contact_SheetLimits::MaxContacts; ++n)
        lines += "a\r\n";
    QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("lines.csv"), lines)),
             QStringList{"文件中的联系人过多，未导入任何内容：一次最多导入100000个联系人。请将其拆分为几个文件后分别导入！"});
    QVERIFY(shownWindows<KQ_Contact_WLoadinDetail>().isEmpty());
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

// Control characters in a row's values (a bell, an escape, a C1 control) are dropped as the
// contact form drops them: the rows go in beside the others, with what they read as. A group of
// controls alone names no group, which the file is told for as for an empty one.
void TestContactImport::controlCharactersAreDropped()
{
    const QString path = writeFile(m_dir, QStringLiteral("controls.csv"),
                                   Title + "Family,Good One,,,,,,,'+375297000021\r\n" + "Fam\x01ily,Ctrl,,,,,,,'+375297000023\r\n"
                                       + "Family,Esc\x1b[31m,,,,,,,'+375297000024\r\n"
                                       + "Family,Bell,,,,,,x\x07@mail.example,'+375297000025\r\n"
                                       + "Family,C1\xc2\x85,,,,,,,'+375297000026\r\n");
    QCOMPARE(runCsvImport(path), QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    QTRY_COMPARE(resultLines(window),
                 (QStringList{"Good One 导入成功", "Ctrl 导入成功", "Esc[31m 导入成功", "Bell 导入成功", "C1 导入成功"}));
    for (const char* name : {"Good One", "Ctrl", "Esc[31m", "Bell", "C1"}) {
        QTRY_VERIFY2(contactRow(*m_tree, name), name);
        QCOMPARE(contactIndex(m_tree->model, name).parent(), groupIndex(m_tree->model, "Family"));
    }
    QCOMPARE(contactRow(*m_tree, "Bell")->contactData().email, QStringLiteral("x@mail.example"));
    QCOMPARE(contactRow(*m_tree, "Ctrl")->contactData().mobileNumber, QStringLiteral("+375297000023"));
    window->close();

    const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
    QCOMPARE(runCsvImport(writeFile(m_dir, QStringLiteral("controlgroup.csv"), Title + "Family,Zoe,,,,,,,1\r\n\x07\x1b,Yul,,,,,,,2\r\n")),
             QStringList{"导入表格中有联系人分组或服务id未填写全，请检查文件后再试！"});
    drain();
    QCOMPARE(XS_ContactFactory::getService()->getGroupNames(), groupsBefore);
    QVERIFY(!contactIndex(m_tree->model, "Zoe").isValid());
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
    const auto lines = [&] {
        QStringList both = resultLines(windows.at(0)) + resultLines(windows.at(1));
        both.sort();
        return both;
    };
    QTRY_COMPARE(lines(), (QStringList{"Uma 导入成功", "Vic 导入成功"}));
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
    const KQ_Contact_SheetLimits::Outcome read = file.endsWith(QLatin1String("x"))
        ? KQ_Contact_XlsxReader::readSheet(path, QStringLiteral("联系人"), lines)
        : KQ_Contact_XlsProcess::readSheet(path, QStringLiteral("联系人"), lines);
    QCOMPARE(read, KQ_Contact_SheetLimits::Outcome::Read);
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
    QVERIFY(KQ_Contact_XlsxReader::readSheet(path, QStringLiteral("Contacts"), lines) != KQ_Contact_SheetLimits::Outcome::Read
            || lines.isEmpty());

    // A cell's bell, escape or right-to-left override is not shown in the preview, as it is not
    // stored: "Evil" and "ABC" read in order, not "EvilCBA".
    QStringList hostile(41);
    hostile[1] = QStringLiteral("\u202EABC");
    hostile[3] = QStringLiteral("Ev\ail\x1B");
    hostile[40] = QStringLiteral("\u202A+375291000011\u202C");
    const QVector<Datastruct> shown = KQ_Contact_LoadinCompsition::rowsOf({QStringList(41), hostile}, QStringLiteral("Family"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).contact.name, QStringLiteral("EvilABC"));
    QCOMPARE(shown.at(0).contact.mobileNumber, QStringLiteral("+375291000011"));
    QVERIFY(lines.isEmpty());
}

void TestContactImport::unreadableWorkbooksAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("reader");   // a stand-in for the reader process; empty: the real one
    QTest::addColumn<QString>("said");
    const QString unreadable = QStringLiteral("无法读取该工作簿，请检查文件后再试！");
    QTest::newRow("no workbook") << QByteArray("not a workbook at all") << QByteArray() << unreadable;
    QTest::newRow("zip, no workbook") << QByteArray("PK\x03\x04junk", 8) << QByteArray() << unreadable;
    QTest::newRow("freexl reads past its buffers") << QByteArray("malformed.xls") << QByteArray() << unreadable;
    // The sample workbook with one byte changed: freexl reads wild memory and crashes, or fails.
    QTest::newRow("a byte changed (1)") << QByteArray("mutated-1.xls") << QByteArray() << unreadable;
    QTest::newRow("a byte changed (2)") << QByteArray("mutated-2.xls") << QByteArray() << unreadable;
    QTest::newRow("the reader crashes") << QByteArray("outlook.xls") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << unreadable;
    QTest::newRow("the reader fails") << QByteArray("outlook.xls") << QByteArray("#!/bin/sh\necho 'a,b'\nexit 3\n") << unreadable;
    QTest::newRow("a named pipe") << QByteArray("pipe") << QByteArray() << unreadable;
    // A reader printing more lines than an import takes: told as the reader would tell it.
    QTest::newRow("the reader prints too many lines")
        << QByteArray("outlook.xls") << QByteArray("#!/bin/sh\nyes a,b | head -n 100002\n")
        << QStringLiteral("工作簿中的联系人过多，未导入任何内容：一次最多导入100000个联系人。请将其拆分为几个工作簿后分别导入！");
}

// A workbook that cannot be read, whatever the reader made of it (failed, crashed, or ran into
// freexl's own fault): the user is told so, no empty preview opens, nothing is added, and the
// client goes on (the next import reads the good workbook).
void TestContactImport::unreadableWorkbooksAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, reader);
    QFETCH(QString, said);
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
    const QStringList told = runOutlookImport(path);
    for (int i = 0; i < 2; ++i)
        if (!kept[i].isEmpty())
            qputenv(options[i].constData(), kept[i]);
    qputenv("KQ_APP_DIR", appDir);
    const bool freexlFault = QTest::currentDataTag() == QLatin1String("freexl reads past its buffers");
    // Without the sanitizers freexl may read this one without noticing: then it is a workbook.
    if (!(freexlFault && told.isEmpty()))
        QCOMPARE(told, QStringList{said});
    QVERIFY(shownWindows<KQ_Contact_LoadinCompsition>().isEmpty());
    QVERIFY(!contactIndex(m_tree->model, "LiLei").isValid());
    // The client is still there and reads a good workbook.
    QList<QStringList> lines;
    QCOMPARE(KQ_Contact_XlsProcess::readSheet(fixture("outlook.xls"), QStringLiteral("联系人"), lines), KQ_Contact_SheetLimits::Outcome::Read);
    QCOMPARE(lines.size(), 4);
}

void TestContactImport::endlessReaderIsStopped()
{
    // A reader that prints without end is stopped once it printed more than a reader keeping to
    // the limits can (small ones here), not when its time is up, and nothing is read.
    QTemporaryDir readerDir;
    const QString stand = writeFile(readerDir, QStringLiteral("calvrenna-xlsreader"), "#!/bin/sh\nexec yes a,b\n");
    QFile::setPermissions(stand, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray appDir = qgetenv("KQ_APP_DIR");
    qputenv("KQ_APP_DIR", readerDir.path().toUtf8());
    KQ_Contact_SheetLimits limits;
    limits.maxLines = 100;
    limits.maxColumns = 4;
    limits.maxChars = 1000;
    QList<QStringList> lines{{QStringLiteral("stale")}};
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("KQ_Contact_XlsProcess::readSheet: the reader printed more than %1 bytes")
                                        .arg(KQ_Contact_XlsProcess::outputLimit(limits))));
    const KQ_Contact_SheetLimits::Outcome read = KQ_Contact_XlsProcess::readSheet(fixture("outlook.xls"), QStringLiteral("联系人"), lines, limits, 60000);
    qputenv("KQ_APP_DIR", appDir);
    QCOMPARE(read, KQ_Contact_SheetLimits::Outcome::Unreadable);
    QVERIFY(lines.isEmpty());
}

void TestContactImport::workbooksPastTheBounds_data()
{
    using namespace KqTestWorkbook;
    QTest::addColumn<QByteArray>("workbook");
    QTest::addColumn<int>("listed");   // rows the preview lists; -1: refused, no preview
    QTest::addColumn<QString>("said");   // the message of a refusal
    const QString tooMany = QStringLiteral("工作簿中的联系人过多，未导入任何内容：一次最多导入100000个联系人。请将其拆分为几个工作簿后分别导入！");
    const QString tooLarge = QStringLiteral("工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量。请将其拆分为几个工作簿后分别导入！");
    const QString unreadable = QStringLiteral("无法读取该工作簿，请检查文件后再试！");
    const QByteArray title = inlineCell(1, 1, QStringLiteral("名")) + inlineCell(3, 1, QStringLiteral("姓"));
    const auto rows = [&](int count, const std::function<QByteArray(int)>& row) {
        QList<QByteArray> out{title};
        for (int r = 2; r <= count + 1; ++r)
            out << row(r);
        return out;
    };
    const auto named = [](int r) { return sharedCell(1, r, 0) + sharedCell(3, r, 1); };
    const QStringList names{QStringLiteral("Lei"), QStringLiteral("Li")};
    const int most = KQ_Contact_SheetLimits::MaxContacts;
    QTest::newRow("as many rows as an import takes") << xlsx(QStringLiteral("联系人"), rows(most, named), names) << most << QString();
    QTest::newRow("one row more") << xlsx(QStringLiteral("联系人"), rows(most + 1, named), names) << -1 << tooMany;
    // One string of 33,000 characters in two cells of each of 600 rows: 39.6 million characters.
    QTest::newRow("a long shared string in every cell")
        << xlsx(QStringLiteral("联系人"), rows(600, [](int r) { return sharedCell(1, r, 0) + sharedCell(3, r, 0); }),
                {QString(33000, QLatin1Char('x'))})
        << -1 << tooLarge;
    // Cells past the last column the import reads are not kept: rows of such cells alone are none.
    QTest::newRow("cells right of those read")
        << xlsx(QStringLiteral("联系人"), rows(300, [&](int r) { return r == 2 ? named(r) : inlineCell(16383, r, QStringLiteral("far")); }),
                names)
        << 1 << QString();
    // Files of a few KB that unpack to much more than a workbook writes: a shared string of a
    // million characters standing in 31 cells, 60 MiB of spaces between the rows or in a cell,
    // and a sheet past what a part may inflate to (64 MiB of empty rows).
    QTest::newRow("a string of a million characters in 31 cells")
        << xlsx(QStringLiteral("联系人"), rows(31, [](int r) { return sharedCell(1, r, 0); }), {QString(1 << 20, QLatin1Char('x'))})
        << -1 << tooLarge;
    QTest::newRow("60 MiB of spaces between the rows")
        << xlsxOfParts(QStringLiteral("联系人"), sheetXml(rows(1, named), QByteArray(60 << 20, ' ')), sharedStringsXml(names)) << -1
        << tooLarge;
    QTest::newRow("60 MiB of spaces in a cell")
        << xlsxOfParts(QStringLiteral("联系人"), sheetXml(rows(1, named), inlineCell(1, 2, QString(60 << 20, QLatin1Char(' ')))),
                       sharedStringsXml(names))
        << -1 << tooLarge;
    QTest::newRow("a sheet past what a part inflates to")
        << xlsxOfParts(QStringLiteral("联系人"), sheetXml(rows(1, named), QByteArray("<row/>").repeated(12 << 20)), sharedStringsXml(names))
        << -1 << tooLarge;
    // What no workbook holds: entities declared in a document type.
    QByteArray declared = sheetXml(rows(1, named));
    declared.insert(declared.indexOf('\n') + 1, "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaa\">]>");
    QTest::newRow("a document type declaration") << xlsxOfParts(QStringLiteral("联系人"), declared, sharedStringsXml(names)) << -1 << unreadable;
}

// A workbook whose sheet holds more than an import takes is refused with the message that says
// so (too many contacts, too large), before its rows add up and in well under a second for a
// file of a few KB; one within the bounds lists its rows, and only cells the import reads are
// kept of them.
void TestContactImport::workbooksPastTheBounds()
{
    QFETCH(QByteArray, workbook);
    QFETCH(int, listed);
    QFETCH(QString, said);
    QVERIFY(!workbook.isEmpty());
    int shown = -2;
    const QStringList told = runOutlookImport(writeFile(m_dir, QStringLiteral("outlook.xlsx"), workbook), &shown);
    QCOMPARE(shown, listed);
    if (listed < 0)
        QCOMPARE(told, QStringList{said});
    QVERIFY(!contactIndex(m_tree->model, "LiLei").isValid());
}

// A cell keeps one character more than a spreadsheet's cell holds (never half of one written as
// two code units), whether a shared string, an inline string or a value, so that the import tells
// the value cut; shorter ones are kept whole.
void TestContactImport::workbookCellsKeepWhatACellHolds()
{
    using namespace KqTestWorkbook;
    const int kept = KQ_Contact_SheetLimits().maxCellChars;
    QCOMPARE(kept, KQ_Contact_WContactDetail_RCS::FieldMaxLength + 1);
    const QString longer = QString(40000, QLatin1Char('a'));
    // A character of two code units across the cut: it goes whole.
    const QString across = QString(kept - 1, QLatin1Char('b')) + QStringLiteral("\U0001F600") + QStringLiteral("tail");
    const QString whole = QString(kept, QLatin1Char('c'));
    const QByteArray workbook = xlsxOfParts(QStringLiteral("联系人"),
                                            sheetXml({sharedCell(0, 1, 0) + inlineCell(1, 1, longer)
                                                          + "<c r=\"C1\"><v>" + longer.toLatin1() + "</v></c>" + sharedCell(3, 1, 1)
                                                          + sharedCell(4, 1, 2)}),
                                            sharedStringsXml({longer, across, whole}));
    QBuffer buffer;
    buffer.setData(workbook);
    QList<QStringList> lines;
    QCOMPARE(KQ_Contact_XlsxReader::readSheet(&buffer, QStringLiteral("联系人"), lines), KQ_Contact_SheetLimits::Outcome::Read);
    QCOMPARE(lines.size(), 1);
    const QStringList expected{longer.left(kept), longer.left(kept), longer.left(kept), across.left(kept - 1), whole};
    QCOMPARE(lines.first(), expected);
    // The reader process's output keeps as much of a cell.
    QList<QStringList> printed;
    QCOMPARE(KQ_Contact_XlsProcess::rowsOfReaderOutput(true, 0, KQ_Contact_CsvCodec::formatRow({longer, across}), printed),
             KQ_Contact_SheetLimits::Outcome::Read);
    QCOMPARE(printed, (QList<QStringList>{{longer.left(kept), across.left(kept - 1)}}));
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
    QCOMPARE(chooser.asked.first(), QStringLiteral("导入文件|%1|*.xls *.xlsx").arg(m_stored.path()));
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
    QTRY_COMPARE(resultLines(shownWindows<KQ_Contact_WLoadinDetail>().first()),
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
    QTRY_COMPARE(resultLines(shownWindows<KQ_Contact_WLoadinDetail>().first()),
                 (QStringList{"Ann by number 联系人已存在", "Ann by account 导入失败"}));
    QCOMPARE(driver.dialogTexts, QStringList());
}

void TestContactImport::largeImportRunsInSlices()
{
    // 3,000 rows: while they go in, the event loop serves a timer and the window shows how far
    // the import got; at the end every row is reported, stored once and listed in order.
    const int rows = 3000;
    const QString path = writeFile(m_dir, QStringLiteral("many.csv"), manyRows(rows));
    int ticks = 0;
    QStringList progress;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, this, [&] {
        ++ticks;
        const QList<KQ_Contact_WLoadinDetail*> shown = shownWindows<KQ_Contact_WLoadinDetail>();
        if (!shown.isEmpty())
            progress << shown.first()->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text();
    });
    ticker.start();
    QCOMPARE(runCsvImport(path), QStringList());
    const int ticksAtStart = ticks;
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("m_progressbar"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == rows, 60000);
    ticker.stop();
    QVERIFY2(ticks > ticksAtStart, "the timer never fired while the rows went in");
    progress.removeDuplicates();
    progress.removeAll(QStringLiteral("0/3000"));
    progress.removeAll(QStringLiteral("3000/3000"));
    QVERIFY2(!progress.isEmpty(), "the window showed no step between the start and the end");
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功3000条，失败0条"));
    QCOMPARE(window->listView()->model()->rowCount(), rows);

    QCOMPARE(XS_ContactFactory::getService()->getGroup(QStringLiteral("Imported"))->getMemberIds().size(), rows);
    const QModelIndex group = groupIndex(m_tree->model, QStringLiteral("Imported"));
    QCOMPARE(m_tree->model->rowCount(group), rows);
    QStringList names;
    for (int row = 0; row < rows; ++row)
        names << KQ_Contact_WContactView::recordAt(m_tree->model->index(row, 0, group)).name;
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    QCOMPARE(names.first(), QStringLiteral("Person 00001"));
    QTRY_VERIFY(groupLabels(*m_tree).contains(QStringLiteral("Imported (0/3000)")));
    // Opened, the group's rows near the view have their widgets, not all of them.
    m_tree->view->expand(group);
    QTRY_VERIFY(m_tree->view->indexWidget(m_tree->model->index(0, 0, group)));
    const int made = int(m_tree->view->viewport()->findChildren<KQ_Contact_ContactItemWidget*>().size());
    QVERIFY2(made < rows / 4, qPrintable(QStringLiteral("%1 row widgets").arg(made)));
}

// A disk full while the rows are stored: each row whose batch could not be written says so in the
// result window, and once the import is over the user is told how many were not imported and to
// import the file again with space free; so imported again, they all go in.
void TestContactImport::rowsNotStoredOnAFullDiskAreTold()
{
    const QString path = writeFile(m_dir, QStringLiteral("full.csv"), manyRows(300));
    {
        KqFullDisk full;
        QVERIFY(full.isSet());
        QCOMPARE(runCsvImport(path), QStringList());
        KqUiDriver driver;
        QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
        KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text(), QStringLiteral("300/300"), 20000);
        QTRY_COMPARE(driver.dialogTexts,
                     QStringList{"有300个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足。请释放空间后再次导入该文件，已导入的联系人会显示为已存在。"});
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功0条，失败300条"));
        QCOMPARE(resultLines(window).first(), QStringLiteral("Person 00001 未能保存，磁盘空间可能不足"));
        window->close();
    }
    drain();
    QVERIFY(!contactIndex(m_tree->model, "Person 00001").isValid());
    QCOMPARE(runCsvImport(path), QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功300条，失败0条"),
                              20000);
    QTRY_VERIFY(contactRow(*m_tree, "Person 00300"));
}

void TestContactImport::fitToForm_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keptGroup");
    QTest::addColumn<QString>("keptName");
    QTest::addColumn<bool>("cut");
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");   // one character, two code units
    QTest::newRow("short") << "Family" << "Ann" << "Family" << "Ann" << false;
    QTest::newRow("long name") << "Family" << QString(40000, QLatin1Char('x')) << "Family" << QString(32767, QLatin1Char('x')) << true;
    QTest::newRow("no half character") << "Family" << QString(32766, QLatin1Char('a')) + pair << "Family"
                                       << QString(32766, QLatin1Char('a')) << true;
    QTest::newRow("long new group") << QString(25, QLatin1Char('G')) << "Ann" << QString(20, QLatin1Char('G')) << "Ann" << true;
    QTest::newRow("long group there") << QString(25, QLatin1Char('L')) << "Ann" << QString(25, QLatin1Char('L')) << "Ann" << false;
    QTest::newRow("line break") << "Fa\nmily" << "Ann" << "Family" << "Ann" << false;
    // As the form's fields drop them when typed: a workbook's bell and escape, a right-to-left
    // override that would draw "CBA", an isolate; the group then names the group there.
    QTest::newRow("controls") << "Fam\u202Eily" << "Ann\a\x1B[2J" << "Family" << "Ann[2J" << false;
    QTest::newRow("direction controls") << "Family" << "\u202EABC \u2066x\u2069\u200F" << "Family" << "ABC x" << false;
    QTest::newRow("line break and tab in a name") << "Family" << "第一行\r\n第二行\t尾" << "Family" << "第一行 第二行 尾" << false;
    QTest::newRow("controls before a cut") << "Family" << QString(32767, QLatin1Char('x')) + QStringLiteral("\u202E")
                                           << "Family" << QString(32767, QLatin1Char('x')) << false;
}

void TestContactImport::fitToForm()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, keptGroup);
    QFETCH(QString, keptName);
    QFETCH(bool, cut);
    Datastruct row;
    row.groupName = group;
    row.contact.name = name;
    QCOMPARE(KQ_Contact_ContactImporter::fitToForm(row, {QStringLiteral("Family"), QString(25, QLatin1Char('L'))}), cut);
    QCOMPARE(row.groupName, keptGroup);
    QCOMPARE(row.contact.name.size(), keptName.size());
    QCOMPARE(row.contact.name, keptName);
}

void TestContactImport::overLongValuesAreCutAsTheFormCuts()
{
    // A name of a million characters is stored as long as the contact form takes it, and its line
    // says so; the row beside it is imported as it is. A quote that never closes takes the rest of
    // the file into its row's name: the row is reported, named as far as the form would take it.
    const QByteArray huge(1000000, 'N');
    const QString path = writeFile(m_dir, QStringLiteral("long.csv"),
                                   Title + "Family," + huge + ",,,,,,,'+375297000031\r\nFamily,Short,,,,,,,'+375297000032\r\n"
                                       + "Family,\"" + huge + "\r\n");
    QCOMPARE(runCsvImport(path), QStringList());
    QTRY_COMPARE(shownWindows<KQ_Contact_WLoadinDetail>().size(), 1);
    KQ_Contact_WLoadinDetail* window = shownWindows<KQ_Contact_WLoadinDetail>().first();
    QTRY_COMPARE(resultLines(window).size(), 3);
    // The line shows the name's start, "…" and the result whole.
    const QStringList lines = resultLines(window);
    QVERIFY2(QRegularExpression(QStringLiteral("^N+… 导入成功，过长内容已截短$")).match(lines.at(0)).hasMatch(), qPrintable(lines.at(0).right(40)));
    QCOMPARE(lines.at(1), QStringLiteral("Short 导入成功"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\"N+… 第4行引号未闭合$")).match(lines.at(2)).hasMatch(), qPrintable(lines.at(2).right(40)));
    const QList<KQ_Common_ElidedLabel*> names = window->listView()->findChildren<KQ_Common_ElidedLabel*>(QStringLiteral("nameLab"));
    QVERIFY(!names.isEmpty());
    for (const KQ_Common_ElidedLabel* name : names)
        QVERIFY2(name->fullText().size() <= KQ_Contact_WContactDetail_RCS::FieldMaxLength, qPrintable(QString::number(name->fullText().size())));
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const ZELQ_ULONG id = service->findContactIdByNumber(QStringLiteral("+375297000031"));
    QVERIFY(id != ZELQ_INVALID_ID);
    QCOMPARE(service->getContact(id)->getData().name, QString(32767, QLatin1Char('N')));
}

void TestContactImport::importCutShortIsToldAtTheNextStart_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("ended") << int(SIGTERM);
}

void TestContactImport::importCutShortIsToldAtTheNextStart()
{
    // Another client process imports 6,000 rows into a data folder and is ended while it does:
    // the store keeps whole batches (the file's first rows, nothing of a batch half done), and
    // the next start tells how far the import got.
    QFETCH(int, signal);
    const int rows = 6000;
    const QString worldFile =
        writeFile(m_dir, QStringLiteral("world.json"), world({person(Ann, "Ann")}, {group("Family", {member(Ann)})}));
    const QString data = m_dir.filePath(QStringLiteral("data-%1").arg(signal));
    const QString path = writeFile(m_dir, QStringLiteral("cut.csv"), manyRows(rows));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KQ_IMPORT_CHILD_DATA"), data);
    env.insert(QStringLiteral("KQ_IMPORT_CHILD_WORLD"), worldFile);
    env.insert(QStringLiteral("KQ_IMPORT_CHILD_FILE"), path);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral(KQ_TEST_NAME)});
    QVERIFY(child.waitForStarted(10000));
    QByteArray said;
    // Ended once a batch is stored.
    QVERIFY(QTest::qWaitFor([&] {
        child.waitForReadyRead(20);
        said += child.readAllStandardOutput();
        return said.contains("stored") || child.state() == QProcess::NotRunning;
    }, 60000));
    QVERIFY2(child.state() == QProcess::Running, said.constData());
    QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(60000));
    if (signal == SIGTERM) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    // The import's mark stays in the account's folder: the import did not finish.
    const QDir marks(data + QStringLiteral("/Userconf/") + QLatin1String(Me) + QStringLiteral("/imports"));
    QCOMPARE(marks.entryList(QDir::Files).size(), 1);

    // The next start in that folder.
    delete m_tree;
    m_tree = nullptr;
    KqLocalSession::stop();
    QVERIFY(!KqLocalSession::startServicesIn(data, worldFile, KqLocalSession::Services::Base).isEmpty());
    QVERIFY(KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)));
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    KqUiDriver driver;
    driver.onDialog = [](QDialog* d) { d->accept(); };
    m_tree = new Tree;
    QVERIFY(loadWired(*m_tree));
    QTRY_COMPARE(driver.dialogTexts.size(), 1);
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("^上次导入联系人“cut.csv”时程序已退出，导入未完成：共(\\d+)条，已处理(\\d+)条（其中成功(\\d+)条），"
                                          "其余(\\d+)条未导入。"))
            .match(driver.dialogTexts.first());
    QVERIFY2(told.hasMatch(), qPrintable(driver.dialogTexts.first()));
    const int done = told.captured(2).toInt();
    QCOMPARE(told.captured(1).toInt(), rows);
    QVERIFY2(done > 0 && done < rows, qPrintable(driver.dialogTexts.first()));
    QCOMPARE(told.captured(3).toInt(), done);
    QCOMPARE(told.captured(4).toInt(), rows - done);
    QCOMPARE(marks.entryList(QDir::Files), QStringList());
    // In the store: exactly the file's first rows, as many as the message says.
    const XS_ContactGroupSP imported = XS_ContactFactory::getService()->getGroup(QStringLiteral("Imported"));
    QVERIFY(imported);
    QStringList stored;
    for (const ZELQ_ULONG id : imported->getMemberIds())
        stored << imported->getContact(id)->getData().name;
    stored.sort();
    QStringList expected;
    for (int n = 1; n <= done; ++n)
        expected << QStringLiteral("Person %1").arg(n, 5, 10, QLatin1Char('0'));
    QCOMPARE(stored, expected);
}

KQ_TEST_ENTRY(argc, argv)
{
    if (qEnvironmentVariableIsSet("KQ_IMPORT_CHILD_DATA"))
        return importAsChild(argc, argv);
    KQ_TEST_RUN(TestContactImport)
}
#include "tst_contactimport.moc"
