// Every window that lists the user's contacts, at 50,000 contacts (the front desk's book: one
// group of 40,000 and ten of 1,000), opened as the user opens it, used (opened groups, scrolled,
// a row chosen, searched) and closed, three rounds each. Per window and round it prints the
// longest stop of the event loop in each phase (the processor time the main thread spent in it,
// less on an idle machine, and the step that caused it in brackets) and the
// memory the round kept: resident size and heap in use after the window closed, minus before it
// opened, both after malloc_trim (so that memory the allocator merely caches is not counted).
// "contactwindows N" runs another number of contacts (the same shape: four fifths in the first
// group); "contactwindows N name" only the window of that name, "contactwindows N name R" R rounds
// of it. Plain lines. The windows: the history tree, the export list, the transfer dialog of a
// call (快速转接, whose first round is the dialog's first opening in the process, and 咨询转接),
// the participant picker of a conference being booked and of a conference template, the chat
// group's picker and the new-chat picker; the transfer dialog and the new-chat picker also
// right after a contact's edit is saved. Before them, the time the local search's index takes to
// be read after sign-in, and the longest stop meanwhile.
//
// The windows are rows of kWindows: each a function that appends the user's steps to a script.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <malloc.h>

#include "kq_app_startup.h"
#include "kq_benchcontactview.h"
#include "kq_benchcontactworld.h"
#include "kq_benchhistorymessage.h"
#include "kq_benchmemory.h"
#include "kq_benchscript.h"
#include "kq_benchwait.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_wloaditemwidget.h"
#include "kq_contact_wloadout.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_history.h"
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_localsession.h"
#include "kq_model_callstate.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_uisetting.h"
#include "kq_scrollhandle.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localcontactsearchindex.h"
#include "xs_localcontactservice.h"
#include "xs_localsession.h"

