// The chat tool bar of a chat window against the local backend: its button sets per chat kind,
// the states that follow the window mode and the call, the number menus, the member limit of
// inviting, the split-button looks, the call requests and the send-file dialog.

#include "imparam.h"
#include "kq_chatworld.h"
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_menu.h"
#include "kq_im_controlstate.h"
#include "kq_im_modalseam.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtoolbar.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>

using namespace KqChatWorld;

namespace {

// Drives the tool bar of real chat windows by clicks, triggered menu actions and direct edits of
// the window's control state, then checks button states, the state's fields and the actions the
// bar asks for. The backend world is built once; each test opens its own windows on it through one
// helper that cuts the bar off from the window, so a request is recorded and no call, SMS or
// invitation follows. Bar and test share the control state: after writing its fields a test has to
// refresh the bar or emit the state's signal before it looks at the buttons. Cleanup closes the
// windows and resets the dialog hooks and the media setting between tests.
const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString plumber = QString::fromLatin1(Plumber);
const QString bobMobile = QStringLiteral("+375290000102");
const QString bobHome = QStringLiteral("80172000102");
const QString bobOther = QStringLiteral("+375290000202");

// Bob with mobile, home and other numbers; Carol with only a company number; multi-party chats
// of 40 and 39 members.
QByteArray toolBarWorld()
{
    // Takes the common world apart as JSON and puts it together again with the changes, so
    // whatever is not touched here stays as the other chat tests know it.
    QJsonObject root = QJsonDocument::fromJson(world(45)).object();
    QJsonArray people = root.value("people").toArray();
    for (int i = 0; i < people.size(); ++i) {
        // toObject() gives a copy, so the edited person has to be written back into the array, and
        // the array into the root, or the numbers would be lost.
        QJsonObject p = people.at(i).toObject();
        if (p.value("account").toString() == bob) {
            p.insert("mobileNumber", bobMobile);
            p.insert("homeNumber", bobHome);
            p.insert("otherNumber", bobOther);
        } else if (p.value("account").toString() == carol) {
            p.insert("companyNumber", QStringLiteral("80172000103"));
        }
        people[i] = p;
    }
    root.insert("people", people);
    QJsonArray chats = root.value("chats").toArray();
    for (int size : {40, 39}) {
        // The own account counts as a member: for size 40 the loop adds extra(0) to extra(38), 39
        // people besides Me.
        QJsonArray members{QString::fromLatin1(Me)};
        for (int n = 0; members.size() < size; ++n)
            members.append(extra(n));
        // The ids become T40 and T39; memberLimit_data() refers to the chats by these texts.
        chats.append(QJsonObject{{"owner", Me}, {"chatId", QStringLiteral("T%1").arg(size)}, {"subject", "Big"}, {"members", members}});
    }
    root.insert("chats", chats);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QStringList names(const QList<QAction*>& actions)
{
    // Prefers fullText() where the action has one, so the menu tests compare the complete number
    // and not whatever text() holds.
    QStringList out;
    for (QAction* a : actions)
        out << (qobject_cast<KQ_Common_Action*>(a) ? static_cast<KQ_Common_Action*>(a)->fullText() : a->text());
    return out;
}

// Every button of the bar by its object name.
QMap<QString, QPushButton*> buttons(KQ_IM_WToolBar* bar)
{
    // The search goes through all levels below the bar and finds hidden buttons too. Two buttons
    // with one object name would share an entry, which the count in buttonSets() would reveal. The
    // map also hands the buttons out sorted by name.
    QMap<QString, QPushButton*> out;
    for (QPushButton* b : bar->findChildren<QPushButton*>())
        out.insert(b->objectName(), b);
    return out;
}

// The tool bar of a fresh window, its actions caught instead of carried out.
struct Bar
{
    // The bar belongs to its window, and both pointers are good only until cleanup() closes the
    // windows. The state is held by a shared pointer, so it lives at least as long as this struct.
    KQ_IM_WIMWidget* window;
    KQ_IM_WToolBar* bar;
    QSharedPointer<KQ_IM_ControlState> state;
    QSharedPointer<QSignalSpy> actions;
};

Bar openBar(const QString& id, int kind = 0, const QString& number = QString())
{
    KQ_IM_WIMWidget* window = openChat(id, kind, number);
    KQ_IM_WToolBar* bar = window->toolBar();
    // Takes away all connections of this signal to the window, whichever slot they lead to.
    // Without it a click would make the window act on the request in the middle of a test.
    QObject::disconnect(bar, &KQ_IM_WToolBar::sigDoAction, window, nullptr);
    // A QSignalSpy cannot be copied; behind a shared pointer it can travel in a Bar returned by
    // value.
    return {window, bar, window->getControlState(), QSharedPointer<QSignalSpy>::create(bar, &KQ_IM_WToolBar::sigDoAction)};
}

} // namespace

// QTest runs the slots in the order they stand here, and cleanup() after each one, or after each
// data row where a test has them.
class TestChatToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // A failure here makes QTest skip all the tests, so none of them runs against a backend
        // that did not start.
        QVERIFY(!start(toolBarWorld()).isEmpty());
    }

    void cleanup()
    {
        // The hooks set by the tests capture local variables by reference. Left in place, they
        // would point to variables that are gone once the test has returned.
        KQ_IM_ModalSeam::setMenuRunner({});
        KQ_IM_ModalSeam::setFileChooser({});
        // buttonSets() changes this value in the shared backend; without the reset its last row,
        // "0,4", would still hold in the tests after it.
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("0,1,2,4"));
        closeWindows();
    }

    void buttonSets_data()
    {
        // The values of each row below must follow the order of these columns. Plain literals such
        // as "0,4" are stored as QString by QTest, so they fit the text columns.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("mediaTypes");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("one-to-one with an account")
            << bob << 0 << QString() << "0,1,2,4"
            << QStringList{"m_talkButton", "m_phoneButton", "m_phoneTypeButton", "m_videoButton", "m_videoTypeButton", "m_fileButton", "m_addButton"};
        // No number to offer in a menu: no arrow.
        QTest::newRow("one-to-one with a company number only")
            << carol << 0 << QString() << "0,1,2,4" << QStringList{"m_talkButton", "m_phoneButton", "m_videoButton", "m_fileButton", "m_addButton"};
        QTest::newRow("a bare number") << QString() << 0 << plumber << "0,1,2,4"
                                       << QStringList{"m_talkButton", "m_phoneButton", "m_videoButton"};
        // The media types are the same as for the one-to-one rows, yet no call button shows: here
        // the chat kind decides, not the setting.
        QTest::newRow("multi-party") << QString::fromLatin1(MultiId) << 1 << QString() << "0,1,2,4"
                                     << QStringList{"m_talkButton", "m_addButton"};
        QTest::newRow("fixed group offering video") << QString::fromLatin1(GroupId) << 2 << QString() << "0,1,4"
                                                    << QStringList{"m_talkButton", "m_phoneButton", "m_videoButton", "m_shareButton"};
        // Differs from the row above only by the missing 1 in the media types, and only
        // m_videoButton goes with it.
        QTest::newRow("fixed group without video") << QString::fromLatin1(GroupId) << 2 << QString() << "0,4"
                                                   << QStringList{"m_talkButton", "m_phoneButton", "m_shareButton"};
    }

    void buttonSets()
    {
        QFETCH(QString, id);
        QFETCH(int, kind);
        QFETCH(QString, number);
        QFETCH(QString, mediaTypes);
        QFETCH(QStringList, visible);
        // Has to come before the window opens: the buttons are examined right after opening, and
        // nothing in this test refreshes them later.
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), mediaTypes);
        const Bar b = openBar(id, kind, number);
        const QMap<QString, QPushButton*> all = buttons(b.bar);
        // Buttons that do not suit the chat are hidden, not left out, so the count is the same for
        // each kind. A new button changes this number even where it never shows.
        QCOMPARE(all.size(), 10);
        QStringList shown;
        // isHidden() asks about the button's own flag; isVisible() would also depend on whether
        // the window around it is on screen.
        for (QPushButton* button : all)
            if (!button->isHidden())
                shown << button->objectName();
        // The map yields its buttons sorted by object name, while the rows list them as they were
        // written down, so the expected names are sorted the same way.
        std::sort(visible.begin(), visible.end());
        QCOMPARE(shown, visible);
        // Nothing to talk with but a number: the IM button is off.
        QCOMPARE(b.bar->talkButton()->isEnabled(), !id.isEmpty());
    }

    // The invite button during an answered incoming call; the call buttons while calling and after.
    void callStates()
    {
        const Bar b = openBar(bob);
        KQ_IM_ControlState& s = *b.state;
        // Plain field writes tell the bar nothing; it takes them up at updateModeButtons() or
        // emitCallStateChanged().
        s.mediaMode = 1;
        s.callOrigin = EN_CALL_ORIGIN_INCOMING;
        b.bar->updateModeButtons();
        QVERIFY(!b.bar->addButton()->isEnabled());
        // Only the origin changes while mediaMode stays 1, which shows that the incoming origin
        // was what switched the invite button off.
        s.callOrigin = EN_CALL_ORIGIN_OUTGOING;
        b.bar->updateModeButtons();
        QVERIFY(b.bar->addButton()->isEnabled());

        // The origin is outgoing by now, so the invite button going off again below is due to the
        // calling state.
        s.callState = EN_CALL_STATE_CALLING;
        s.emitCallStateChanged();
        QVERIFY(b.bar->phoneButton()->isChecked());
        // The casts give the list one element type, which the loop needs because the arrow buttons
        // are of a class derived from QPushButton.
        for (QPushButton* button : {b.bar->phoneButton(), static_cast<QPushButton*>(b.bar->phoneTypeButton()), b.bar->videoButton(),
                                    static_cast<QPushButton*>(b.bar->videoTypeButton()), b.bar->shareButton(), b.bar->addButton()})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        s.callState = EN_CALL_STATE_CONNECTED;
        s.mediaMode = 2;
        s.emitCallStateChanged();
        QVERIFY(b.bar->videoButton()->isChecked());
        QVERIFY(!b.bar->videoButton()->isEnabled());

        // Both fields are set before the signal, as the bar reads them when it arrives. With
        // mediaMode still 2 the video button would have no reason to lose its check mark.
        s.mediaMode = 0;
        s.callState = EN_CALL_STATE_TERMINATED;
        s.emitCallStateChanged();
        // The share button is hidden in a one-to-one chat but its enabled flag follows the call
        // all the same, so it can be checked here.
        for (QPushButton* button : {b.bar->phoneButton(), static_cast<QPushButton*>(b.bar->phoneTypeButton()), b.bar->videoButton(),
                                    static_cast<QPushButton*>(b.bar->videoTypeButton()), b.bar->shareButton(), b.bar->addButton()})
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(!b.bar->phoneButton()->isChecked());
        QVERIFY(!b.bar->videoButton()->isChecked());
        // In SMS mode the invite button goes.
        s.windowMode = EN_WINDOW_MODE_SMS;
        b.bar->updateModeButtons();
        QVERIFY(b.bar->messageButton()->isChecked());
        QVERIFY(!b.bar->talkButton()->isChecked());
        QVERIFY(b.bar->addButton()->isHidden());
    }

    // The menus take the mobile, home and other numbers; never the company number.
    void numberMenus()
    {
        const Bar withNumbers = openBar(bob);
        QCOMPARE(names(withNumbers.bar->phoneTypeMenu()->actions()), QStringList({bobMobile, bobHome, bobOther}));
        QCOMPARE(names(withNumbers.bar->videoTypeMenu()->actions()), QStringList({bobMobile, bobHome, bobOther}));
        // The SMS menu is narrower than the call menus: only the number stored as mobile counts,
        // even though Bob's other number begins with the same digits.
        QCOMPARE(names(withNumbers.bar->numberMenu()->actions()), QStringList({bobMobile}));
        QVERIFY(!withNumbers.bar->phoneTypeMenu()->actions().at(0)->icon().isNull());

        // The empty call menus are the counterpart of the missing arrows in Carol's row of
        // buttonSets_data().
        const Bar companyOnly = openBar(carol);
        QVERIFY(companyOnly.bar->phoneTypeMenu()->actions().isEmpty());
        QVERIFY(companyOnly.bar->videoTypeMenu()->actions().isEmpty());
        QVERIFY(companyOnly.bar->numberMenu()->actions().isEmpty());
        // No number for SMS: the button unchecks itself and asks for nothing.
        companyOnly.bar->messageButton()->click();
        QVERIFY(!companyOnly.bar->messageButton()->isChecked());
        QCOMPARE(companyOnly.actions->size(), 0);
    }

    // The arrow opens its menu under the main button; a number picked there starts the call unless
    // one runs already or video does.
    void pickingANumber()
    {
        const Bar b = openBar(bob);
        QList<QPair<QString, QPoint>> shown;
        // Stands in for the popup, which would block the test. Returning null means nothing was
        // picked; the cast gives the lambda the pointer type the hook needs. The picks below
        // trigger the menu's actions directly.
        KQ_IM_ModalSeam::setMenuRunner([&](QMenu* menu, QPoint at) {
            shown.append({menu->objectName(), at});
            return static_cast<QAction*>(nullptr);
        });
        b.bar->phoneTypeButton()->click();
        b.bar->videoTypeButton()->click();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).first, QStringLiteral("ImToolBarPhoneTypeMenu"));
        QCOMPARE(shown.at(1).first, QStringLiteral("m_videoTypeMenu"));
        const QPushButton* arrow = b.bar->phoneTypeButton();
        // The point is reckoned from the arrow's top left corner and from size hints: with a main
        // button 40 wide and an arrow 24 high it would be (-41, 26).
        QCOMPARE(shown.at(0).second,
                 arrow->mapToGlobal(QPoint(-1 - b.bar->phoneButton()->sizeHint().width(), arrow->sizeHint().height() + 2)));

        QSignalSpy changed(b.state.data(), &KQ_IM_ControlState::sigControlStateChanged);
        // During a call, or during video, a pick changes nothing.
        b.state->callId = 7;
        b.bar->phoneTypeMenu()->actions().at(1)->trigger();
        // The call id is cleared before mediaMode is set, so each of the two conditions has to
        // block a pick by itself.
        b.state->callId = ZELQ_INVALID_ID;
        b.state->mediaMode = 2;
        b.bar->videoTypeMenu()->actions().at(1)->trigger();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(b.actions->size(), 0);
        QCOMPARE(b.state->number, QString());

        b.state->mediaMode = 0;
        // Index 1 is the home number, in the order numberMenus() checks. The pick fills number,
        // mediaMode and origin, and signals the state change once for all three.
        b.bar->phoneTypeMenu()->actions().at(1)->trigger();
        QCOMPARE(b.state->number, bobHome);
        QCOMPARE(b.state->mediaMode, 1);
        QCOMPARE(b.state->callOrigin, int(EN_CALL_ORIGIN_OUTGOING));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(b.actions->size(), 1);
        QCOMPARE(b.actions->at(0).at(0).toInt(), 1);
        // The phone pick left mediaMode at 1; the video pick is to start from an idle state again.
        // callId is still invalid, since the caught request started no call.
        b.state->mediaMode = 0;
        // Index 2 is the other number. The video menu asks for action 3, where the phone menu
        // asked for 1.
        b.bar->videoTypeMenu()->actions().at(2)->trigger();
        QCOMPARE(b.state->number, bobOther);
        QCOMPARE(b.actions->at(1).at(0).toInt(), 3);
        b.state->mediaMode = 0;
    }

    // The call buttons copy the account into the number; a bare chat without a number asks nothing.
    void callButtons()
    {
        const Bar b = openBar(bob);
        b.bar->phoneButton()->click();
        // The main button stores the account itself, unlike a pick from the arrow's menu, which
        // stores a phone number.
        QCOMPARE(b.state->number, bob);
        QCOMPARE(b.actions->size(), 1);
        QCOMPARE(b.actions->at(0).at(0).toInt(), 1);
        QCOMPARE(b.actions->at(0).at(1).toPoint(), QPoint(0, 0));

        const Bar bare = openBar(QString(), 0, plumber);
        // The window was opened with the plumber's number; clearing it leaves neither an account
        // nor a number to call.
        bare.state->number.clear();
        bare.bar->phoneButton()->click();
        bare.bar->videoButton()->click();
        QCOMPARE(bare.actions->size(), 0);
        // SMS to the peer's mobile number.
        const Bar sms = openBar(bob);
        sms.bar->messageButton()->click();
        QCOMPARE(sms.state->number, bobMobile);
        QCOMPARE(sms.actions->size(), 1);
        QCOMPARE(sms.actions->at(0).at(0).toInt(), 5);
    }

    void memberLimit_data()
    {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("refused");
        // The limit looks at the members before the invitation and includes the own account: 40 is
        // full already, 39 leaves one place.
        QTest::newRow("40 members") << QStringLiteral("T40") << true;
        QTest::newRow("39 members") << QStringLiteral("T39") << false;
    }

    void memberLimit()
    {
        QFETCH(QString, chat);
        QFETCH(bool, refused);
        const Bar b = openBar(chat, 1);
        // click() does nothing on a disabled button. Switching it on by hand makes sure that the
        // limit, and not the button's state, decides the result.
        b.bar->addButton()->setEnabled(true);
        // Has to exist before the click, because the refusal appears while click() is still
        // running.
        ModalWatcher watcher;
        b.bar->addButton()->click();
        QCOMPARE(watcher.texts.contains(QStringLiteral("人数超过上限，无法再添加成员")), refused);
        QCOMPARE(b.actions->size(), refused ? 0 : 1);
        if (!refused)
            QCOMPARE(b.actions->at(0).at(0).toInt(), 8);
    }

    // A split pair lights together: hover from the arrow, down while its menu is open.
    void splitButtonStates()
    {
        const Bar b = openBar(bob);
        // Reads the properties anew at each call. Each button keeps its look under a property name
        // of its own, which the style sheet can select by.
        const auto pair = [&] {
            return QStringList{b.bar->phoneButton()->property("ImToolBarPhoneButton").toString(),
                               b.bar->phoneTypeButton()->property("ImToolBarMoreButton").toString()};
        };
        QCOMPARE(pair(), QStringList({"normal", "normal"}));
        // The signals are emitted by hand, so the looks can be checked without moving a mouse or
        // opening the menu.
        emit b.bar->phoneTypeButton()->sigEnterEvent();
        QCOMPARE(pair(), QStringList({"hover", "hover"}));
        emit b.bar->phoneTypeMenu()->aboutToShow();
        QCOMPARE(pair(), QStringList({"down", "down"}));
        // Closing the menu ends in "normal" and not in "hover", although no leave signal followed
        // the enter above.
        emit b.bar->phoneTypeMenu()->aboutToHide();
        QCOMPARE(pair(), QStringList({"normal", "normal"}));
        emit b.bar->phoneTypeButton()->sigEnterEvent();
        emit b.bar->phoneTypeButton()->sigLeaveEvent();
        QCOMPARE(pair(), QStringList({"normal", "normal"}));
        // The other pairs are not touched; the sheet is in place for the selectors.
        QCOMPARE(b.bar->videoButton()->property("ImToolBarVideoButton").toString(), QStringLiteral("normal"));
        QVERIFY(b.bar->styleSheet().contains(QStringLiteral("ImToolBarMoreButton")));
        QVERIFY(QFile::exists(QStringLiteral(":/image/im/toolbar_arrow.svg")));
    }

    // The file dialog: a chosen file goes out and its folder is remembered; a cancel does nothing.
    void sendFile()
    {
        const Bar b = openBar(bob);
        const QString file = KqTest::tempRoot() + QStringLiteral("/docs/report.txt");
        QDir().mkpath(KqTest::tempRoot() + QStringLiteral("/docs"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("report");
        f.close();
        // The input panel is not this test's business.
        QObject::disconnect(b.bar, &KQ_IM_WToolBar::sigSendFile, nullptr, nullptr);
        // Must follow the disconnect, which removes every receiver of this signal and would cut
        // off a spy made earlier.
        QSignalSpy sent(b.bar, &KQ_IM_WToolBar::sigSendFile);
        QStringList captions;
        // An empty path is how the chooser reports a cancel. Caption and filter are kept to be
        // compared after the click.
        KQ_IM_ModalSeam::setFileChooser([&](const QString& caption, const QString&, const QString& filter) {
            captions << caption << filter;
            return QString();
        });
        b.bar->fileButton()->click();
        QCOMPARE(sent.size(), 0);
        QCOMPARE(captions, QStringList({"打开", "所有文件(*.*)"}));
        // Nothing chosen before: the dialog starts in the home folder, not the application's.
        QVERIFY(KQ_Model_UISetting::getInstance()->getLastOpenPath().isEmpty());
        const QString before = QDir::homePath();
        // Replaces the first chooser and records the start folder, which captions.last() gives
        // back after the click.
        KQ_IM_ModalSeam::setFileChooser([&](const QString&, const QString& folder, const QString&) {
            captions << folder;
            return file;
        });
        b.bar->fileButton()->click();
        QCOMPARE(captions.last(), before);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(0).toUrl(), QUrl::fromLocalFile(file));
        // The folder is stored without the file name. The setting is a shared instance that
        // cleanup() does not reset, so a test that sends a file has to stand after this one, or
        // the check for an empty path above fails.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), KqTest::tempRoot() + QStringLiteral("/docs"));
    }

    // A double click on the bar outside its buttons maximises or restores.
    void doubleClick()
    {
        const Bar b = openBar(bob);
        QSignalSpy maxOrNormal(b.bar, &KQ_IM_WToolBar::sigMaxOrNormal);
        const QRect file = b.bar->fileButton()->geometry();
        const QRect add = b.bar->addButton()->geometry();
        // Aims at the middle of the gap between the two buttons, level with the file button: with
        // its right edge at 200 and the invite button's left edge at 260, x is 230. Bob's chat
        // shows both buttons.
        QTest::mouseDClick(b.bar, Qt::LeftButton, {}, QPoint((file.right() + add.left()) / 2, file.center().y()));
        QCOMPARE(maxOrNormal.size(), 1);
    }
};

// The moc file included below is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class would have no meta-object and the test would not link.
KQ_TEST_MAIN(TestChatToolBar)
#include "tst_chattoolbar.moc"
