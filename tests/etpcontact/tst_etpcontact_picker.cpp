// The picker dialog: one layout for browsing and one for choosing, the commands of its bottom
// bar, the department toggle, the choice read back as records and as meeting participants, and
// a user's road through the select layout (a keyword, a double click, a typed number, Finish),
// and a person chosen under the user's own name for him.
#include "directoryworld.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_waddtmpbar.h"
#include "kq_etpcontact_wbottombar.h"
#include "kq_etpcontact_wcheckitemwidget.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wstructview.h"
#include "kq_etpcontact_wstructwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_model_etpcontactitemdata.h"
#include "kq_model_etpcontactresultmodel.h"
#include "kq_model_etpcontactselectmodel.h"
#include "etpcontacttestinput.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace DirWorld;

namespace {

// Puts a record into the chosen table as it stands.
void choose(KQ_EtpContact_WEtpContact& picker, const KQ_Model_EtpContactData& record)
{
    // The add call is picked by mobileChosen: true goes through addTempContact, false through
    // addPerson. The entry handed over carries nothing but contactData, so the chosen flags reach
    // the row only when the whole record is written over it at the end.
    KQ_Model_EtpContactResultModel* model = picker.resultWidget()->resultView()->resultModel();
    XS_ContactEabData entry;
    entry.contactData = record.contactData;
    if (record.mobileChosen) {
        model->addTempContact(entry);
    } else {
        model->addPerson(entry);
    }
    // The new row is taken to be the last one. If an add call put in no row, this would fetch an
    // older row and setData would overwrite it, so pass a record that the table does not hold yet.
    const auto item = qSharedPointerDynamicCast<KQ_Model_EtpContactItemData>(model->rowData(model->rowCount() - 1));
    // A failed QVERIFY leaves this helper and not the test that called it. It still keeps the null
    // item from being used on the next line.
    QVERIFY(item);
    item->setData(record);
}

// Walks the tree depth first, testing a row before the rows below it, and returns the first whose
// display text equals the name exactly, or an invalid index. It looks only at rows the model
// already has and never asks it to fetch more, so a caller with a tree that is still filling has
// to try again.
QModelIndex departmentRow(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = departmentRow(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Names in the order of the member list. A row that yields no entry adds an empty string, so the
// size of the result equals the row count and the paging test can use it to see the list grow.
QStringList listedNames(KQ_EtpContact_WEtpContact& picker)
{
    QStringList out;
    KQ_Model_EtpContactSelectModel* model = picker.selectWidget()->selectView()->selectModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        XS_ContactEabData entry;
        out.append(model->eabDataAt(row, entry) ? entry.contactData.name : QString());
    }
    return out;
}

} // namespace

// The tests build their own picker on the stack, so no typed text or chosen row passes from one to
// the next. The local world behind them is shared, and a test that alters it has to put it back.
class TestEtpContactPicker : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs none of the test functions when initTestCase fails, so they can take the
    // directory for granted.
    void initTestCase() { QVERIFY(start()); }

    void browseLayout()
    {
        KQ_EtpContact_WEtpContact picker(1);
        QCOMPARE(picker.objectName(), QStringLiteral("KQ_EtpContact_WEtpContactSearch"));
        // In mode 1 the parts for choosing are not built at all: the accessors return null, so
        // code that serves both layouts must check them before use.
        QVERIFY(!picker.bottomBar() && !picker.resultWidget() && !picker.addTmpBar());
        QVERIFY(!picker.findChild<QPushButton*>(QStringLiteral("finishButton")));
        // The tree exists from the start but is hidden. isHidden() is asked because the picker is
        // never shown here, and isVisible() would be false for any child of an unshown window.
        QVERIFY(picker.structWidget() && picker.structWidget()->isHidden());
        QCOMPARE(picker.windowTitle(), QStringLiteral("企业通讯录"));
        QList<KQ_Model_EtpContactData> chosen;
        // Reading the choice has to work without a result table too, and leaves the list empty.
        picker.slotResultDataList(chosen);
        QVERIFY(chosen.isEmpty());
    }

