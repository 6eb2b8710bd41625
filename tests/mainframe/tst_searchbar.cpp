/*
 * Exercises the search bar and the result host separately. For the bar, typed, pasted and dialled
 * input goes in, and the tests check the field, the exchange of magnifier and clear button, and
 * the requests that reach a fake main-frame controller. The world of contacts and the controller
 * are set up once for all tests, while each test row gets a new bar. The host is checked with a
 * fake factory whose page records the texts and keys passed on to it.
 */
#include "imparam.h"
#include "kq_common_lineedit.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_sharedobject.h"
#include "kq_mainframe_wsearchbar.h"
#include "kq_mainframe_wsearchwidget.h"
#include "kq_mainframeworld.h"
#include "kq_testenv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KqMainFrameWorld;

// A search result page with the two slots the host feeds.
class FakeResultPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Both lists keep the order of arrival, so a test can compare the whole sequence and not just
    // the last value.
    QStringList texts;
    QList<int> keys;
public slots:
    void slotSearchChange(const QString& text) { texts.append(text); }
    // Made a public slot although QWidget declares it protected, so that the host's key signal can
    // end here. Only the key code is kept, because the event belongs to the sender and may be gone
    // after the call.
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// Supplies the fake page in place of the search module's own. The page is created on the first
// request; later requests return the same one and ignore the parent they pass.
class FakeSearchFactory : public KQ_Common_MVDFactory
{
    Q_OBJECT
public:
    using KQ_Common_MVDFactory::KQ_Common_MVDFactory;
    QWidget* createCompsiteView(QWidget* parent) override
    {
        if (!m_compsiteView)
            m_compsiteView = new FakeResultPage(parent);
        return m_compsiteView;
    }
};

