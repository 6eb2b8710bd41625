#include "kq_userroad.h"

#include "kq_common_action.h"
#include "kq_common_instancemgr.h"
#include "kq_common_lineedit.h"
#include "kq_common_widgetgeometry.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "imparam.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframemainmenu.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_recent_itemsystemmsgwidget.h"
#include "kq_recent_wrecentview.h"
#include "kq_setting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_titlebutton.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localcallservice.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWindow>

#include <memory>

namespace {

constexpr int RoadStepWaitMs = 5000;

KQ_Recent_WRecentView* roadRecentList()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> frame = KQ_MainFrame::mainFrame();
    return frame ? frame->findChild<KQ_Recent_WRecentView*>() : nullptr;
}

QString roadLabelText(QWidget* row, const char* name)
{
    const auto* label = row ? row->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

QString roadEntryText(QAction* action)
{
    auto* common = qobject_cast<KQ_Common_Action*>(action);
    return common ? common->fullText() : action->text();
}

bool roadNamed(const QWidget* widget, const char* classOrObjectName)
{
    return widget->objectName() == QLatin1String(classOrObjectName) || widget->inherits(classOrObjectName);
}

// The point in the widget's window; the middle of the widget when pos is not given.
QPoint roadInWindow(QWidget* widget, QPoint pos)
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    return widget->mapTo(widget->window(), pos);
}

QWindow* roadHandle(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

// The menu or modal window whose loop runs now, innermost first; null outside any.
QWidget* roadLoopWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// A click on a window activates it (the window manager's part, missing on a bare X server).
bool roadActivate(QWidget* widget)
{
    const QPointer<QWidget> window(widget->window());
    if (window->windowType() == Qt::Popup)
        return true;
    // A click brings its window to the front, as a window manager does, also when the window
    // still counts as active: a window shown a moment ago may lie over it, its focus not yet come.
    window->raise();
    if (QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    // The X server's focus events of an earlier activation may still come: settled first.
    if (!QTest::qWaitFor([window] { return !window || QApplication::activeWindow() == window; }, 2000))
        return false;
    QTest::qWait(150);
    return window && QApplication::activeWindow() == window;
}

} // namespace

namespace KqUserRoad {

namespace {

// The shown people picker; null when none.
KQ_EtpContact_WEtpContact* roadPicker()
{
    return qobject_cast<KQ_EtpContact_WEtpContact*>(window("KQ_EtpContact_WEtpContact"));
}

// The picker's row that shows the account's number, once its search found it (the rows before
// the search settles are the whole list); invalid while none does.
QModelIndex roadPickerRowShowing(const QString& account)
{
    KQ_EtpContact_WEtpContact* picker = roadPicker();
    const QAbstractItemModel* rows = picker ? picker->selectWidget()->selectView()->model() : nullptr;
    const QString digits = account.mid(1);
    for (int r = 0; rows && r < rows->rowCount(); ++r)
        for (int c = 0; c < rows->columnCount(); ++c)
            if (rows->index(r, c).data().toString().contains(digits))
                return rows->index(r, 0);
    return QModelIndex();
}

} // namespace

// ---- Signing in ----

bool signIn(const QString& account, const QString& password)
{
    QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
    if (!login || !QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)))
        return false;
    QWidget* form = window("KQ_Login_WMainFrame");
    if (!form)
        return false;
    form->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(account);
    form->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(password);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
    return true;
}

bool signInAs(const QString& account, int timeoutMs)
{
    return signIn(account, QStringLiteral("demo1234"))
        && QTest::qWaitFor([] { return KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(); }, timeoutMs);
}

bool signIn(int timeoutMs)
{
    return signInAs(QStringLiteral("291000001"), timeoutMs);
}

// ---- Finding what is shown ----

QList<QWidget*> windows(const char* classOrObjectName)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && roadNamed(widget, classOrObjectName))
            found.append(widget);
    return found;
}

QWidget* window(const char* classOrObjectName)
{
    const QList<QWidget*> found = windows(classOrObjectName);
    return found.isEmpty() ? nullptr : found.last();
}

