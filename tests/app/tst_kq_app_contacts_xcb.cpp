// The contact tab as a new user meets it, on the demo world through the whole client: the card
// beside a row after the pointer rested on its avatar and its hiding after the pointer left, the
// detail window from the card, the own details from the personal header, a contact edited and
// saved; then a new group from the "more" menu, a new contact through the add dialog, a drag to
// another group, a deletion from the row's menu, a friend request with its notice, a CSV import
// with its result window, an export that imports back to the same contacts; and the contact card
// over a recent row's avatar. With KQ_SCREENSHOT_DIR set, each step is saved there as a PNG.

#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_wcombobox.h"
#include "kq_common_widgetmgr.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_waddfriendbox.h"
#include "kq_contact_wcontactcard.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_wloaditemwidget.h"
#include "kq_contact_wloadout.h"
#include "kq_contact_wprogress.h"
#include "kq_contact_wtopbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_recent_itemcontactwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QCursor>
#include <QScreen>
#include <QStackedWidget>
#include <QAbstractAnimation>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QString Lina = QStringLiteral("+375291000002");     // 李娜, a colleague of the demo administrator
const QString Stranger = QStringLiteral("+375291000020"); // not in the administrator's list

// The windows settle first.
constexpr int SettleMs = 150;

// Answers the modal dialogs and menus that open while it lives.
class Driver : public QObject
{
public:
    // Gets each modal dialog that opens. Left empty, the dialog is rejected, so a dialog the test
    // did not foresee cannot hold up the run.
    std::function<void(QDialog*)> onDialog;
    // Gets each menu that opens; left empty, the menu is simply closed.
    std::function<void(QMenu*)> onMenu;
    // The texts of the modal dialogs in the order they opened, one entry per dialog with its lines
    // joined by newlines. Menus add nothing here, so the size is also the number of dialogs
    // answered.
    QStringList texts;
    // The filter sits on the application, so it sees the windows of the whole client. It works
    // from construction to destruction, and the tests use scopes to end it: two drivers alive at
    // once would both answer the same window.
    Driver() { qApp->installEventFilter(this); }
    ~Driver() override { qApp->removeEventFilter(this); }

    // Picks the visible entry with this text. A KQ_Common_Action is compared by its fullText(), a
    // plain action by text(). The menu is closed in either case, so a menu without the entry does
    // not stay open; the callers here ignore the result, and a missing entry shows at their next
    // check.
    static bool trigger(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            auto* common = qobject_cast<KQ_Common_Action*>(action);
            if (action->isVisible() && (common ? common->fullText() : action->text()) == text) {
                // Closed before the trigger, because the action may open a modal dialog and return
                // only when that is answered; the menu would otherwise still be up behind it.
                menu->close();
                action->trigger();
                return true;
            }
        }
        menu->close();
        return false;
    }

protected:
    // Watches for windows being shown and answers them a little later. It returns false on each
    // path, so the event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get Show events too; only top-level windows matter here.
        if (event->type() != QEvent::Show || !widget || !widget->isWindow())
            return false;
        // Menus pass in any case, dialogs only when modal. Non-modal windows are left to the test,
        // which finds them with shownWindow().
        if (!qobject_cast<QMenu*>(widget) && !(qobject_cast<QDialog*>(widget) && widget->isModal()))
            return false;
        // The window may be deleted before the timer fires; the QPointer is null then.
        const QPointer<QWidget> shown(widget);
        // The Show event comes while exec() is still showing the window, before its own event loop
        // runs. An answer given now would come before there is a loop to end; the zero timer fires
        // inside that loop. With this as context, a timer still pending when the driver is
        // destroyed does nothing.
        QTimer::singleShot(0, this, [this, shown] {
            if (!shown || !shown->isVisible())
                return;
            if (auto* menu = qobject_cast<QMenu*>(shown.data())) {
                if (onMenu)
                    onMenu(menu);
                else
                    menu->close();
                return;
            }
            // The static cast holds because the filter lets through nothing but menus, handled
            // above, and modal dialogs.
            auto* dialog = static_cast<QDialog*>(shown.data());
            // Read before the answer, which may close the dialog or change its labels.
            texts << KqUserRoad::texts(dialog).join(QLatin1Char('\n'));
            if (onDialog)
                onDialog(dialog);
            else
                dialog->reject();
        });
        return false;
    }
};

