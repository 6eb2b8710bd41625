// The contact export against the local backend: the group choice, the file written (the template,
// then one line per contact, groups in the chosen order), what a line holds and leaves out, a
// failed export that keeps the old file, the progress dialog closing on its timer, the file
// dialog's name ending in ".csv" as typed or completed, the road from the tree's menu to a
// file that imports back to the same contacts, and another user's link at the name typed, which
// neither the export nor the template's download writes through.
#include "datastruct.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_csvtemplate.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_wloaditemwidget.h"
#include "kq_contact_wloadout.h"
#include "kq_contact_wprogress.h"
#include "kq_contacttabworld.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_plainuser.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTranslator>

#include <sys/stat.h>

using namespace KqContactTab;

namespace {

const QString Ann = account(1);

QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray templateBytes()
{
    return readFile(KQ_Contact_CsvTemplate::path());
}

void tick(KQ_Contact_WLoadOut* dialog, const QStringList& groups)
{
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("m_loadoutList"));
    for (int i = 0; i < list->count(); ++i) {
        auto* row = qobject_cast<KQ_Contact_WLoadItemWidget*>(list->itemWidget(list->item(i)));
        row->checkBox()->setChecked(groups.contains(row->checkBox()->text()));
    }
}

// The group names in the contact list, top to bottom.
QStringList groupsInList(const Tree& tree)
{
    QStringList names;
    for (int row = 0; row < tree.view->model()->rowCount(); ++row) {
        if (const KQ_Contact_GroupItemWidget* widget = tree.view->groupWidget(tree.view->model()->index(row, 0)))
            names << widget->groupName();
    }
    return names;
}

// The dialogs of the export's and the template's roads answered as a user does: the groups ticked,
// typed (when not null) into the file dialog's name field and Enter, a question whether to replace
// a file answered No (its text kept in question), the progress closed on its timer.
std::function<void(QDialog*)> answering(const QStringList& groups, const QString& typed, QString* question)
{
    return [groups, typed, question](QDialog* d) {
        if (auto* choice = qobject_cast<KQ_Contact_WLoadOut*>(d)) {
            tick(choice, groups);
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(d)) {
            auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!typed.isNull()) {
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, typed);
            }
            QTest::keyClick(field, Qt::Key_Return);
        } else if (auto* replace = qobject_cast<QMessageBox*>(d)) {
            if (question)
                *question = replace->text();
            const QPointer<QWidget> files = replace->parentWidget();
            replace->button(QMessageBox::No)->click();
            QTimer::singleShot(0, files, [files] { qobject_cast<QDialog*>(files.data())->reject(); });
        } else if (auto* progress = qobject_cast<KQ_Contact_WProgress*>(d)) {
            QMetaObject::invokeMethod(progress->findChild<QTimer*>(QStringLiteral("m_closeTimer")), "timeout");
        } else {
            d->accept();
        }
    };
}

// The export from the tree's menu, or the template's download from the import's choice; false
// when the tree did not load.
bool takeRoad(bool exporting)
{
    if (exporting) {
        Tree tree;
        if (!load(tree, 4))
            return false;
        wire(tree);
        tree.view->slotContactWTopBarMenu(5);
        return true;
    }
    KQ_Contact_WLoadinSelect choice;
    choice.show();
    QTest::mouseClick(choice.findChild<QPushButton*>(QStringLiteral("m_downloadBtn")), Qt::LeftButton);
    return true;
}

} // namespace

class TestContactExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void groupChoice();
    void fileContent();
    void failedExportKeepsTheOldFile();
    void progressClosesOnItsTimer();
    void bigExportKeepsTheClientAnswering();
    void progressDrawnWithFrame_data();
    void progressDrawnWithFrame();
    void firstExportStartsAtHomeWithTheListsOrder();
    void fileDialogCentredOnItsWindow_data();
    void fileDialogCentredOnItsWindow();
    void savedNameEndsInTheFiltersSuffix_data();
    void savedNameEndsInTheFiltersSuffix();
    void exportFromTheTreeImportsBack();
    void anotherUsersLinkAtTheName_data();
    void anotherUsersLinkAtTheName();

private:
    QTemporaryDir m_dir;
};