QWidget* control(QWidget* inside, const QString& textOrName)
{
    if (!inside)
        return nullptr;
    for (QWidget* w : inside->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (w->objectName() == textOrName || (button && button->text().trimmed() == textOrName))
            return w;
    }
    return nullptr;
}

QStringList texts(QWidget* window)
{
    QStringList shown;
    if (!window)
        return shown;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A rich-text label shows its text without the markup (a link, a line break).
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        shown << (rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
    }
    return shown;
}

QString unreachable(QWidget* w)
{
    if (!w)
        return QStringLiteral("no widget");
    const QString name = w->objectName();
    if (!w->isVisible())
        return name + QStringLiteral(" is not visible");
    QWidget* window = w->window();
    int l = 0, t = 0, r = 0, b = 0;
    getWidgetContentsMargins(window, &l, &t, &r, &b);
    const QRect inside = window->rect().adjusted(l, t, -r, -b);
    // A window is what lies inside its own margins.
    const QRect rect = w == window ? inside : QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!inside.contains(rect))
        return QStringLiteral("%1 at (%2,%3 %4x%5) is cut off by its window's edge (%6,%7 %8x%9)")
            .arg(name)
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .arg(inside.x())
            .arg(inside.y())
            .arg(inside.width())
            .arg(inside.height());
    // A window is sampled inside its margins (without a compositor its shadow is cut away).
    const QRect own = (w == window ? inside : w->rect()).adjusted(2, 2, -3, -3);
    for (const QPoint& p : {own.center(), own.topLeft(), own.topRight(), own.bottomLeft(), own.bottomRight()}) {
        QWidget* found = QApplication::widgetAt(w->mapToGlobal(p));
        if (found != w && !w->isAncestorOf(found))
            return QStringLiteral("%1 is covered at (%2,%3) by %4 \"%5\"")
                .arg(name)
                .arg(p.x())
                .arg(p.y())
                .arg(found ? QString::fromLatin1(found->metaObject()->className()) : QStringLiteral("nothing of the client"))
                .arg(found ? found->objectName() : QString());
    }
    return QString();
}

bool atRest(QWidget* w, int timeoutMs)
{
    const QPointer<QWidget> watched(w);
    QPoint last(-1, -1);
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            if (!watched || !unreachable(watched).isEmpty()) {
                still = 0;
                return false;
            }
            const QPoint at = watched->mapToGlobal(QPoint(0, 0));
            still = at == last ? still + 1 : 0;
            last = at;
            return still >= 3;
        },
        timeoutMs);
}

// ---- The recent list of the main window ----

QWidget* recentRow(const QString& name)
{
    KQ_Recent_WRecentView* list = roadRecentList();
    if (!list || !list->model())
        return nullptr;
    QWidget* startingSo = nullptr;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QWidget* widget = list->indexWidget(list->model()->index(row, 0));
        const QString shown = rowName(widget);
        if (widget && shown == name)
            return widget;
        if (widget && !startingSo && !name.isEmpty() && shown.startsWith(name))
            startingSo = widget;
    }
    return startingSo;
}

QString rowName(QWidget* row)
{
    return roadLabelText(row, "m_psonInfoLab");
}

QString rowMessage(QWidget* row)
{
    return roadLabelText(row, "m_sigInfoLab");
}

QString rowTime(QWidget* row)
{
    return roadLabelText(row, "m_timeLab");
}

int rowPlace(QWidget* row)
{
    KQ_Recent_WRecentView* list = roadRecentList();
    if (!row || !list || !list->model())
        return -1;
    for (int at = 0; at < list->model()->rowCount(); ++at) {
        if (list->indexWidget(list->model()->index(at, 0)) == row)
            return at;
    }
    return -1;
}

