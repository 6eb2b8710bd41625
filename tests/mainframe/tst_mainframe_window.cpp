// The main window: tabs and pages, the close decision, the command codes of the menus, the
// service logging the user out, the bottom bar and the main menu.
#include "kq_common_menu.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_wstackwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wbottombar.h"
#include "kq_mainframe_wcenterwidget.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wsetexitprompt.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_mainframemainmenu.h"
#include "kq_mainwindowworld.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_trayhost.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <memory>

using namespace KqMainWindowWorld;

namespace {

// A page factory that builds a labelled page.
class PageFactory : public KQ_Common_MVDFactory
{
public:
    // The name serves twice: it is the label's text and its object name, and the object name is
    // what tabsAndPages reads back to tell which page is on show.
    explicit PageFactory(const QString& name) : m_name(name) {}
    // The label is built on the first call and kept in m_compsiteView. A later call returns that
    // same label and ignores the parent it is given.
    QWidget* createCompsiteView(QWidget* parent) override
    {
        if (!m_compsiteView) {
            m_compsiteView = new QLabel(m_name, parent);
            m_compsiteView->setObjectName(m_name);
        }
        return m_compsiteView;
    }

private:
    QString m_name;
};

// Searches the whole subtree of the parent for a child that matches both the object name and the
// type T, and gives null when there is none. adminButton relies on that null to prove a button was
// not built; callers that dereference the result at once need the name to exist.
template <class T>
T* part(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

QSharedPointer<KQ_Model_UISetting> setting()
{
    return KQ_Model_UISetting::getInstance();
}

} // namespace

// Records the browser requests instead of opening them.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Handlers are called by slot name through the meta-object, so open must stay a slot with this
    // spelling. The file and ftp schemes are caught as well, so an address that ought to be
    // refused would show up in opened instead of starting a program on the test machine.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("ftp"), this, "open");
    }
    // The handler table is global to the process and refers to this object, so the entries have to
    // go before the object does; otherwise a later openUrl would call into a destroyed catcher.
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The directory module's dialog declares the signal it frees itself through.
class DirectoryDialog : public QDialog
{
    Q_OBJECT
signals:
    void sigFreeObject(QObject* object);
};

// Answers the directory dialog request as the directory module does.
class DirectoryModule : public QObject
{
    Q_OBJECT
public:
    // Counts the requests, which lets directoryDialog tell a reused dialog (count unchanged) from
    // a newly requested one.
    int asked = 0;
    // A QPointer turns null when the dialog is deleted, and the test watches for that to know the
    // dialog was really freed.
    QPointer<DirectoryDialog> dialog;

public slots:
    // Connected to a signal that has a return value: on a direct connection the slot's result goes
    // back to the emitter, and this is how the bottom bar gets hold of the dialog. Each request
    // builds a new dialog and overwrites the pointer to the previous one.
    QDialog* slotEtpContactList()
    {
        ++asked;
        dialog = new DirectoryDialog;
        connect(dialog, &DirectoryDialog::sigFreeObject, this, &DirectoryModule::slotFreeObject);
        return dialog;
    }
    // deleteLater only acts once control is back in the event loop, so a test has to wait for the
    // dialog to vanish and cannot check it right after closing.
    void slotFreeObject(QObject* object) { object->deleteLater(); }
};

// Qt Test runs initTestCase once, then init before each test function and each data row. The
// settings, the controller, the signed-in account and the chat fake are shared by the whole run,
// so a test sets the values it depends on, and tests that change the account or the service
// addresses return to account 1 before they end.
class TestMainFrameWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tabsAndPages();
    void closeDecision_data();
    void closeDecision();
    void searchBarDialPadAndResults();
    void withoutATrayTheWindowMinimises_data();
    void withoutATrayTheWindowMinimises();
    void menuCommands_data();
    void menuCommands();
    void forcedLogout();
    void adminButton_data();
    void adminButton();
    void serviceAddressesOpenOnlyOnTheWeb_data();
    void serviceAddressesOpenOnlyOnTheWeb();
    void directoryDialog();
    void menuShowingFlag();
    void menuButtonClosesOpenMenu();
    void closePromptSettings();
    void mainMenuEntries();
    void contactBackupAndRestore_data();
    void contactBackupAndRestore();

private:
    // Builds and shows a window at a fixed place; the caller owns it, and it is destroyed when the
    // test function returns.
    std::unique_ptr<KQ_MainFrame_WMainFrame> newWindow();
    // The same object is registered with the object manager as "imWidgetMgr", so setting closeType
    // here changes what the window under test finds there.
    QSharedPointer<FakeImWidgetMgr> m_chats;
};

// Page factories are registered under fixed names before the first window is built. There is
// deliberately none for groups: tabsAndPages expects the groups tab to be checked while the page
// stays where it was. Adding one here would break that test.
void TestMainFrameWindow::initTestCase()
{
    QVERIFY(start());
    QVERIFY(signIn(1));
    for (const char* name : {"contactViewFactory", "meetingViewFactory", "recentViewFactory"})
        QVERIFY(KQ_Common_MVDFactory::registerObject(QLatin1String(name), kqSharedObject<KQ_Common_MVDFactory>(new PageFactory(QLatin1String(name)))));
    m_chats = kqSharedObject(new FakeImWidgetMgr);
    QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imWidgetMgr"), m_chats));
}

// closeDecision leaves closeType at 6, 7 or 8 after many of its rows, and the tray test changes
// the tray answer. Resetting both here keeps one row from deciding the outcome of the next.
void TestMainFrameWindow::init()
{
    m_chats->closeType = -1;
    // A desktop with a tray, unless a case says otherwise.
    KQ_Platform_TrayHost::setAnswer(1);
}

