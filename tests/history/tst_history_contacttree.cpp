// The tree of the history window's message tab with a book of thousands of contacts, as a user
// goes through it: the contacts node and the big group opened by clicks, the scroll bar's handle
// dragged to the end, the last contact clicked and its messages searched, a contact deep in the
// book asked for from outside; rows carry widgets only near the view, the widgets of rows scrolled
// away are given back, a node's arrow shows how it stands when its row comes back, and a contact
// without a name is listed by its number.
#include "kq_common_abstractitemwidget.h"
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_wgroupitemwidget.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_meetinghistoryworld.h"
#include "kq_scrollhandle.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>

using namespace KqMeetingWorld;

namespace {

const int Desk = 3000;                              // contacts of the front desk's group
const QString DeskGroup = QStringLiteral("前台");   // listed after the other groups

QString deskAccount(int n)
{
    return QStringLiteral("+37529%1").arg(5000000 + n);
}

QString deskName(int n)
{
    return QStringLiteral("Guest %1").arg(n, 4, 10, QLatin1Char('0'));
}

// The small world with the desk's group of Desk people added, and three messages with its last
// contact (one about apples).
QByteArray bookWorld()
{
    QJsonArray messages;
    for (int i = 0; i < 3; ++i)
        messages.append(QJsonObject{{"owner", Me},
                                    {"chatKind", 0},
                                    {"chatId", deskAccount(Desk - 1)},
                                    {"from", i % 2 ? QString::fromLatin1(Me) : deskAccount(Desk - 1)},
                                    {"text", i == 1 ? QStringLiteral("an apple") : QStringLiteral("booking %1").arg(i)},
                                    {"time", QStringLiteral("day-1 10:0%1").arg(i)}});
    QJsonObject root = QJsonDocument::fromJson(world({{"messages", messages}})).object();
    QJsonArray people = root.value("people").toArray();
    QJsonArray members;
    for (int n = 0; n < Desk; ++n) {
        people.append(QJsonObject{{"account", deskAccount(n)}, {"name", deskName(n)}, {"dept", "D1"}});
        members.append(QJsonObject{{"account", deskAccount(n)}});
    }
    root.insert("people", people);
    QJsonArray contacts = root.value("contacts").toArray();
    QJsonObject mine = contacts.at(0).toObject();
    QJsonArray groups = mine.value("groups").toArray();
    groups.append(QJsonObject{{"name", DeskGroup}, {"members", members}});
    mine.insert("groups", groups);
    contacts.replace(0, mine);
    root.insert("contacts", contacts);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The texts of a row widget's labels.
QStringList textsOf(QWidget* row)
{
    QStringList texts;
    if (row)
        for (const QLabel* label : row->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts.append(label->text());
    return texts;
}

// The row widgets the tree holds now (those it gave back and has not deleted yet are hidden).
QList<QWidget*> rowWidgets(KQ_History_ContactView* tree)
{
    QList<QWidget*> rows;
    for (QWidget* w : tree->viewport()->findChildren<KQ_Common_AbstractItemWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            rows.append(w);
    return rows;
}

// Drawn where the user sees it: shown, inside the tree's viewport.
bool drawnInView(KQ_History_ContactView* tree, QWidget* row)
{
    return row && row->isVisible() && tree->viewport()->rect().contains(QRect(row->pos(), row->size()));
}

void click(QWidget* row)
{
    QVERIFY(row && row->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
}

// The scroll bar's handle pressed in its middle, dragged in steps past the bar's end or top, let go.
void dragHandle(QScrollBar* bar, bool down)
{
    const QPoint from = KqTest::scrollHandle(bar).center();
    const int to = down ? bar->height() + 20 : -20;
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(bar, QPoint(from.x(), from.y() + (to - from.y()) * step / 8));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(from.x(), to));
}

KQ_History_MsgView* shownPage(KQ_History_WMsgWidget& tab)
{
    return qobject_cast<KQ_History_MsgView*>(tab.m_stackwidget->currentWidget());
}

} // namespace

class TestHistoryContactTree : public QObject
{
    Q_OBJECT

private:
    QAbstractItemModel* model(KQ_History_WMsgWidget& tab) { return tab.m_contactview->model(); }
    QModelIndex contactsNode(KQ_History_WMsgWidget& tab) { return model(tab)->index(0, 0); }
    QModelIndex deskNode(KQ_History_WMsgWidget& tab)
    {
        const QModelIndex top = contactsNode(tab);
        return model(tab)->index(model(tab)->rowCount(top) - 1, 0, top);
    }
    // The tab shown at the window's least size, the contacts node and the desk's group opened by
    // clicks on their rows.
    void openDesk(KQ_History_WMsgWidget& tab)
    {
        tab.resize(600, 400);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        KQ_History_ContactView* tree = tab.m_contactview;
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(contactsNode(tab))));
        click(tree->indexWidget(contactsNode(tab)));
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(deskNode(tab))));
        QCOMPARE(textsOf(tree->indexWidget(deskNode(tab))), QStringList{QStringLiteral("%1 (%2)").arg(DeskGroup).arg(Desk)});
        click(tree->indexWidget(deskNode(tab)));
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(model(tab)->index(0, 0, deskNode(tab)))));
    }