KQ_IM_WIMWidget* openRecent(const QString& name)
{
    QWidget* row = recentRow(name);
    KQ_Recent_WRecentView* list = roadRecentList();
    if (!row || !list)
        return nullptr;
    // The row is brought into the list's view and aimed at once it rests there: news that has
    // just moved it may still be laid out (late, on a busy machine), and a row below the view
    // must be scrolled to by its place, since no point of the view lies on it.
    for (int tries = 0; tries < 20; ++tries) {
        const int at = rowPlace(row);
        if (at >= 0)
            list->scrollTo(list->model()->index(at, 0));
        const QPoint centre = row->mapToGlobal(row->rect().center());
        QTest::qWait(100);
        row = recentRow(name);
        if (!row)
            return nullptr;
        if (row->isVisible() && list->viewport()->rect().contains(row->geometry())
            && row->mapToGlobal(row->rect().center()) == centre)
            break;
    }
    const QList<QSharedPointer<KQ_IM_WIMWidget>> before = KQ_IM_IMWidgetMgr::getInstance()->imWidgets();
    // The row's name, where a user aims.
    QWidget* target = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
    if (!doubleClick(target ? target : row))
        return nullptr;
    KQ_IM_WIMWidget* window = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (const auto& shown : KQ_IM_IMWidgetMgr::getInstance()->imWidgets()) {
            if (shown && shown->isVisible() && (!before.contains(shown) || shown->isActiveWindow()))
                window = shown.data();
        }
        return window != nullptr;
    }, 5000);
    if (!shown || !QTest::qWaitForWindowExposed(window->window()))
        return nullptr;
    return window;
}

KQ_IM_WIMWidget* shownChat(int kind, const QString& id, int timeoutMs)
{
    KQ_IM_WIMWidget* window = nullptr;
    (void)QTest::qWaitFor([&] {
        window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(kind, id);
        return window && window->isVisible() && window->window()->isVisible();
    }, timeoutMs);
    return window && window->isVisible() ? window : nullptr;
}

KQ_IM_WSystemMsgWidget* openSystemMessages()
{
    QWidget* main = KQ_MainFrame::mainFrame().data();
    if (!main || !click(main, QStringLiteral("m_bRecentButton")))
        return nullptr;
    KQ_Recent_ItemSystemMsgWidget* row = nullptr;
    if (!QTest::qWaitFor([&] { return (row = main->findChild<KQ_Recent_ItemSystemMsgWidget*>()) && row->isVisible(); }, RoadStepWaitMs))
        return nullptr;
    KQ_Recent_WRecentView* list = roadRecentList();
    list->scrollTo(list->indexAt(row->geometry().center()));
    if (!doubleClick(row))
        return nullptr;
    KQ_IM_WSystemMsgWidget* shown = nullptr;
    if (!QTest::qWaitFor([&] { return (shown = qobject_cast<KQ_IM_WSystemMsgWidget*>(window("KQ_IM_WSystemMsgWidget"))); }, RoadStepWaitMs)
        || !QTest::qWaitForWindowExposed(shown))
        return nullptr;
    return shown;
}

// ---- The contact list of the main window ----

KQ_Contact_WContactView* contactTree()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> frame = KQ_MainFrame::mainFrame();
    return frame ? frame->findChild<KQ_Contact_WContactView*>(QStringLiteral("KQ_Contact_WContactView")) : nullptr;
}

KQ_Model_ContactModel* contactModel()
{
    KQ_Contact_WContactView* tree = contactTree();
    return tree ? qobject_cast<KQ_Model_ContactModel*>(tree->model()) : nullptr;
}

QModelIndex groupIndex(const QString& name)
{
    KQ_Model_ContactModel* model = contactModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model->itemData(index));
        if (item && item->name() == name)
            return index;
    }
    return QModelIndex();
}

XS_ContactData contactAt(const QModelIndex& index)
{
    XS_ContactData data;
    KQ_Model_ContactModel* model = contactModel();
    if (const auto item = model ? qSharedPointerObjectCast<KQ_Model_ContactItemData>(model->itemData(index)) : nullptr)
        item->contactData(data);
    return data;
}

QStringList namesIn(const QString& group)
{
    QStringList names;
    const QModelIndex parent = groupIndex(group);
    for (int row = 0; parent.isValid() && row < contactModel()->rowCount(parent); ++row)
        names << contactAt(contactModel()->index(row, 0, parent)).name;
    return names;
}