// closeDecision compares the saved geometry with exactly this rectangle, 111, 122, 340 x 700, so
// the two places must change together. The function does not wait for the window to be exposed; a
// test that needs it on screen waits itself.
std::unique_ptr<KQ_MainFrame_WMainFrame> TestMainFrameWindow::newWindow()
{
    auto window = std::make_unique<KQ_MainFrame_WMainFrame>();
    window->setGeometry(111, 122, 340, 700);
    window->show();
    return window;
}

void TestMainFrameWindow::tabsAndPages()
{
    const auto window = newWindow();
    KQ_MainFrame_WTabBar* tabs = window->tabBar();
    KQ_MainFrame_WCenterWidget* centre = window->centerWidget();
    auto* recent = part<QPushButton>(tabs, "m_bRecentButton");
    auto* contacts = part<QPushButton>(tabs, "m_bContactButton");
    auto* groups = part<QPushButton>(tabs, "m_bGroupButton");
    auto* meetings = part<QPushButton>(tabs, "m_bMeetingButton");
    // Collects the names of the checked tabs in a fixed order. Comparing with a one-element list
    // therefore proves two things at once: the right tab is checked, and the other three are not.
    const auto checked = [&] {
        QStringList names;
        for (QPushButton* b : {recent, contacts, groups, meetings}) {
            if (b->isChecked())
                names << b->objectName();
        }
        return names;
    };
    // Pages are told apart by object name, which PageFactory sets to the name it was registered
    // under.
    const auto shown = [&] { return centre->stack()->currentWidget()->objectName(); };

    // Opens on recent conversations; every edition shows all four tabs here.
    QCOMPARE(checked(), QStringList{"m_bRecentButton"});
    QCOMPARE(shown(), QStringLiteral("recentViewFactory"));
    QVERIFY(groups->isVisible() && meetings->isVisible());
    // Three places in the stack: recent, contacts and the placeholder for meetings. The count is
    // checked again after the meetings page is built, to show that the page replaced the
    // placeholder and was not added beside it.
    QCOMPARE(centre->stack()->count(), 3);
    // The meetings page is built when its tab is first chosen; a stand-in holds its place.
    QVERIFY(!centre->page(WidgetMeetings));
    QVERIFY(centre->page(WidgetContacts) && centre->page(WidgetRecent));

    QSignalSpy toggled(tabs, &KQ_MainFrame_WTabBar::sigTabbarToggleWidget);
    QTest::mouseClick(contacts, Qt::LeftButton);
    QCOMPARE(checked(), QStringList{"m_bContactButton"});
    QCOMPARE(shown(), QStringLiteral("contactViewFactory"));

    // No group factory was registered: the tab is checked, the page stays.
    QTest::mouseClick(groups, Qt::LeftButton);
    QCOMPARE(checked(), QStringList{"m_bGroupButton"});
    QCOMPARE(shown(), QStringLiteral("contactViewFactory"));

    QTest::mouseClick(meetings, Qt::LeftButton);
    QCOMPARE(shown(), QStringLiteral("meetingViewFactory"));
    // The real page now stands at index 1 and the count is still 3. Had it been appended, the
    // count would be 4.
    QCOMPARE(centre->page(WidgetMeetings), centre->stack()->currentWidget());
    QCOMPARE(centre->stack()->count(), 3);
    QCOMPARE(centre->stack()->indexOf(centre->page(WidgetMeetings)), 1);
    QTest::mouseClick(meetings, Qt::LeftButton); // the chosen tab again
    // The spy was created after the window opened, so it counts only the clicks: contacts, groups,
    // meetings, meetings again. The fourth signal, at index 3, comes from clicking a tab that was
    // already chosen, so a repeated click is reported too.
    QCOMPARE(toggled.count(), 4);
    QCOMPARE(toggled.at(3).at(0).value<WidgetType>(), WidgetMeetings);

    // Calls the slot directly, past the tab bar, with two values that must leave the current page
    // alone.
    centre->slotTabbarToggleWidget(WidgetType(0));
    centre->slotTabbarToggleWidget(WidgetType(5));
    QCOMPARE(shown(), QStringLiteral("meetingViewFactory"));
    QTest::mouseClick(recent, Qt::LeftButton);
    QCOMPARE(shown(), QStringLiteral("recentViewFactory"));
    QCOMPARE(checked(), QStringList{"m_bRecentButton"});
}