    void selectLayouts_data()
    {
        // The mode is also the row's name, in hexadecimal: 10 is reported as "a" and 0x100002 as
        // "100002".
        QTest::addColumn<int>("mode");
        for (const int mode : {2, 6, 10, 0x100002})
            QTest::newRow(qPrintable(QString::number(mode, 16))) << mode;
    }

    void selectLayouts()
    {
        QFETCH(int, mode);
        KQ_EtpContact_WEtpContact picker(mode);
        QCOMPARE(picker.objectName(), QStringLiteral("KQ_EtpContact_WEtpContact"));
        QVERIFY(picker.bottomBar() && picker.resultWidget() && picker.addTmpBar());
        // The reverse of the browse layout: here the department tree is the part that is null.
        QVERIFY(!picker.structWidget());
        QCOMPARE(picker.topWidget()->title(), QStringLiteral("选择联系人"));
        QCOMPARE(picker.windowTitle(), QStringLiteral("选择联系人"));
        QVERIFY(picker.findChild<QPushButton*>(QStringLiteral("finishButton")));
        // Every select layout starts from the personal contacts.
        QCOMPARE(picker.selectWidget()->selectView()->model()->rowCount(), 4);
        // One call has to change both the heading inside the dialog and the window's title, which
        // is why both are read again.
        picker.setTitle(QStringLiteral("立即会议"));
        QCOMPARE(picker.topWidget()->title(), QStringLiteral("立即会议"));
        QCOMPARE(picker.windowTitle(), QStringLiteral("立即会议"));
    }