KQ_Contact_GroupItemWidget* groupRow(const QString& name)
{
    const QModelIndex index = groupIndex(name);
    return index.isValid() ? contactTree()->groupWidget(index) : nullptr;
}

KQ_Group_GroupItemWidget* chatGroupRow(const QString& name)
{
    auto* view = KQ_MainFrame::mainFrame()->findChild<KQ_Group_WGroupView*>(QStringLiteral("KQ_Group_View"));
    for (int r = 0; view && r < view->model()->rowCount(); ++r)
        if (auto* row = qobject_cast<KQ_Group_GroupItemWidget*>(view->indexWidget(view->model()->index(r, 0)));
            row && row->isVisible() && row->groupInfo().name == name)
            return row;
    return nullptr;
}

KQ_Contact_ContactItemWidget* contactRow(const QString& name)
{
    KQ_Model_ContactModel* model = contactModel();
    for (int g = 0; model && g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int c = 0; c < model->rowCount(group); ++c) {
            const QModelIndex index = model->index(c, 0, group);
            if (contactAt(index).name != name)
                continue;
            KQ_Contact_ContactItemWidget* row = contactTree()->contactWidget(index);
            return row && row->isVisible() ? row : nullptr;
        }
    }
    return nullptr;
}

bool openGroup(const QString& name)
{
    const QModelIndex index = groupIndex(name);
    if (!index.isValid())
        return false;
    KQ_Contact_WContactView* tree = contactTree();
    if (!tree->isExpanded(index)) {
        // A row below the list's view is scrolled to first, as a hand turns the wheel to it.
        if (!tree->viewport()->rect().contains(tree->visualRect(index))) {
            tree->scrollTo(index);
            QTest::qWait(100);
        }
        click(groupRow(name));
    }
    return QTest::qWaitFor([tree, index] { return tree->isExpanded(index); }, 5000);
}

// ---- Mouse and keys ----

bool click(QWidget* widget, QPoint pos)
{
    const QPointer<QWidget> target(widget);
    if (!target || !target->isVisible() || !roadActivate(target) || !target || !target->isVisible())
        return false;
    const QPoint at = roadInWindow(target, pos);
    const QPointer<QWindow> handle(roadHandle(target));
    // Pressed and let go apart, as a hand does: what the press set going first (an open list that
    // closes and hands the press on to where it landed) is done before the button is let go.
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // The press may have closed the window (a popup's entry, say): the button is let go of nothing.
    if (!handle)
        return false;
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    return true;
}

bool click(QWidget* inside, const QString& textOrName)
{
    return click(control(inside, textOrName));
}

bool doubleClick(QWidget* widget, QPoint pos)
{
    if (!click(widget, pos))
        return false;
    const QPointer<QWindow> handle(roadHandle(widget));
    QTest::mouseDClick(handle, Qt::LeftButton, {}, roadInWindow(widget, pos));
    return true;
}

bool rightClick(QWidget* widget, QPoint pos)
{
    if (!widget || !widget->isVisible())
        return false;
    // The press brings the context menu, whose loop runs until an entry is chosen: the button is
    // let go inside that loop, as a hand does, and the menu opens where the pointer is.
    const QPointer<QWindow> handle(roadHandle(widget));
    const QPoint at = roadInWindow(widget, pos);
    QCursor::setPos(handle->mapToGlobal(at));
    QTimer::singleShot(0, handle, [handle, at] {
        if (handle)
            QTest::mouseRelease(handle, Qt::RightButton, {}, at);
    });
    QTest::mousePress(handle, Qt::RightButton, {}, at);
    return true;
}

bool wheel(QWidget* widget, int notches)
{
    if (!widget || !widget->isVisible())
        return false;
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QTest::qWait(50);
    // Buttons 4 and 5 are the wheel turned up and down.
    const QString button = notches < 0 ? QStringLiteral("4") : QStringLiteral("5");
    for (int n = 0; n < qAbs(notches); ++n)
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), button});
    QTest::qWait(50);
    return true;
}