// Each row gives the request, the two settings, the chat fake's closeType, the answers to hand out
// (1 accepts, 0 declines), the dialogs expected in order and the outcome. The exit question is
// numbered from closeType: on close and exit 6, 7, 8 give exit:0, exit:1, exit:2; on logout they
// give exit:3, exit:4, exit:5. With -1 there is no such question.
void TestMainFrameWindow::closeDecision_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("setHide");
    QTest::addColumn<bool>("closePrompt");
    QTest::addColumn<int>("closeType");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("outcome");

    using L = QList<int>;
    using S = QStringList;
    const QString logoutQuestion = QStringLiteral("tips:确定注销？");
    // The close button, both settings at their defaults: minimise preselected, OK hides.
    QTest::newRow("close, prompt, hide, -1") << "close" << true << true << -1 << L{1} << S{"close:min"} << "hidden";
    // closeType 6 would bring up a question on exit, but hiding ends nothing, so only the close
    // prompt appears and one answer is enough.
    QTest::newRow("close, prompt, hide, 6") << "close" << true << true << 6 << L{1} << S{"close:min"} << "hidden";
    QTest::newRow("close, prompt, exit, -1") << "close" << false << true << -1 << L{1} << S{"close:exit"} << "exit";
    // Two dialogs follow each other here: the first 1 accepts the close prompt with exit
    // preselected, the second 1 accepts the exit question.
    QTest::newRow("close, prompt, exit, 6") << "close" << false << true << 6 << L{1, 1} << S{"close:exit", "exit:0"} << "exit";
    // Accepting the close prompt is not final: the 0 given to the second question keeps the window
    // open.
    QTest::newRow("close, prompt, exit, 7 declined") << "close" << false << true << 7 << L{1, 0} << S{"close:exit", "exit:1"} << "open";
    QTest::newRow("close, prompt, exit, 8") << "close" << false << true << 8 << L{1, 1} << S{"close:exit", "exit:2"} << "exit";
    QTest::newRow("close, prompt cancelled") << "close" << true << true << 8 << L{0} << S{"close:min"} << "open";
    // With the prompt off the stored choice is carried out directly, and hiding asks nothing even
    // with closeType 6.
    QTest::newRow("close, hide, 6") << "close" << true << false << 6 << L{} << S{} << "hidden";
    QTest::newRow("close, hide, -1") << "close" << true << false << -1 << L{} << S{} << "hidden";
    QTest::newRow("close, exit, -1") << "close" << false << false << -1 << L{} << S{} << "exit";
    QTest::newRow("close, exit, 6") << "close" << false << false << 6 << L{1} << S{"exit:0"} << "exit";
    QTest::newRow("close, exit, 7 declined") << "close" << false << false << 7 << L{0} << S{"exit:1"} << "open";
    QTest::newRow("close, exit, 8") << "close" << false << false << 8 << L{1} << S{"exit:2"} << "exit";
    // Logout and exit ask no close-button question, whatever the settings.
    QTest::newRow("logout, -1") << "logout" << true << true << -1 << L{1} << S{logoutQuestion} << "logout";
    // The logout confirmation comes first and the exit question second. Declining either one
    // leaves the window open, as the rows for 8 declined and for logout not confirmed show.
    QTest::newRow("logout, 6") << "logout" << true << true << 6 << L{1, 1} << S{logoutQuestion, "exit:3"} << "logout";
    QTest::newRow("logout, 7") << "logout" << false << false << 7 << L{1, 1} << S{logoutQuestion, "exit:4"} << "logout";
    QTest::newRow("logout, 8 declined") << "logout" << true << true << 8 << L{1, 0} << S{logoutQuestion, "exit:5"} << "open";
    QTest::newRow("logout not confirmed") << "logout" << true << true << 6 << L{0} << S{logoutQuestion} << "open";
    QTest::newRow("exit, -1") << "exit" << true << true << -1 << L{} << S{} << "exit";
    QTest::newRow("exit, 6 declined") << "exit" << true << true << 6 << L{0} << S{"exit:0"} << "open";
    QTest::newRow("exit, 7") << "exit" << false << false << 7 << L{1} << S{"exit:1"} << "exit";
    QTest::newRow("exit, 8") << "exit" << true << false << 8 << L{1} << S{"exit:2"} << "exit";
}

// Plays one row: store the settings, open a window, script the answers, send the request, then
// compare the dialogs seen, the signals, the visibility and the saved geometry.
void TestMainFrameWindow::closeDecision()
{
    QFETCH(QString, request);
    QFETCH(bool, setHide);
    QFETCH(bool, closePrompt);
    QFETCH(int, closeType);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, prompts);
    QFETCH(QString, outcome);

    setting()->setMainFrameHide(setHide);
    setting()->setMFClosePrompt(closePrompt);
    // A rectangle no shown window can have, so the later comparison tells a geometry that was
    // saved from one that was left untouched.
    setting()->setMainFrameRect(QRect(0, 0, -1, -1));
    m_chats->closeType = closeType;
    const auto window = newWindow();
    QSignalSpy exit(window.get(), &KQ_MainFrame_WMainFrame::sigExit);
    QSignalSpy logout(window.get(), &KQ_MainFrame_WMainFrame::sigLogout);

    {
        // The answers are queued before the request is sent, because a modal dialog blocks the
        // call that opens it and the test cannot reply from outside. The block ends this script's
        // life before the second one further down is created.
        DialogScript script;
        for (int answer : answers)
            script.answer(answer);
        if (request == QLatin1String("close"))
            window->close();
        else if (request == QLatin1String("logout"))
            window->slotMainMenuTrigger(MainMenuLogout);
        else
            window->slotMainMenuTrigger(MainMenuExit);
        // Compares the whole list, so a missing question, an extra one or a wrong order fails the
        // row.
        QCOMPARE(script.seen, prompts);
    }

    const bool ended = outcome == QLatin1String("exit") || outcome == QLatin1String("logout");
    QCOMPARE(exit.count(), outcome == QLatin1String("exit") ? 1 : 0);
    QCOMPARE(logout.count(), outcome == QLatin1String("logout") ? 1 : 0);
    // Only "open" leaves the window on screen; it is gone from view after hiding as well as after
    // exit or logout. The signal counts above tell those cases apart.
    QCOMPARE(window->isVisible(), outcome == QLatin1String("open"));
    // The geometry is saved only when the window really closes.
    QCOMPARE(setting()->getMainFrameRect(), ended ? QRect(111, 122, 340, 700) : QRect(0, 0, -1, -1));

    // A declined logout or exit leaves no request behind: the close button asks its own question.
    if (outcome == QLatin1String("open") && request != QLatin1String("close")) {
        // The prompt is switched on so that the close button must ask. No answer is scripted this
        // time, and the dialog is then expected in the list with a leading "!". Had the earlier
        // request been remembered, a logout or exit question would stand there, or nothing at all.
        setting()->setMFClosePrompt(true);
        DialogScript script;
        window->close();
        QCOMPARE(script.seen.size(), 1);
        QVERIFY(script.seen.first().startsWith(QLatin1String("!close:")));
        QVERIFY(window->isVisible());
    }
}

