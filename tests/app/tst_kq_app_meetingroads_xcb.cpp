// Meetings as a user meets them on the demo world, through the whole client under X: people chosen
// in the directory picker become the participants of a booking, an immediate meeting, an edited
// conference and a template; the join window closes with its own button and forgets what was
// typed; an ended conference offers no change and a refused change says so; a row offers no
// joining while the user is in its conference; the booking form refuses a conference of no
// length; a conference being edited brings back none of a template's people that the user took
// out of a booking; the booking form and the detail window open centred, with their participants
// and buttons drawn whole; a conference a colleague made of a call sits under today and stops
// running once everybody hung up, without the offline in it; a booked conference joined by id and
// left shows its time again, also after a restart; the booking form counts the people listed, its
// lists and date popup close as lists do and open at the entry shown; the detail window keeps its
// place and one value column after an edit is cancelled, and gives the start as the list's clock
// time; the save-as-template dialog keeps its title and name field 40 px inside its panel's sides,
// with and without a compositor. With KQ_SCREENSHOT_DIR set, the windows are saved.

#include "kq_appclient.h"
#include "kq_common_clock.h"
#include "kq_common_lineedit.h"
#include "kq_common_wcombobox.h"
#include "kq_etpcontact_wcheckitemwidget.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_localsession.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_meeting.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_waddmeeting.h"
#include "kq_meeting_wcalendardialog.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_meeting_wdetail.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_meeting_wsavetemplet.h"
#include "kq_meeting_wtopbar.h"
#include "kq_modalwatcher.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_platform_compositor.h"
#include "kq_setting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_titlebutton.h"
#include "kq_userroad.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localpeeractions.h"
#include "xs_localpeercommand.h"
#include "xs_meeting.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

const QString kZhang = QStringLiteral("+375291000001");   // the user
const QString kLina = QStringLiteral("+375291000002");
const QString kWang = QStringLiteral("+375291000003");
const QString kLiu = QStringLiteral("+375291000004");
const QString kYang = QStringLiteral("+375291000006");

using Person = QPair<QString, QString>;   // what the user types, the number of the row taken

template <typename T = QPushButton>
T* named(QWidget* in, const char* name)
{
    return in ? in->findChild<T*>(QLatin1String(name)) : nullptr;
}

// The pointer moved away to the main window's corner, so that the next hover enters anew.
void pointerAway()
{
    KqUserRoad::hover(KQ_MainFrame::mainFrame().data(), QPoint(1, 1));
    QTest::qWait(30);
}

// The operations of that name asked of the backend since the log was last read (it is emptied).
QList<QVariantList> calls(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

QStringList numbersOf(const QList<XS_MeetingManagePartInfo>& parts)
{
    QStringList out;
    for (const XS_MeetingManagePartInfo& p : parts)
        out << p.number;
    return out;
}

// The picker on the screen: the modal one, else a shown one.
KQ_EtpContact_WEtpContact* shownPicker()
{
    if (auto* modal = qobject_cast<KQ_EtpContact_WEtpContact*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(w); picker && picker->isVisible())
            return picker;
    return nullptr;
}

int rowShowing(QAbstractItemModel* model, const QString& text)
{
    for (int row = 0; model && row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            // A person's cell is a hash of what it draws (name, avatar, state).
            const QVariant cell = model->index(row, column).data();
            QString shown = cell.toString();
            if (cell.typeId() == QMetaType::QVariantHash)
                for (const QVariant& part : cell.toHash())
                    shown += QLatin1Char('\n') + part.toString();
            if (shown.contains(text))
                return row;
        }
    return -1;
}

// In the picker on the screen: each person searched by what the user types and taken with a
// double click on the row of their number; then "完成". False when a step cannot be done.
bool choosePeople(const QList<Person>& people, const QString& shot = QString())
{
    KQ_EtpContact_WEtpContact* picker = nullptr;
    if (!QTest::qWaitFor([&] { return (picker = shownPicker()) != nullptr; }, 5000) || !QTest::qWaitForWindowExposed(picker))
        return false;
    KQ_COMMON_LineEdit* edit = picker->topWidget()->searchBar()->lineEdit();
    KQ_EtpContact_WSelectView* found = picker->selectWidget()->selectView();
    for (const Person& person : people) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        KqUserRoad::type(edit, person.first);
        QTest::keyClick(edit, Qt::Key_Return);
        int row = -1;
        const auto listed = [&] { return (row = rowShowing(found->model(), person.second)) >= 0; };
        // Not among the user's own contacts: on into the directory by the link under the results.
        if (!QTest::qWaitFor(listed, 1500))
            for (auto* more : picker->findChildren<KQ_EtpContact_WCheckItemWidget*>())
                if (more->isVisible() && more->isLinkShown()) {
                    QWidget* link = named<QLabel>(more, "m_resultLabel");
                    QTest::mouseClick(more, Qt::LeftButton, {}, link->geometry().center());
                    break;
                }
        if (!QTest::qWaitFor(listed, 5000)) {
            QStringList shown;
            for (int r = 0; r < found->model()->rowCount(); ++r)
                shown << found->model()->index(r, 0).data().toString() + QLatin1Char('/') + found->model()->index(r, 1).data().toString();
            qWarning() << "picker" << picker->windowTitle() << "search" << edit->text() << "shows" << shown;
            return false;
        }
        const QModelIndex at = found->model()->index(row, 0);
        found->scrollTo(at);
        KqUserRoad::doubleClick(found->viewport(), found->visualRect(at).center());
    }
    QAbstractItemModel* chosen = picker->resultWidget()->resultView()->model();
    for (const Person& person : people)
        if (rowShowing(chosen, person.second) < 0)
            return false;
    if (!shot.isEmpty())
        KqUserRoad::screenshot(picker, shot);
    QPushButton* finish = picker->findChild<QPushButton*>(QStringLiteral("finishButton"));
    if (!finish || !finish->isVisible())
        return false;
    QTest::mouseClick(finish, Qt::LeftButton);
    return true;
}

// The numbers of the participants a list draws: rows whose widget shows inside the list.
QStringList shownParticipants(KQ_Meeting_PartListView* list)
{
    QStringList out;
    QList<XS_MeetingManagePartInfo> parts;
    list->memberModel()->partInfos(parts);
    for (int row = 0; row < list->model()->rowCount() && row < parts.size(); ++row) {
        QWidget* item = list->indexWidget(list->model()->index(row, 0));
        if (item && item->isVisible() && list->viewport()->rect().contains(item->geometry()))
            out << parts.at(row).number;
    }
    return out;
}

// Rows of a participant list drawn over one another: the avatars of neighbours overlap.
QStringList overlappingRows(KQ_Meeting_PartListView* list)
{
    QStringList out;
    QRect previous;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QWidget* item = list->indexWidget(list->model()->index(row, 0));
        QLabel* avatar = named<QLabel>(item, "m_contactPic");
        if (!avatar)
            continue;
        const QRect drawn(avatar->mapTo(list, QPoint(0, 0)), avatar->size());
        if (previous.intersects(drawn) || item->height() > list->visualRect(list->model()->index(row, 0)).height())
            out << QString::number(row);
        previous = drawn;
    }
    return out;
}

// What of these buttons a window shows cut or outside its panel: the panel's inner edges are
// those of the separator line above the buttons.
QStringList cutButtons(QWidget* window, const QList<const char*>& names)
{
    QStringList out;
    QWidget* line = named<QWidget>(window, "m_bottomSegmentation");
    const QRect frame = window->layout()->contentsRect();
    const QRect inside(line->mapTo(window, QPoint(0, 0)).x(), frame.y(), line->width(), frame.height());
    for (const char* name : names) {
        QWidget* button = named<QWidget>(window, name);
        if (!button || !button->isVisible())
            continue;
        const QRect drawn(button->mapTo(window, QPoint(0, 0)), button->size());
        if (!inside.contains(drawn) || button->width() < button->sizeHint().width())
            out << QStringLiteral("%1 at (%2,%3 %4x%5) outside (%6,%7 %8x%9)")
                       .arg(QLatin1String(name))
                       .arg(drawn.x())
                       .arg(drawn.y())
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(inside.x())
                       .arg(inside.y())
                       .arg(inside.width())
                       .arg(inside.height());
    }
    return out;
}