// The search bar with the dial pad's commands and the personal contacts behind the number match,
// and the result host in front of the search module's page.
class TestSearchBar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KQ_MainFrame_WSearchBar> m_bar;
    // Set once in initTestCase() and used by all tests, unlike the bar, which is replaced for each
    // row.
    KqFakeMainFrame* m_controller = nullptr;

    KQ_COMMON_LineEdit* field() { return m_bar->findChild<KQ_COMMON_LineEdit*>(QStringLiteral("mainEdit")); }
    QPushButton* button(const char* name) { return m_bar->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Both helpers demand that exactly one of the two buttons is visible, so a state with both or
    // neither fails either check. Visibility also depends on the window being shown, which init()
    // takes care of.
    bool showsClear() { return button("deleteButton")->isVisible() && !button("searchButton")->isVisible(); }
    bool showsMagnifier() { return !button("deleteButton")->isVisible() && button("searchButton")->isVisible(); }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, so the shared pointer type must be
        // registered before a spy can record it and value() can hand it back.
        qRegisterMetaType<QSharedPointer<IMParam>>("QSharedPointer<IMParam>");
        m_controller = KqFakeMainFrame::install();
        QVERIFY(m_controller);
        // Two groups; the first contact of each matches 13800138000.
        const QJsonArray people{person("+375290000002", "Dual", "+8613800138000"), person("+375290000003", "Other", "+8613800138000"),
                                person("+375290000004", "Plain")};
        // Group A lists Plain before Dual, and group B holds Other. Dual and Other share one
        // number, so a match has to yield Dual, ending in 02, as the first holder of that number
        // in group order.
        const QJsonArray groups{QJsonObject{{"name", "A"}, {"members", QJsonArray{QJsonObject{{"account", "+375290000004"}},
                                                                               QJsonObject{{"account", "+375290000002"}}}}},
                                QJsonObject{{"name", "B"}, {"members", QJsonArray{QJsonObject{{"account", "+375290000003"}}}}}};
        QVERIFY(start(world(people, groups)));
    }
    void init()
    {
        // A new bar for each row starts with an empty field, an unchecked dial button and no
        // leftover connections.
        m_bar = std::make_unique<KQ_MainFrame_WSearchBar>();
        m_bar->resize(280, 30);
        m_bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    }
    void cleanup() { m_bar.reset(); }

    void clearButtonFollowsTheTypedText()
    {
        QVERIFY(showsMagnifier());
        // Typing may report each letter separately, so the tests look at the last report, which
        // must hold the complete text.
        QSignalSpy changed(m_bar.get(), &KQ_MainFrame_WSearchBar::sigTextChanged);
        QTest::keyClicks(field(), QStringLiteral("abc"));
        QVERIFY(showsClear());
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("abc"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field(), Qt::Key_Backspace);
        QVERIFY(showsMagnifier());
        QTest::keyClicks(field(), QStringLiteral("x"));
        // Clicking the clear button has to do three things: empty the field, bring back the
        // magnifier and report the empty text, so that the results are reset as well.
        QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
        QCOMPARE(field()->text(), QString());
        QVERIFY(showsMagnifier());
        QCOMPARE(changed.last().at(0).toString(), QString());
    }

    // A number or a name pasted with the invisible direction marks a phone or a web page copies
    // with it, or a bell, is searched as it reads: the field shows it so, and so it is looked for.
    void pastedTextIsSearchedAsItReads_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("searched");
        // The marks surround the number and have to go, while the leading plus sign is part of it
        // and stays.
        QTest::newRow("direction embedding") << QStringLiteral("\u202A+375290000004\u202C") << QStringLiteral("+375290000004");
        QTest::newRow("override") << QStringLiteral("\u202EPlain") << QStringLiteral("Plain");
        // Here the characters sit inside the word, so both halves must be joined again: "Pl" and
        // "ain" become "Plain" without a gap.
        QTest::newRow("bell and isolate") << QStringLiteral("Pl\a\u2066ain\u2069") << QStringLiteral("Plain");
    }
    void pastedTextIsSearchedAsItReads()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, searched);
        QSignalSpy changed(m_bar.get(), &KQ_MainFrame_WSearchBar::sigTextChanged);
        // The text travels through the clipboard and Ctrl+V, so the field's own handling of pasted
        // input is what gets tested.
        QGuiApplication::clipboard()->setText(pasted);
        field()->setFocus();
        QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field()->text(), searched);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toString(), searched);
    }

    void dialledDigitsAreSearchedLikeTypedOnes()
    {
        QSignalSpy changed(m_bar.get(), &KQ_MainFrame_WSearchBar::sigTextChanged);
        // The dial pad reports in two steps, first the whole text and then the button with the
        // text so far. The bar must end with "12" once and not append it twice.
        m_bar->slotEditChange(QStringLiteral("12"));
        m_bar->slotDialButtonClicked(2, QStringLiteral("12"));
        QCOMPARE(field()->text(), QStringLiteral("12"));
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("12"));
        QVERIFY(showsClear());
        // An emptied text must return the bar to the magnifier just as deleting typed letters
        // does.
        m_bar->slotEditChange(QString());
        m_bar->slotDialButtonClicked(12, QString());
        QVERIFY(showsMagnifier());
    }

    void everyWayOfClosingTheDialPadLeavesTheBarEmpty_data()
    {
        QTest::addColumn<int>("way");
        // Zero stands for a second click on the bar's own button; 16 and 10 are passed to the slot
        // as dial-pad commands.
        QTest::newRow("dial-pad button") << 0;
        QTest::newRow("close key") << 16;
        QTest::newRow("call command") << 10;
    }
    void everyWayOfClosingTheDialPadLeavesTheBarEmpty()
    {
        QFETCH(int, way);
        QSignalSpy dial(m_bar.get(), &KQ_MainFrame_WSearchBar::sigShowDialWidget);
        QTest::mouseClick(button("dialButton"), Qt::LeftButton);
        QVERIFY(button("dialButton")->isChecked());
        QCOMPARE(dial.size(), 1);
        QCOMPARE(dial.at(0).at(0).toBool(), true);
        // Something is dialled first, since an empty bar afterwards proves nothing unless there
        // was text to remove.
        m_bar->slotEditChange(QStringLiteral("55"));
        m_bar->slotDialButtonClicked(5, QStringLiteral("55"));
        QSignalSpy asked(m_controller, &KqFakeMainFrame::sigShowIM);
        if (way == 0)
            QTest::mouseClick(button("dialButton"), Qt::LeftButton);
        else
            m_bar->slotDialButtonClicked(way, QString());
        // Two reports in total, one for opening and one for closing: a closing path that both
        // unchecks the button and reports by itself must not announce it twice.
        QCOMPARE(dial.size(), 2);
        QCOMPARE(dial.at(1).at(0).toBool(), false);
        QVERIFY(!button("dialButton")->isChecked());
        QCOMPARE(field()->text(), QString());
        QVERIFY(showsMagnifier());
        // A call with an empty number asks for nothing.
        QCOMPARE(asked.size(), 0);
    }

    void dialMatchRule_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("dialled");
        QTest::addColumn<int>("windowMode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("media");
        // A match gives window mode 1 and the contact's id; without one the mode is 2 and the id
        // empty. The stored number +8613800138000 is found when dialled without its plus sign or
        // by its last eleven digits.
        QTest::newRow("without the plus sign") << 10 << "8613800138000" << 1 << "+375290000002" << 1;
        QTest::newRow("the eleven digits") << 10 << "13800138000" << 1 << "+375290000002" << 1;
        // The command decides the kind of call: 10 asks for media 1 and 11 for media 2, with the
        // same contact found.
        QTest::newRow("video call") << 11 << "13800138000" << 1 << "+375290000002" << 2;
        // No contact's: the number alone, in the form typed; the chat module keys its chat.
        QTest::newRow("the whole service number") << 10 << "+8613800138000" << 2 << "" << 1;
        // The ten digits 3800138000 also end the stored number, yet they must not match. A rule
        // that accepted any common ending would fail here.
        QTest::newRow("eleven digits less the first") << 10 << "3800138000" << 2 << "" << 1;
        QTest::newRow("national number") << 10 << "0172900000" << 2 << "" << 1;
        QTest::newRow("unknown") << 10 << "999" << 2 << "" << 1;
    }
    void dialMatchRule()
    {
        QFETCH(int, command);
        QFETCH(QString, dialled);
        QFETCH(int, windowMode);
        QFETCH(QString, id);
        QFETCH(int, media);
        QSignalSpy asked(m_controller, &KqFakeMainFrame::sigShowIM);
        m_bar->slotDialButtonClicked(command, dialled);
        QCOMPARE(asked.size(), 1);
        const auto param = asked.at(0).at(0).value<QSharedPointer<IMParam>>();
        QVERIFY(param);
        QCOMPARE(param->chatKind, 0);
        QCOMPARE(param->windowMode, windowMode);
        QCOMPARE(param->id, id);
        // The number is handed on exactly as dialled, even when a contact was found and its id
        // filled in.
        QCOMPARE(param->number, dialled);
        QCOMPARE(param->mediaRequest, media);
        QVERIFY(param->fromDialPad);
    }

    void navigationKeysGoToTheResults()
    {
        QList<int> seen;
        connect(m_bar.get(), &KQ_MainFrame_WSearchBar::sigKeyPressEvent, this, [&](QKeyEvent* e) { seen.append(e->key()); });
        field()->setFocus();
        // Five keys are sent but four are expected: Escape must not be relayed to the results. The
        // relayed ones keep their order.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter})
            QTest::keyClick(field(), key);
        QCOMPARE(seen, (QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}));
    }

    void hostFeedsTheResultPage()
    {
        // Must come before the factory is registered, as it covers a host without any search
        // module: there is no page, and a search text has to pass without effect.
        KQ_MainFrame_WSearchWidget empty;
        QVERIFY(!empty.resultPage());
        empty.slotSearchChange(QStringLiteral("nobody listens"));

        QVERIFY(KQ_Common_MVDFactory::registerObject(QStringLiteral("searchViewFactory"), kqSharedObject<KQ_Common_MVDFactory>(new FakeSearchFactory)));
        KQ_MainFrame_WSearchWidget host;
        auto* page = qobject_cast<FakeResultPage*>(host.resultPage());
        QVERIFY(page);
        // With the host as parent the page is shown inside it and is deleted together with it.
        QCOMPARE(page->parentWidget(), &host);
        host.slotSearchChange(QStringLiteral("li"));
        // The text must not arrive within the call but a little later, so the list is first
        // checked as empty and then polled until "li" is there.
        QVERIFY(page->texts.isEmpty());
        QTRY_COMPARE(page->texts, QStringList{QStringLiteral("li")});
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // Keys take the direct way: the event lives on this function's stack, so it has to be
        // handled before emit returns, and the comparison needs no waiting.
        emit host.sigKeyPressEvent(&down);
        QCOMPARE(page->keys, QList<int>{Qt::Key_Down});
    }
};

KQ_TEST_MAIN(TestSearchBar)
#include "tst_searchbar.moc"