// The search bar, the dial pad and the result panel are joined by signature inside the window (a
// misspelt one would only print a warning): each join is used here as the user uses it.
void TestMainFrameWindow::searchBarDialPadAndResults()
{
    // A join whose signature does not match is refused with a warning: that fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect.*KQ_")));
    // Counts pads among the top-level widgets by class name, visible or not. The pad is a window
    // of its own, so a search below the main window would not be enough to prove that none exists.
    const auto pads = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qstrcmp(w->metaObject()->className(), "KQ_Mainframe_WDialWidget") == 0 ? 1 : 0;
        return n;
    };
    // Taken before the window is built, so pads left over from elsewhere do not matter; only the
    // difference is checked.
    const int padsBefore = pads();
    const auto window = newWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* field = part<QLineEdit>(window->searchBar(), "mainEdit");
    // The pad is built when it first opens, the results with the first search.
    QCOMPARE(pads(), padsBefore);
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("KQ_MainFrame_WSearchWidget")));

    // The bar's pad button opens the pad beside the window, level with the bar. The window stands
    // far enough from the screen's left edge for the pad to open on its left, where the pad's own
    // width places it, also the first time it opens.
    window->move(700, 122);
    QTest::mouseClick(part<QPushButton>(window->searchBar(), "dialButton"), Qt::LeftButton);
    QCOMPARE(pads(), padsBefore + 1);
    QWidget* pad = window->dialWidget();
    QVERIFY(pad);
    auto* padField = part<QLineEdit>(pad, "m_NumEdit");
    QVERIFY(pad->isVisible());
    const QRect frame = window->frameGeometry();
    // Guards the next calculation: the expected position holds only if there is room for the whole
    // pad on the left of the window.
    QVERIFY(frame.left() - pad->width() >= 0);
    // The pad overlaps the window frame by 34 pixels. With the frame at 700 and a pad 200 wide,
    // for example, its left edge is expected at 700 - 200 + 34 = 534. Its top lies 20 pixels above
    // the top of the search bar.
    const int padX = frame.left() - pad->width() + 34;
    QCOMPARE(pad->pos(), QPoint(padX, window->searchBar()->mapToGlobal(QPoint(0, 0)).y() - 20));

    // A key of the pad types into the bar, whose text opens the results; what is typed into the
    // pad's own field shows in the bar too.
    QTest::mouseClick(part<QPushButton>(pad, "ButtonData5"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("5"));
    QWidget* results = window->findChild<QWidget*>(QStringLiteral("KQ_MainFrame_WSearchWidget"));
    QVERIFY(results && results == window->searchWidget());
    QVERIFY(results->isVisible());
    // Puts the cursor at the end so that the typed 7 is appended. The check on the last character
    // below depends on it.
    padField->setCursorPosition(padField->text().size());
    QTest::keyClick(padField, Qt::Key_7);
    QCOMPARE(field->text(), padField->text());
    QVERIFY(field->text().endsWith(QLatin1Char('7')));

    // Arrow keys in the bar go to the results.
    QSignalSpy keys(results, SIGNAL(sigKeyPressEvent(QKeyEvent*)));
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(keys.size(), 1);

    // The window clears the bar: the results close.
    emit window->sigClearSearchBar();
    // Clearing must reach both parts: the text goes, and the empty text closes the results.
    QCOMPARE(field->text(), QString());
    QVERIFY(!results->isVisible());

    // The pad goes and comes back with the window.
    window->hide();
    QVERIFY(!pad->isVisible());
    window->show();
    QVERIFY(pad->isVisible());
}

// On a desktop without a tray host, whatever hides the window to the tray minimises it: nothing
// could bring a hidden window back.
void TestMainFrameWindow::withoutATrayTheWindowMinimises_data()
{
    // Three ways of sending the window away, each with and without a tray, make six rows.
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QString>("how");
    for (const char* how : {"close button, hide chosen", "close prompt, minimise chosen", "minimise button"}) {
        QTest::newRow(qPrintable(QStringLiteral("tray, %1").arg(QLatin1String(how)))) << true << QString::fromLatin1(how);
        QTest::newRow(qPrintable(QStringLiteral("no tray, %1").arg(QLatin1String(how)))) << false << QString::fromLatin1(how);
    }
}

void TestMainFrameWindow::withoutATrayTheWindowMinimises()
{
    QFETCH(bool, tray);
    QFETCH(QString, how);
    // Overrides the tray answer that init gave; init restores it before the next row.
    KQ_Platform_TrayHost::setAnswer(tray ? 1 : 0);
    setting()->setMainFrameHide(true);
    setting()->setMFClosePrompt(how.startsWith(QLatin1String("close prompt")));
    const auto window = newWindow();
    QSignalSpy exit(window.get(), &KQ_MainFrame_WMainFrame::sigExit);
    {
        DialogScript script;
        // Needed by the close prompt rows, where accepting means minimise. In the other rows no
        // prompt is switched on.
        script.answer(1);
        if (how.startsWith(QLatin1String("minimise")))
            QTest::mouseClick(part<QPushButton>(part<QWidget>(window.get(), "mainFrameTitleBar"), "m_minButton"), Qt::LeftButton);
        else
            window->close();
    }
    QCOMPARE(exit.count(), 0);
    // Qt counts a minimised window as visible. Without a tray both values are therefore true; with
    // a tray the window is hidden and both are false.
    QCOMPARE(window->isVisible(), !tray);
    QCOMPARE(window->isMinimized(), !tray);
}