bool hover(QWidget* widget, QPoint pos)
{
    if (!widget || !widget->isVisible())
        return false;
    // The pointer itself goes there (the X server then reports the crossing, as it does for a
    // hand), and the window sees the move at once.
    QWindow* handle = roadHandle(widget);
    const QPoint at = roadInWindow(widget, pos);
    QCursor::setPos(handle->mapToGlobal(at));
    QTest::mouseMove(handle, at);
    return true;
}

void type(QWidget* widget, const QString& text, Typing how)
{
    const QPointer<QWidget> target(widget);
    if (!target)
        return;
    if (how == Typing::Replacing) {
        click(target);
        if (!target)
            return;
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
    }
    for (const QChar c : text) {
        if (!target)
            return;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// ---- A chat window ----

QList<QWidget*> messageRows(QWidget* chat)
{
    QList<QWidget*> out;
    auto* list = chat ? chat->findChild<KQ_IM_WImView*>() : nullptr;
    if (!list || !list->model())
        return out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (QWidget* row = list->indexWidget(list->model()->index(r, 0)))
            out.append(row);
    return out;
}

QList<QWidget*> shownRowsOf(KQ_IM_WImView* list, const char* className)
{
    QList<QWidget*> rows;
    for (int row = 0; list && list->model() && row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QWidget* widget = list->indexWidget(index);
        if (widget && widget->inherits(className))
            rows << widget;
    }
    return rows;
}

KQ_IM_WIMWidget* shownMultiPartyWindow()
{
    for (const auto& window : KQ_IM_IMWidgetMgr::getInstance()->imWidgets())
        if (window && window->isVisible() && window->getControlState()->chatKind == EN_CHAT_KIND_MULTI)
            return window.data();
    return nullptr;
}

// ---- Toasts and notices ----

QWidget* registeredWindow(const QString& key, int timeoutMs)
{
    const auto shown = [&key]() -> QWidget* {
        auto* found = qobject_cast<QWidget*>(KQ_IM_IMWidgetMgr::getInstance()->getWidget(key).data());
        return found && found->isVisible() ? found : nullptr;
    };
    (void)QTest::qWaitFor([&shown] { return shown() != nullptr; }, timeoutMs);
    return shown();
}

// ---- Colleagues played from outside ----

QString peerConsole(const QStringList& args)
{
    QProcess process;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Calvrenna");
    process.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"), QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        return QStringLiteral("failed: no answer");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString callAsTheyTellIt(const QString& name)
{
    // "+375291000002  李娜  incoming  connected  held"
    for (const QString& line : peerConsole({QStringLiteral("calls")}).split(QLatin1Char('\n')))
        if (line.section(QStringLiteral("  "), 1, 1) == name)
            return line.section(QStringLiteral("  "), 3);
    return QString();
}

// ---- Calls, the colleague played through the backend's control object ----

bool placeAnsweredCall(KQ_IM_WIMWidget* window, bool video)
{
    if (!click(window, video ? "m_videoButton" : "m_phoneButton"))
        return false;
    KQ_IM_ControlState* state = window->getControlState().data();
    if (!QTest::qWaitFor([state] { return state->callState == EN_CALL_STATE_CALLING; }, RoadStepWaitMs))
        return false;
    XS_LocalControl::instance()->peerAnswer(state->callId, video ? 1 : 0);
    return QTest::qWaitFor([state] { return state->callState == EN_CALL_STATE_CONNECTED; }, RoadStepWaitMs);
}

KQ_IM_WIncomeArrived* incomingDialog(quint32 call)
{
    const QString key = QStringLiteral("CallArrive-") + QString::number(call);
    KQ_IM_WIncomeArrived* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<KQ_IM_WIncomeArrived*>(KQ_IM_IMWidgetMgr::getInstance()->getWidget(key).data()))
                                   && dialog->isVisible(); },
                         RoadStepWaitMs)
        || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    // At rest once it stays put for a while.
    QRect last;
    for (int settled = 0, waited = 0; settled < 3 && waited < 40; ++waited) {
        QTest::qWait(100);
        settled = dialog->geometry() == last ? settled + 1 : 0;
        last = dialog->geometry();
    }
    return dialog;
}