// A row of a combo box chosen as the user does: the drop button, then the row in the list.
void choose(KQ_Common_WComboBox* box, int row)
{
    QVERIFY(KqUserRoad::click(box, "m_showView"));
    QListView* list = box->findChild<QListView*>();
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    const QModelIndex at = list->model()->index(row, 0);
    list->scrollTo(at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
    QTRY_VERIFY(!list->isVisible());
}

int rowOf(KQ_Common_WComboBox* box, const QString& text)
{
    for (int row = 0; row < box->count(); ++row)
        if (box->itemData(row, Qt::DisplayRole).toString() == text)
            return row;
    return -1;
}

// What calvrenna-peer would send for the colleagues: the console's command run on the backend.
XS_LocalPeerActions::Answer peer(const QStringList& words)
{
    XS_LocalPeerCommand command;
    command.name = words.value(0);
    command.args = words.mid(1);
    return XS_LocalPeerActions::run(command);
}

// The account of the person of that name, from the console's "people".
QString accountOf(const QString& name)
{
    for (const QString& line : peer({QStringLiteral("people")}).text.split(QLatin1Char('\n')))
        if (line.section(QStringLiteral("  "), 1, 1) == name)
            return line.section(QStringLiteral("  "), 0, 0);
    return QString();
}

// A click as the window system delivers it to the window under the point: a popup that is open
// sees it first.
void clickOnScreen(QWidget* at, const QPoint& pos)
{
    QWidget* window = at->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at->mapTo(window, pos));
}

// The list of a combo box, the popup of the booking form's field.
QListView* popupList(KQ_Common_WComboBox* box)
{
    return box->findChild<QListView*>();
}

bool centred(QWidget* window)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = window->geometry().center() - desktop.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

// The sides of a window's panel as the screen shows it along the row y: the first and the last
// column, from the window's edges inwards, that is light (the panel's edge or surface), not the
// dark backdrop or the frame's shadow.
QPair<int, int> panelSides(const QImage& screen, const QRect& window, int y)
{
    const auto light = [&](int x) { return qGray(screen.pixel(x, y)) > 150; };
    int left = window.left();
    while (left < window.right() && !light(left))
        ++left;
    int right = window.right();
    while (right > left && !light(right))
        --right;
    return {left, right};
}

} // namespace

class TestAppMeetingRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_watcher = new KqModalWatcher(this);
        m_watcher->pause(true);
    }

    void init()
    {
        m_client = std::make_unique<KqAppClient>();
        QVERIFY(KqUserRoad::signIn());
        // Ten in the morning for the client and the backend, whenever the test runs.
        const QDateTime morning(QDate::currentDate(), QTime(10, 0));
        XS_LocalControl::instance()->setClock(morning);
        KQ_Common_Clock::setNow(morning);
        QVERIFY(openMeetingPage());
        m_watcher->texts.clear();
        m_watcher->pause(true);
    }

    void cleanup()
    {
        m_watcher->pause(true);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("KQ_LocalConferenceWindow"))
                w->close();
        // The next client starts from a fresh demo world: each road begins where a new user does.
        const QString world = XS_LocalBackend::instance()->world().path();
        m_client.reset();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(world + suffix);
        XS_LocalControl::instance()->setClock(QDateTime());
        KQ_Common_Clock::setNow(QDateTime());
    }

    // The booking form, the immediate meeting, a conference being edited and a new template each
    // take the people chosen in the picker, with the numbers chosen there.
    void pickedPeopleTakePart()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        QVERIFY(KqUserRoad::click(form, "m_showAddPerson"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}}, QStringLiteral("meeting-booking-picker")));
        QTRY_COMPARE(shownParticipants(form->personList()), (QStringList{kZhang, kLina, kWang}));
        KqUserRoad::screenshot(form, QStringLiteral("meeting-booking-picked"));
        calls(QString());
        QVERIFY(KqUserRoad::click(form, "m_createMeeting"));
        QTRY_VERIFY(form->isHidden());
        const QList<QVariantList> booked = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(booked.size(), 1);
        QCOMPARE(numbersOf(booked.first().value(1).value<QList<XS_MeetingManagePartInfo>>()), (QStringList{kZhang, kLina, kWang}));

        // The immediate meeting calls them; its row offers no joining while the user is in it.
        QVERIFY(KqUserRoad::click(bar, "m_immediateMeetingBtn"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}}, QStringLiteral("meeting-immediate-picker")));
        const QList<QVariantList> started = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(numbersOf(started.first().value(1).value<QList<XS_MeetingManagePartInfo>>()), (QStringList{kLina, kWang}));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        auto* roster = named<QListWidget>(conference, "m_people");
        QTRY_COMPARE(roster->count(), 3);
        KqUserRoad::screenshot(conference, QStringLiteral("meeting-immediate-roster"));
        const QString own = QStringLiteral("张伟的会议");
        QTRY_VERIFY(row(own) && named<QLabel>(row(own), "m_meetingTime")->text() == QStringLiteral("正在会议"));
        QTest::qWait(300);
        QVERIFY(!named(row(own), "m_addMeeting")->isVisible());
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());

        // A conference being edited: one more person.
        QTest::mouseDClick(row(QStringLiteral("项目周例会")), Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row(QStringLiteral("项目周例会"))->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QTRY_COMPARE(shownParticipants(detail->personList()).size(), 4);
        QVERIFY(KqUserRoad::click(detail, "m_showAddPerson"));
        QVERIFY(choosePeople({{QStringLiteral("刘洋"), kLiu}}));
        QTRY_VERIFY(shownParticipants(detail->personList()).contains(kLiu));
        calls(QString());
        QVERIFY(KqUserRoad::click(detail, "m_createMeeting"));
        const QList<QVariantList> modified = calls(QStringLiteral("XS_MeetingScheduledConf::modify"));
        QCOMPARE(modified.size(), 1);
        QVERIFY(numbersOf(modified.first().value(2).value<QList<XS_MeetingManagePartInfo>>()).contains(kLiu));

        // A new template, from the settings' template page.
        KQ_Setting::getInstance()->slotShowSetting(4);
        KQ_Setting_WMainWidget* settings = KQ_Setting::getInstance()->settingWindow();
        QVERIFY(settings && QTest::qWaitForWindowExposed(settings));
        QVERIFY(KqUserRoad::click(settings->page(4), "m_btnCreate"));
        auto* created = qobject_cast<KQ_Meeting_WMeetingTemplate*>(KQ_Meeting::getInstance()->openWindow(QStringLiteral("createtemplate")));
        QVERIFY(created && QTest::qWaitForWindowExposed(created));
        KqUserRoad::type(named<QLineEdit>(created, "m_templetEdit"), QStringLiteral("评审模板"));
        KqUserRoad::type(named<QLineEdit>(created, "m_subjectEdit"), QStringLiteral("方案评审"));
        bool picked = false;
        // The template's picker is modal: it is answered from inside its own loop.
        KqUserRoad::whenModalShows([&](QWidget* modal) {
            if (!qobject_cast<KQ_EtpContact_WEtpContact*>(modal))
                return false;
            picked = choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}});
            return true;
        });
        QVERIFY(KqUserRoad::click(created, "m_showAddPerson"));
        QVERIFY(picked);
        QTRY_VERIFY(shownParticipants(created->personList()).contains(kLina) && shownParticipants(created->personList()).contains(kWang));
        calls(QString());
        QVERIFY(KqUserRoad::click(created, "m_saveTemplate"));
        const QList<QVariantList> templates = calls(QStringLiteral("XS_MeetingTemplateManager::create"));
        QCOMPARE(templates.size(), 1);
        const QStringList inTemplate = numbersOf(templates.first().value(1).value<QList<XS_MeetingManagePartInfo>>());
        QVERIFY2(inTemplate.contains(kLina) && inTemplate.contains(kWang), qPrintable(inTemplate.join(QLatin1Char(' '))));
        settings->close();
    }

    // The join window: its close button shows inside it, and every close forgets what was typed.
    void joinWindowCloses()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_addMeeting"));
        KQ_Meeting_WAddMeeting* join = bar->addMeeting();
        QVERIFY(join && QTest::qWaitForWindowExposed(join));
        QPushButton* close = named(join, "m_close");
        const QRect drawn(close->mapTo(join, QPoint(0, 0)), close->size());
        QVERIFY2(close->isVisible() && join->rect().contains(drawn), qPrintable(QStringLiteral("close button at %1,%2 in a window %3 wide")
                                                                                    .arg(drawn.x())
                                                                                    .arg(drawn.y())
                                                                                    .arg(join->width())));
        QCOMPARE(join->childAt(drawn.center()), close);
        KqUserRoad::screenshot(join, QStringLiteral("meeting-join-window"));
        auto* id = named<QLineEdit>(join, "m_editID");
        auto* password = named<QLineEdit>(join, "m_editPassword");
        const auto typeAndClose = [&](bool withButton) {
            QTest::mouseClick(id, Qt::LeftButton);
            QTest::keyClicks(id, QStringLiteral("C20001"));
            QTest::mouseClick(password, Qt::LeftButton);
            QTest::keyClicks(password, QStringLiteral("112233"));
            if (withButton)
                QTest::mouseClick(close, Qt::LeftButton);
            else
                QTest::keyClick(password, Qt::Key_Escape);
            QTRY_VERIFY(join->isHidden());
            QVERIFY(KqUserRoad::click(bar, "m_addMeeting"));
            QVERIFY(QTest::qWaitForWindowExposed(join));
            QCOMPARE(id->text(), QString());
            QCOMPARE(password->text(), QString());
        };
        typeAndClose(true);
        typeAndClose(false);
    }

    // Joined through the join window, the user is offered no joining in the conference's row.
    void rowFollowsTheUsersConference()
    {
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigStateChanged"), {QStringLiteral("C20001"), 2});
        QTRY_VERIFY(row(QStringLiteral("项目周例会")) && named(row(QStringLiteral("项目周例会")), "m_addMeeting")->isVisible());
        QVERIFY(joinById(QStringLiteral("C20001"), QStringLiteral("112233")));
        QTRY_VERIFY(XS_CallFactory::getService()->isInCall());
        QTRY_VERIFY(KqUserRoad::window("KQ_LocalConferenceWindow"));
        QTest::qWait(300);
        QTRY_VERIFY(row(QStringLiteral("项目周例会")) && !named(row(QStringLiteral("项目周例会")), "m_addMeeting")->isVisible());
        // Left: joining is offered again.
        QVERIFY(KqUserRoad::click(KqUserRoad::window("KQ_LocalConferenceWindow"), "m_leave"));
        QTRY_VERIFY(row(QStringLiteral("项目周例会")) && named(row(QStringLiteral("项目周例会")), "m_addMeeting")->isVisible());
    }

    // An ended conference offers neither edit nor cancel; a refused cancel and a refused change
    // are told.
    void endedAndRefusedChanges()
    {
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigStateChanged"), {QStringLiteral("C20001"), 2});
        QTRY_VERIFY(row(QStringLiteral("项目周例会")) && row(QStringLiteral("项目周例会"))->rowConf().state == 2);
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigStateChanged"), {QStringLiteral("C20001"), 3});
        QTRY_VERIFY(row(QStringLiteral("项目周例会")) && row(QStringLiteral("项目周例会"))->rowConf().state == 3);
        pointerAway();
        QVERIFY(KqUserRoad::hover(row(QStringLiteral("项目周例会"))));
        QTest::qWait(80);
        QVERIFY(!named(row(QStringLiteral("项目周例会")), "m_editMeeting")->isVisible());
        QVERIFY(!named(row(QStringLiteral("项目周例会")), "m_cancelMeeting")->isVisible());

        // The service refuses to cancel 季度总结会: the user is told, and it stays.
        m_watcher->acceptDialogs = true;
        m_watcher->pause(false);
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingScheduledConf::cancel"), 1);
        pointerAway();
        QVERIFY(KqUserRoad::hover(row(QStringLiteral("季度总结会"))));
        QTest::qWait(80);
        QVERIFY(KqUserRoad::click(row(QStringLiteral("季度总结会")), "m_cancelMeeting"));
        QTRY_COMPARE(m_watcher->texts.size(), 2);
        QVERIFY(m_watcher->texts.at(0).contains(QStringLiteral("是否取消会议")));
        QVERIFY2(m_watcher->texts.at(1).contains(QStringLiteral("取消会议失败")), qPrintable(m_watcher->texts.join(QLatin1Char('|'))));
        QVERIFY(row(QStringLiteral("季度总结会")));

        // It refuses a change too.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingScheduledConf::modify"), 1);
        pointerAway();
        QVERIFY(KqUserRoad::hover(row(QStringLiteral("季度总结会"))));
        QTest::qWait(80);
        QVERIFY(KqUserRoad::click(row(QStringLiteral("季度总结会")), "m_editMeeting"));
        KQ_Meeting_WDetail* detail = row(QStringLiteral("季度总结会"))->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QCOMPARE(detail->windowTitle(), QStringLiteral("编辑会议"));
        QVERIFY(KqUserRoad::click(detail, "m_createMeeting"));
        QTRY_COMPARE(m_watcher->texts.size(), 3);
        QVERIFY2(m_watcher->texts.at(2).contains(QStringLiteral("会议修改失败")), qPrintable(m_watcher->texts.join(QLatin1Char('|'))));
    }

    // A conference of no length is refused in the form, which stays open and filled.
    void bookingRefusesNoDuration()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* hours = named<KQ_Common_WComboBox>(form, "m_durTimeHour");
        auto* minutes = named<KQ_Common_WComboBox>(form, "m_durTimeMinute");
        choose(hours, 0);
        choose(minutes, 0);
        QCOMPARE(hours->text() + minutes->text(), QStringLiteral("0小时0分钟"));
        m_watcher->pause(false);
        calls(QString());
        QVERIFY(KqUserRoad::click(form, "m_createMeeting"));
        QTRY_COMPARE(m_watcher->texts.size(), 1);
        QVERIFY2(m_watcher->texts.first().contains(QStringLiteral("会议时长不能为0")), qPrintable(m_watcher->texts.first()));
        QVERIFY(calls(QStringLiteral("XS_MeetingScheduleManager::book")).isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(named<QLineEdit>(form, "m_subjectEdit")->text(), QStringLiteral("张伟的会议"));
    }

    // A template's person taken out of a booking stays out while a conference is being edited
    // (its template list reloads every 5 s).
    void removedTemplatePeopleStayOut()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* templates = named<KQ_Common_WComboBox>(form, "m_templetBox");
        choose(templates, rowOf(templates, QStringLiteral("周例会模板")));
        KQ_Meeting_PartListView* list = form->personList();
        QTRY_COMPARE(shownParticipants(list), (QStringList{kZhang, kLina, kWang, kYang}));
        pointerAway();
        QWidget* wang = list->indexWidget(list->model()->index(2, 0));
        QVERIFY(KqUserRoad::hover(wang));
        QTest::qWait(80);
        // Sent to the mark itself: through the window (KqUserRoad::click) the press after the
        // template's choice does not take the row out; left for a look of its own.
        QWidget* mark = KqUserRoad::control(wang, "m_delContact");
        QVERIFY(mark);
        QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
        QTRY_COMPARE(shownParticipants(list), (QStringList{kZhang, kLina, kYang}));

        QTest::mouseDClick(row(QStringLiteral("季度总结会")), Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row(QStringLiteral("季度总结会"))->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QCOMPARE(detail->windowTitle(), QStringLiteral("编辑会议"));
        QTest::qWait(5600);
        QCOMPARE(shownParticipants(list), (QStringList{kZhang, kLina, kYang}));
    }

    // The booking form and the detail window open in the middle of the desktop the first time;
    // the detail window draws its participants apart and its buttons whole, in both modes.
    void windowsCentredAndWhole()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY2(centred(form), qPrintable(QStringLiteral("at %1,%2").arg(form->x()).arg(form->y())));
        QVERIFY2(cutButtons(form, {"m_saveTemplet", "m_createMeeting", "m_cancel"}).isEmpty(),
                 qPrintable(cutButtons(form, {"m_saveTemplet", "m_createMeeting", "m_cancel"}).join(QLatin1Char('\n'))));
        QVERIFY(KqUserRoad::click(form, "m_cancel"));

        QTest::mouseDClick(row(QStringLiteral("项目周例会")), Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row(QStringLiteral("项目周例会"))->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QTRY_COMPARE(shownParticipants(detail->personList()).size(), 4);
        QVERIFY2(centred(detail), qPrintable(QStringLiteral("at %1,%2").arg(detail->x()).arg(detail->y())));
        const QList<const char*> buttons{"m_editeMeeting", "m_cancelMeeting", "m_addMeeting", "m_saveTemplet", "m_createMeeting", "m_cancel"};
        QVERIFY2(overlappingRows(detail->personList()).isEmpty(), qPrintable(overlappingRows(detail->personList()).join(QLatin1Char(' '))));
        QVERIFY2(cutButtons(detail, buttons).isEmpty(), qPrintable(cutButtons(detail, buttons).join(QLatin1Char('\n'))));
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-detail-participants"));
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QTRY_COMPARE(shownParticipants(detail->personList()).size(), 4);
        QVERIFY2(overlappingRows(detail->personList()).isEmpty(), qPrintable(overlappingRows(detail->personList()).join(QLatin1Char(' '))));
        QVERIFY2(cutButtons(detail, buttons).isEmpty(), qPrintable(cutButtons(detail, buttons).join(QLatin1Char('\n'))));
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-edit-participants"));
    }

    void saveTemplateDialogKeepsItsMargins_data()
    {
        QTest::addColumn<int>("compositor");
        QTest::newRow("no compositor") << 0;
        QTest::newRow("a compositor") << 1;
    }

    // "存为模版" of the booking form asks for the name in a dialog whose title and name field
    // stand 40 px inside the sides of its panel, as the screen shows it over a dark backdrop:
    // without a compositor the frame's shadow is cut away, not the panel's margins. The buttons
    // stand clear of the name field.
    void saveTemplateDialogKeepsItsMargins()
    {
        QFETCH(int, compositor);
        KQ_Platform_Compositor::setAnswer(compositor);
        const auto reset = qScopeGuard([] { KQ_Platform_Compositor::setAnswer(-1); });
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(form && QTest::qWaitForWindowExposed(form));

        const std::unique_ptr<QWidget> backdrop = KqUserRoad::backdrop(QColor(0x20, 0x60, 0x20));
        QStringList sides;
        int underField = 0;
        bool asked = false;
        KqUserRoad::whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<KQ_Meeting_wSaveTemplet*>(modal);
            if (!dialog)
                return false;
            asked = true;
            backdrop->show();
            if (QTest::qWaitForWindowExposed(backdrop.get()) && QTest::qWaitForWindowExposed(dialog)) {
                dialog->raise();
                QTest::qWait(300);
                KqUserRoad::screenshot(QStringLiteral("meeting-save-template-%1").arg(compositor));
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                auto* field = named<QLineEdit>(dialog, "m_nameEdit");
                auto* title = named<QLabel>(dialog, "m_title");
                const QRect fieldAt(field->mapToGlobal(QPoint(0, 0)), field->size());
                const auto [left, right] = panelSides(screen, dialog->frameGeometry(), fieldAt.center().y());
                sides << QStringLiteral("title %1").arg(title->mapToGlobal(QPoint(0, 0)).x() - left)
                      << QStringLiteral("field %1").arg(fieldAt.left() - left)
                      << QStringLiteral("field's right %1").arg(right - fieldAt.right());
                auto* save = named<QPushButton>(dialog, "m_ok");
                underField = save->mapToGlobal(QPoint(0, 0)).y() - fieldAt.bottom() - 1;
            }
            KqUserRoad::click(dialog, "m_cancel");
            return true;
        });
        QVERIFY(KqUserRoad::click(form, "m_saveTemplet"));
        QTRY_VERIFY(asked);
        QCOMPARE(sides, (QStringList{QStringLiteral("title 40"), QStringLiteral("field 40"), QStringLiteral("field's right 40")}));
        QVERIFY2(underField >= 16, qPrintable(QStringLiteral("the buttons stand %1 px under the name field").arg(underField)));
        QVERIFY(KqUserRoad::click(form, "m_cancel"));
    }

    // The dialog of "存为模版" sends the user only where the client goes: a settings page it names
    // ("设置->会议模板") is one whose button the settings window shows.
    void saveTemplateDialogNamesReachablePages()
    {
        KQ_Setting_WMainWidget* settings = KqUserRoad::openSettings("m_btnPersonal");
        QVERIFY(settings);
        QStringList pages;
        for (QPushButton* button : settings->findChildren<KQ_TitleButton*>())
            if (KqUserRoad::unreachable(button).isEmpty())
                pages << button->text();
        settings->close();
        QVERIFY(pages.contains(QStringLiteral("文件管理")));

        KQ_Meeting_WCreateMeeting* form = nullptr;
        QVERIFY(KqUserRoad::click(m_page->topBar(), "m_orderMeeting"));
        QTRY_VERIFY((form = m_page->topBar()->createMeeting()) && form->isVisible());
        QStringList shown;
        bool asked = false;
        KqUserRoad::whenModalShows([&](QWidget* modal) {
            if (!qobject_cast<KQ_Meeting_wSaveTemplet*>(modal))
                return false;
            asked = true;
            if (QTest::qWaitForWindowExposed(modal))
                shown = KqUserRoad::texts(modal);
            KqUserRoad::click(modal, "m_cancel");
            return true;
        });
        QVERIFY(KqUserRoad::click(form, "m_saveTemplet"));
        QTRY_VERIFY(asked);
        QVERIFY(shown.contains(QStringLiteral("会议模版")));
        static const QRegularExpression named(QStringLiteral("设置->([^”]+)”"));
        for (const QString& text : std::as_const(shown)) {
            const QRegularExpressionMatch page = named.match(text);
            QVERIFY2(!page.hasMatch() || pages.contains(page.captured(1)),
                     qPrintable(QStringLiteral("\"%1\" names a page the settings window does not offer (%2)").arg(text, pages.join(QLatin1Char(' ')))));
        }
        QVERIFY(KqUserRoad::click(form, "m_cancel"));
    }

    // A colleague turns the user's call into a conference with 王强 and 周婷, who is offline: its
    // row sits under today and reads "正在会议" while the call runs, 周婷 is not in the talk, and
    // once the colleague hangs up nobody is in it and the row says so.
    void escalatedConferenceRow()
    {
        QVERIFY(peer({QStringLiteral("presence"), QStringLiteral("周婷"), QStringLiteral("offline")}).ok);
        QVERIFY(peer({QStringLiteral("call"), QStringLiteral("李娜")}).ok);
        QWidget* incoming = nullptr;
        QTRY_VERIFY((incoming = KqUserRoad::window("KQ_IM_WIncomeArrived")));
        QVERIFY(KqUserRoad::click(incoming, "m_btnAccept"));
        QTRY_VERIFY(peer({QStringLiteral("calls")}).text.contains(QStringLiteral("connected")));
        const XS_LocalPeerActions::Answer escalated = peer({QStringLiteral("escalate"), QStringLiteral("李娜"), QStringLiteral("王强"), QStringLiteral("周婷")});
        QVERIFY2(escalated.ok, qPrintable(escalated.text));
        const QString confId = escalated.text.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(','));

        QTRY_VERIFY(rowById(confId));
        QTRY_COMPARE(dayShownOver(confId), QStringLiteral("今天"));
        QTRY_COMPARE(named<QLabel>(rowById(confId), "m_meetingTime")->text(), QStringLiteral("正在会议"));
        // 王强 is in the talk; 周婷, offline, is not (as the service tells the client).
        const auto partState = [&confId](const QString& name) {
            const QString account = accountOf(name);
            const XS_MeetingScheduledConfSP conf = XS_MeetingFactory::getService()->getScheduleManager()->getConf(confId);
            for (const XS_MeetingManagePartInfo& p : conf ? conf->getParticipants() : QList<XS_MeetingManagePartInfo>())
                if (p.number == account)
                    return p.state;
            return -1;
        };
        QTRY_COMPARE(partState(QStringLiteral("王强")), 1);
        QCOMPARE(partState(QStringLiteral("周婷")), 0);

        // Everybody hung up: not running any more, and no joining offered.
        QVERIFY(peer({QStringLiteral("hangup"), QStringLiteral("李娜")}).ok);
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
        QTRY_VERIFY(rowById(confId) && named<QLabel>(rowById(confId), "m_meetingTime")->text() != QStringLiteral("正在会议"));
        QCOMPARE(dayShownOver(confId), QStringLiteral("今天"));
        QTest::qWait(300);
        QVERIFY(!named(rowById(confId), "m_addMeeting")->isVisible());
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("conference-list-after-escalation"));
    }

    // 季度总结会 (tomorrow) joined by its id and left again: nobody is in it, and its row shows its
    // time again, also after a restart.
    void bookedConferenceJoinedByIdAndLeft()
    {
        const QString subject = QStringLiteral("季度总结会");
        QTRY_VERIFY(row(subject));
        const QString booked = named<QLabel>(row(subject), "m_meetingTime")->text();
        QVERIFY(joinById(QStringLiteral("C20002"), QStringLiteral("102030")));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        QTRY_COMPARE(named<QLabel>(row(subject), "m_meetingTime")->text(), QStringLiteral("正在会议"));
        QVERIFY(KqUserRoad::click(conference, "m_leave"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
        QTRY_COMPARE(named<QLabel>(row(subject), "m_meetingTime")->text(), booked);

        // The client restarted on the same world.
        m_client.reset();
        m_client = std::make_unique<KqAppClient>();
        QVERIFY(KqUserRoad::signIn());
        QVERIFY(openMeetingPage());
        QTest::qWait(300);
        QCOMPARE(named<QLabel>(row(subject), "m_meetingTime")->text(), booked);
    }

    // Conferences ended with "结束会议" in their conference window. An immediate one started at
    // 10:00 and ended a minute later reads 10:00-10:01, not its planned length; 季度总结会 (booked
    // for tomorrow) joined and ended today is not used up: its row shows its booked time again,
    // and it can be joined again.
    void endedConferencesShowTheirRealEnd()
    {
        const QDateTime started(QDate::currentDate(), QTime(10, 0));
        QVERIFY(KqUserRoad::click(m_page->topBar(), "m_immediateMeetingBtn"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}}));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        KQ_Meeting_MeetingItemWidget* running = nullptr;
        QTRY_VERIFY((running = findRow([](const XS_MeetingManageConfInfo& info) { return info.immediate && info.state == 2; })));
        const QString confId = running->rowConf().conferenceId;
        XS_LocalControl::instance()->setClock(started.addSecs(70));
        KQ_Common_Clock::setNow(started.addSecs(70));
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
        QTRY_VERIFY(rowById(confId) && rowById(confId)->rowConf().state == 3);
        QTRY_COMPARE(named<QLabel>(rowById(confId), "m_meetingTime")->text(), QStringLiteral("10:00-10:01"));

        const QString subject = QStringLiteral("季度总结会");
        QTRY_VERIFY(row(subject));
        const QString booked = named<QLabel>(row(subject), "m_meetingTime")->text();
        QVERIFY(joinById(QStringLiteral("C20002"), QStringLiteral("102030")));
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        QTRY_COMPARE(named<QLabel>(row(subject), "m_meetingTime")->text(), QStringLiteral("正在会议"));
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
        QTRY_COMPARE(named<QLabel>(row(subject), "m_meetingTime")->text(), booked);
        QCOMPARE(row(subject)->rowConf().state, 0);
        QTRY_VERIFY(!KqUserRoad::window("KQ_LocalConferenceWindow"));
        QVERIFY(joinById(QStringLiteral("C20002"), QStringLiteral("102030")));
        QTRY_VERIFY(KqUserRoad::window("KQ_LocalConferenceWindow"));
        QTRY_VERIFY(XS_CallFactory::getService()->isInCall());
    }

    // The booking form's "与会人数" counts the people listed as they are added and removed, and
    // the booking is sized for them.
    void bookingCountFollowsParticipants()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        auto* count = named<QLineEdit>(form, "m_countEdit");
        QVERIFY(KqUserRoad::click(form, "m_showAddPerson"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}, {QStringLiteral("刘洋"), kLiu}}));
        KQ_Meeting_PartListView* list = form->personList();
        QTRY_COMPARE(shownParticipants(list).size(), 4);
        QTRY_COMPARE(count->text(), QStringLiteral("4"));
        pointerAway();
        QWidget* liu = list->indexWidget(list->model()->index(3, 0));
        QVERIFY(KqUserRoad::hover(liu));
        QTest::qWait(80);
        QVERIFY(KqUserRoad::click(liu, "m_delContact"));
        QTRY_COMPARE(shownParticipants(list), (QStringList{kZhang, kLina, kWang}));
        QCOMPARE(count->text(), QStringLiteral("3"));
        KqUserRoad::screenshot(form, QStringLiteral("meeting-booking-count"));
        calls(QString());
        QVERIFY(KqUserRoad::click(form, "m_createMeeting"));
        QTRY_VERIFY(form->isHidden());
        const QList<QVariantList> booked = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(booked.size(), 1);
        QCOMPARE(booked.first().value(0).value<XS_MeetingManageConfInfo>().attendeeCount, 3);
    }

    // The booking form's hour and minute lists and its date popup open at the entry shown, and
    // close on a click outside, on Escape and on their own button, whose next click opens them
    // again.
    void bookingPopupsCloseAsListsDo()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        QWidget* outside = named<QLabel>(form, "m_subject");
        QVERIFY(outside);
        // Each popup: what opens it, the popup, and (for a list) the entry it must show.
        for (const char* name : {"m_startTimeHour", "m_startTimeMinute", "m_durTimeHour", "m_durTimeMinute"}) {
            auto* box = named<KQ_Common_WComboBox>(form, name);
            QWidget* drop = named<QWidget>(box, "m_showView");
            QListView* list = popupList(box);
            QVERIFY2(box && drop && list, name);
            const auto open = [&] {
                clickOnScreen(drop, drop->rect().center());
                return QTest::qWaitFor([list] { return list->isVisible(); }, 2000);
            };
            const auto closed = [list] { return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000); };
            QVERIFY2(open(), name);
            // The entry shown in the field is drawn in the list, marked.
            const QModelIndex shown = list->model()->index(box->currentIndex(), 0);
            QVERIFY2(shown.isValid() && list->viewport()->rect().contains(list->visualRect(shown)),
                     qPrintable(QStringLiteral("%1: %2 at %3 in a list %4 high").arg(QLatin1String(name), box->text()).arg(list->visualRect(shown).y()).arg(list->viewport()->height())));
            QCOMPARE(list->indexAt(list->visualRect(shown).center()).data().toString(), box->text());
            clickOnScreen(outside, outside->rect().center());
            QVERIFY2(closed(), name);
            QVERIFY2(open(), name);
            QTest::keyClick(list->window()->windowHandle(), Qt::Key_Escape);
            QVERIFY2(closed(), name);
            QVERIFY2(open(), name);
            clickOnScreen(drop, drop->rect().center());
            QVERIFY2(closed(), name);
            QTest::qWait(100);
            QVERIFY2(!list->isVisible(), name);
            QVERIFY2(open(), name);
            QTest::keyClick(list->window()->windowHandle(), Qt::Key_Escape);
            QVERIFY2(closed(), name);
            QVERIFY(form->isVisible());
        }

        QWidget* calendarButton = named<QWidget>(form, "m_showCalendar");
        KQ_Meeting_WCalendarDialog* calendar = nullptr;
        const auto openCalendar = [&] {
            clickOnScreen(calendarButton, calendarButton->rect().center());
            return QTest::qWaitFor([&] { return (calendar = qobject_cast<KQ_Meeting_WCalendarDialog*>(KqUserRoad::window("KQ_Meeting_WCalendarDialog"))); }, 2000);
        };
        const auto calendarClosed = [&] { return QTest::qWaitFor([&] { return !calendar->isVisible(); }, 2000); };
        QVERIFY(openCalendar());
        clickOnScreen(outside, outside->rect().center());
        QVERIFY(calendarClosed());
        QVERIFY(openCalendar());
        QTest::keyClick(calendar->windowHandle(), Qt::Key_Escape);
        QVERIFY(calendarClosed());
        QVERIFY(openCalendar());
        clickOnScreen(calendarButton, calendarButton->rect().center());
        QVERIFY(calendarClosed());
        // The next click on the button is the user's, not swallowed.
        QVERIFY(openCalendar());
        KqUserRoad::screenshot(form, QStringLiteral("meeting-booking-calendar"));
        clickOnScreen(calendarButton, calendarButton->rect().center());
        QVERIFY(calendarClosed());
        QVERIFY(form->isVisible());

        // A day of next month taken: the popup opens at that month again.
        QVERIFY(openCalendar());
        QVERIFY(KqUserRoad::click(calendar, "m_nextMonth"));
        QPushButton* fifteenth = nullptr;
        for (auto* day : calendar->findChildren<QPushButton*>(QStringLiteral("days")))
            if (day->text() == QStringLiteral("15") && day->isEnabled())
                fifteenth = day;
        QVERIFY(fifteenth);
        clickOnScreen(fifteenth, fifteenth->rect().center());
        QVERIFY(calendarClosed());
        const QDate next = KQ_Common_Clock::today().addMonths(1);
        QCOMPARE(named<QLineEdit>(form, "m_dateEdit")->text(), QDate(next.year(), next.month(), 15).toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(openCalendar());
        QCOMPARE(named<QLabel>(calendar, "m_showDate")->text(), KQ_Meeting_WCalendarDialog::monthTitle(next.year(), next.month()));
        QTest::keyClick(calendar->windowHandle(), Qt::Key_Escape);
        QVERIFY(calendarClosed());
    }

    // 会议详情 stays where it was after 编辑会议 and 取消, and its values stand in one column.
    void detailKeepsItsPlaceAndColumn()
    {
        QTest::mouseDClick(row(QStringLiteral("项目周例会")), Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row(QStringLiteral("项目周例会"))->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QTest::qWait(200);
        const auto values = [detail] {
            QStringList out;
            for (const char* name : {"m_showSubject", "m_showMeetingType", "m_showData", "m_showStartHour", "m_showDurHour", "m_showCount",
                                     "m_showJoinID", "m_showMeetingID", "m_showGuestPasword"}) {
                auto* value = named<QLabel>(detail, name);
                if (value && value->isVisible())
                    out << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value->mapTo(detail, QPoint(0, 0)).x());
            }
            return out;
        };
        const auto column = [](const QStringList& shown) {
            QSet<QString> lefts;
            for (const QString& v : shown)
                lefts.insert(v.section(QLatin1Char(' '), 1));
            return lefts.size();
        };
        const QStringList before = values();
        QVERIFY2(before.size() >= 8 && column(before) == 1, qPrintable(before.join(QStringLiteral(", "))));
        const QRect placed = detail->geometry();
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-detail-before-edit"));
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QTRY_COMPARE(detail->windowTitle(), QStringLiteral("编辑会议"));
        QTest::qWait(200);
        QVERIFY(KqUserRoad::click(detail, "m_cancel"));
        QTRY_COMPARE(detail->windowTitle(), QStringLiteral("会议详情"));
        QTest::qWait(200);
        QCOMPARE(detail->geometry(), placed);
        QCOMPARE(values(), before);
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-detail-after-edit"));
    }

    // 会议详情 gives the start as the clock time the list gives it ("10:00" of "10:00-11:00"), whole in
    // its row, not an hour and a minute apart that read as a length beside the duration.
    void detailStartIsTheListsClockTime()
    {
        const QString subject = QStringLiteral("项目周例会");
        const QString listed = named<QLabel>(row(subject), "m_meetingTime")->text();
        QVERIFY2(listed.contains(QLatin1Char('-')), qPrintable(listed));
        QTest::mouseDClick(row(subject), Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row(subject)->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QStringList shown;
        for (const char* name : {"m_showStartHour", "m_showStartMinute"}) {
            auto* value = named<QLabel>(detail, name);
            if (value->isVisible()) {
                shown << value->text();
                QVERIFY2(value->contentsRect().width() >= value->fontMetrics().horizontalAdvance(value->text()),
                         qPrintable(QStringLiteral("%1 in %2 px").arg(value->text()).arg(value->contentsRect().width())));
            }
        }
        // The same time of day as the list's, in the words of a time, not of a length.
        const QString joined = shown.join(QLatin1Char(' '));
        const QStringList listedClock = listed.section(QLatin1Char('-'), 0, 0).section(QLatin1Char(' '), -1).split(QLatin1Char(':'));
        QCOMPARE(listedClock.size(), 2);
        static const QRegularExpression number(QStringLiteral("\\d+"));
        QList<int> shownNumbers;
        for (auto it = number.globalMatch(joined); it.hasNext();)
            shownNumbers << it.next().captured().toInt();
        QCOMPARE(shownNumbers, (QList<int>{listedClock.at(0).toInt(), listedClock.at(1).toInt()}));
        for (const QString& lengthWord : {QStringLiteral("小时"), QStringLiteral("分钟"), QStringLiteral(" h"), QStringLiteral("min")})
            QVERIFY2(!joined.contains(lengthWord), qPrintable(joined));
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-detail-start"));
    }

    // The immediate meeting's conference window comes up styled as the other call windows (their
    // white surface and red button, not the bare grey palette) and beside the main window it was
    // started from, whole on the screen, not in the screen's corner.
    // 前台's number typed in the immediate conference's picker without its separator: she is
    // picked by name and the conference lists her so, not as the number typed.
    void numberTypedInThePickerNamesItsPerson()
    {
        QVERIFY(KqUserRoad::click(m_page->topBar(), "m_immediateMeetingBtn"));
        QVERIFY(choosePeople({{QStringLiteral("0172900000"), QStringLiteral("前台")}}));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        auto* roster = named<QListWidget>(conference, "m_people");
        QTRY_COMPARE(roster->count(), 2);
        QStringList listed;
        for (int i = 0; i < roster->count(); ++i)
            listed << roster->item(i)->text();
        const QString all = listed.join(QLatin1Char('|'));
        QVERIFY2(all.contains(QStringLiteral("前台")) && !all.contains(QStringLiteral("0172900000")), qPrintable(all));
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
    }

    void immediateConferenceWindowBesideTheMainWindow()
    {
        QVERIFY(KqUserRoad::click(m_page->topBar(), "m_immediateMeetingBtn"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}}));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        QVERIFY(QTest::qWaitForWindowExposed(conference));
        QTRY_COMPARE(named<QListWidget>(conference, "m_people")->count(), 3);
        QTest::qWait(300);

        QWidget* main = KQ_MainFrame::mainFrame().data();
        const QRect by = main->frameGeometry();
        const QRect own = conference->frameGeometry();
        const QString where = QStringLiteral("conference at %1,%2 %3x%4, main window at %5,%6 %7x%8")
                                  .arg(own.x()).arg(own.y()).arg(own.width()).arg(own.height())
                                  .arg(by.x()).arg(by.y()).arg(by.width()).arg(by.height());
        QVERIFY2(conference->screen()->availableGeometry().contains(own), qPrintable(where));
        QVERIFY2(!own.intersects(by), qPrintable(where));
        const int apart = own.left() > by.right() ? own.left() - by.right() : by.left() - own.right();
        QVERIFY2(apart <= 16 && own.top() < by.bottom() && own.bottom() > by.top(), qPrintable(where));
        const auto shown = [](QWidget* w, QPoint at) {
            const QPoint global = w->mapToGlobal(at);
            return w->screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
        };
        QCOMPARE(shown(conference, QPoint(3, conference->height() - 3)), QColor(QStringLiteral("#FFFFFF")));
        QPushButton* leave = named(conference, "m_leave");
        QVERIFY(leave && leave->isVisible());
        QCOMPARE(shown(leave, QPoint(3, leave->height() / 2)), QColor(QStringLiteral("#E5484D")));
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());
    }

    // 设为主席 on 杨帆 in 季度总结会, then 保存: nothing is said, the world keeps him as the chair, and
    // the detail opened again shows the star on him. The user, chair no more, sees what a
    // participant sees: no chair password, no editing. Signed in as 杨帆, he sees the chair
    // password and changes the conference.
    void chosenChairKeepsTheChair()
    {
        const QString subject = QStringLiteral("季度总结会");
        KQ_Meeting_WDetail* detail = openDetail(subject);
        QVERIFY(detail);
        const QString confId = row(subject)->rowConf().conferenceId;
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QWidget* yang = nullptr;
        QTRY_VERIFY((yang = participantRow(detail->personList(), kYang)));
        QVERIFY(KqUserRoad::hover(yang));
        QPushButton* star = named(yang, "m_meetingAdmin");
        QTRY_VERIFY(star && star->isVisible());
        QVERIFY(KqUserRoad::click(star));
        QTRY_VERIFY(!named(participantRow(detail->personList(), kZhang), "m_meetingAdmin")->isVisible());
        m_watcher->pause(false);
        // The row is made anew for the changed conference.
        const QPointer<KQ_Meeting_MeetingItemWidget> before = row(subject);
        QVERIFY(KqUserRoad::click(detail, "m_createMeeting"));
        QTRY_VERIFY(!before);
        QTRY_COMPARE(storedRoles(confId), (QStringList{kZhang + QStringLiteral(" 0"), kYang + QStringLiteral(" 1"),
                                                       QStringLiteral("+375291000016 0"), QStringLiteral("+375291000025 0")}));
        QCOMPARE(XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT chairNumber FROM conferences WHERE conferenceId = :c"),
                                                             {{QStringLiteral("c"), confId}}).toString(),
                 kYang);

        // Opened again: the star on 杨帆, none on the user; what a participant sees.
        QTRY_VERIFY(row(subject));
        detail = openDetail(subject);
        QVERIFY(detail);
        QTRY_VERIFY(participantRow(detail->personList(), kYang) && participantRow(detail->personList(), kZhang));
        QTRY_COMPARE(starredIn(detail->personList()), QStringList{kYang});
        QVERIFY(!named<QWidget>(detail, "m_adimnWidget")->isVisible());
        QVERIFY(!named(detail, "m_editeMeeting")->isVisible());
        QVERIFY(!named(detail, "m_cancelMeeting")->isVisible());
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-chair-handed-on"));
        QVERIFY2(m_watcher->texts.isEmpty(), qPrintable(m_watcher->texts.join(QLatin1Char('|'))));
        detail->close();

        // 杨帆's side: the chair's password and the chair's buttons; his change goes through.
        QVERIFY(signInAs(QStringLiteral("291000006")));
        detail = openDetail(subject);
        QVERIFY(detail);
        auto* password = named<QLabel>(detail, "m_showAdminPasword");
        QTRY_VERIFY(password->isVisible());
        QCOMPARE(password->text(), QStringLiteral("102030"));
        QTRY_COMPARE(starredIn(detail->personList()), QStringList{kYang});
        QVERIFY(KqUserRoad::click(detail, "m_editeMeeting"));
        QTRY_COMPARE(detail->windowTitle(), QStringLiteral("编辑会议"));
        KqUserRoad::type(named<QLineEdit>(detail, "m_subjectEdit"), QStringLiteral("季度总结会（杨帆）"), KqUserRoad::Typing::Replacing);
        QVERIFY(KqUserRoad::click(detail, "m_createMeeting"));
        QTRY_VERIFY(row(QStringLiteral("季度总结会（杨帆）")));
        QVERIFY2(m_watcher->texts.isEmpty(), qPrintable(m_watcher->texts.join(QLatin1Char('|'))));
    }

    // The name the user gave 王强 (小王) is the user's own: the form and the detail show it to the
    // user, while the world keeps 王强 under his own name and 李娜 reads 王强. The user, invited
    // to 李娜's conference, is in it under his name, not his number.
    void privateNamesStayPrivate()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QVERIFY(KqUserRoad::click(bar, "m_orderMeeting"));
        KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        KqUserRoad::type(named<QLineEdit>(form, "m_subjectEdit"), QStringLiteral("预算会"), KqUserRoad::Typing::Replacing);
        QVERIFY(KqUserRoad::click(form, "m_showAddPerson"));
        QVERIFY(choosePeople({{QStringLiteral("李娜"), kLina}, {QStringLiteral("王强"), kWang}}));
        QTRY_COMPARE(shownName(form->personList(), kWang), QStringLiteral("小王"));
        QVERIFY(KqUserRoad::click(form, "m_createMeeting"));
        QTRY_VERIFY(row(QStringLiteral("预算会")));
        const QString booked = row(QStringLiteral("预算会"))->rowConf().conferenceId;
        QCOMPARE(storedNames(booked), (QStringList{QStringLiteral("张伟"), QStringLiteral("李娜"), QStringLiteral("王强")}));
        KQ_Meeting_WDetail* detail = openDetail(QStringLiteral("预算会"));
        QVERIFY(detail);
        QTRY_COMPARE(shownName(detail->personList(), kWang), QStringLiteral("小王"));
        detail->close();

        // An immediate conference with him: the user's own window lists 小王, the world 王强.
        QVERIFY(KqUserRoad::click(bar, "m_immediateMeetingBtn"));
        QVERIFY(choosePeople({{QStringLiteral("王强"), kWang}}));
        QWidget* conference = nullptr;
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        QTRY_VERIFY(rosterLine(conference, QStringLiteral("小王")).size() > 0);
        QVERIFY(rosterLine(conference, QStringLiteral("王强")).isEmpty());
        const QString immediate = XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT conferenceId FROM conferences WHERE immediate = 1 "
                                                                                             "ORDER BY rowid DESC LIMIT 1")).toString();
        QVERIFY(storedNames(immediate).contains(QStringLiteral("王强")));
        QVERIFY(!storedNames(immediate).contains(QStringLiteral("小王")));
        QVERIFY(KqUserRoad::click(conference, "m_end"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());

        // 李娜 books one with the user: he is in it under his name, in the world and on his screen.
        QVERIFY(peer({QStringLiteral("conf-invite"), QStringLiteral("李娜"), QStringLiteral("李娜的评审会")}).ok);
        QTRY_VERIFY(row(QStringLiteral("李娜的评审会")));
        const QString invited = row(QStringLiteral("李娜的评审会"))->rowConf().conferenceId;
        QCOMPARE(storedNames(invited), (QStringList{QStringLiteral("李娜"), QStringLiteral("张伟")}));
        KqUserRoad::Script join;
        join.then(QStringLiteral("the row's menu"), [&] { KqUserRoad::rightClick(row(QStringLiteral("李娜的评审会"))); })
            .then(QStringLiteral("加入会议"), [] { return KqUserRoad::menuWith(QStringLiteral("加入会议")) != nullptr; },
                  [] { KqUserRoad::choose(QStringLiteral("加入会议")); });
        QVERIFY2(join.run(), qPrintable(join.failure()));
        QTRY_VERIFY((conference = KqUserRoad::window("KQ_LocalConferenceWindow")));
        QTRY_VERIFY(rosterLine(conference, QStringLiteral("张伟")).size() > 0);
        QVERIFY(rosterLine(conference, kZhang).isEmpty());
        QVERIFY(KqUserRoad::click(conference, "m_leave"));
        QTRY_VERIFY(!XS_CallFactory::getService()->isInCall());

        // 李娜's side: 王强, as she knows him.
        QVERIFY(signInAs(QStringLiteral("291000002")));
        detail = openDetail(QStringLiteral("预算会"));
        QVERIFY(detail);
        QTRY_COMPARE(shownName(detail->personList(), kWang), QStringLiteral("王强"));
        KqUserRoad::screenshot(detail, QStringLiteral("meeting-names-other-side"));
    }