// An empty effect means the command must do nothing that the test can observe: no controller
// signal, no exit or logout, no dialog.
void TestMainFrameWindow::menuCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("effect");
    QTest::newRow("502 settings") << 502 << "sigShowSetting(-1)";
    QTest::newRow("504 history") << 504 << "";
    QTest::newRow("505 log out") << 505 << "tips:确定注销？";
    QTest::newRow("506 exit") << 506 << "exit";
    QTest::newRow("512 check for updates") << 512 << "sigUserCheckUpdate";
    QTest::newRow("513 help") << 513 << "";
    QTest::newRow("514 user guide") << 514 << "";
    QTest::newRow("515 about") << 515 << "sigCheckUpgrade";
    QTest::newRow("516 change password") << 516 << "sigChangePsw";
    QTest::newRow("501") << 501 << "";
    QTest::newRow("517") << 517 << "";
}

void TestMainFrameWindow::menuCommands()
{
    QFETCH(int, command);
    QFETCH(QString, effect);

    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    const auto window = newWindow();
    // Signals and dialog texts go into one list, so a command that does the right thing and
    // something else besides still fails.
    QStringList effects;
    connect(controller.data(), &KQ_MainFrame::sigShowSetting, this, [&](int page) { effects << QStringLiteral("sigShowSetting(%1)").arg(page); });
    connect(controller.data(), &KQ_MainFrame::sigUserCheckUpdate, this, [&] { effects << QStringLiteral("sigUserCheckUpdate"); });
    connect(controller.data(), &KQ_MainFrame::sigCheckUpgrade, this, [&] { effects << QStringLiteral("sigCheckUpgrade"); });
    connect(controller.data(), &KQ_MainFrame::sigChangePsw, this, [&] { effects << QStringLiteral("sigChangePsw"); });
    connect(controller.data(), &KQ_MainFrame::sigShowHistory, this, [&] { effects << QStringLiteral("sigShowHistory"); });
    connect(window.get(), &KQ_MainFrame_WMainFrame::sigExit, this, [&] { effects << QStringLiteral("exit"); });
    connect(window.get(), &KQ_MainFrame_WMainFrame::sigLogout, this, [&] { effects << QStringLiteral("logout"); });

    {
        DialogScript script;
        // Declines the logout question, so command 505 leaves just the question in the list and no
        // "logout" after it.
        script.answer(0);
        window->slotMainMenuTrigger(command);
        effects += script.seen;
    }
    // The controller is shared and outlives this function, while the lambdas hold references to
    // local variables. Left connected, they would write to a dead list in a later test.
    disconnect(controller.data(), nullptr, this, nullptr);
    QCOMPARE(effects, effect.isEmpty() ? QStringList() : QStringList{effect});

    // The bottom bar relays the main menu's codes to the same dispatch.
    if (command == 502) {
        effects.clear();
        connect(controller.data(), &KQ_MainFrame::sigShowSetting, this, [&](int page) { effects << QString::number(page); });
        // Triggers the settings entry of the bar's own menu, which must come back as the same page
        // number, -1, as the direct command did.
        window->bottomBar()->mainMenu()->slotSetupAction();
        disconnect(controller.data(), nullptr, this, nullptr);
        QCOMPARE(effects, QStringList{"-1"});
    }
}

void TestMainFrameWindow::forcedLogout()
{
    setting()->setMainFrameRect(QRect(0, 0, -1, -1));
    const auto window = newWindow();
    window->hide(); // also shown while the window is in the tray
    QSignalSpy logout(window.get(), &KQ_MainFrame_WMainFrame::sigLogout);
    QSignalSpy exit(window.get(), &KQ_MainFrame_WMainFrame::sigExit);
    {
        DialogScript script;
        Qt::WindowFlags flags;
        bool cancelShown = true;
        // The function runs while the dialog is open, the only time its flags and buttons can be
        // read; the 1 it returns accepts the dialog.
        script.answer([&](QDialog* dialog) {
            flags = dialog->windowFlags();
            // isHidden tells whether the button itself was hidden, whether or not the dialog is on
            // screen at that moment, which isVisible would mix together.
            cancelShown = !part<QPushButton>(dialog, "m_cancelBtn")->isHidden();
            return 1;
        });
        // The notice from the service arrives through the event loop, so the test waits up to
        // three seconds for the logout instead of checking at once.
        XS_LocalControl::instance()->kickedElsewhere();
        QVERIFY(logout.wait(3000));
        QCOMPARE(script.seen, QStringList{"tips:帐号在异地登录，您被强制退出了。"});
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!cancelShown);
    }
    QCOMPARE(logout.count(), 1);
    QCOMPARE(exit.count(), 0);
    // No close ran: no close prompt, geometry not saved.
    QCOMPARE(setting()->getMainFrameRect(), QRect(0, 0, -1, -1));

    // Reason 3 (wrong account or password) logs out at once, without a word; others are ignored.
    {
        // No answers are scripted, and the list must still be empty at the end, so none of the
        // four status calls may open a dialog. The logout count rises from 1 to 2 with the first
        // call and stays there through the other three.
        DialogScript script;
        window->slotUserStatusChanged(3, 0, 3);
        QCOMPARE(logout.count(), 2);
        window->slotUserStatusChanged(1, 0, 5);
        window->slotUserStatusChanged(1, 2, 7);
        window->slotUserStatusChanged(0, 0, 7);
        QCOMPARE(logout.count(), 2);
        QCOMPARE(script.seen, QStringList());
    }
    // The session was ended by the service, so account 1 is signed in again for the tests that
    // follow.
    QVERIFY(signIn(1));
}