void TestContactExport::init()
{
    const QJsonObject cara{{"name", "Cara"}, {"serviceNumber", "+375290009999"}, {"mobileNumber", "+375296660001"},
                           {"email", "cara@test.example"}};
    const QJsonObject shaq{{"name", "O'Neil, \"Shaq\""}, {"companyNumber", "-017"}, {"faxNumber", "@fax"},
                           {"otherNumber", "=1+1"}};
    QVERIFY(start(world({person(Ann, "Ann", {{"serviceNumber", "88001"}, {"email", "ann@test.example"}})},
                        {group("Family", {member(Ann), cara}), group("Work", {shaq}), group("Empty", {})})));
    // A contact without a name (a number only) is not written.
    XS_ContactData nameless;
    nameless.mobileNumber = QStringLiteral("+375296660003");
    QVERIFY(XS_ContactFactory::getService()->getGroup(QStringLiteral("Work"))->addContact(nameless) != ZELQ_INVALID_ID);
    drain();
}

void TestContactExport::groupChoice()
{
    KQ_Contact_WLoadOut dialog({"Family", "Work", "Empty"});
    dialog.show();
    QSignalSpy chosen(&dialog, &KQ_Contact_WLoadOut::sigLoadOutContact);
    KqUiDriver driver;
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QCOMPARE(driver.dialogTexts, QStringList{"请选择一个分组"});
    QVERIFY(dialog.isVisible());
    tick(&dialog, {"Empty", "Family"});
    dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toStringList(), (QStringList{"Family", "Empty"}));
}

void TestContactExport::fileContent()
{
    const QString path = m_dir.filePath(QStringLiteral("out.csv"));
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("an older file, replaced");
    }
    KQ_Contact_WProgress progress({"Work", "Family", "Empty"}, path);
    QVERIFY(progress.isFinished());
    const QByteArray written = readFile(path);
    QVERIFY(written.startsWith(templateBytes()));
    const QList<QStringList> lines = KQ_Contact_CsvCodec::parse(KQ_Contact_CsvCodec::decode(written.mid(templateBytes().size())));
    // Work first (as chosen), the nameless contact left out; 16 cells each.
    QCOMPARE(lines.size(), 3);
    for (const QStringList& cells : lines)
        QCOMPARE(cells.size(), 16);
    QCOMPARE(lines.at(0).at(0), QStringLiteral("Work"));
    QCOMPARE(lines.at(0).at(1), QStringLiteral("O'Neil, \"Shaq\""));
    // Cells a spreadsheet would run as formulas are written behind an apostrophe.
    QCOMPARE(lines.at(0).at(9), QStringLiteral("'-017"));
    QCOMPARE(lines.at(0).at(11), QStringLiteral("'@fax"));
    QCOMPARE(lines.at(0).at(12), QStringLiteral("'=1+1"));
    // The account's service number only for a contact with a number; the e-mail of each, so that a
    // file imported again keeps it.
    QStringList family = {lines.at(1).at(1), lines.at(2).at(1)};
    const QStringList& ann = lines.at(1).at(1) == QLatin1String("Ann") ? lines.at(1) : lines.at(2);
    const QStringList& cara = lines.at(1).at(1) == QLatin1String("Cara") ? lines.at(1) : lines.at(2);
    family.sort();
    QCOMPARE(family, (QStringList{"Ann", "Cara"}));
    QCOMPARE(ann.at(2), QStringLiteral("88001"));
    QVERIFY(cara.at(2).isEmpty());
    QCOMPARE(cara.at(8), QStringLiteral("'+375296660001"));
    QCOMPARE(ann.at(7) + QLatin1Char('|') + cara.at(7), QStringLiteral("ann@test.example|cara@test.example"));

    // The file reads back to the same names and numbers.
    const QVector<Datastruct> back = KQ_Contact_ImOrExContactInfo::rowsOf(KQ_Contact_CsvCodec::decode(written));
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).contact.name, QStringLiteral("O'Neil, \"Shaq\""));
    QCOMPARE(back.at(0).contact.companyNumber, QStringLiteral("-017"));
    QCOMPARE(back.at(0).contact.otherNumber, QStringLiteral("=1+1"));
}

void TestContactExport::failedExportKeepsTheOldFile()
{
    // A group deleted after it was ticked: the export fails and the old file stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.csv"));
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("the user's own file");
    }
    QCOMPARE(XS_ContactFactory::getService()->deleteGroup(QStringLiteral("Empty")), 1);
    KQ_Contact_WProgress progress({"Work", "Empty"}, path);
    QVERIFY(!progress.isFinished());
    QCOMPARE(readFile(path), QByteArray("the user's own file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.csv"});
}