private slots:
    void initTestCase() { QVERIFY(!start(bookWorld()).isEmpty()); }

    void scrolledToTheEndChosenAndSearched()
    {
        KQ_History_WMsgWidget tab{QString()};
        openDesk(tab);
        KQ_History_ContactView* tree = tab.m_contactview;
        const int rowsPerPage = tree->viewport()->height() / tree->visualRect(contactsNode(tab)).height() + 1;
        // Only the rows near the view have widgets, not the thousands of the open group.
        QVERIFY2(rowWidgets(tree).size() <= 4 * rowsPerPage, qPrintable(QString::number(rowWidgets(tree).size())));
        QCOMPARE(textsOf(tree->indexWidget(model(tab)->index(0, 0, deskNode(tab)))), QStringList{deskName(0)});

        dragHandle(tree->verticalScrollBar(), true);
        QCOMPARE(tree->verticalScrollBar()->value(), tree->verticalScrollBar()->maximum());
        const QModelIndex last = model(tab)->index(Desk - 1, 0, deskNode(tab));
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(last)));
        QCOMPARE(textsOf(tree->indexWidget(last)), QStringList{deskName(Desk - 1)});
        // The rows left at the top gave their widgets back.
        QTRY_VERIFY(!tree->indexWidget(model(tab)->index(0, 0, deskNode(tab))));
        QVERIFY2(rowWidgets(tree).size() <= 6 * rowsPerPage, qPrintable(QString::number(rowWidgets(tree).size())));

        click(tree->indexWidget(last));
        QTRY_VERIFY(shownPage(tab) && shownPage(tab)->model()->rowCount() == 3);
        QCOMPARE(tree->currentIndex(), last);
        QTest::keyClicks(tab.m_searchtitle->m_lineedit, QStringLiteral("apple"));
        QTest::keyClick(tab.m_searchtitle->m_lineedit, Qt::Key_Return);
        QTRY_COMPARE(shownPage(tab)->model()->rowCount(), 1);
    }

    void contactDeepInTheBookAskedFor()
    {
        // As a chat's history button asks: the tree opened to the contact, its row current and
        // drawn, its messages shown.
        KQ_History_WMsgWidget tab(deskAccount(Desk - 1));
        tab.resize(600, 400);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        KQ_History_ContactView* tree = tab.m_contactview;
        const QModelIndex asked = model(tab)->index(Desk - 1, 0, deskNode(tab));
        QCOMPARE(tree->currentIndex(), asked);
        QVERIFY(tree->isExpanded(deskNode(tab)) && tree->isExpanded(contactsNode(tab)));
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(asked)));
        QCOMPARE(textsOf(tree->indexWidget(asked)), QStringList{deskName(Desk - 1)});
        QVERIFY(shownPage(tab));
        QCOMPARE(shownPage(tab)->model()->rowCount(), 3);
    }

    void nodeArrowFollowsTheTree()
    {
        KQ_History_WMsgWidget tab{QString()};
        openDesk(tab);
        KQ_History_ContactView* tree = tab.m_contactview;
        // The contacts node's row goes out of view (its widget given back) and comes back.
        dragHandle(tree->verticalScrollBar(), true);
        QTRY_VERIFY(!tree->indexWidget(contactsNode(tab)));
        dragHandle(tree->verticalScrollBar(), false);
        QTRY_VERIFY(drawnInView(tree, tree->indexWidget(contactsNode(tab))));
        auto* node = qobject_cast<KQ_History_WGroupItemWidget*>(tree->indexWidget(contactsNode(tab)));
        QVERIFY(node);
        QLabel* arrow = node->findChild<QLabel*>(QStringLiteral("m_nodePicLab"));
        QVERIFY(!arrow->property("Style").toBool());
        // A click closes it: the groups go, and so do their rows' widgets.
        click(node);
        QVERIFY(!tree->isExpanded(contactsNode(tab)));
        QVERIFY(arrow->property("Style").toBool());
        QTRY_VERIFY(!tree->indexWidget(deskNode(tab)));
        QTRY_VERIFY(rowWidgets(tree).size() == 4);
    }

    void contactWithoutANameListedByItsNumber()
    {
        // As the contact list lists it: a contact stored with a mobile number alone.
        XS_ContactData nameless;
        nameless.mobileNumber = QStringLiteral("+375296660003");
        const XS_ContactGroupSP friends = XS_ContactFactory::getService()->getGroup(QStringLiteral("Friends"));
        QVERIFY(friends->addContact(nameless) != ZELQ_INVALID_ID);
        drain();
        KQ_History_WMsgWidget tab{QString()};
        tab.resize(600, 400);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        KQ_History_ContactView* tree = tab.m_contactview;
        click(tree->indexWidget(contactsNode(tab)));
        QModelIndex group;
        for (int row = 0; row < model(tab)->rowCount(contactsNode(tab)); ++row) {
            QTRY_VERIFY(tree->indexWidget(model(tab)->index(row, 0, contactsNode(tab))));
            if (textsOf(tree->indexWidget(model(tab)->index(row, 0, contactsNode(tab)))).value(0).startsWith(QLatin1String("Friends")))
                group = model(tab)->index(row, 0, contactsNode(tab));
        }
        QVERIFY(group.isValid());
        QCOMPARE(textsOf(tree->indexWidget(group)), QStringList{QStringLiteral("Friends (3)")});
        click(tree->indexWidget(group));
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            QTRY_VERIFY(drawnInView(tree, tree->indexWidget(model(tab)->index(row, 0, group))));
            shown += textsOf(tree->indexWidget(model(tab)->index(row, 0, group)));
        }
        QVERIFY2(shown.contains(QStringLiteral("+375296660003")), qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(friends->removeContact(friends->getMemberIds().last()), 1);
        drain();
    }
};

KQ_TEST_MAIN(TestHistoryContactTree)
#include "tst_history_contacttree.moc"