// Looked up afresh on each call, so no pointer is kept between tests. Null while the main window
// has no such view.
KQ_Contact_WContactView* tree()
{
    return KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WContactView*>(QStringLiteral("KQ_Contact_WContactView"));
}

KQ_Model_ContactModel* model()
{
    return tree() ? qobject_cast<KQ_Model_ContactModel*>(tree()->model()) : nullptr;
}

// Searches the top level of the model and returns the first group of that name, or an invalid
// index when there is none or the model is not there yet. An index is good only until the model
// changes, so the tests ask again after each step instead of keeping one.
QModelIndex groupIndex(const QString& name)
{
    for (int row = 0; model() && row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model()->itemData(index));
        if (item && item->name() == name)
            return index;
    }
    return QModelIndex();
}

// Goes through the groups in model order and returns the first contact of that name, so a person
// listed in two groups is found in the earlier one. It reads the model and not the row widgets, so
// it does not depend on what is scrolled into view.
QModelIndex contactIndex(const QString& name)
{
    for (int g = 0; model() && g < model()->rowCount(); ++g) {
        const QModelIndex group = model()->index(g, 0);
        for (int c = 0; c < model()->rowCount(group); ++c) {
            const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model()->itemData(model()->index(c, 0, group)));
            // Fresh for each row: a row without a contact item is compared with an empty record,
            // not with the data of the row before.
            XS_ContactData data;
            if (item)
                item->contactData(data);
            if (data.name == name)
                return model()->index(c, 0, group);
        }
    }
    return QModelIndex();
}

// Needs tree() to be non-null, as does contactRow(); initTestCase waits for that before the tests
// use either.
KQ_Contact_GroupItemWidget* groupRow(const QString& name)
{
    return tree()->groupWidget(groupIndex(name));
}

KQ_Contact_ContactItemWidget* contactRow(const QString& name)
{
    return tree()->contactWidget(contactIndex(name));
}

// The text of a group's row, such as "项目组 (0/0)", or an empty string without a row. Most checks
// look only at the number after the slash, and include the slash: "/1)" does not match a line
// ending in "/11)".
QString groupLine(const QString& name)
{
    KQ_Contact_GroupItemWidget* row = groupRow(name);
    return row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text() : QString();
}

template <class T>
T* shownWindow()
{
    // The order of topLevelWidgets() is not defined, so the result is certain only while one
    // visible T exists. That is why the tests close a window, and often wait until it is gone,
    // before the next one is looked up.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The detail window's line edits in field order (name, mobile, ...).
QList<QLineEdit*> edits(QWidget* detail)
{
    QList<QLineEdit*> found;
    // Takes only edits lying directly on a page of the stack: the parent is the page, the
    // grandparent the QStackedWidget. Edits nested deeper, such as one inside a combo box, are
    // left out and do not shift the indexes the tests use.
    for (QLineEdit* e : detail->findChildren<QLineEdit*>())
        if (e->parentWidget() && e->parentWidget()->parentWidget() == detail->findChild<QStackedWidget*>())
            found.append(e);
    return found;
}

} // namespace