void TestContactExport::progressClosesOnItsTimer()
{
    KQ_Contact_WProgress progress({"Empty"}, m_dir.filePath(QStringLiteral("empty.csv")));
    QVERIFY(progress.isFinished());
    // Only the template: the export of groups without members counts as completed.
    QCOMPARE(readFile(m_dir.filePath(QStringLiteral("empty.csv"))), templateBytes());
    auto* timer = progress.findChild<QTimer*>(QStringLiteral("m_closeTimer"));
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 1000);
    progress.show();
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!progress.isVisible());
    QCOMPARE(progress.result(), int(QDialog::Accepted));
}

void TestContactExport::bigExportKeepsTheClientAnswering()
{
    // A front desk's group of 5,000: the event loop turns while the lines are written (a ringing
    // call could be answered), the bar moves, and the notice stays until the last line, closing
    // itself a second later.
    const int count = 5000;
    QJsonArray people;
    QJsonArray members;
    for (int n = 0; n < count; ++n) {
        people.append(person(account(n), QStringLiteral("Guest %1").arg(n)));
        members.append(member(account(n)));
    }
    QVERIFY(start(world(people, {group("Desk", members)})));
    const QString path = m_dir.filePath(QStringLiteral("desk.csv"));
    KQ_Contact_WProgress* shown = nullptr;
    int barWhenTurned = -1;
    bool finishedWhenTurned = true;
    QTimer::singleShot(0, this, [&] {
        finishedWhenTurned = shown && shown->isFinished();
        if (shown)
            barWhenTurned = shown->findChild<QProgressBar*>(QStringLiteral("m_slider"))->value();
    });
    KQ_Contact_WProgress progress({"Desk"}, path);
    shown = &progress;
    auto* bar = progress.findChild<QProgressBar*>(QStringLiteral("m_slider"));
    QCOMPARE(bar->maximum(), count);
    progress.show();
    QTRY_VERIFY(barWhenTurned >= 0);
    QVERIFY(!finishedWhenTurned);
    QVERIFY2(barWhenTurned < count, qPrintable(QString::number(barWhenTurned)));
    // Its timer run early does not cut the export short.
    QMetaObject::invokeMethod(progress.findChild<QTimer*>(QStringLiteral("m_closeTimer")), "timeout");
    QVERIFY(progress.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(progress.isFinished(), 60000);
    QCOMPARE(bar->value(), count);
    const QList<QStringList> lines = KQ_Contact_CsvCodec::parse(KQ_Contact_CsvCodec::decode(readFile(path).mid(templateBytes().size())));
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.last().at(1), QStringLiteral("Guest %1").arg(count - 1));
    QVERIFY(progress.isVisible());
    QTRY_VERIFY(!progress.isVisible());
    QCOMPARE(progress.result(), int(QDialog::Accepted));
}

void TestContactExport::progressDrawnWithFrame_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    QTest::newRow("en_US") << QStringLiteral("en_US");
}