// The rows pin down an exact comparison of the login name: a different case or a trailing blank is
// enough to lose the button.
void TestMainFrameWindow::adminButton_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain login") << 1 << false;
    QTest::newRow("CorpAdminLogin") << 2 << true;
    QTest::newRow("lower case") << 3 << false;
    QTest::newRow("trailing blank") << 4 << false;
}

// The account is changed before the window is built, and the button is looked up in that new
// window. For an ordinary login it must not exist at all, which is stricter than being hidden.
void TestMainFrameWindow::adminButton()
{
    QFETCH(int, account);
    QFETCH(bool, shown);
    QVERIFY(signOut());
    QVERIFY(signIn(account));
    const auto window = newWindow();
    auto* admin = part<QPushButton>(window->bottomBar(), "m_bEtpManagerButton");
    QCOMPARE(admin != nullptr, shown);
    QCOMPARE(KQ_MainFrame_WBottomBar::isCorpAdminLogin(), shown);
    if (admin)
        QVERIFY(admin->isVisible());
    QVERIFY(part<QPushButton>(window->bottomBar(), "m_bEnterpriseContactButton")->isVisible());
    QVERIFY(signOut());
    QVERIFY(signIn(1));
}

// Only http and https may open. The other rows cover local files, other schemes, an address
// without a scheme and an empty one.
void TestMainFrameWindow::serviceAddressesOpenOnlyOnTheWeb_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://self.example/desk?u=1" << true;
    QTest::newRow("http") << "http://self.example/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://self.example/" << false;
    QTest::newRow("no scheme") << "self.example/desk" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainFrameWindow::serviceAddressesOpenOnlyOnTheWeb()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    // Starts the world with the address under test in both places, so that the admin button and
    // the portal entry are checked with the same value.
    QVERIFY(start(address, address));
    // Account 2 is the one that gets the admin button, which is clicked below.
    QVERIFY(signIn(2));
    const auto window = newWindow();
    UrlCatcher browser;
    QTest::mouseClick(part<QPushButton>(window->bottomBar(), "m_bEtpManagerButton"), Qt::LeftButton);
    QCOMPARE(browser.opened, opens ? QList<QUrl>{QUrl(address)} : QList<QUrl>());

    // The portal goes to the web controller, under the same rule.
    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    QStringList requested;
    // This signal returns a widget, so the lambda states its return type and answers null. Only
    // the address and the title are recorded.
    connect(controller.data(), &KQ_MainFrame::sigOpenUrl, this, [&](QString url, QString title, bool, QWidget*) -> QWidget* {
        requested << url << title;
        return nullptr;
    });
    window->bottomBar()->mainMenu()->slotSelfManagerAction();
    disconnect(controller.data(), nullptr, this, nullptr);
    const QStringList expected = opens ? QStringList{address, QStringLiteral("业务自助台")} : QStringList();
    QCOMPARE(requested, expected);

    // Restarts with the default addresses and account, since the tested ones would otherwise stay
    // in force for later tests.
    QVERIFY(start());
    QVERIFY(signIn(1));
}