namespace {

const char* kMe = "+375290000001";
int kContacts = 50000;

// The front desk's groups: four fifths of the contacts in "分组 00", the rest in ten groups.
QList<int> groupSizes()
{
    return benchFrontDeskGroups(kContacts);
}

// The world, with a few stored messages with the first and the last contact of the big group.
QByteArray worldJson()
{
    QJsonObject world = benchContactWorldObject(kMe, groupSizes(), false);
    QJsonArray messages;
    for (const int n : {0, kContacts * 4 / 5 - 1}) {
        const QString peer = benchContactAccount(n);
        for (int i = 0; i < 60; ++i)
            messages.append(benchHistoryMessage(QString::fromLatin1(kMe), peer, 0, i % 2 ? QString::fromLatin1(kMe) : peer,
                                                QStringLiteral("2025-01-01T10:%1:00Z").arg(i, 2, 10, QLatin1Char('0')), i,
                                                QStringLiteral("message %1 to the front desk").arg(i), QStringLiteral("sms %1").arg(i)));
    }
    world.insert("messages", messages);
    return QJsonDocument(world).toJson(QJsonDocument::Compact);
}

// ---- What the user does ----

void click(QWidget* widget, QPoint pos = QPoint())
{
    if (!widget || !widget->isVisible()) {
        std::printf("contactwindows: nothing shown to click\n");
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? widget->rect().center() : pos);
}

void wheel(QWidget* widget, int notches)
{
    const QPointF at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Drags the scroll bar's handle from its middle to past the bar's far end, as a hand does: a
// press, a move at each of the following steps of the script, the release at the end.
void dragToEnd(BenchScript& s, const std::function<QScrollBar*()>& bar)
{
    constexpr int moves = 12;
    const auto from = std::make_shared<QPoint>();
    const auto at = [bar, from](int step) {
        QScrollBar* b = bar();
        if (step == 0)
            *from = KqTest::scrollHandle(b).center();
        return QPoint(from->x(), from->y() + (b->height() + b->height() / 4 - from->y()) * step / moves);
    };
    s.act(QStringLiteral("press the scroll bar's handle"), [bar, at] { QTest::mousePress(bar(), Qt::LeftButton, Qt::NoModifier, at(0)); });
    for (int step = 1; step <= moves; ++step)
        s.act(QStringLiteral("drag the scroll bar's handle down"), [bar, at, step] { QTest::mouseMove(bar(), at(step)); });
    s.act(QStringLiteral("let the handle go at the end"),
          [bar, at] { QTest::mouseRelease(bar(), Qt::LeftButton, Qt::NoModifier, at(moves)); });
}

void typeInto(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClicks(field, text);
}

// The row widget a user sees at that point of a view's viewport (the widget or its row's).
QWidget* rowWidgetAt(QAbstractItemView* view, QPoint point)
{
    const QModelIndex index = view->indexAt(point);
    return index.isValid() ? view->indexWidget(index) : nullptr;
}

// Shown inside the viewport of its view, where a user can see it.
bool inView(QAbstractItemView* view, QWidget* row)
{
    return row && row->isVisible() && view->viewport()->rect().intersects(QRect(row->pos(), row->size()));
}

bool noWindowOf(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return false;
    return true;
}

template <class Shown>
Shown* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Shown*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// ---- The windows ----

// 历史记录管理器, from the main menu (whose entry ends in the history module's slot): the contacts
// node and the big group opened, the tree scrolled to its end, the last contact chosen, its
// messages searched, the window closed from its title bar.
void historyWindow(BenchScript& s)
{
    const auto window = [] { return KQ_History::getInstance()->window(); };
    const auto tree = [window]() -> KQ_History_ContactView* {
        KQ_History_Wmainwindow* w = window();
        return w && w->msgWidget ? w->msgWidget->m_contactview : nullptr;
    };
    const auto rowOf = [tree](QModelIndex index) -> QWidget* { return tree() ? tree()->indexWidget(index) : nullptr; };
    const auto top = [tree] { return tree() && tree()->model() ? tree()->model()->index(0, 0) : QModelIndex(); };
    const auto bigGroup = [tree, top] { return top().isValid() ? tree()->model()->index(0, 0, top()) : QModelIndex(); };
    const auto lastShown = [tree] { return rowWidgetAt(tree(), QPoint(10, tree()->viewport()->height() - 12)); };
    s.phase(QStringLiteral("open"));
    s.act(QStringLiteral("main menu: 历史记录管理器"), [] { KQ_History::getInstance()->slotShowHistory(QString()); });
    s.waitFor(QStringLiteral("the tree shown"), [window, tree, top, rowOf] {
        return window() && window()->isVisible() && tree() && inView(tree(), rowOf(top()));
    });
    s.phase(QStringLiteral("use"));
    s.act(QStringLiteral("click 联系人"), [rowOf, top] { click(rowOf(top())); });
    s.waitFor(QStringLiteral("the groups shown"), [tree, rowOf, bigGroup] { return inView(tree(), rowOf(bigGroup())); });
    s.act(QStringLiteral("click 分组 00"), [rowOf, bigGroup] { click(rowOf(bigGroup())); });
    s.waitFor(QStringLiteral("its contacts shown"),
              [tree, rowOf, bigGroup] { return inView(tree(), rowOf(tree()->model()->index(0, 0, bigGroup()))); });
    s.act(QStringLiteral("wheel 20 notches down"), [tree] { wheel(tree()->viewport(), 20); });
    s.waitFor(QStringLiteral("rows shown there"), [tree, lastShown] { return inView(tree(), lastShown()); });
    dragToEnd(s, [tree] { return tree()->verticalScrollBar(); });
    s.waitFor(QStringLiteral("the rows at the end shown"), [tree, lastShown] {
        return tree()->verticalScrollBar()->value() == tree()->verticalScrollBar()->maximum() && inView(tree(), lastShown());
    });
    // The rows of the other groups and the top nodes follow the big group's end, which a short
    // window shows above its top.
    s.act(QStringLiteral("wheel to the big group's last contact"), [tree, bigGroup] {
        const QModelIndex last = tree()->model()->index(tree()->model()->rowCount(bigGroup()) - 1, 0, bigGroup());
        for (int i = 0; i < 400; ++i) {
            const QRect row = tree()->visualRect(last);
            if (row.top() >= 0 && row.bottom() <= tree()->viewport()->height())
                break;
            wheel(tree()->viewport(), row.top() < 0 ? -1 : 1);
        }
    });
    s.act(QStringLiteral("click the big group's last contact"), [tree, bigGroup] {
        const QModelIndex last = tree()->model()->index(tree()->model()->rowCount(bigGroup()) - 1, 0, bigGroup());
        click(tree()->indexWidget(last));
    });
    s.waitFor(QStringLiteral("its messages shown"), [window] {
        auto* page = qobject_cast<KQ_History_MsgView*>(window()->msgWidget->m_stackwidget->currentWidget());
        return page && page->model() && page->model()->rowCount() > 0;
    });
    s.act(QStringLiteral("search its messages"), [window] {
        QLineEdit* field = window()->msgWidget->m_searchtitle->m_lineedit;
        typeInto(field, QStringLiteral("message 4"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    s.waitFor(QStringLiteral("the result shown"), [window] {
        auto* page = qobject_cast<KQ_History_MsgView*>(window()->msgWidget->m_stackwidget->currentWidget());
        return page && page->model() && page->model()->rowCount() > 0 && page->model()->rowCount() < 25;
    });
    s.phase(QStringLiteral("close"));
    s.act(QStringLiteral("click the title bar's close"),
          [window] { click(window()->m_titlebar->findChild<QPushButton*>(QStringLiteral("m_closeButton"))); });
    s.waitFor(QStringLiteral("the window gone"), [window] { return !window() && noWindowOf("KQ_History_Wmainwindow"); });
}

// The contact tab's tree, made once and shown behind every window. Its list is not loaded: at
// sign-in the client adds the book's contacts to it for minutes, which the memory each window
// keeps would count; the export takes the group names from the service without it.
KQ_Contact_WContactView* contactList()
{
    static QWidget* mainWindow = nullptr;
    static KQ_Contact_WContactView* view = nullptr;
    if (!view) {
        mainWindow = new QWidget;
        view = showContactView(*mainWindow);
    }
    return view;
}

// 导出联系人 from the contact tab's menu (whose entry ends in the list's slot): the big group and
// the last one ticked, 确认, a file chosen, the export written, the result's box answered.
void exportList(BenchScript& s)
{
    static const QString file = QDir(KqTest::tempRoot()).filePath(QStringLiteral("export.csv"));
    KQ_Contact_FileDialogs::setChooser([](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&, const QString&) {
        return file;
    });
    const auto rowOf = [](int i) -> KQ_Contact_WLoadItemWidget* {
        KQ_Contact_WLoadOut* dialog = shownWindow<KQ_Contact_WLoadOut>();
        auto* list = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("m_loadoutList")) : nullptr;
        if (!list || i >= list->count())
            return nullptr;
        return qobject_cast<KQ_Contact_WLoadItemWidget*>(list->itemWidget(list->item(i < 0 ? list->count() + i : i)));
    };
    contactList();
    s.phase(QStringLiteral("open"));
    s.act(QStringLiteral("contact tab's menu: 导出联系人"), [] { QMetaObject::invokeMethod(contactList(), "slotLoadOutContact"); });
    s.waitFor(QStringLiteral("the groups listed"), [rowOf] { return rowOf(0) && rowOf(0)->isVisible(); });
    s.phase(QStringLiteral("use"));
    s.act(QStringLiteral("tick 分组 00"), [rowOf] { click(rowOf(0)->checkBox(), QPoint(6, rowOf(0)->checkBox()->height() / 2)); });
    s.act(QStringLiteral("tick the last group"), [rowOf] { click(rowOf(-1)->checkBox(), QPoint(6, rowOf(-1)->checkBox()->height() / 2)); });
    s.act(QStringLiteral("click 确认"), [] {
        click(shownWindow<KQ_Contact_WLoadOut>()->findChild<QPushButton*>(QStringLiteral("m_certainBtn")));
    });
    s.waitFor(QStringLiteral("the export said done"), [&s] {
        const KQ_Common_TipsDialog* box = shownWindow<KQ_Common_TipsDialog>();
        if (!box)
            return false;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("导出联系人成功！"))
                return true;
        s.fail(QStringLiteral("the export said it failed"));
        return false;
    });
    s.phase(QStringLiteral("close"));
    s.act(QStringLiteral("click the box's 确定"), [] {
        click(shownWindow<KQ_Common_TipsDialog>()->findChild<QPushButton*>(QStringLiteral("m_certainBtn")));
    });
    s.waitFor(QStringLiteral("every box gone"), [] { return noWindowOf("QDialog"); });
}

// ---- The pickers: the transfer dialog of a call and the pickers of people ----

// A call with one of the contacts, connected: the transfer dialog is opened during one.
void ensureCall()
{
    const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance();
    if (!calls->currentCallInfo().isNull())
        return;
    calls->slotMakeAudioCall(benchContactAccount(7));
    if (spinUntil([&] { return !calls->placedCallRinging().isNull(); }, 30000))
        XS_LocalControl::instance()->peerAnswer(calls->placedCallRinging()->dwCallId, 0);
    if (!spinUntil([&] { return !calls->currentCallInfo().isNull() && calls->placedCallRinging().isNull(); }, 30000))
        std::printf("contactwindows: no call (the transfer dialog is opened without one)\n");
}

// What a picker's steps find in it once it is open.
struct Picker
{
    QPointer<QWidget> window;
    QPointer<QAbstractItemView> table;
    QPointer<QLineEdit> search;
    QPointer<QPushButton> cancel;
    // The pickers' 添加, which takes the selected people into the chosen list; none in the transfer dialog.
    QPointer<QPushButton> add;
    int listed = 0;
};

int rowsOf(const Picker& p)
{
    return p.table && p.table->model() ? p.table->model()->rowCount() : 0;
}

// The window opened as its caller opens it, a contact's name typed key by key (the first keys
// match every contact) and, in the transfer dialog, searched with Return; the field emptied, the
// list dragged to its end and its last person chosen with a double click; in the pickers also 500
// people at once (a click, a shift-click, 添加); the window closed with 取消. The transfer dialog
// is freed by the call panel once it is finished; a picker's caller keeps the closed one until
// it opens the next.
void pickerScript(BenchScript& s, const QString& caller, const std::function<Picker()>& open)
{
    static QPointer<QWidget> keptByCaller;
    const auto p = std::make_shared<Picker>();
    const bool transfer = caller.contains(QStringLiteral("转接"));
    if (transfer)
        ensureCall();
    s.phase(QStringLiteral("open"));
    s.act(caller, [p, open] {
        delete keptByCaller.data();
        *p = open();
        keptByCaller = p->add ? p->window : nullptr;
    });
    s.waitFor(QStringLiteral("the list shown"), [p] { return p->window && p->window->isVisible() && (p->listed = rowsOf(*p)) > 0; });
    s.phase(QStringLiteral("use"));
    s.act(QStringLiteral("click the search field"), [p] { click(p->search); });
    for (const QChar c : QStringLiteral("联系人 7919"))
        s.act(QStringLiteral("type a name's next key"), [p, c] { QTest::sendKeyEvent(QTest::Click, p->search, Qt::Key_unknown, QString(c), {}); });
    if (transfer)
        s.act(QStringLiteral("Return"), [p] { QTest::keyClick(p->search, Qt::Key_Return); });
    s.waitFor(QStringLiteral("the person found"), [p] { return rowsOf(*p) > 0 && rowsOf(*p) < p->listed; });
    s.act(QStringLiteral("empty the field"), [p, transfer] {
        p->search->selectAll();
        QTest::keyClick(p->search, Qt::Key_Backspace);
        if (transfer)
            QTest::keyClick(p->search, Qt::Key_Return);
    });
    s.waitFor(QStringLiteral("everybody listed again"), [p] { return rowsOf(*p) >= p->listed; });
    dragToEnd(s, [p] { return p->table->verticalScrollBar(); });
    s.act(QStringLiteral("double-click the last person"), [p] {
        const QPoint at = p->table->visualRect(p->table->model()->index(rowsOf(*p) - 1, 0)).center();
        QTest::mouseClick(p->table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(p->table->viewport(), Qt::LeftButton, {}, at);
    });
    if (!transfer) {
        const auto view = [p] { return static_cast<KQ_EtpContact_WSelectView*>(p->table.data()); };
        s.act(QStringLiteral("type 联系人"), [p] {
            p->search->selectAll();
            QTest::keyClick(p->search, Qt::Key_Backspace);
            for (const QChar c : QStringLiteral("联系人"))
                QTest::sendKeyEvent(QTest::Click, p->search, Qt::Key_unknown, QString(c), {});
        });
        s.waitFor(QStringLiteral("500 people found"), [p, view] { return !view()->selectModel()->isLoading() && rowsOf(*p) >= 500; });
        s.act(QStringLiteral("click the first"), [view] {
            view()->scrollToTop();
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(view()->model()->index(0, 0)).center());
        });
        s.act(QStringLiteral("shift-click the 500th"), [view] {
            view()->scrollTo(view()->model()->index(499, 0));
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, view()->visualRect(view()->model()->index(499, 0)).center());
        });
        s.act(QStringLiteral("click 添加"), [p] { click(p->add); });
    }
    s.phase(QStringLiteral("close"));
    s.act(QStringLiteral("click 取消"), [p, transfer] {
        click(p->cancel);
        if (transfer && p->window)
            p->window->deleteLater();
    });
    s.waitFor(QStringLiteral("the window gone"), [p] { return p->window.isNull() || !p->window->isVisible(); });
}

// 转接 → 快速转接 (2) or 咨询转接 (1) in the call panel, whose entries end in this slot.
Picker transferDialog(int type)
{
    Picker p;
    QDialog* dialog = KQ_EtpContact::getInstance()->slotTransferEtpContact(type);
    dialog->show();
    p.window = dialog;
    p.table = qobject_cast<KQ_EtpContact_WTransferWidget*>(dialog)->contactView();
    p.search = dialog->findChild<QLineEdit*>();
    p.cancel = dialog->findChild<QPushButton*>(QStringLiteral("m_cancelBtn"));
    return p;
}

// A picker of people as its callers make it: the conference's participants (10), a conference
// template's (2), a chat group's members (6), a new chat's (0x100002).
Picker peoplePicker(int mode)
{
    Picker p;
    auto* dialog = new KQ_EtpContact_WEtpContact(mode, nullptr);
    dialog->show();
    p.window = dialog;
    p.table = dialog->selectWidget()->findChild<KQ_EtpContact_WSelectView*>();
    p.search = dialog->topWidget()->findChild<QLineEdit*>();
    p.cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    p.add = dialog->findChild<QPushButton*>(QStringLiteral("addButton"));
    return p;
}

// Whether the local search's index is that of the user's contacts as they are now.
bool searchIndexCurrent()
{
    const auto service = XS_LocalContactService::active();
    return service && service->searchIndex()->isCurrent(XS_LocalSession::account());
}

// A front desk saves an edit of a contact (as the contact's form does) just before opening the
// window: the local search's index is out of date then.
void editContact(BenchScript& s)
{
    s.phase(QStringLiteral("edit"));
    s.act(QStringLiteral("save a contact's edit"), [] {
        const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        const XS_ContactSP contact = contacts->getContact(contacts->findContactId(benchContactAccount(1)));
        XS_ContactData data = contact->getData();
        static int edits = 0;
        data.department = QStringLiteral("前台 %1").arg(++edits);
        contact->modify(data);
    });
}

struct ContactWindow
{
    const char* name;
    std::function<void(BenchScript&)> script;
};

const ContactWindow kWindows[] = {
    {"history tree", historyWindow},
    {"export list", exportList},
    {"quick transfer", [](BenchScript& s) { pickerScript(s, QStringLiteral("转接 → 快速转接"), [] { return transferDialog(2); }); }},
    {"consult transfer", [](BenchScript& s) { pickerScript(s, QStringLiteral("转接 → 咨询转接"), [] { return transferDialog(1); }); }},
    {"conference", [](BenchScript& s) { pickerScript(s, QStringLiteral("a conference's 添加参与人"), [] { return peoplePicker(10); }); }},
    {"template", [](BenchScript& s) { pickerScript(s, QStringLiteral("a conference template's participants"), [] { return peoplePicker(2); }); }},
    {"chat group", [](BenchScript& s) { pickerScript(s, QStringLiteral("a chat group's members"), [] { return peoplePicker(6); }); }},
    {"new chat", [](BenchScript& s) { pickerScript(s, QStringLiteral("发起即时消息"), [] { return peoplePicker(0x100002); }); }},
    {"quick transfer after an edit",
     [](BenchScript& s) {
         editContact(s);
         pickerScript(s, QStringLiteral("转接 → 快速转接"), [] { return transferDialog(2); });
     }},
    {"new chat after an edit",
     [](BenchScript& s) {
         editContact(s);
         pickerScript(s, QStringLiteral("发起即时消息"), [] { return peoplePicker(0x100002); });
     }},
};

// Lets closed windows go, then gives what the allocator caches back to the system.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    malloc_trim(0);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    // The build's application folder, for the files the client reads from it (the export's template).
    qputenv("KQ_APP_DIR", QFile::encodeName(KqTest::appDir()));
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kContacts = qMax(20, atoi(argv[1]));
    const QString only = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int rounds = argc >= 4 ? qMax(1, atoi(argv[3])) : 3;
    // As main() styles the application: every widget is matched against the whole sheet.
    app.setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"), kqSharedObject(new KQ_Common_FaceExpressDictionary(nullptr)));
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 600000)) {
        std::printf("contactwindows: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    KqLocalSession::drain();
    // The contact tab behind every window. As the client signs in, the recent list's rows name
    // their people, which has the backend index the book, and the contact list then reads every
    // contact, which the backend keeps: a window that reads them again finds them there.
    contactList();
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    contacts->formatNumber(benchContactAccount(0), QString());
    for (const QString& name : contacts->getGroupNames())
        if (const XS_ContactGroupSP group = contacts->getGroup(name))
            for (const ZELQ_ULONG id : group->getMemberIds())
                if (const XS_ContactSP contact = group->getContact(id))
                    contact->getData();
    // A message box a picker's steps bring up is said here and answered at once.
    KQ_EtpContact_ModalRunner::setDialogRunner([](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        std::printf("contactwindows: a message box: %s\n", qPrintable(texts.join(QLatin1Char(' '))));
        return 0;
    });
    settle();
    std::printf("contactwindows: %d contacts (groups of %d and ten of %d), signed in: resident %ld KiB\n", kContacts, groupSizes().first(),
                groupSizes().last(), rssKiB());
    // As the client idles after sign-in, the local search's index is read between turns of its
    // event loop: how long that takes and the longest stop it makes.
    {
        BenchScript script;
        script.phase(QStringLiteral("index"));
        script.waitFor(QStringLiteral("the search index read"), searchIndexCurrent, 60000);
        QElapsedTimer clock;
        clock.start();
        const bool read = script.run();
        const BenchScript::Stop stop = script.longestStop(QStringLiteral("index"));
        std::printf("contactwindows: the local search's index %s after %lld ms; longest stop meanwhile %.0f ms [%.0f ms busy]\n",
                    read ? "read" : "NOT read", clock.elapsed(), stop.ms, stop.cpuMs);
        settle();
    }
    std::fflush(stdout);

    bool ok = true;
    for (const ContactWindow& window : kWindows) {
        if (!only.isEmpty() && only != QLatin1String(window.name))
            continue;
        for (int round = 1; round <= rounds; ++round) {
            BenchScript script;
            window.script(script);
            settle();
            const long rssBefore = rssKiB();
            const long heapBefore = heapKiB();
            const bool done = script.run();
            settle();
            QStringList stops;
            for (const QString& phase : script.phases()) {
                const BenchScript::Stop stop = script.longestStop(phase);
                stops << QStringLiteral("%1 %2 ms [%3 ms busy] (%4)").arg(phase).arg(stop.ms, 0, 'f', 0).arg(stop.cpuMs, 0, 'f', 0).arg(stop.step);
            }
            std::printf("contactwindows: %-14s round %d: longest stop: %s; kept: resident %+ld KiB, heap %+ld KiB%s\n", window.name, round,
                        qPrintable(stops.join(QStringLiteral(", "))), rssKiB() - rssBefore, heapKiB() - heapBefore,
                        done ? "" : qPrintable(QStringLiteral(" -- stopped: ") + script.failedStep()));
            std::fflush(stdout);
            ok = ok && done;
            if (!done)
                break;
        }
    }
    return ok ? 0 : 1;
}