// The notice as drawn over a white window: its edge stands out from its inside all round, and its
// text is whole inside the notice.
void TestContactExport::progressDrawnWithFrame()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("zh_CN")) {
        QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
        QCoreApplication::installTranslator(&translator);
    }
    KQ_Contact_WProgress progress({"Empty"}, m_dir.filePath(QStringLiteral("drawn.csv")));
    QCoreApplication::removeTranslator(&translator);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QImage drawn(progress.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    progress.render(&drawn);
    QStringList faults;
    const QRgb inside = drawn.pixel(drawn.width() / 2, 30);
    const int w = drawn.width();
    const int h = drawn.height();
    // Each side's outermost three pixels: one of them differs from the inside.
    const auto edgeSeen = [&](auto at) {
        for (int d = 0; d < 3; ++d) {
            if (qGray(at(d)) + 24 < qGray(inside))
                return true;
        }
        return false;
    };
    if (!edgeSeen([&](int d) { return drawn.pixel(w / 2, d); }))
        faults << QStringLiteral("no top edge");
    if (!edgeSeen([&](int d) { return drawn.pixel(w / 2, h - 1 - d); }))
        faults << QStringLiteral("no bottom edge");
    if (!edgeSeen([&](int d) { return drawn.pixel(d, h / 2); }))
        faults << QStringLiteral("no left edge");
    if (!edgeSeen([&](int d) { return drawn.pixel(w - 1 - d, h / 2); }))
        faults << QStringLiteral("no right edge");
    const auto* label = progress.findChild<QLabel*>(QStringLiteral("m_label"));
    QVERIFY(label);
    const QFontMetrics metrics = label->fontMetrics();
    const QRect text = metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    if (!label->contentsRect().contains(text))
        faults << QStringLiteral("text %1 x %2 cut in %3 x %4").arg(text.width()).arg(text.height()).arg(label->contentsRect().width()).arg(label->contentsRect().height());
    if (!progress.rect().contains(QRect(label->mapTo(&progress, QPoint()), label->size())))
        faults << QStringLiteral("label outside the notice");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// The first export: the file dialog starts in the user's home; the groups to tick come in the
// order the contact list shows them, a group created later included.
void TestContactExport::firstExportStartsAtHomeWithTheListsOrder()
{
    Tree tree;
    QVERIFY(load(tree, 4));
    wire(tree);
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    for (const char* name : {"Zulu", "Alpha", "Mid"}) {
        QCOMPARE(service->addGroup(QString::fromLatin1(name)), 1);
        QMetaObject::invokeMethod(tree.view, "sigCreateGroup", Q_ARG(QString, QString::fromLatin1(name)),
                                  Q_ARG(XS_ContactGroupSP, service->getGroup(QString::fromLatin1(name))));
    }
    QStringList shown;
    QTRY_VERIFY((shown = groupsInList(tree)).size() == service->getGroupNames().size());
    KQ_Model_UISetting::getInstance()->setLastOpenPath(QString());
    QStringList asked;
    KQ_Contact_FileDialogs::setChooser([&](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString& dir,
                                           const QString&) {
        asked << dir;
        return QString();
    });
    QStringList offered;
    KqUiDriver driver;
    driver.onDialog = [&](QDialog* d) {
        if (auto* groups = qobject_cast<KQ_Contact_WLoadOut*>(d)) {
            auto* list = groups->findChild<QListWidget*>(QStringLiteral("m_loadoutList"));
            for (int i = 0; i < list->count(); ++i)
                offered << qobject_cast<KQ_Contact_WLoadItemWidget*>(list->itemWidget(list->item(i)))->checkBox()->text();
            tick(groups, {offered.value(0)});
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else {
            d->accept();
        }
    };
    tree.view->slotContactWTopBarMenu(5);
    KQ_Contact_FileDialogs::setChooser(nullptr);
    QCOMPARE(offered, shown);
    QCOMPARE(asked, QStringList{QDir::homePath()});
}

void TestContactExport::fileDialogCentredOnItsWindow_data()
{
    QTest::addColumn<int>("fromLeft");
    // A window with room all round, and the narrow main window near the screen's left edge.
    QTest::newRow("room all round") << -1;
    QTest::newRow("near the left edge") << 100;
}

// The export's file dialog as shown: its centre on the centre of the window it was opened from,
// whole on the screen, and no narrower than it can be drawn.
void TestContactExport::fileDialogCentredOnItsWindow()
{
    QFETCH(int, fromLeft);
    Tree tree;
    QVERIFY(load(tree, 4, 340, 500));
    wire(tree);
    const QRect room = tree.window->screen()->availableGeometry();
    QRect place(QPoint(), tree.window->frameGeometry().size());
    place.moveCenter(room.center());
    if (fromLeft >= 0)
        place.moveLeft(room.left() + fromLeft);
    tree.window->move(place.topLeft());
    QTRY_COMPARE(tree.window->frameGeometry().topLeft(), place.topLeft());
    KQ_Contact_FileDialogs::setChooser(nullptr);
    QRect shown;
    QRect opener;
    QSize least;
    KqUiDriver driver;
    driver.onDialog = [&](QDialog* d) {
        if (auto* groups = qobject_cast<KQ_Contact_WLoadOut*>(d)) {
            tick(groups, {"Family"});
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else if (qobject_cast<QFileDialog*>(d)) {
            shown = d->frameGeometry();
            opener = tree.window->frameGeometry();
            least = d->minimumSizeHint();
            d->reject();
        } else {
            d->accept();
        }
    };
    tree.view->slotContactWTopBarMenu(5);
    QVERIFY(shown.isValid());
    const QPoint off = shown.center() - opener.center();
    // A few pixels for the frame a platform or window manager adds once the dialog is shown.
    QVERIFY2(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3, qPrintable(QStringLiteral("dialog %1,%2 %3x%4 over window %5,%6 %7x%8")
                                                        .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                                        .arg(opener.x()).arg(opener.y()).arg(opener.width()).arg(opener.height())));
    QVERIFY(room.contains(shown));
    QVERIFY(shown.width() >= least.width() && shown.height() >= least.height());
}

void TestContactExport::savedNameEndsInTheFiltersSuffix_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("taken");
    QTest::newRow("template, the proposed name") << false << QString() << "contacts_template.csv" << false;
    QTest::newRow("template, typed") << false << "tmpl" << "tmpl.csv" << false;
    QTest::newRow("export, typed") << true << "export2" << "export2.csv" << false;
    QTest::newRow("export, suffix in capitals") << true << "Export3.CSV" << "Export3.CSV" << false;
    QTest::newRow("export, another suffix") << true << "names.v2" << "names.v2.csv" << false;
    QTest::newRow("export, the completed name taken") << true << "taken" << "taken.csv" << true;
}

// The template's download and the export in the file dialog itself: the name in the field (as
// proposed, or typed over it) and Enter. The file written ends in the ".csv" the import's dialog
// filters on; a file the completed name would replace is asked about by that name, and kept when
// the user says no.
void TestContactExport::savedNameEndsInTheFiltersSuffix()
{
    QFETCH(bool, exporting);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, taken);
    QTemporaryDir folder;
    const QString target = folder.filePath(written);
    if (taken) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file, kept");
    }
    KQ_Model_UISetting::getInstance()->setLastOpenPath(folder.path());
    KQ_Contact_FileDialogs::setChooser(nullptr);
    QString question;
    KqUiDriver driver;
    driver.onDialog = answering({"Family"}, typed, &question);
    QVERIFY(takeRoad(exporting));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    if (taken) {
        QVERIFY2(question.contains(written), qPrintable(question));
        QCOMPARE(readFile(target), QByteArray("an older file, kept"));
    } else {
        QVERIFY(readFile(target).startsWith(templateBytes()));
    }
}