void endCallsAndChats()
{
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    if (calls)
        for (const XS_LocalCallCallSP& call : calls->calls())
            XS_LocalControl::instance()->peerHangup(call->getCallId(), 0);
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    if (!QTest::qWaitFor([calls] { return !calls || calls->calls().isEmpty(); }, RoadStepWaitMs))
        qWarning("a call the colleague hung up is still under way");
    // What the windows' closing set going (a hung-up call's record, say) comes to rest.
    QTest::qWait(200);
}

bool closeChatWindows()
{
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    if (KQ_IM_WIMContainer* container = registry->imContainer())
        container->slotSplitImWidgetAll();
    for (const QSharedPointer<KQ_IM_WIMWidget>& window : registry->imWidgets())
        window->close();
    return QTest::qWaitFor([registry] { return registry->imWidgets().isEmpty(); }, RoadStepWaitMs);
}

// ---- Menus and dialogs ----

QMenu* menuWith(const QString& entry)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || !menu->isVisible())
            continue;
        for (QAction* action : menu->actions())
            if (action->isVisible() && roadEntryText(action) == entry)
                return menu;
    }
    return nullptr;
}

bool choose(const QString& entry)
{
    QMenu* menu = menuWith(entry);
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || !action->isEnabled() || roadEntryText(action) != entry)
            continue;
        // The entry is hovered as the menu sees it (the pointer is not moved: the menu's loop
        // must not meet the crossing later), then clicked.
        const QPoint at = menu->actionGeometry(action).center();
        QTest::mouseMove(roadHandle(menu), roadInWindow(menu, at));
        return click(menu, at);
    }
    return false;
}

bool choose(QWidget* opener, const QString& entry)
{
    bool chosen = false;
    // The menu runs its own loop: the entry is chosen from there once the menu shows.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (menuWith(entry)) {
            poll.stop();
            chosen = choose(entry);
        }
    });
    poll.start();
    if (!click(opener))
        return false;
    return QTest::qWaitFor([&] { return chosen && !QApplication::activePopupWidget(); }, 3000);
}

bool chooseMainMenu(const QString& entry)
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> main = KQ_MainFrame::mainFrame();
    if (!main)
        return false;
    main->show();
    // A click within 400 ms of the menu's closing only closes it, as it does for a hand: a road
    // that chooses again right after its last choice waits that moment out.
    const QPointer<KQ_MainframeMainMenu> menu = main->findChild<KQ_MainframeMainMenu*>();
    if (!QTest::qWaitFor([menu] { return !menu || !menu->isMenuShowing(); }, 2000))
        return false;
    return choose(main->findChild<QPushButton*>(QStringLiteral("m_bMenuButton")), entry);
}

KQ_Setting_WMainWidget* openSettings(const char* pageButton)
{
    if (!chooseMainMenu(QStringLiteral("设置")))
        return nullptr;
    KQ_Setting_WMainWidget* settings = nullptr;
    if (!QTest::qWaitFor([&] {
            const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
            settings = setting ? setting->settingWindow() : nullptr;
            return settings && settings->isVisible();
        }, 3000))
        return nullptr;
    if (!QTest::qWaitForWindowExposed(settings) || !click(settings->findChild<KQ_TitleButton*>(QLatin1String(pageButton))))
        return nullptr;
    return settings;
}

void whenModalShows(const std::function<bool(QWidget*)>& answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    // A dialog that never shows stops the waiting after 20 s; the test's own check then fails.
    auto tries = std::make_shared<int>(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal->isVisible() && answer(modal)) || --*tries == 0)
            timer->deleteLater();
    });
    timer->start();
}

// ---- Pictures ----

void screenshot(const QString& name, int settleMs)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(settleMs);
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void screenshot(QWidget* window, const QString& name)
{
    if (qEnvironmentVariable("KQ_SCREENSHOT_DIR").isEmpty())
        return;
    QTest::qWait(150);
    KqTest::saveScreenshot(window, name);
}