private:
    // The meetings tab opened with its button, its conferences listed.
    bool openMeetingPage()
    {
        QTest::mouseClick(named(KQ_MainFrame::mainFrame().data(), "m_bMeetingButton"), Qt::LeftButton);
        m_page = KQ_MainFrame::mainFrame()->findChild<KQ_Meeting_WMeetingCompsiteView*>();
        m_view = m_page ? qobject_cast<KQ_Meeting_WMeetingView*>(m_page->view()) : nullptr;
        return m_page && QTest::qWaitFor([this] { return m_page->isVisible() && row(QStringLiteral("项目周例会")); }, 5000);
    }

    // A conference joined through the join window of the top bar, by its id and a password.
    bool joinById(const QString& id, const QString& password)
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        QPushButton* open = named(bar, "m_addMeeting");
        if (!open || !open->isVisible())
            return false;
        QTest::mouseClick(open, Qt::LeftButton);
        KQ_Meeting_WAddMeeting* join = bar->addMeeting();
        if (!join || !QTest::qWaitForWindowExposed(join))
            return false;
        QTest::keyClicks(named<QLineEdit>(join, "m_editID"), id);
        QTest::keyClicks(named<QLineEdit>(join, "m_editPassword"), password);
        QPushButton* go = named(join, "m_addMeeting");
        if (!go || !go->isVisible())
            return false;
        QTest::mouseClick(go, Qt::LeftButton);
        return true;
    }

    // The client again, signed in as that account of the demo world on the same world, at the
    // same hour, its meetings tab open.
    bool signInAs(const QString& account)
    {
        m_client.reset();
        m_client = std::make_unique<KqAppClient>();
        if (!KqUserRoad::signInAs(account))
            return false;
        const QDateTime morning(QDate::currentDate(), QTime(10, 0));
        XS_LocalControl::instance()->setClock(morning);
        KQ_Common_Clock::setNow(morning);
        return openMeetingPage();
    }

    // The detail window of the conference of that subject, opened with a double click on its row.
    KQ_Meeting_WDetail* openDetail(const QString& subject)
    {
        KQ_Meeting_MeetingItemWidget* conference = row(subject);
        if (!conference)
            return nullptr;
        QTest::mouseDClick(conference, Qt::LeftButton);
        const QPointer<KQ_Meeting_WDetail> detail = conference->detailWindow();
        return detail && QTest::qWaitForWindowExposed(detail) && detail ? detail.data() : nullptr;
    }

    // The row a participant list draws for that number; null when none.
    static QWidget* participantRow(KQ_Meeting_PartListView* list, const QString& number)
    {
        QList<XS_MeetingManagePartInfo> parts;
        list->memberModel()->partInfos(parts);
        for (int r = 0; r < parts.size() && r < list->model()->rowCount(); ++r)
            if (parts.at(r).number == number)
                return list->indexWidget(list->model()->index(r, 0));
        return nullptr;
    }

    // The name a participant's row shows; empty when there is no such row.
    static QString shownName(KQ_Meeting_PartListView* list, const QString& number)
    {
        auto* name = named<QLabel>(participantRow(list, number), "m_name");
        return name && name->isVisible() ? name->text() : QString();
    }

    // The numbers of the rows that show the chair's star.
    static QStringList starredIn(KQ_Meeting_PartListView* list)
    {
        QStringList out;
        QList<XS_MeetingManagePartInfo> parts;
        list->memberModel()->partInfos(parts);
        for (const XS_MeetingManagePartInfo& p : parts)
            if (QPushButton* star = named(participantRow(list, p.number), "m_meetingAdmin"); star && star->isVisible() && star->isChecked())
                out << p.number;
        return out;
    }

    // What the world keeps of a conference's participants: "number role", and their names.
    static QList<QVariantMap> stored(const QString& confId)
    {
        return XS_LocalBackend::instance()->world().select(
            QStringLiteral("SELECT role, name, number FROM conference_participants WHERE conferenceId = :c ORDER BY position"), {{QStringLiteral("c"), confId}});
    }
    static QStringList storedRoles(const QString& confId)
    {
        QStringList out;
        for (const QVariantMap& p : stored(confId))
            out << p.value(QStringLiteral("number")).toString() + QLatin1Char(' ') + p.value(QStringLiteral("role")).toString();
        return out;
    }
    static QStringList storedNames(const QString& confId)
    {
        QStringList out;
        for (const QVariantMap& p : stored(confId))
            out << p.value(QStringLiteral("name")).toString();
        return out;
    }

    // The lines of a conference window's roster that begin with the name.
    static QStringList rosterLine(QWidget* conference, const QString& name)
    {
        QStringList out;
        auto* roster = named<QListWidget>(conference, "m_people");
        for (int i = 0; roster && i < roster->count(); ++i)
            if (roster->item(i)->text().startsWith(name))
                out << roster->item(i)->text();
        return out;
    }

    // The conference row that fits (and the index of its day); null when none is listed.
    KQ_Meeting_MeetingItemWidget* findRow(const std::function<bool(const XS_MeetingManageConfInfo&)>& fits, QModelIndex* day = nullptr) const
    {
        QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
        for (int d = 0; model && d < model->rowCount(); ++d) {
            const QModelIndex parent = model->index(d, 0);
            for (int r = 0; r < model->rowCount(parent); ++r)
                if (auto* w = qobject_cast<KQ_Meeting_MeetingItemWidget*>(m_view->indexWidget(model->index(r, 0, parent))); w && fits(w->rowConf())) {
                    if (day)
                        *day = parent;
                    return w;
                }
        }
        return nullptr;
    }

    // The conference row of that subject on the meetings tab, if listed.
    KQ_Meeting_MeetingItemWidget* row(const QString& subject) const
    {
        return findRow([&](const XS_MeetingManageConfInfo& info) { return info.subject == subject; });
    }

    KQ_Meeting_MeetingItemWidget* rowById(const QString& confId) const
    {
        return findRow([&](const XS_MeetingManageConfInfo& info) { return info.conferenceId == confId; });
    }

    // The text of the day header that a conference's row sits under.
    QString dayShownOver(const QString& confId) const
    {
        QModelIndex day;
        if (!findRow([&](const XS_MeetingManageConfInfo& info) { return info.conferenceId == confId; }, &day))
            return QString();
        QWidget* header = m_view->indexWidget(day);
        QLabel* text = header ? header->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
        return text && text->isVisible() ? text->text() : QString();
    }

    std::unique_ptr<KqAppClient> m_client;
    KqModalWatcher* m_watcher = nullptr;
    KQ_Meeting_WMeetingCompsiteView* m_page = nullptr;
    KQ_Meeting_WMeetingView* m_view = nullptr;
};

KQ_TEST_MAIN(TestAppMeetingRoads)

#include "tst_kq_app_meetingroads_xcb.moc"