void TestContactExport::exportFromTheTreeImportsBack()
{
    Tree tree;
    QVERIFY(load(tree, 4));
    wire(tree);
    KQ_Model_UISetting::getInstance()->setLastOpenPath(QStringLiteral("/stored"));
    const QString path = m_dir.filePath(QStringLiteral("road.csv"));
    QStringList answers{QString(), path};
    QStringList asked;
    KQ_Contact_FileDialogs::setChooser([&](KQ_Contact_FileDialogs::Kind kind, QWidget*, const QString& caption,
                                           const QString& dir, const QString& filter) {
        asked << QStringLiteral("%1|%2|%3|%4").arg(kind).arg(caption, dir, filter);
        return answers.takeFirst();
    });
    KqUiDriver driver;
    driver.onDialog = [&](QDialog* d) {
        if (auto* groups = qobject_cast<KQ_Contact_WLoadOut*>(d)) {
            tick(groups, {"Family", "Work"});
            d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        } else if (auto* progress = qobject_cast<KQ_Contact_WProgress*>(d)) {
            QMetaObject::invokeMethod(progress->findChild<QTimer*>(QStringLiteral("m_closeTimer")), "timeout");
        } else {
            d->accept();
        }
    };
    // A cancelled file dialog: no file, no message, the stored folder unchanged.
    tree.view->slotContactWTopBarMenu(5);
    QCOMPARE(asked, QStringList{"1|导出联系人|/stored|*.csv"});
    QCOMPARE(driver.dialogTexts.size(), 1);
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), QStringLiteral("/stored"));
    // Chosen: written, the folder stored, success said.
    tree.view->slotContactWTopBarMenu(5);
    QCOMPARE(driver.dialogTexts.last(), QStringLiteral("导出联系人成功！"));
    QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_dir.path());
    KQ_Contact_FileDialogs::setChooser(nullptr);

    // Imported by a user with no contacts: the same names, groups and numbers.
    QVERIFY(start(world({}, {})));
    Tree fresh;
    QVERIFY(load(fresh, 0));
    wire(fresh);
    KqUiDriver accept;
    accept.onDialog = [](QDialog* d) { d->accept(); };
    QVERIFY(QMetaObject::invokeMethod(fresh.view, "slotLoadinFile", Q_ARG(QString, path)));
    QTRY_VERIFY(contactIndex(fresh.model, "O'Neil, \"Shaq\"").isValid());
    const auto dataOf = [&](const QString& name) {
        XS_ContactData data;
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        for (const QString& group : service->getGroupNames())
            for (ZELQ_ULONG id : service->getGroup(group)->getMemberIds())
                if (service->getContact(id)->getData().name == name)
                    return std::make_pair(group, service->getContact(id)->getData());
        return std::make_pair(QString(), data);
    };
    QCOMPARE(dataOf("Cara").first, QStringLiteral("Family"));
    QCOMPARE(dataOf("Cara").second.mobileNumber, QStringLiteral("+375296660001"));
    QCOMPARE(dataOf("Ann").first, QStringLiteral("Family"));
    QCOMPARE(dataOf("Ann").second.mobileNumber, Ann);
    QCOMPARE(dataOf("O'Neil, \"Shaq\"").first, QStringLiteral("Work"));
    QCOMPARE(dataOf("O'Neil, \"Shaq\"").second.faxNumber, QStringLiteral("@fax"));
}