// QtTest runs the slots in the order they are declared, and the list tests build on each other:
// the group 项目组 is created, 孙悦 is added to it, dragged to 朋友 and deleted there, and the two
// contacts of the CSV import are the ones the export test writes out. Moving a slot, or running a
// later one alone, takes away what it starts from.
class TestAppContacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn(KqAppClient::Peers::AsTheWorldHasThem);
        // When a check fails in initTestCase, QtTest skips the test slots, so they can rely on the
        // client being there.
        QVERIFY(m_client);
        KQ_MainFrame::mainFrame()->tabBar()->slotClickedOnContactButton();
        // The pointer stays away from the windows, so that no card counts as hovered.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomLeft() + QPoint(2, -2));
        // tree() is tested first because groupRow() uses it unchecked; the lists fill some time
        // after the sign-in.
        QTRY_VERIFY_WITH_TIMEOUT(tree() && groupRow(QStringLiteral("同事")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(contactRow(QStringLiteral("李娜")), 10000);
    }

    // The chooser and the drag runner are static and outlive a test slot. A failing check returns
    // from its slot before the slot's own reset, so both are cleared here once more.
    void cleanupTestCase()
    {
        KQ_Contact_FileDialogs::setChooser(nullptr);
        KQ_Contact_WContactView::setDragRunner({});
        m_client.reset();
    }

    // ---- The person: card, details, own details, an edit ----

    void cardBesideTheRowAndItsHiding()
    {
        // The row must be laid out before its place on the screen is measured below;
        // processEvents() lets the view do that after the expansion.
        tree()->expand(groupIndex(QStringLiteral("同事")));
        QCoreApplication::processEvents();
        KQ_Contact_ContactItemWidget* row = contactRow(QStringLiteral("李娜"));
        QVERIFY(row);
        auto* avatar = row->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"));
        QVERIFY(avatar);
        // The pointer rests on the avatar: the row's 500 ms timer runs, then shows the card.
        emit avatar->sigEnterEvent();
        // Called by name through the meta-object: a renamed slot still compiles and shows only as
        // a card that never appears.
        QMetaObject::invokeMethod(row, "slotEnterEvent");
        // One card is shared by all rows and tests, so each test has to leave it hidden for the
        // next.
        const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
        QTRY_VERIFY(card->isVisible());
        const QRect rowOnScreen(row->mapToGlobal(QPoint(0, 0)), row->size());
        // The card must lie wholly to the right or left of the row, with 4 pixels of overlap
        // allowed. For a row from x = 100 with width 200, right() is 299: the card starts at 295
        // or later, or ends at 104 or earlier.
        QVERIFY(card->geometry().left() >= rowOnScreen.right() - 4 || card->geometry().right() <= rowOnScreen.left() + 4);
        KqUserRoad::screenshot(QStringLiteral("contact-card-beside-row"), SettleMs);
        // The pointer leaves: hidden 1000 ms later, by the card's timer.
        QEvent away(QEvent::Leave);
        QCoreApplication::sendEvent(card.data(), &away);
        emit avatar->sigLeaveEvent();
        QTimer* hide = nullptr;
        // The timer is recognised by being active with an interval of 1000 ms, so a change of that
        // delay has to be made here as well.
        for (QTimer* t : card->findChildren<QTimer*>())
            if (t->isActive() && t->interval() == 1000)
                hide = t;
        QVERIFY(hide);
        // Still visible at this point: leaving only starts the delay and does not hide the card at
        // once.
        QVERIFY(card->isVisible());
        // Emits the timer's signal directly, which runs the hiding without waiting out the second.
        QMetaObject::invokeMethod(hide, "timeout");
        QTRY_VERIFY(!card->isVisible());
    }

    void cardAvatarOpensTheDetails()
    {
        KQ_Contact_ContactItemWidget* row = contactRow(QStringLiteral("李娜"));
        QMetaObject::invokeMethod(row, "slotEnterEvent");
        const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
        QTRY_VERIFY(card->isVisible());
        auto* avatar = card->findChild<QLabel*>(QStringLiteral("m_headPictureLab"));
        QVERIFY(avatar);
        QTest::mouseClick(avatar, Qt::LeftButton, {}, avatar->rect().center());
        // Detail windows are registered under "contact_" and the number. The wait is for the
        // registration; visibility is waited for separately below.
        QTRY_VERIFY(KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + Lina));
        auto* detail = qobject_cast<QWidget*>(KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + Lina).data());
        QTRY_VERIFY(detail->isVisible());
        // The pointer never was over the card, so the test hides the shared instance itself.
        card->hide();
        KqUserRoad::screenshot(QStringLiteral("contact-detail-from-card"), SettleMs);
        detail->close();
    }

    void ownDetailsThroughTheMainWindowController()
    {
        // The header's own avatar opens the personal settings; the own details come through the
        // main-window controller's request (the composition root's row 16).
        QVERIFY(QMetaObject::invokeMethod(KQ_MainFrame::getInstance().data(), "sigShowMyInfo",
                                          Q_ARG(QString, QStringLiteral("+375291000001"))));
        const QString key = QStringLiteral("contact_+375291000001");
        QTRY_VERIFY(KQ_Common_WidgetMgr::getInstance()->getWidget(key));
        auto* own = qobject_cast<QWidget*>(KQ_Common_WidgetMgr::getInstance()->getWidget(key).data());
        QTRY_VERIFY(own->isVisible());
        // The own details offer no chat or call.
        QVERIFY(!own->findChild<QPushButton*>(QStringLiteral("m_btnImTalk"))->isVisible());
        KqUserRoad::screenshot(QStringLiteral("contact-detail-own"), SettleMs);
        own->close();
    }

    void aContactEditedAndSaved()
    {
        tree()->expand(groupIndex(QStringLiteral("朋友")));
        QCoreApplication::processEvents();
        KQ_Contact_ContactItemWidget* row = contactRow(QStringLiteral("老陈"));
        QVERIFY(row);
        // Kept before the edit: the service is asked by id later, when the row widget may have
        // been replaced.
        const ZELQ_ULONG id = row->contactData().id;
        row->slotLookPersonInfo();
        KQ_Contact_WContactDetail_RCS* detail = nullptr;
        // The assignment inside the condition is intended: the macro evaluates it again until a
        // window is found, and detail then holds it.
        QTRY_VERIFY((detail = shownWindow<KQ_Contact_WContactDetail_RCS>()));
        QMetaObject::invokeMethod(detail, "slotEditInfo");
        const QList<QLineEdit*> fields = edits(detail);
        // Guards the access to index 1, the mobile number.
        QVERIFY(fields.size() >= 2);
        fields.at(1)->setText(QStringLiteral("+375296660009"));
        KqUserRoad::screenshot(QStringLiteral("contact-detail-editing"), SettleMs);
        // Saving closes the window; opened again it shows the saved number.
        const QPointer<QWidget> edited(detail);
        QMetaObject::invokeMethod(detail, "slotSaveEditInfo");
        XS_ContactData saved;
        // The comma expression reads the contact anew at each try and then yields its number; with
        // a single read before the macro, the comparison would repeat on old data.
        QTRY_COMPARE((XS_ContactFactory::getService()->getContact(id)->getData(saved), saved.mobileNumber),
                     QStringLiteral("+375296660009"));
        // The QPointer becomes null only when the window is deleted, not when it is hidden. From
        // here detail is dangling until it is assigned again.
        QTRY_VERIFY(!edited);
        KQ_Contact_ContactItemWidget* again = nullptr;
        // Looked up again because saving may rebuild the rows.
        QTRY_VERIFY((again = contactRow(QStringLiteral("老陈"))));
        again->slotLookPersonInfo();
        QTRY_VERIFY((detail = shownWindow<KQ_Contact_WContactDetail_RCS>()));
        KqUserRoad::screenshot(QStringLiteral("contact-detail-saved"), SettleMs);
        const QPointer<QWidget> open(detail);
        detail->close();
        // Waits for the deletion, so that shownWindow() in a later test cannot pick up this
        // window.
        QTRY_VERIFY(!open);
    }

    // ---- The list: groups, contacts, drags, deletions, requests, files ----

    void newGroupFromTheMoreMenu()
    {
        auto* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WTopBar*>();
        QVERIFY(bar);
        // Both handlers are set before the menu opens, since the whole chain of menu entry, name
        // dialog and OK runs on from slotMenuButton().
        Driver driver;
        driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("新建分组")); };
        driver.onDialog = [](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("项目组"));
            QMetaObject::invokeMethod(d, "slotOkButton");
        };
        bar->slotMenuButton();
        QTRY_COMPARE(groupLine(QStringLiteral("项目组")), QStringLiteral("项目组 (0/0)"));
        KqUserRoad::screenshot(QStringLiteral("contact-new-group"), SettleMs);
    }

    void newContactThroughTheAddDialog()
    {
        auto* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WTopBar*>();
        {
            // The driver lives only for the menu. It has no onDialog, so it would reject any modal
            // dialog opening later in the test.
            Driver driver;
            driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("新建自定义联系人")); };
            bar->slotMenuButton();
        }
        KQ_Contact_WContactDetail_RCS* dialog = nullptr;
        QTRY_VERIFY((dialog = shownWindow<KQ_Contact_WContactDetail_RCS>()));
        const QList<QLineEdit*> fields = edits(dialog);
        fields.at(0)->setText(QStringLiteral("孙悦"));
        fields.at(1)->setText(QStringLiteral("+375297001234"));
        auto* groups = dialog->findChild<KQ_Common_WComboBox*>();
        QVERIFY(groups);
        // Finds the group by the name held in the item's user data, matched exactly. An unknown
        // name gives -1; the comparison of the shown text below catches that.
        groups->setCurrentIndex(groups->findData(QStringLiteral("项目组"), Qt::UserRole, int(Qt::MatchExactly)));
        QCOMPARE(groups->text(), QStringLiteral("项目组"));
        KqUserRoad::screenshot(QStringLiteral("contact-add-dialog"), SettleMs);
        dialog->findChild<QPushButton*>(QStringLiteral("m_saveMyInfoBtn"))->click();
        QTRY_VERIFY(contactRow(QStringLiteral("孙悦")));
        // Checks the place in the model: the new contact's parent must be the group chosen in the
        // combo box.
        QCOMPARE(contactIndex(QStringLiteral("孙悦")).parent(), groupIndex(QStringLiteral("项目组")));
        QVERIFY(groupLine(QStringLiteral("项目组")).endsWith(QStringLiteral("/1)")));
        QTRY_VERIFY(!shownWindow<KQ_Contact_WContactDetail_RCS>());
        tree()->expand(groupIndex(QStringLiteral("项目组")));
        KqUserRoad::screenshot(QStringLiteral("contact-added"), SettleMs);
    }

    void dragToAnotherGroup()
    {
        KQ_Contact_ContactItemWidget* row = contactRow(QStringLiteral("孙悦"));
        QVERIFY(row);
        const QString before = groupLine(QStringLiteral("朋友"));
        // The drag ends over the group row of 朋友.
        KQ_Contact_WContactView::setDragRunner([](QDrag* drag) {
            // Worked out when the drag runs, so the point fits the layout of that moment.
            const QPoint at = tree()->visualRect(groupIndex(QStringLiteral("朋友"))).center();
            QDragEnterEvent enter(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(tree()->viewport(), &enter);
            QDropEvent drop(QPointF(at), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(tree()->viewport(), &drop);
            return Qt::MoveAction;
        });
        tree()->expand(groupIndex(QStringLiteral("项目组")));
        // A row in a collapsed group has an empty rectangle, so the expansion must have taken
        // effect before the start point is computed.
        QCoreApplication::processEvents();
        const QPoint start = tree()->visualRect(contactIndex(QStringLiteral("孙悦"))).center();
        // Makes sure the start point really hits this row; otherwise another contact would be
        // dragged.
        QCOMPARE(tree()->contactWidget(tree()->indexAt(start)), row);
        // A move has no button that caused it, hence NoButton, while the left button is given as
        // held down, which is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, start, tree()->viewport()->mapToGlobal(start), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree()->viewport(), &move);
        // The drag has to run inside the sendEvent() above, because the runner is taken away right
        // after it.
        KQ_Contact_WContactView::setDragRunner({});
        QTRY_COMPARE(contactIndex(QStringLiteral("孙悦")).parent(), groupIndex(QStringLiteral("朋友")));
        QVERIFY(groupLine(QStringLiteral("项目组")).endsWith(QStringLiteral("/0)")));
        // Only a change of the line is required, as the size of 朋友 comes from the demo data.
        QVERIFY(groupLine(QStringLiteral("朋友")) != before);
        tree()->expand(groupIndex(QStringLiteral("朋友")));
        KqUserRoad::screenshot(QStringLiteral("contact-dragged"), SettleMs);
    }

    void deleteFromTheRowMenu()
    {
        KQ_Contact_ContactItemWidget* row = contactRow(QStringLiteral("孙悦"));
        QVERIFY(row);
        Driver driver;
        driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("删除联系人")); };
        driver.onDialog = [](QDialog* d) { d->accept(); };
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(40, 10), row->mapToGlobal(QPoint(40, 10)));
        QCoreApplication::sendEvent(row, &context);
        // Compared without waiting: sendEvent() returns after the menu and the question have been
        // answered. Equality of the whole list also proves that exactly one dialog came up.
        QCOMPARE(driver.texts, QStringList{"确定删除联系人: 孙悦"});
        QTRY_VERIFY(!contactIndex(QStringLiteral("孙悦")).isValid());
        // The number must be unknown to the service too, not just gone from the list on the
        // screen.
        QCOMPARE(XS_ContactFactory::getService()->findContactIdByNumber(QStringLiteral("+375297001234")), ZELQ_INVALID_ID);
    }

    void friendRequestAddsThePerson()
    {
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactRecvAddReq"), {Stranger});
        KQ_Contact_WAddFriendBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = shownWindow<KQ_Contact_WAddFriendBox>()), 5000);
        // Puts the box's animations at their end, so that the position checked below is the final
        // one and not one on the way.
        for (QObject* slide : box->children())
            if (auto* animation = qobject_cast<QAbstractAnimation*>(slide))
                animation->setCurrentTime(animation->totalDuration());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The box must reach the lower right corner of the available area, up to 2 pixels. With an
        // area of 1920 pixels from x = 0, right() is 1919, so the box's right edge has to be at
        // 1917 or more.
        QVERIFY(box->geometry().right() >= screen.right() - 2 && box->geometry().bottom() >= screen.bottom() - 2);
        KqUserRoad::screenshot(QStringLiteral("contact-friend-request"), SettleMs);
        Driver driver;
        driver.onDialog = [](QDialog* d) { d->accept(); };
        box->findChild<QPushButton*>(QStringLiteral("m_addFriendBtn"))->click();
        QTRY_VERIFY(XS_ContactFactory::getService()->findContactId(Stranger) != ZELQ_INVALID_ID);
        // Accepting the request brings up exactly one modal dialog, which the driver accepted.
        QCOMPARE(driver.texts.size(), 1);
    }

    void csvImportShowsItsResult()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("people.csv"));
        {
            // The file lives in its own block, so it is closed and its data written out before the
            // import reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text starts with the UTF-8 byte order mark. The rows are shorter than the 16
            // columns of the header: after the name, seven commas lead to column 9, the mobile
            // number, and the second row adds column 10, the company number. The quoted name holds
            // a comma, which must not split it.
            file.write("\xEF\xBB\xBF分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n"
                       "项目组,周芷若,,,,,,,'+375297005001\r\n"
                       "项目组,\"张三, 小\",,,,,,,'+375297005002,017 200\r\n");
        }
        // Answers any request for a file with path, whatever its kind. It refers to the local
        // variable, so it has to be replaced before this function ends.
        KQ_Contact_FileDialogs::setChooser([&](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&,
                                               const QString&) { return path; });
        Driver driver;
        driver.onDialog = [](QDialog* d) {
            if (qobject_cast<KQ_Contact_WLoadinSelect*>(d)) {
                // The order matters: the first button fetches the path from the chooser, the
                // second confirms the selection.
                d->findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
                d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
            } else {
                d->reject();
            }
        };
        auto* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WTopBar*>();
        driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("导入联系人")); };
        bar->slotMenuButton();
        KQ_Contact_WLoadinDetail* result = nullptr;
        QTRY_VERIFY((result = shownWindow<KQ_Contact_WLoadinDetail>()));
        // The window shows the import's progress from its start; the totals once it ended.
        QTRY_COMPARE(result->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功2条，失败0条"));
        QTRY_VERIFY(contactRow(QStringLiteral("张三, 小")));
        // The group was empty after 孙悦 was moved out, so the two imported rows make "/2)".
        QVERIFY(groupLine(QStringLiteral("项目组")).endsWith(QStringLiteral("/2)")));
        KqUserRoad::screenshot(QStringLiteral("contact-import-result"), SettleMs);
        result->close();
        KQ_Contact_FileDialogs::setChooser(nullptr);
    }

    void exportImportsBackToTheSameContacts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        KQ_Contact_FileDialogs::setChooser([&](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&,
                                               const QString&) { return path; });
        // Describes a group's members as sorted lines of name, mobile and company number. Sorting
        // removes the influence of the order, and the ids are left out because contacts imported
        // again need not have the old ones. A missing group gives an empty list.
        const auto contactsOf = [](const QString& group) {
            QStringList out;
            const XS_ContactGroupSP g = XS_ContactFactory::getService()->getGroup(group);
            for (ZELQ_ULONG id : g ? g->getMemberIds() : QList<ZELQ_ULONG>()) {
                const XS_ContactData data = g->getContact(id)->getData();
                out << data.name + QLatin1Char('|') + data.mobileNumber + QLatin1Char('|') + data.companyNumber;
            }
            out.sort();
            return out;
        };
        const QStringList before = contactsOf(QStringLiteral("项目组"));
        // Without this check two empty lists would pass as equal at the end.
        QCOMPARE(before.size(), 2);
        {
            Driver driver;
            driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("导出联系人")); };
            driver.onDialog = [](QDialog* d) {
                if (auto* groups = qobject_cast<KQ_Contact_WLoadOut*>(d)) {
                    auto* list = groups->findChild<QListWidget*>(QStringLiteral("m_loadoutList"));
                    for (int i = 0; i < list->count(); ++i) {
                        auto* row = qobject_cast<KQ_Contact_WLoadItemWidget*>(list->itemWidget(list->item(i)));
                        // Sets each box, not just the wanted one, so groups ticked beforehand are
                        // cleared and only 项目组 is exported.
                        row->checkBox()->setChecked(row->checkBox()->text() == QStringLiteral("项目组"));
                    }
                    KqUserRoad::screenshot(QStringLiteral("contact-export-groups"), SettleMs);
                    d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
                } else if (auto* progress = qobject_cast<KQ_Contact_WProgress*>(d)) {
                    // Fires the progress window's closing timer at once instead of waiting for it.
                    QMetaObject::invokeMethod(progress->findChild<QTimer*>(QStringLiteral("m_closeTimer")), "timeout");
                } else {
                    d->accept();
                }
            };
            KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WTopBar*>()->slotMenuButton();
            // The last text, since the group selection and any progress window were recorded
            // before the message. It is read without waiting, so the export must be finished when
            // slotMenuButton() returns.
            QCOMPARE(driver.texts.last(), QStringLiteral("导出联系人成功！"));
        }
        // Both deleted, then the file imported: the same contacts in the same group.
        for (const QString& name : {QStringLiteral("周芷若"), QStringLiteral("张三, 小")}) {
            // A new driver for each name accepts the question about the deletion and is gone
            // before the next round.
            Driver yes;
            yes.onDialog = [](QDialog* d) { d->accept(); };
            contactRow(name)->slotDelContactPerson();
        }
        // The group must be empty first; only then does the comparison after the import show that
        // the contacts came from the file.
        QTRY_COMPARE(contactsOf(QStringLiteral("项目组")), QStringList());
        Driver driver;
        driver.onMenu = [](QMenu* menu) { Driver::trigger(menu, QStringLiteral("导入联系人")); };
        driver.onDialog = [](QDialog* d) {
            if (qobject_cast<KQ_Contact_WLoadinSelect*>(d)) {
                d->findChild<QPushButton*>(QStringLiteral("m_selectBtn"))->click();
                d->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
            } else {
                d->reject();
            }
        };
        KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WTopBar*>()->slotMenuButton();
        QTRY_COMPARE(contactsOf(QStringLiteral("项目组")), before);
        // The result window is not needed for the comparison, so it is closed if it is there and
        // not waited for.
        if (KQ_Contact_WLoadinDetail* result = shownWindow<KQ_Contact_WLoadinDetail>())
            result->close();
        KQ_Contact_FileDialogs::setChooser(nullptr);
    }

    // ---- The recent tab: the contact card over a row's avatar ----

    void contactCardOverARecentRow()
    {
        KQ_MainFrame::mainFrame()->tabBar()->slotClickedOnRecentButton();
        KQ_Recent_ItemContactWidget* row = nullptr;
        // The row must be visible as well as found: a widget on a tab not yet shown would already
        // be found by findChild().
        QTRY_VERIFY_WITH_TIMEOUT((row = KQ_MainFrame::mainFrame()->findChild<KQ_Recent_ItemContactWidget*>()) && row->isVisible(), 5000);
        // The pointer rests on the avatar; 500 ms later (the row's delay, run here at once) the card.
        row->slotEnterEvent();
        // Run directly in place of the timer started by slotEnterEvent(); the leave below ends the
        // hover again, and the shared card is then hidden by hand.
        row->slotShowContactCard();
        const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
        QTRY_VERIFY(card->isVisible());
        KqUserRoad::screenshot(QStringLiteral("recent-contact-card"), SettleMs);
        row->slotLeaveEvent();
        card->hide();
    }

private:
    // Created in initTestCase and released in cleanupTestCase, so the client ends there and not
    // only with the test object.
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppContacts)
#include "tst_kq_app_contacts_xcb.moc"
