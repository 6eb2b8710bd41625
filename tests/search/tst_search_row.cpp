// The search result row: its texts and presence dot by kind, the remark name, the dot while
// disconnected, the contact card re-shown while the pointer rests on the avatar, the avatar
// press, opening chats, and what each action code does (and whether it empties the bar).
#include "directoryworld.h"
#include "kq_common_button.h"
#include "kq_common_listmodel.h"
#include "kq_model_searchcontactitemdata.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_winputtextdlg.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_model_searchmodel.h"
#include "kq_model_uiglobalstate.h"
#include "kq_search.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_menucontact.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace DirWorld;

namespace {

// Stands in for the contacts module's hover card.
class FakeCard : public QWidget
{
    Q_OBJECT
public:
    // Each entry keeps the slot's arguments in their order: number, x, y, avatar. cardWhileResting
    // relies on this when it compares a whole entry and picks out item 3.
    QList<QVariantList> shown;
    int hidden = 0;
public slots:
    void slotShowContactCard(QString number, int x, int y, int avatar) { shown.append({number, x, y, avatar}); }
    void slotHideContactCard() { ++hidden; }
};

// Takes the mail program's part: the links it was asked to open.
class MailHandler : public QObject
{
    Q_OBJECT
public:
    // A URL handler holds for the whole process: while this object lives,
    // QDesktopServices::openUrl() on a mailto link calls the slot named "open" here and starts no
    // mail program. Qt finds the slot by that name, so the text must change along with the method.
    // The destructor gives the scheme back, so that no later link is sent to an object that is
    // gone.
    MailHandler() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// A model holding the rows of one search, and a row widget for one of them.
struct Row
{
    // The widget is declared after both models on purpose. Members are destroyed in reverse order,
    // so the widget goes before the models that its index points into.
    KQ_Model_SearchModel model;
    KQ_Common_ListModel custom;
    std::unique_ptr<KQ_Search_ContactItemWidget> widget;

    // A row for a record of one's own making.
    bool record(const XS_ContactData& data)
    {
        auto item = QSharedPointer<KQ_Model_SearchContactItemData>::create();
        item->setContactData(data);
        custom.appendItemData(item);
        // The new record is the last row, so its index is the count less one: after a first append
        // the count is 1 and the row is 0.
        widget.reset(new KQ_Search_ContactItemWidget(custom.index(custom.rowCount() - 1, 0)));
        return true;
    }

    // The row of the local search for the text whose first line starts with name.
    bool local(const QString& text, const QString& name = QString())
    {
        // The rows are read straight after the call without any wait, so this relies on search()
        // having filled the model by the time it returns.
        model.search(text);
        return take(name);
    }
    // The first row of the directory's first page for the text.
    bool directory(const QString& text)
    {
        // The spy must exist before the search starts, or a result announced at once would be
        // missed and the wait below would run to its end.
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        model.searchEnterprise(text, false);
        // The second argument of the signal is the search state. Announcements that the search is
        // still running do not end the wait; the first other state does, whether it brought rows
        // or not. After five seconds without one the row counts as not found.
        if (!QTest::qWaitFor([&] { return !result.isEmpty() && result.last().at(1).toInt() != SEARCH_STATE_RUNNING; }, 5000))
            return false;
        return take(QString());
    }
    // Builds a widget for one row after the other and keeps the first whose contact name starts
    // with the given text; an empty name accepts row 0. The match is made on the widget's own
    // contact data, not on the model. Without a match the widget is null, so callers check the
    // result before they touch it.
    bool take(const QString& name)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            widget.reset(new KQ_Search_ContactItemWidget(model.index(row, 0)));
            if (name.isEmpty() || widget->contactData().name.startsWith(name))
                return true;
        }
        widget.reset();
        return false;
    }
};

// Gives the parameters of the newest chat request the spy caught, or a null pointer when it caught
// none. A test that opens several chats through one spy therefore reads the latest one after each
// step.
QSharedPointer<IMParam> lastChat(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QSharedPointer<IMParam>() : spy.last().at(0).value<QSharedPointer<IMParam>>();
}

void setConnection(int oldState, int newState)
{
    // The slot is called by name and directly, so it has run by the time this returns and the
    // tests can compare the dots at once, without waiting.
    QMetaObject::invokeMethod(KQ_Model_UIGlobalState::getInstance().data(), "slotUserStatusChanged", Qt::DirectConnection,
                              Q_ARG(int, oldState), Q_ARG(int, newState), Q_ARG(int, 0));
}

} // namespace