void TestMainFrameWindow::directoryDialog()
{
    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    DirectoryModule directory;
    connect(controller.data(), SIGNAL(sigEtpContactList()), &directory, SLOT(slotEtpContactList()));
    const auto window = newWindow();
    auto* button = part<QPushButton>(window->bottomBar(), "m_bEnterpriseContactButton");

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(directory.asked, 1);
    QVERIFY(directory.dialog);
    // The dialog the bar holds must be the very one the slot returned, which proves the signal's
    // return value was used.
    QCOMPARE(window->bottomBar()->etpDialog(), static_cast<QDialog*>(directory.dialog.data()));
    QCOMPARE(directory.dialog->windowTitle(), QStringLiteral("企业通讯录"));
    QVERIFY(directory.dialog->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(directory.asked, 1); // the same dialog again

    // Accepting or cancelling frees the dialog; the next click asks the directory module again.
    directory.dialog->accept();
    // Waits for the event loop to carry out the deletion. Afterwards the bar must hold no dialog
    // either, or the next click would use a pointer to a freed one.
    QTRY_VERIFY_WITH_TIMEOUT(directory.dialog.isNull(), 2000);
    QVERIFY(!window->bottomBar()->etpDialog());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(directory.asked, 2);
    directory.dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(directory.dialog.isNull(), 2000);
    QVERIFY(!window->bottomBar()->etpDialog());
    disconnect(controller.data(), nullptr, &directory, nullptr);
}

// The flag outlives the menu for a short while: still set right after hiding, it must drop no
// sooner than 350 ms and no later than 3 seconds after that. menuButtonClosesOpenMenu shows what
// the delay is for.
void TestMainFrameWindow::menuShowingFlag()
{
    KQ_MainframeMainMenu menu;
    QMenu* m = menu.menu();
    QCOMPARE(m->objectName(), QStringLiteral("mainMenu"));
    QVERIFY(!menu.isMenuShowing());
    m->popup(QPoint(50, 50));
    QVERIFY(menu.isMenuShowing());
    m->hide();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(menu.isMenuShowing());
    QTRY_VERIFY_WITH_TIMEOUT(!menu.isMenuShowing(), 3000);
    // Timers may fire a little early, never much.
    QVERIFY2(clock.elapsed() >= 350, qPrintable(QString::number(clock.elapsed())));
}

// Clicking the button while the menu is open should close it, not close and reopen it. The click
// finds the showing flag still set and therefore opens nothing.
void TestMainFrameWindow::menuButtonClosesOpenMenu()
{
    KQ_MainFrame_WBottomBar bar;
    bar.resize(300, 40);
    bar.show();
    QMenu* m = bar.mainMenu()->menu();
    // Created before the first popup, so that popup counts as 1. A count still at 1 after the
    // click proves the menu was not opened again.
    QSignalSpy shows(m, &QMenu::aboutToShow);
    m->popup(QPoint(50, 50));
    QTest::mouseClick(part<QPushButton>(&bar, "m_bMenuButton"), Qt::LeftButton);
    QVERIFY(!m->isVisible());
    QCOMPARE(shows.count(), 1);
    // After the flag has dropped, a click opens the menu (it runs until closed).
    QTRY_VERIFY_WITH_TIMEOUT(!bar.mainMenu()->isMenuShowing(), 3000);
    // Has to be scheduled before the click: opening the menu blocks inside mouseClick, and without
    // this timer the call would not return.
    QTimer::singleShot(50, m, &QMenu::hide);
    QTest::mouseClick(part<QPushButton>(&bar, "m_bMenuButton"), Qt::LeftButton);
    QCOMPARE(shows.count(), 2);
}

// The blocks build on each other through the stored settings: the first turns the prompt off, the
// second stores exit, the third checks that exit is still stored. Their order matters.
void TestMainFrameWindow::closePromptSettings()
{
    setting()->setMainFrameHide(true);
    setting()->setMFClosePrompt(true);
    {
        // Ticking "do not ask again" and then cancelling still turns the prompt off.
        KQ_MainFrame_WSetExitPrompt prompt;
        QCOMPARE(prompt.objectName(), QStringLiteral("KQ_MainFrame_WSetExitPrompt"));
        QVERIFY(prompt.isMinimizeChosen());
        QTest::mouseClick(part<QCheckBox>(&prompt, "m_notPromptCheck"), Qt::LeftButton);
        // Checked before any button is pressed: the tick is stored at once, while the choice
        // between minimise and exit waits for OK.
        QVERIFY(!setting()->getMFClosePrompt());
        QTest::mouseClick(part<QPushButton>(&prompt, "m_cancelBtn"), Qt::LeftButton);
        QCOMPARE(prompt.result(), 0);
        QVERIFY(setting()->getMainFrameHide());
    }
    {
        // OK with the exit choice stores it; the next prompt preselects exit.
        KQ_MainFrame_WSetExitPrompt prompt;
        prompt.show();
        QTest::mouseClick(part<QRadioButton>(&prompt, "m_closeCheck"), Qt::LeftButton);
        QVERIFY(!part<QRadioButton>(&prompt, "m_minCheck")->isChecked());
        QVERIFY(!prompt.isMinimizeChosen());
        QTest::mouseClick(part<QPushButton>(&prompt, "m_okBtn"), Qt::LeftButton);
        QCOMPARE(prompt.result(), 1);
        QVERIFY(!setting()->getMainFrameHide());
    }
    {
        // The close button leaves the stored choice as it was.
        KQ_MainFrame_WSetExitPrompt prompt;
        QVERIFY(!prompt.isMinimizeChosen());
        // Changes the selection first, so that the close button has something to discard; without
        // this click the check below would prove nothing.
        QTest::mouseClick(part<QRadioButton>(&prompt, "m_minCheck"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(&prompt, "m_closeBtn"), Qt::LeftButton);
        QCOMPARE(prompt.result(), 0);
        QVERIFY(!setting()->getMainFrameHide());
    }
    {
        // In Spanish the exit choice is 130 px wide (its longer words); in other languages it
        // keeps its own size.
        for (const char* language : {"es_ES", "en_US"}) {
            // The language is set before the prompt is built, since the prompt takes its width
            // while being constructed.
            setting()->slotSetLanguage(QLatin1String(language));
            KQ_MainFrame_WSetExitPrompt prompt;
            // Removed right after construction and before the check, so a failing check does not
            // leave the language behind for other tests.
            setting()->getAppSettings()->remove(QStringLiteral("KQ_Setting/Language"));
            auto* exitChoice = part<QRadioButton>(&prompt, "m_closeCheck");
            // The width counts as fixed only when minimum and maximum are both 130; the test then
            // demands this for es_ES and its opposite for en_US.
            const bool fixed = exitChoice->minimumWidth() == 130 && exitChoice->maximumWidth() == 130;
            QVERIFY2(fixed == (QLatin1String(language) == QLatin1String("es_ES")), language);
        }
    }
    // With the prompt off and minimise stored, the close button hides without a word.
    setting()->setMainFrameHide(true);
    const auto window = newWindow();
    DialogScript script;
    window->close();
    QCOMPARE(script.seen, QStringList());
    QVERIFY(!window->isVisible());
}

void TestMainFrameWindow::mainMenuEntries()
{
    KQ_MainframeMainMenu menu;
    // Compares the icon with the resource image, both drawn at 16 x 16. The null check matters: if
    // the resource were missing, two empty images would be equal and the test would pass for
    // nothing.
    const auto iconIs = [&](const char* state) {
        const QImage shown = menu.statusMenu()->icon().pixmap(16, 16).toImage();
        const QImage expected = QIcon(QStringLiteral(":/image/a-mainmenu-icon01-%1.png").arg(QLatin1String(state))).pixmap(16, 16).toImage();
        return !expected.isNull() && shown == expected;
    };
    QVERIFY(iconIs("online"));

    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    QSignalSpy uiState(state.data(), &KQ_Model_UIGlobalState::sigUiChangedState);
    // Choosing busy in the menu must change the icon and also report state 1 once through the
    // global state.
    menu.slotBusyAction();
    QVERIFY(iconIs("busy"));
    QCOMPARE(uiState.count(), 1);
    QCOMPARE(uiState.at(0).at(0).toInt(), 1);

    // States the menu has no icon for leave the icon as it was.
    menu.slotStatusChanged(3);
    menu.slotStatusChanged(5);
    QVERIFY(iconIs("busy"));
    menu.slotStatusChanged(2);
    QVERIFY(iconIs("away"));

    // The history entry reaches the controller directly; nothing reaches the main window.
    QSignalSpy history(KQ_MainFrame::getInstance().data(), &KQ_MainFrame::sigShowHistory);
    QSignalSpy command(&menu, &KQ_MainframeMainMenu::sigMainMenuTrigger);
    const QList<QAction*> entries = menu.menu()->actions();
    // The history entry is found by its position, the third in the menu. Inserting an entry before
    // it means changing this index.
    entries.at(2)->trigger();
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.at(0).at(0).toString(), QString());
    QCOMPARE(command.count(), 0);

    // Offline logs the user out of the service; the icon shows offline at once.
    XS_LocalControl::instance()->takeLog();
    QSignalSpy loginStates(XS_LoginFactory::getService().data(), &XS_LoginService::sigUserStatusChanged);
    menu.slotOfflineAction();
    QVERIFY(iconIs("offline"));
    bool loggedOut = false;
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
        loggedOut = loggedOut || entry.op == QLatin1String("XS_LoginService::logout");
    QVERIFY(loggedOut);
    // The service reports the new state later, with 0 as the signal's second argument. The icon
    // was checked before this wait, which shows that it does not depend on the report.
    QTRY_VERIFY_WITH_TIMEOUT(!loginStates.isEmpty() && loginStates.last().at(1).toInt() == 0, 3000);
    QVERIFY(signIn(1));
}

// The mode is the first argument expected in startSync: 3 for a backup, 1 for a restore. A mode of
// -1 marks a declined question, after which no sync may start.
void TestMainFrameWindow::contactBackupAndRestore_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expectedOk");
    QTest::newRow("backup") << true << 1 << "tips:备份后，服务器上的联系人将会被全部替换！" << 3 << "zh_CN" << "备份";
    QTest::newRow("backup declined") << true << 0 << "tips:备份后，服务器上的联系人将会被全部替换！" << -1 << "zh_CN" << "备份";
    QTest::newRow("restore") << false << 1 << "tips:恢复后，本地的联系人将会被全部替换！" << 1 << "zh_CN" << "恢复";
    QTest::newRow("restore declined") << false << 0 << "tips:恢复后，本地的联系人将会被全部替换！" << -1 << "zh_CN" << "恢复";
    // The question's button names what it does: a restore, not the resuming of a held call.
    QTest::newRow("restore, English") << false << 0 << "tips:After a restore, all local contacts will be replaced!" << -1
                                      << "en_US" << "Restore";
    QTest::newRow("backup, English") << true << 0 << "tips:After a backup, all contacts on the server will be replaced!" << -1
                                     << "en_US" << "Back up";
}