    // At the smallest width a window manager lets the picker have, the band that offers the
    // directory after a local search shows its whole link inside the window.
    void directoryLinkFitsTheNarrowestPicker()
    {
        KQ_EtpContact_WEtpContact picker(0x100002);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Read after the window is exposed, when its widgets have been styled and laid out. Only
        // the width is narrowed; the height stays as it is.
        const QSize narrowest(picker.minimumSizeHint().width(), picker.height());
        picker.resize(narrowest);
        // The window system may apply a resize later, so the size is waited for. Measuring earlier
        // would check the wider window.
        QTRY_COMPARE(picker.size(), narrowest);
        KQ_COMMON_LineEdit* edit = picker.topWidget()->searchBar()->lineEdit();
        QTest::keyClicks(edit, QStringLiteral("Delta"));
        KQ_EtpContact_WSelectView* members = picker.selectWidget()->selectView();
        KQ_EtpContact_WCheckItemWidget* band = members->resultLabel();
        QTRY_VERIFY(band->isVisible() && band->isLinkShown());
        const auto* link = band->findChild<QLabel*>(QStringLiteral("m_resultLabel"));
        QVERIFY(link && link->isVisible());
        // Drawn inside the table, within the window, wide enough for its words.
        const QRect drawn(link->mapTo(&picker, QPoint(0, 0)), link->size());
        // Both rectangles are mapped to the picker's coordinates, as contains() means something
        // only when they share one origin.
        const QRect table(members->mapTo(&picker, QPoint(0, 0)), members->size());
        QVERIFY2(table.contains(drawn), qPrintable(QStringLiteral("link at %1,%2 %3x%4, table %5 wide from %6")
                                                       .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height()).arg(table.width()).arg(table.x())));
        // Lying inside the table is not enough: a label squeezed by its layout keeps its frame
        // inside and cuts off its text. So the width of the words is compared with the room left
        // for them.
        QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->contentsRect().width());
    }

    void commands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::newRow("finish") << 755 << int(QDialog::Accepted);
        QTest::newRow("cancel") << 756 << int(QDialog::Rejected);
        QTest::newRow("close") << 750 << int(QDialog::Rejected);
        // -1 stands for "the dialog stays open". It cannot be mistaken for a result, since
        // Rejected is 0 and Accepted is 1.
        QTest::newRow("other") << 757 << -1;
    }

    void commands()
    {
        QFETCH(int, command);
        QFETCH(int, result);
        KQ_EtpContact_WEtpContact picker(2);
        picker.show();
        // Connected before the command is sent, because the count is read straight after the slot
        // returns, without waiting.
        QSignalSpy finished(&picker, &QDialog::finished);
        picker.slotRecvCommands(command);
        if (result < 0) {
            QVERIFY(finished.isEmpty());
            QVERIFY(picker.isVisible());
        } else {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().at(0).toInt(), result);
        }
    }

    void departmentButtonTogglesTheTree()
    {
        KQ_EtpContact_WEtpContact picker(1);
        QSignalSpy shown(&picker, &KQ_EtpContact_WEtpContact::sigShowStruct);
        QPushButton* button = picker.topWidget()->structButton();
        button->click();
        QVERIFY(!picker.structWidget()->isHidden());
        // The search now follows the typing: the search button is gone.
        QVERIFY(picker.topWidget()->searchBar()->findChild<QPushButton*>(QStringLiteral("searchButton"))->isHidden());
        button->click();
        QVERIFY(picker.structWidget()->isHidden());
        // One signal for each click, carrying the new state of the tree: true for the first, false
        // for the second. A larger count would mean that a click is handled twice.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).toBool(), true);
        QCOMPARE(shown.at(1).at(0).toBool(), false);
    }

    // A click on a department in the tree lists that department's people (those of the
    // departments below it included), page by page: not everybody whose texts hold its name.
    void departmentClickListsItsPeople()
    {
        // Someone of another department whose e-mail holds the department's name.
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        // Read before the update below, so that the guard can put the old address back into the
        // shared world.
        const QString email = world.selectOne(QStringLiteral("SELECT email FROM people WHERE name = 'Charlie 01'")).value(QStringLiteral("email")).toString();
        // The address contains "office", so a keyword search that ignores case would list Charlie
        // 01 under the department Office. The comparison with the people of D5 would then fail.
        QVERIFY(world.exec(QStringLiteral("UPDATE people SET email = 'charlie01@office.example' WHERE name = 'Charlie 01'")));
        // Runs however the test function is left, including the early return of a failed check.
        const auto restore = qScopeGuard([&] {
            world.exec(QStringLiteral("UPDATE people SET email = :e WHERE name = 'Charlie 01'"), {{QStringLiteral("e"), email}});
        });
        KQ_EtpContact_WEtpContact picker(1);
        picker.resize(752, 600);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QPushButton* toggle = picker.topWidget()->structButton();
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
        KQ_EtpContact_WStructView* tree = picker.structWidget()->structView();
        const auto clickDepartment = [&](const QString& name) {
            QModelIndex row;
            // The row is looked up anew on each try until the tree holds the department. A failure
            // here leaves the lambda only, and the test goes on to its next line.
            QTRY_VERIFY((row = departmentRow(tree->model(), name)).isValid());
            // Has to come before visualRect(): for a row scrolled out of view, the rectangle lies
            // outside the viewport and the click would miss it.
            tree->scrollTo(row);
            // On the name, near its start (the row runs on past the pane's edge).
            const QRect place = tree->visualRect(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 12, place.center().y()));
        };

        // The people of those departments as the directory keeps them, in its order.
        const auto peopleOf = [&](const QString& departments) {
            QStringList out;
            for (const QVariantMap& row : world.select(QStringLiteral("SELECT name FROM people WHERE deptId IN (%1) "
                                                                      "ORDER BY position, personId").arg(departments)))
                out << row.value(QStringLiteral("name")).toString();
            return out;
        };
        KQ_EtpContact_WSelectView* view = picker.selectWidget()->selectView();
        // Scrolled to the end until the list stops growing.
        const auto everyPage = [&] {
            QStringList listed;
            // Ten rounds are the upper bound, so a list that kept growing could not hang the test.
            for (int pages = 0; pages < 10; ++pages) {
                const int before = int(listedNames(picker).size());
                const auto grown = [&] {
                    // A scroll bar reports a change only when its value really changes. Going to 0
                    // first makes the jump to the maximum count even if the bar already stood at
                    // the end.
                    view->verticalScrollBar()->setValue(0);
                    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
                    return listedNames(picker).size() > before;
                };
                // Scrolls again and again for up to a second until there are more names than
                // before. Running out of time is the normal end: no further page came.
                if (!QTest::qWaitFor(grown, 1000))
                    break;
            }
            return listedNames(picker);
        };

        clickDepartment(QStringLiteral("Office"));
        const QStringList office = peopleOf(QStringLiteral("'D5'"));
        // Guards the test itself: with 40 people or fewer the first page would hold them all, and
        // loading further pages would go unchecked.
        QVERIFY(office.size() > 40);
        QTRY_COMPARE(listedNames(picker).size(), 40);
        QCOMPARE(everyPage(), office);

        // A department with departments below it: theirs too.
        clickDepartment(QStringLiteral("Alpha Dept"));
        // The Office list had grown past 40 names by now, so a count of 40 shows that the first
        // page of the new department has replaced it. Scrolling before that would add up the wrong
        // list.
        QTRY_COMPARE(listedNames(picker).size(), 40);
        QCOMPARE(everyPage(), peopleOf(QStringLiteral("'D1', 'D11', 'D111', 'D12'")));
        // The clicked name still appears as the filter text of the top bar, although the people
        // are listed by department and not by that text.
        QCOMPARE(picker.topWidget()->filterText(), QStringLiteral("Alpha Dept"));
    }

    void meetingParticipants()
    {
        KQ_EtpContact_WEtpContact picker(10);
        // The element type of the list picks the overload: KQ_Model_EtpContactData gives one
        // record per chosen row, XS_MeetingContactInfo one participant per chosen number.
        QList<XS_MeetingContactInfo> none;
        picker.slotResultDataList(none);
        QVERIFY(none.isEmpty());

        XS_ContactData all;
        all.name = QStringLiteral("Four Numbers");
        // The same text as the mobile number but different from the service number, so the
        // expected list below can tell which of them the primary choice yields.
        all.number = QStringLiteral("+375250000077");
        all.serviceNumber = QStringLiteral("250000077");
        all.companyNumber = QStringLiteral("017-1");
        all.mobileNumber = QStringLiteral("+375250000077");
        all.otherNumber = QStringLiteral("8-800");
        all.email = QStringLiteral("four@dir.example");
        KQ_Model_EtpContactData every(all);
        // mobileChosen is among the flags, so choose() adds this person through addTempContact.
        every.primaryChosen = every.companyChosen = every.mobileChosen = every.otherChosen = true;
        choose(picker, every);

        // From the directory, nothing chosen: no participant.
        KQ_Model_EtpContactData plain(directory(QStringLiteral("Alpha 07")).first().contactData);
        choose(picker, plain);

        XS_ContactData guest;
        guest.mobileNumber = QStringLiteral("80171234567");
        KQ_Model_EtpContactData temporary(guest);
        temporary.mobileChosen = true;
        choose(picker, temporary);

        QList<XS_MeetingContactInfo> participants;
        picker.slotResultDataList(participants);
        QStringList numbers;
        for (const XS_MeetingContactInfo& p : participants)
            numbers.append(p.f2);
        // The first row gives four participants: primary (the service number 250000077, not the
        // number with +375), company, mobile, other. The second row gives none and the guest gives
        // one, which makes five from three rows, in table order.
        QCOMPARE(numbers, (QStringList{"250000077", "017-1", "+375250000077", "8-800", "80171234567"}));
        // f2 holds the number that was chosen, while the fields checked here hold the person's own
        // data. So f6 is filled with the mobile number although this participant stands for the
        // primary one.
        const XS_MeetingContactInfo& first = participants.first();
        QCOMPARE(first.f1, all.name);
        QCOMPARE(first.f3, all.number);
        QCOMPARE(first.f6, all.mobileNumber);
        QCOMPARE(first.f7, all.email);
        QCOMPARE(first.f9, all.serviceNumber);
        QVERIFY(first.f4.isEmpty() && first.f5.isEmpty() && first.f8.isEmpty() && first.f10.isEmpty());
        QCOMPARE(first.f11, 0);
        // The guest's only number appears twice in his participant: in f2 as the chosen number and
        // in f6 as the mobile number.
        QCOMPARE(participants.last().f6, QStringLiteral("80171234567"));
    }

    // A person the user gave a name of his own (Delta 001 is "Dee") reads so in the chosen table
    // as he does in the list he was chosen from, not under the directory's name.
    void chosenPersonKeepsTheUsersName()
    {
        KQ_EtpContact_WEtpContact picker(0x100002);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        KQ_EtpContact_WSelectView* members = picker.selectWidget()->selectView();
        // The directory's name still finds him, although his row reads "Dee".
        QTest::keyClicks(picker.topWidget()->searchBar()->lineEdit(), QStringLiteral("Delta"));
        int dee = -1;
        for (int row = 0; row < members->model()->rowCount(); ++row)
            if (members->model()->index(row, 0).data().toHash().value(QStringLiteral("account")).toString() == QStringLiteral("Dee E4001"))
                dee = row;
        // Without this check a missing row would give an invalid index, and the double click would
        // land on no row.
        QVERIFY(dee >= 0);
        doubleClick(members->viewport(), members->visualRect(members->model()->index(dee, 0)).center());
        KQ_EtpContact_WResultView* result = picker.resultWidget()->resultView();
        // The chosen table is waited for, since the row need not be there as soon as the double
        // click returns.
        QTRY_COMPARE(result->model()->rowCount(), 1);
        QCOMPARE(result->model()->index(0, 0).data().toHash().value(QStringLiteral("account")).toString(), QStringLiteral("Dee E4001"));
    }

    void choosingPeopleAndATypedNumber()
    {
        KQ_EtpContact_WEtpContact picker(0x100002);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        KQ_EtpContact_WSelectView* members = picker.selectWidget()->selectView();
        KQ_COMMON_LineEdit* edit = picker.topWidget()->searchBar()->lineEdit();

        // A keyword lists the local matches while typing; a double click chooses.
        QTest::keyClicks(edit, QStringLiteral("Delta"));
        // Checked without waiting: the local matches have to be listed by the time the last key is
        // handled.
        QCOMPARE(members->model()->rowCount(), 2);
        // Row 1 is the second match, Delta 099, as the record read back below confirms.
        doubleClick(members->viewport(), members->visualRect(members->model()->index(1, 0)).center());

        // The digits of an account nobody keeps: its own row, added with "添加".
        edit->clear();
        QTest::keyClicks(edit, typed(Bravo, 9));
        QCOMPARE(members->model()->rowCount(), 1);
        // The add button works on the selected row, so the row is selected before the click.
        members->selectWholeRow(0);
        picker.addTmpBar()->findChild<QPushButton*>(QStringLiteral("addButton"))->click();

        QSignalSpy accepted(&picker, &QDialog::accepted);
        picker.findChild<QPushButton*>(QStringLiteral("finishButton"))->click();
        QCOMPARE(accepted.size(), 1);
        QList<KQ_Model_EtpContactData> chosen;
        // Finish closes the dialog but leaves the chosen table filled, so the choice is read from
        // the picker afterwards, in the order of choosing.
        picker.slotResultDataList(chosen);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).contactData.name, QStringLiteral("Delta 099"));
        // A person from the list is chosen with the full account, while the typed number further
        // down comes back just as it was typed.
        QCOMPARE(chosen.at(0).chosenNumber, account(Delta, 99));
        QVERIFY(chosen.at(0).checked);
        QCOMPARE(chosen.at(1).chosenNumber, typed(Bravo, 9));

        // "删除" takes the selected chosen row out again.
        KQ_EtpContact_WResultView* result = picker.resultWidget()->resultView();
        result->selectWholeRow(0);
        picker.addTmpBar()->findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
        QCOMPARE(result->model()->rowCount(), 1);
    }
};

KQ_TEST_MAIN(TestEtpContactPicker)
#include "tst_etpcontact_picker.moc"