class TestSearchRow : public QObject
{
    Q_OBJECT

private slots:
    // The world is started once for the whole class. If this check fails, Qt Test runs none of the
    // test functions.
    void initTestCase() { QVERIFY(start()); }
    // Runs after each test, also after one that failed halfway. The runners are shared by the
    // whole process and hold lambdas that refer to local variables of a test, so they must not
    // outlast it.
    void cleanup()
    {
        KQ_EtpContact_ModalRunner::setMenuRunner({});
        KQ_EtpContact_ModalRunner::setDialogRunner({});
    }

    void textsAndDotByKind()
    {
        Row contact;
        QVERIFY(contact.local(QStringLiteral("Delta 099")));
        // The item type tells the kinds of row apart. In this test 29 is a contact with a staff
        // number, 30 a person from the directory, 31 a contact without number, 32 the typed number
        // and 33 the user.
        QCOMPARE(contact.widget->itemType(), 29);
        QCOMPARE(contact.widget->firstLine(), QStringLiteral("Delta 099 E4099"));
        QCOMPARE(contact.widget->avatarButton()->cursor().shape(), Qt::PointingHandCursor);

        // A remark name stands before the staff number instead of the name.
        Row remarked;
        QVERIFY(remarked.local(QStringLiteral("Delta 001")));
        QCOMPARE(remarked.widget->firstLine(), QStringLiteral("Dee E4001"));

        // The typed number: the digits alone, no dot, no hand on the avatar.
        Row typedRow;
        QVERIFY(typedRow.local(QStringLiteral("5550199")));
        QCOMPARE(typedRow.widget->itemType(), 32);
        QCOMPARE(typedRow.widget->firstLine(), QStringLiteral("5550199"));
        QCOMPARE(typedRow.widget->secondLine(), QString());
        QCOMPARE(typedRow.widget->presenceDot(), QString());
        QVERIFY(typedRow.widget->avatarButton()->cursor().shape() != Qt::PointingHandCursor);

        // A contact without number: no dot.
        Row pete;
        QVERIFY(pete.local(QStringLiteral("Plumber")));
        QCOMPARE(pete.widget->itemType(), 31);
        QCOMPARE(pete.widget->presenceDot(), QString());

        // The user.
        Row own;
        QVERIFY(own.directory(QStringLiteral("Mia Self")));
        QCOMPARE(own.widget->itemType(), 33);
        QCOMPARE(own.widget->presenceDot(), QStringLiteral("online"));

        // A directory person: the department below, the directory's status until presence
        // says otherwise.
        Row stranger;
        QVERIFY(stranger.directory(QStringLiteral("Alpha 03")));
        QCOMPARE(stranger.widget->itemType(), 30);
        QCOMPARE(stranger.widget->secondLine(), QStringLiteral("Alpha"));
        QCOMPARE(stranger.widget->presenceDot(), QStringLiteral("away"));
        // The status set here replaces the "away" that came with the directory entry, which is why
        // that one is compared first. The change reaches the row through events, hence the
        // retrying compare.
        XS_LocalControl::instance()->setPresence(account(Alpha, 3), 1);
        QTRY_COMPARE(stranger.widget->presenceDot(), QStringLiteral("busy"));

        // Disconnected: every dot offline; back: the last status again.
        setConnection(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING);
        QCOMPARE(stranger.widget->presenceDot(), QStringLiteral("offline"));
        QCOMPARE(own.widget->presenceDot(), QStringLiteral("offline"));
        setConnection(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_IN);
        // The dot returns to "busy", the status set above, and not to the "away" of the directory:
        // losing the connection hides the known status but does not forget it.
        QCOMPARE(stranger.widget->presenceDot(), QStringLiteral("busy"));
    }