void TestContactExport::anotherUsersLinkAtTheName_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("sticky");
    QTest::newRow("export, a folder others share (sticky)") << true << true;
    QTest::newRow("export, another user's folder open to all (not sticky)") << true << false;
    QTest::newRow("template, a folder others share (sticky)") << false << true;
    QTest::newRow("template, another user's folder open to all (not sticky)") << false << false;
}

// As a plain user, on a machine shared with another user: the name typed into the file dialog is
// another user's link, to a file not there yet in their folder (the export) or in the user's own
// private folder (the template). Nothing is written where it points, the link stays theirs and
// as it was, nothing is left beside it, and the export says it failed.
void TestContactExport::anotherUsersLinkAtTheName()
{
    QFETCH(bool, exporting);
    QFETCH(bool, sticky);
    QTemporaryDir root(KqTest::tempRoot() + QStringLiteral("/shared-XXXXXX"));
    KqSharedFolder shared(root.path());
    if (!shared.isSet())
        QSKIP("no file can be given to another user here");
    const QString privateFolder = root.filePath(QStringLiteral("private"));
    QVERIFY(QDir().mkpath(privateFolder) && QFile::setPermissions(privateFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString folder = sticky ? shared.path() : shared.open();
    const QString name = folder + QStringLiteral("/contacts.csv");
    const QString pointed = exporting ? shared.inbox() + QStringLiteral("/loot.csv") : privateFolder + QStringLiteral("/contacts.csv");
    QVERIFY(shared.plantLinkAt(name, pointed));
    const auto entries = [](const QString& at) {
        return QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList before = entries(folder);
    // The dialog opens in that folder, where the user types the name.
    KQ_Model_UISetting::getInstance()->setLastOpenPath(folder);
    KQ_Contact_FileDialogs::setChooser(nullptr);

    KqPlainUser user;
    QVERIFY(user.isSet());
    KqUiDriver driver;
    driver.onDialog = answering({"Family", "Work"}, QFileInfo(name).fileName(), nullptr);
    QVERIFY(takeRoad(exporting));
    if (exporting) {
        QCOMPARE(driver.dialogTexts.last(), QStringLiteral("导出联系人失败！"));
    } else {
        // The file dialog alone: the download says nothing either way.
        QCOMPARE(driver.dialogTexts.size(), 1);
    }
    QVERIFY(!QFileInfo::exists(pointed));
    QCOMPARE(QFileInfo(name).symLinkTarget(), pointed);
    struct stat link{};
    QVERIFY(::lstat(QFile::encodeName(name).constData(), &link) == 0 && S_ISLNK(link.st_mode));
    QCOMPARE(link.st_uid, KqSharedFolder::Other);
    QCOMPARE(entries(folder), before);
    QCOMPARE(entries(privateFolder), QStringList());
    QCOMPARE(shared.victimChanged(), QString());
}

KQ_TEST_MAIN(TestContactExport)
#include "tst_contactexport.moc"