int pixelsNear(QWidget* widget, const QColor& colour, int tolerance)
{
    QWidget* top = widget->window();
    const QImage shot = top->grab(QRect(widget->mapTo(top, QPoint(0, 0)), widget->size())).toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

std::unique_ptr<QWidget> backdrop(const QColor& colour)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    return window;
}

// ---- Roads through modal loops ----

Script::Script(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &Script::tick);
}

Script::~Script() = default;

Script& Script::then(const QString& what, Ready ready, Act act)
{
    m_steps.append({what, std::move(ready), std::move(act)});
    return *this;
}

Script& Script::then(const QString& what, Act act)
{
    return then(what, [] { return true; }, std::move(act));
}

bool Script::run(int timeoutMs)
{
    m_next = 0;
    m_failure.clear();
    m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    m_timer.start();
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
    while ((m_next < m_steps.size() || !m_running.isEmpty()) && m_failure.isEmpty() && QDateTime::currentMSecsSinceEpoch() < end)
        QTest::qWait(20);
    m_timer.stop();
    if (m_failure.isEmpty() && (m_next < m_steps.size() || !m_running.isEmpty()))
        m_failure = m_next < m_steps.size() ? QStringLiteral("not reached: ") + m_steps.at(m_next).what
                                            : QStringLiteral("a window the steps opened is still running");
    return m_failure.isEmpty();
}

void Script::tick()
{
    if (m_next >= m_steps.size() || !m_failure.isEmpty())
        return;
    // An act that is still doing its own part (a window settling, a press handed on) is waited
    // for, as a hand does not move on before its step is done; one that opened a menu or dialog
    // waits in that loop for the next steps.
    if (!m_running.isEmpty() && m_running.constLast() == roadLoopWindow())
        return;
    const Step& step = m_steps.at(m_next);
    if (!step.ready()) {
        if (QDateTime::currentMSecsSinceEpoch() - m_waitingSince > RoadStepWaitMs) {
            m_failure = QStringLiteral("waited in vain: ") + step.what;
            unwind();
        }
        return;
    }
    // The step counts as taken before it acts, and acts from a timer of its own: its act may open
    // a loop in which the next steps run, and a timer does not fire again inside its own handler.
    const Act act = step.act;
    ++m_next;
    m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    QTimer::singleShot(0, this, [this, act] {
        m_running.append(roadLoopWindow());
        act();
        m_running.removeLast();
        m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    });
}

void Script::unwind()
{
    // The menus and dialogs the steps opened run loops of their own, inside which the script
    // waits: they are closed, so that the test gets its failure back.
    for (int round = 0; round < 20; ++round) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
        else
            break;
    }
    QTimer::singleShot(50, this, [this] {
        if (!m_running.isEmpty())
            unwind();
    });
}

// ---- The people picker ----

void pickPeople(Script& script, const QList<QPair<QString, QString>>& people)
{
    for (const auto& person : people) {
        // Plain copies: clang 14 cannot capture structured bindings.
        const QString name = person.first;
        const QString account = person.second;
        script.then("search " + name, [] { return roadPicker() != nullptr; },
                    [name] { type(roadPicker()->topWidget()->searchBar()->lineEdit(), name, Typing::Replacing); })
            .then("pick " + name,
                  [account] {
                      KQ_EtpContact_WEtpContact* picker = roadPicker();
                      const QModelIndex row = roadPickerRowShowing(account);
                      KQ_EtpContact_WSelectView* found = picker ? picker->selectWidget()->selectView() : nullptr;
                      return row.isValid() && found->viewport()->rect().contains(found->visualRect(row).center());
                  },
                  [account] {
                      KQ_EtpContact_WSelectView* found = roadPicker()->selectWidget()->selectView();
                      doubleClick(found->viewport(), found->visualRect(roadPickerRowShowing(account)).center());
                  });
    }
    script.then("完成", [] { click(control(roadPicker(), QStringLiteral("finishButton"))); });
}

} // namespace KqUserRoad