    void cardWhileResting()
    {
        FakeCard* card = new FakeCard;
        // The card has to be registered under this name before the pointer enters the avatar. The
        // plain pointer is kept beside the shared one to read what the card was told.
        QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("contactCard"), kqSharedObject<QObject>(card)));
        Row row;
        QVERIFY(row.local(QStringLiteral("Delta 099")));
        row.widget->move(100, 200);
        row.widget->show();
        // The three points are the position in the widget, in the window and on the screen. With
        // the row moved to 100, 200 the last is 100 + 5 and 200 + 5.
        QEnterEvent enterEvent(QPointF(5, 5), QPointF(5, 5), QPointF(105, 205));
        QApplication::sendEvent(row.widget->avatarButton(), &enterEvent);
        // One call would only show that the card appears. The second, with no further event sent,
        // shows that it is shown again while the pointer rests.
        QTRY_VERIFY_WITH_TIMEOUT(card->shown.size() >= 2, 3000);
        const QPoint topLeft = row.widget->mapToGlobal(QPoint(0, 0));
        // The card is placed 18 to the right of the row's left edge and 40 above its top: a row at
        // 100, 200 gives 118, 160. The corner is read back from the widget, as the window system
        // may have put it elsewhere. The avatar value is copied from the entry itself and so is
        // not checked.
        QCOMPARE(card->shown.first(), (QVariantList{row.widget->contactData().mobileNumber, topLeft.x() + 18, topLeft.y() - 40,
                                                    card->shown.first().at(3)}));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row.widget->avatarButton(), &leave);
        QCOMPARE(card->hidden, 1);
        const int shownBefore = int(card->shown.size());
        // The wait keeps events running, so a repeat still pending after the pointer left would
        // show up as one more entry.
        QTest::qWait(600);
        QCOMPARE(card->shown.size(), shownBefore);

        // A press on the avatar: the card goes, the detail opens, the bar empties.
        QSignalSpy details(row.widget.get(), &KQ_Search_ContactItemWidget::sigShowContactDetail);
        QSignalSpy cleared(row.widget.get(), &KQ_Search_ContactItemWidget::sigClearSearchBar);
        QTest::mouseClick(row.widget->avatarButton(), Qt::LeftButton);
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.first().at(0).toString(), account(Delta, 99));
        QCOMPARE(cleared.size(), 1);
        // The count was 1 after the pointer left, so the press has hidden the card once more by
        // itself.
        QCOMPARE(card->hidden, 2);

        // Not for the typed number.
        Row typedRow;
        QVERIFY(typedRow.local(QStringLiteral("5550199")));
        QSignalSpy none(typedRow.widget.get(), &KQ_Search_ContactItemWidget::sigShowContactDetail);
        QTest::mouseClick(typedRow.widget->avatarButton(), Qt::LeftButton);
        QVERIFY(none.isEmpty());
        KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
    }

    void openingChats()
    {
        Row contact;
        QVERIFY(contact.local(QStringLiteral("Delta 099")));
        QSignalSpy chats(contact.widget.get(), &KQ_Search_ContactItemWidget::sigShowIM);
        QSignalSpy cleared(contact.widget.get(), &KQ_Search_ContactItemWidget::sigClearSearchBar);
        // A double click asks for window mode 1. Compare the contact without account below, which
        // gets mode 2.
        QTest::mouseDClick(contact.widget.get(), Qt::LeftButton);
        QCOMPARE(lastChat(chats)->id, account(Delta, 99));
        QCOMPARE(lastChat(chats)->windowMode, 1);
        contact.widget->slotTelCall();
        QCOMPARE(lastChat(chats)->mediaRequest, 1);
        // The call goes to the account, not to one of the contact's phone numbers; action code 11
        // is the one that dials the mobile number.
        QCOMPARE(lastChat(chats)->number, account(Delta, 99));
        // Opening a chat by double click or starting a call through the slot leaves the search bar
        // alone. The same chat opened through action code 0 empties it, as actionCodes checks.
        QVERIFY(cleared.isEmpty());

        // No account: an SMS window to the first phone number.
        Row pete;
        QVERIFY(pete.local(QStringLiteral("Plumber")));
        QSignalSpy sms(pete.widget.get(), &KQ_Search_ContactItemWidget::sigShowIM);
        pete.widget->openChat();
        QCOMPARE(lastChat(sms)->windowMode, 2);
        // The id stays empty because there is no account to chat with; the window is addressed by
        // the phone number alone.
        QCOMPARE(lastChat(sms)->id, QString());
        QCOMPARE(lastChat(sms)->number, QStringLiteral("80171234567"));
        pete.widget->slotTelCall();
        QCOMPARE(lastChat(sms)->mediaRequest, 1);
        QCOMPARE(lastChat(sms)->callOrigin, 1);
    }

    void actionCodes_data()
    {
        // The keyword finds the row, and an empty one stands for a record made by hand. The column
        // chats is the number of chat requests expected, and clears tells whether the bar is
        // emptied once or not at all.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("chats");
        QTest::addColumn<bool>("clears");
        QTest::newRow("0 chat") << "Delta 099" << 0 << 1 << true;
        // This differs from openChat(), which opens an SMS window for the same contact: the action
        // does nothing for a row without number.
        QTest::newRow("0 chat, no number") << "Plumber" << 0 << 0 << false;
        QTest::newRow("1 video") << "Delta 099" << 1 << 1 << true;
        QTest::newRow("1 video, no phone") << "" << 1 << 0 << false;
        QTest::newRow("3 sms, no phone") << "" << 3 << 0 << false;
        QTest::newRow("2 data sharing") << "Delta 099" << 2 << 0 << false;
        QTest::newRow("3 sms") << "Delta 099" << 3 << 1 << true;
        QTest::newRow("4 mail") << "Delta 099" << 4 << 0 << false;
        QTest::newRow("5 file") << "Delta 099" << 5 << 1 << true;
        QTest::newRow("5 file, no number") << "Plumber" << 5 << 0 << false;
        QTest::newRow("8 history") << "Delta 099" << 8 << 0 << false;
        QTest::newRow("11 mobile") << "Delta 099" << 11 << 1 << true;
        QTest::newRow("12 fixed") << "Delta 099" << 12 << 1 << true;
        // Codes 13 and 14 empty the bar although the contact has no such number and no chat is
        // opened. So an emptied bar does not prove that a call was placed.
        QTest::newRow("13 short, none") << "Delta 099" << 13 << 0 << true;
        QTest::newRow("14 other, none") << "Delta 099" << 14 << 0 << true;
        QTest::newRow("15 add, not typed") << "Delta 099" << 15 << 0 << false;
        QTest::newRow("15 add, typed") << "5550199" << 15 << 0 << true;
    }

    void actionCodes()
    {
        QFETCH(QString, keyword);
        QFETCH(int, code);
        QFETCH(int, chats);
        QFETCH(bool, clears);
        Row row;
        if (keyword.isEmpty()) {
            // A person with an account and no phone number at all.
            XS_ContactData bare;
            bare.name = QStringLiteral("Bare");
            bare.number = account(Bravo, 9);
            QVERIFY(row.record(bare));
        } else {
            // The directory is asked only when the local search finds nothing.
            QVERIFY(row.local(keyword) || row.directory(keyword));
        }
        // Created before the action so that a mail link ends up here, and anew for each data row
        // so that the count starts at zero.
        MailHandler mail;
        QSignalSpy chatSpy(row.widget.get(), &KQ_Search_ContactItemWidget::sigShowIM);
        QSignalSpy clearSpy(row.widget.get(), &KQ_Search_ContactItemWidget::sigClearSearchBar);
        QSignalSpy added(row.widget.get(), &KQ_Search_ContactItemWidget::sigAddStrContact);
        // These two signals come from the shared search object, not from the row. The spies are
        // made for each data row and so count just what this one action causes.
        QSignalSpy shares(KQ_Search::getInstance().data(), &KQ_Search::sigSingleToDataConference);
        QSignalSpy histories(KQ_Search::getInstance().data(), &KQ_Search::sigShowHistory);
        row.widget->slotActionTriggered(code);
        QCOMPARE(chatSpy.size(), chats);
        QCOMPARE(clearSpy.size(), clears ? 1 : 0);
        QCOMPARE(shares.size(), code == 2 ? 1 : 0);
        QCOMPARE(histories.size(), code == 8 ? 1 : 0);
        // The condition groups as (code == 15 and clears) ? 1 : 0. The row for an already known
        // contact therefore expects no request to add it.
        QCOMPARE(added.size(), code == 15 && clears ? 1 : 0);
        QCOMPARE(mail.opened.size(), code == 4 ? 1 : 0);
        if (code == 11) {
            QCOMPARE(lastChat(chatSpy)->number, row.widget->contactData().mobileNumber);
            QCOMPARE(lastChat(chatSpy)->mediaRequest, 1);
            QCOMPARE(lastChat(chatSpy)->callOrigin, 1);
        }
        if (code == 15 && clears)
            QCOMPARE(added.first().at(0).toString(), QStringLiteral("5550199"));
    }

    void remarkNameDialog()
    {
        Row row;
        QVERIFY(row.local(QStringLiteral("Delta 001")));
        QString title;
        int maxLength = 0;
        QString shown;
        // The runner takes the place of the modal loop and is called while the action below is
        // still running, so the locals it fills are ready when the action returns. It reads the
        // old text before it replaces it, then answers as if the dialog had been accepted.
        KQ_EtpContact_ModalRunner::setDialogRunner([&](QDialog* dialog) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("titleLabel")))
                title = label->text();
            auto* edit = dialog->findChild<QLineEdit*>();
            maxLength = edit->maxLength();
            shown = edit->text();
            edit->setText(QStringLiteral("Deedee"));
            return int(QDialog::Accepted);
        });
        QSignalSpy cleared(row.widget.get(), &KQ_Search_ContactItemWidget::sigClearSearchBar);
        // What was logged so far is taken and dropped, so that the search below looks at entries
        // made by this action.
        XS_LocalControl::instance()->takeLog();
        row.widget->slotActionTriggered(6);
        QCOMPARE(title, QStringLiteral("设置备注名"));
        QCOMPARE(maxLength, 20);
        QCOMPARE(shown, QStringLiteral("Dee"));
        QCOMPARE(cleared.size(), 1);
        bool asked = false;
        // The operation is matched by its ending, so a class name in front of it does not matter.
        // One entry that carries the new name is enough.
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
            asked = asked || (entry.op.endsWith(QLatin1String("setRemarksName")) && entry.args.contains(QStringLiteral("Deedee")));
        QVERIFY(asked);
    }

    void moveAndDeleteNameTheGroup()
    {
        Row row;
        QVERIFY(row.local(QStringLiteral("Delta 099")));
        QCOMPARE(row.widget->groupOfContact(), QStringLiteral("Work"));
        QSignalSpy moved(row.widget.get(), &KQ_Search_ContactItemWidget::sigMoveContact);
        QSignalSpy deleted(row.widget.get(), &KQ_Search_ContactItemWidget::sigDeleteContact);
        row.widget->slotMoveContact(QStringLiteral("Friends"));
        // In sigMoveContact the group left comes second and the group entered third.
        // sigDeleteContact below differs: it carries the group first and the name third.
        QCOMPARE(moved.first().at(1).toString(), QStringLiteral("Work"));
        QCOMPARE(moved.first().at(2).toString(), QStringLiteral("Friends"));
        row.widget->slotActionTriggered(7);
        QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("Work"));
        QCOMPARE(deleted.first().at(2).toString(), QStringLiteral("Delta 099"));

        // A person in no group: "".
        Row stranger;
        QVERIFY(stranger.directory(QStringLiteral("Bravo 05")));
        QSignalSpy movedStranger(stranger.widget.get(), &KQ_Search_ContactItemWidget::sigMoveContact);
        stranger.widget->slotMoveContact(QStringLiteral("Friends"));
        QCOMPARE(movedStranger.first().at(1).toString(), QString());
    }

    void contextMenuByKind()
    {
        Row row;
        QVERIFY(row.local(QStringLiteral("Delta 099")));
        QString menuName;
        // Acts as the user choosing an entry: it finds the action by its buttonValue property,
        // triggers it and returns it. With no such entry it returns null, as a menu closed without
        // a choice does.
        KQ_EtpContact_ModalRunner::setMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            menuName = menu->objectName();
            for (QAction* action : menu->actions()) {
                if (action->property("buttonValue").toInt() == 9) {
                    action->trigger();
                    return action;
                }
            }
            return nullptr;
        });
        QSignalSpy details(row.widget.get(), &KQ_Search_ContactItemWidget::sigShowContactDetail);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(row.widget.get(), &event);
        QCOMPARE(menuName, QStringLiteral("KQ_Search_MenuContact"));
        // Entry 9 has opened the detail exactly once, although the runner both triggers the action
        // and returns it.
        QCOMPARE(details.size(), 1);
    }
};

KQ_TEST_MAIN(TestSearchRow)
#include "tst_search_row.moc"