void TestMainFrameWindow::contactBackupAndRestore()
{
    QFETCH(bool, backup);
    QFETCH(int, answer);
    QFETCH(QString, warning);
    QFETCH(int, mode);
    QFETCH(QString, language);
    QFETCH(QString, expectedOk);

    QTranslator translator;
    // The source texts are the Chinese ones, so zh_CN needs no translation file.
    if (language != QLatin1String("zh_CN")) {
        QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
        QCoreApplication::installTranslator(&translator);
    }
    // The check macros return from the function on failure. The guard takes the translator out on
    // that path too, so the following tests see the Chinese texts again.
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // Created after the translator is installed, so that texts set during construction are
    // translated as well.
    KQ_MainframeMainMenu menu;
    XS_LocalControl::instance()->takeLog();
    QStringList seen;
    {
        DialogScript script;
        QString okText;
        // Reads the button text while the question is open, then gives the row's answer.
        script.answer([&](QDialog* dialog) {
            okText = part<QPushButton>(dialog, "m_certainBtn")->text();
            return answer;
        });
        // Used only when the question was accepted, since the progress box follows it. In the
        // declined rows the list of dialogs must end with the question.
        script.answer(0); // the progress box
        if (backup)
            menu.slotUploadContact();
        else
            menu.slotDownloadContact();
        seen = script.seen;
        QCOMPARE(okText, expectedOk);
    }
    QList<int> modes;
    // Collects the mode of each sync started, so a second start would fail the comparison as
    // surely as a wrong mode.
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        if (entry.op == QLatin1String("XS_ContactService::startSync"))
            modes << entry.args.value(0).toInt();
    }
    if (mode < 0) {
        QCOMPARE(seen, QStringList{warning});
        QCOMPARE(modes, QList<int>());
    } else {
        QCOMPARE(seen, (QStringList{warning, QStringLiteral("KQ_Common_SyncProgress")}));
        QCOMPARE(modes, QList<int>{mode});
    }
}

// The Q_OBJECT classes defined in this source file need their generated meta-object code included
// below; without that include the program does not link.
KQ_TEST_MAIN(TestMainFrameWindow)
#include "tst_mainframe_window.moc"
