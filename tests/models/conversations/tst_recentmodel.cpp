// The recent-conversation model and its rows against the local backend: the first load trimmed to
// the newest fifty, the rows of every conversation kind, time texts by a fixed clock, arrivals,
// updates and removals keeping one row per conversation, contact changes matched by number, and
// the e-mail addresses of chat members.
#include "kq_conversationworld.h"
#include "kq_model_recentcontactitemdata.h"
#include "kq_model_recentcustomitemdata.h"
#include "kq_model_recentgroupitemdata.h"
#include "kq_model_recentmodel.h"
#include "kq_model_recentmultichatitemdata.h"
#include "kq_model_recentstrangeritemdata.h"
#include "kq_model_recentsystemitemdata.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_localbackend.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace KqConversationWorld;

namespace {

// The world header's names are turned into QString once here, so that the tests can compare them
// with model ids and pass them to the service signals without repeating the conversion.
const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);
const QString zed = QString::fromLatin1(Zed);
const QString plumber = QString::fromLatin1(Plumber);
// The system messages share one conversation, and its row is looked up under this fixed id instead
// of a number, group id or chat id.
const QString systemId = QStringLiteral("system");

// 2024-05-10 12:00 local time: "day" in the world files is that date.
const QDateTime fixedClock(QDate(2024, 5, 10), QTime(12, 0));

// Reads the ids from top to bottom, so a comparison with a list checks content and order together.
// A row whose data is not a recent item adds an empty string instead of being skipped, which keeps
// list positions equal to row numbers.
QStringList rowIds(KQ_Model_RecentModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(model.itemData(model.index(row, 0)));
        ids.append(item ? item->conversationId() : QString());
    }
    return ids;
}

// The result is null in two cases: no row matches the id, or the row holds another item class than
// T. Asking for the abstract base therefore tests only that a row exists, while a concrete class
// also tests its kind.
template <class T>
QSharedPointer<T> itemOf(KQ_Model_RecentModel& model, const QString& id)
{
    const int row = model.rowOfConversation(id);
    return row < 0 ? QSharedPointer<T>() : qSharedPointerObjectCast<T>(model.itemData(model.index(row, 0)));
}

// Writes the kind straight into the backend's stored conversation instead of going through the
// conversation service. This is how a test gets a kind that its messages would not produce.
void setStoredKind(const QString& convId, int kind)
{
    XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conversations SET kind = :k WHERE convId = :c"),
                                              {{QStringLiteral("k"), kind}, {QStringLiteral("c"), convId}});
}

} // namespace

// Each test starts its own world first and only then builds a model, because init() loads what the
// service holds at that moment. Service calls report back later, so a test calls drain() between
// an action and the check of its effect on the rows.
class TestRecentModel : public QObject
{
    Q_OBJECT

private:
    // One conversation of every kind, at times that make every time text; Zed's and the system's
    // last messages are unread.
    void startKindsWorld()
    {
        // T2 has members but no message, so it gets no row; it serves the member e-mail test only.
        // The times are relative to the fixed clock: "day-9" is 2024-05-01.
        const QJsonObject lists{
            {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}}}}}}},
            {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T1"}, {"subject", "Weekend"}, {"members", QJsonArray{Me, Dave, Carol, Bob}}},
                                 QJsonObject{{"owner", Me}, {"chatId", "T2"}, {"subject", "Quiet"}, {"members", QJsonArray{Dave, Zed}}}}},
            {"messages", QJsonArray{message(0, bob, bob, "day 09:15", "see you"), message(0, zed, zed, "day-1 23:50", "  hello\n   there  ", false),
                                    message(2, "G1", carol, "day-9 08:00", "agenda"), message(1, "T1", bob, "day-2 10:00", "plans")}},
            {"systemMessages", QJsonArray{QJsonObject{{"owner", Me}, {"systemType", 0}, {"content", "maintenance"}, {"time", "day-3 07:00"}, {"read", false}}}},
        };
        // Dave and Zed are left without an address on purpose, so that the e-mail tests meet
        // members who have to be skipped.
        const QJsonObject emails{{Bob, "bob@test.example"}, {Carol, "carol@test.example"}};
        QVERIFY(!start(world(lists, 0, emails), fixedClock).isEmpty());
        // A user-defined contact's conversation starts with an arrival.
        QVERIFY(!XS_LocalControl::instance()->injectMessage(0, plumber, plumber, 0, {{"text", "leak fixed"}}).isEmpty());
        // Delivers the plumber's arrival before any model exists. Models made afterwards find it
        // during init(), and it does not turn up later as an extra insertion in a test that counts
        // them.
        drain();
    }

private slots:
    // Checks both ways over the limit of fifty: too many conversations at the first load, and one
    // more arriving while the list is full.
    void sixtyStoredConversationsKeepTheNewestFifty()
    {
        QJsonArray messages;
        // One message per minute gives each conversation a distinct time: n = 0 is yesterday 8:00
        // and n = 59 is 8:59. A higher n is therefore newer, and the expected order follows from n
        // alone.
        for (int n = 0; n < 60; ++n)
            messages.append(message(0, extra(n), extra(n), QStringLiteral("day-1 %1:%2").arg(8 + n / 60).arg(n % 60, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("text %1").arg(n)));
        QVERIFY(!start(world({{"messages", messages}}, 60), fixedClock).isEmpty());

        KQ_Model_RecentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        // The recorded service calls are read before drain(), which shows that init() itself asks
        // for the removals and does not wait for a later event.
        const QList<QVariantList> asked = operations(QStringLiteral("XS_ConversationService::removeConversation"));
        QStringList askedIds;
        for (const QVariantList& args : asked)
            askedIds.append(args.value(0).toString());
        QStringList oldestTen;
        // The conversations are taken newest first: 59 down to 10 fill the fifty places, then 9, 8
        // and so on to 0 each exceed the limit. That is why the expected removals run downwards.
        for (int n = 9; n >= 0; --n)
            oldestTen.append(extra(n));
        // One removal per arrival after the fiftieth, each for another conversation.
        QCOMPARE(askedIds, oldestTen);
        // The removals have only been requested so far; the checks below need the service's
        // reports to have been delivered.
        drain();
        QStringList newestFifty;
        for (int n = 59; n >= 10; --n)
            newestFifty.append(extra(n));
        QCOMPARE(rowIds(model), newestFifty);
        // The service is down to fifty as well: trimming removes the surplus conversations
        // themselves and does not merely hide their rows.
        QCOMPARE(XS_ConversationFactory::getService()->getConversations().size(), 50);

        // A live arrival beyond the limit: the new conversation on top, the oldest dropped.
        QVERIFY(!XS_LocalControl::instance()->injectMessage(0, extra(0), extra(0), 0, {{"text", "back again"}}).isEmpty());
        drain();
        // The last entry is extra(10), the oldest of the fifty. extra(0) was trimmed above, so its
        // new message brings it back as a new conversation at the top.
        newestFifty.removeLast();
        newestFifty.prepend(extra(0));
        QCOMPARE(rowIds(model), newestFifty);
    }

    // The numbers 19 to 24 are what type() has to return for each row class. The detail is the
    // text particular to that kind: a name, a subject or, for a stranger, the bare number. System
    // messages have none, so theirs stays empty.
    void rowsOfEveryKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("unread");
        QTest::newRow("contact") << bob << 19 << QStringLiteral("Bob") << 0;
        QTest::newRow("user-defined contact") << plumber << 20 << QStringLiteral("Plumber") << 1;
        QTest::newRow("stranger") << zed << 21 << zed << 1;
        QTest::newRow("fixed group") << QStringLiteral("G1") << 22 << QStringLiteral("Team") << 0;
        QTest::newRow("system messages") << systemId << 23 << QString() << 1;
        QTest::newRow("multi-party chat") << QStringLiteral("T1") << 24 << QStringLiteral("Weekend") << 0;
    }

    void rowsOfEveryKind()
    {
        QFETCH(QString, id);
        QFETCH(int, itemType);
        QFETCH(QString, detail);
        QFETCH(int, unread);
        startKindsWorld();
        KQ_Model_RecentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        // Bob, Zed, G1, T1, the system messages and the plumber make six; T2 has no message and is
        // not counted.
        QCOMPARE(model.rowCount(), 6);
        const auto item = itemOf<KQ_Model_RecentAbstractItemData>(model, id);
        QVERIFY(item);
        QCOMPARE(item->type(), itemType);
        QString shown;
        // No data row expects -1, so an item that matches none of the classes below fails the
        // comparison instead of passing as having nothing unread.
        int count = -1;
        // The abstract item is cast to each class in turn, since the detail text and the unread
        // count are read through the concrete class. For system messages the text is left null,
        // which equals the expected empty string.
        if (const auto contact = qSharedPointerObjectCast<KQ_Model_RecentContactItemData>(item)) {
            shown = contact->contactData().name;
            count = contact->unreadCount();
        } else if (const auto custom = qSharedPointerObjectCast<KQ_Model_RecentCustomItemData>(item)) {
            shown = custom->contactData().name;
            count = custom->unreadCount();
        } else if (const auto stranger = qSharedPointerObjectCast<KQ_Model_RecentStrangerItemData>(item)) {
            shown = stranger->peerNumber();
            count = stranger->unreadCount();
        } else if (const auto group = qSharedPointerObjectCast<KQ_Model_RecentGroupItemData>(item)) {
            shown = group->groupInfo().name;
            QVERIFY(group->groupObject());
            count = group->unreadCount();
        } else if (const auto system = qSharedPointerObjectCast<KQ_Model_RecentSystemItemData>(item)) {
            count = system->unreadCount();
        } else if (const auto multi = qSharedPointerObjectCast<KQ_Model_RecentMultiChatItemData>(item)) {
            shown = multi->chatSubject();
            count = multi->unreadCount();
        }
        QCOMPARE(shown, detail);
        QCOMPARE(count, unread);
        // The row holds its own object: another object of the same conversation is not it.
        QVERIFY(!item->isConversation(XS_ConversationFactory::getService()->getConversation(id)));
    }

    // Days are counted by calendar date, not by elapsed hours. Zed's message from 23:50 is only 12
    // hours and 10 minutes old at the fixed noon, yet it reads as yesterday. From two days back
    // the full date is shown: the 10th less 2 gives 2024/05/08.
    void timeTextsByDay_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << bob << QStringLiteral("09:15");
        QTest::newRow("yesterday") << zed << QStringLiteral("昨天");
        QTest::newRow("two days ago") << QStringLiteral("T1") << QStringLiteral("2024/05/08");
        QTest::newRow("nine days ago") << QStringLiteral("G1") << QStringLiteral("2024/05/01");
    }

    void timeTextsByDay()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        startKindsWorld();
        KQ_Model_RecentModel model;
        QVERIFY(model.init());
        const auto item = itemOf<KQ_Model_RecentAbstractItemData>(model, id);
        QVERIFY(item);
        QCOMPARE(item->timeText(), text);
    }

    // The order comes from the last message times: the plumber at the clock's noon, Bob today at
    // 09:15, Zed yesterday, T1 two days back, the system three and G1 nine.
    void newestFirstAndTheLastMessage()
    {
        startKindsWorld();
        KQ_Model_RecentModel model;
        QVERIFY(model.init());
        QCOMPARE(rowIds(model), (QStringList{plumber, bob, zed, QStringLiteral("T1"), systemId, QStringLiteral("G1")}));
        const auto item = itemOf<KQ_Model_RecentAbstractItemData>(model, zed);
        // The row's text is made fit for one line: outer spaces go, and the line break with its
        // surrounding spaces becomes a single space. The message itself keeps its original text,
        // as the last check here shows.
        QCOMPARE(item->lastMessageText(), QStringLiteral("hello there"));
        QCOMPARE(item->lastMessageType(), 0);
        QCOMPARE(item->lastMessage().text, QStringLiteral("  hello\n   there  "));
    }

    // The steps build on each other: the spies count from their creation, so each expected number
    // includes what earlier steps caused. A step added in between shifts the counts after it.
    void arrivalsUpdatesAndRemovalsKeepOneRowPerConversation()
    {
        startKindsWorld();
        XS_LocalControl* control = XS_LocalControl::instance();
        const XS_ConversationServiceSP service = XS_ConversationFactory::getService();
        KQ_Model_RecentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // A new conversation: one row, on top.
        control->setClock(fixedClock.addSecs(60));
        // The clock was moved a minute on first, so Carol's message is later than the plumber's at
        // noon and her place on top does not hang on a tie.
        QVERIFY(!control->injectMessage(0, carol, carol, 0, {{"text", "hi"}}).isEmpty());
        drain();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(rowIds(model).value(0), carol);

        // The same id reported as arriving again refreshes its row.
        emit service->sigConversationArrived(carol);
        // No drain() comes before these checks: a conversation signal emitted by hand is handled
        // by the model within the emit.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(rowIds(model).count(carol), 1);
        // This being the first change counted also shows that the insertion above reported no
        // dataChanged of its own.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);

        // An update moves the row to its new place by time.
        control->setClock(fixedClock.addSecs(120));
        // G1 was the oldest row, so its move from the bottom to the top cannot be confused with a
        // row that merely stayed in place.
        QVERIFY(!control->injectMessage(2, QStringLiteral("G1"), bob, 0, {{"text", "news"}}).isEmpty());
        drain();
        QCOMPARE(rowIds(model).value(0), QStringLiteral("G1"));
        QCOMPARE(rowIds(model).value(1), carol);
        // Six rows from the start plus Carol's. An eighth would mean that G1 had been added again
        // instead of moved.
        QCOMPARE(model.rowCount(), 7);

        // A removal takes effect when the service reports it.
        service->removeConversation(zed);
        // Until the service's report is delivered the row has to stay. Without this check, a model
        // that dropped the row at the request itself would pass as well.
        QVERIFY(rowIds(model).contains(zed));
        drain();
        QVERIFY(!rowIds(model).contains(zed));
        QCOMPARE(removed.size(), 1);

        // A conversation of an unknown kind gets no row and no insertion.
        QVERIFY(!control->injectMessage(0, dave, dave, 0, {{"text", "odd"}}).isEmpty());
        // The order matters: the message is already stored, but the model hears of it only in
        // drain(). By then the conversation has kind 6, for which there is no row class.
        setStoredKind(dave, 6);
        drain();
        QCOMPARE(inserted.size(), 1);
        QVERIFY(!rowIds(model).contains(dave));

        // Empty ids change nothing.
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        // Earlier updates have already added to this count, so the current value is kept and
        // compared for equality. The layout spy starts only here for the same reason: the moves
        // above must not count.
        const int changes = changed.size();
        emit service->sigConversationArrived(QString());
        emit service->sigConversationUpdated(QString());
        emit service->sigConversationRemoved(QString());
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(layouts.size(), 0);
        // Neither does an id without a row.
        emit service->sigConversationUpdated(QStringLiteral("nobody"));
        emit service->sigConversationRemoved(QStringLiteral("nobody"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), changes);
    }

    // The four records with a number each fill a different field (mobile, company, home, other),
    // so the cases also cover which fields the model looks at.
    void contactChangesRepaintRowsByNumber_data()
    {
        QTest::addColumn<XS_ContactData>("record");
        QTest::addColumn<QStringList>("repainted");
        XS_ContactData none;
        XS_ContactData otherForm;
        otherForm.mobileNumber = QStringLiteral("290000009");
        XS_ContactData exact;
        exact.companyNumber = bob;
        XS_ContactData unreadable;
        unreadable.homeNumber = QStringLiteral("front desk");
        XS_ContactData unknown;
        // This one has the form of a proper number, unlike the case before it; it repaints nothing
        // because no row belongs to it.
        unknown.otherNumber = QStringLiteral("+375299999999");
        // Only a person with a row here re-sorts the list (a new layout for the views).
        QTest::newRow("no numbers") << none << QStringList();
        QTest::newRow("the number in another form") << otherForm << QStringList{zed};
        QTest::newRow("the conversation id itself") << exact << QStringList{bob};
        QTest::newRow("a number the service cannot read") << unreadable << QStringList();
        QTest::newRow("a number of nobody") << unknown << QStringList();
    }

    // Two signals are told apart: dataChanged names the row to repaint, while layoutChanged
    // reports the re-sort of the list.
    void contactChangesRepaintRowsByNumber()
    {
        QFETCH(XS_ContactData, record);
        QFETCH(QStringList, repainted);
        startKindsWorld();
        KQ_Model_RecentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        // The contact service's changes arrive queued.
        emit XS_ContactFactory::getService()->sigContactUpdate(record);
        // Still zero straight after the emit, because the change is handled only when the event
        // loop runs.
        QCOMPARE(layouts.size(), 0);
        // Runs the event loop until the expected number of repaints is reached. Where none is
        // expected this holds at once, so the wait after it gives an unwanted repaint time to show
        // up.
        QTRY_COMPARE(changed.size(), repainted.size());
        QTest::qWait(20);
        // A matching contact causes exactly one re-sort; without a match the views are left alone.
        QCOMPARE(layouts.size(), repainted.isEmpty() ? 0 : 1);
        QStringList ids;
        // The spy holds row numbers, which are turned back into ids through the current order. A
        // contact change leaves the message times as they were, so the numbers still fit after the
        // re-sort.
        for (const QList<QVariant>& args : changed)
            ids.append(rowIds(model).value(args.at(0).value<QModelIndex>().row()));
        QCOMPARE(ids, repainted);
    }

    // Guards the lookup against stopping at the first id that merely contains the wanted one. The
    // longer id is newer and sits in row 0, so such a search for the short id would return 0
    // instead of 1.
    void anExactIdWinsOverAContainingOne()
    {
        // The newer conversation's id contains the older one's.
        const QString shortId = extra(1);
        const QString longId = extra(1) + QLatin1Char('0');
        QVERIFY(!start(world({{"messages", QJsonArray{message(0, shortId, Me, "day-2 09:00", "short"), message(0, longId, Me, "day-1 09:00", "long")}}}),
                       fixedClock)
                     .isEmpty());
        KQ_Model_RecentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        QCOMPARE(rowIds(model), (QStringList{longId, shortId}));
        QCOMPARE(model.rowOfConversation(shortId), 1);
        QCOMPARE(model.rowOfConversation(longId), 0);
        // A number the service cannot convert matches no row at all.
        QCOMPARE(model.rowOfConversation(QStringLiteral("front desk")), -1);
        // The same mix-up would do more harm here, as the wrong conversation would lose its row.
        // The longer id has to be the one that remains.
        XS_ConversationFactory::getService()->removeConversation(shortId);
        drain();
        QCOMPARE(rowIds(model), QStringList{longId});
    }

    // T1's members are stored as Me, Dave, Carol, Bob; those without an address drop out and the
    // rest keep that order, so Carol comes before Bob. The flag decides where the id is looked up:
    // G1 asked for as a multi-party chat gives nothing, with no second try among the groups.
    void memberEmails_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<bool>("fixedGroup");
        QTest::addColumn<QStringList>("emails");
        QTest::newRow("fixed group") << QStringLiteral("G1") << true << QStringList{"bob@test.example", "carol@test.example"};
        QTest::newRow("multi-party chat, member order") << QStringLiteral("T1") << false << QStringList{"carol@test.example", "bob@test.example"};
        QTest::newRow("members without addresses") << QStringLiteral("T2") << false << QStringList();
        QTest::newRow("no such chat") << QStringLiteral("T9") << false << QStringList();
        QTest::newRow("a group asked as a multi-party chat") << QStringLiteral("G1") << false << QStringList();
    }

    // The lookup is static and needs no model, but it does need the started world, as it asks the
    // services.
    void memberEmails()
    {
        QFETCH(QString, chatId);
        QFETCH(bool, fixedGroup);
        QFETCH(QStringList, emails);
        startKindsWorld();
        QCOMPARE(KQ_Model_RecentModel::memberEmails(chatId, fixedGroup), emails);
    }

    // Covers two moments at which a service can be missing: before init(), which then fails and
    // leaves the model empty and unconnected, and after a successful init(), when existing rows
    // have to cope.
    void withoutServices()
    {
        startKindsWorld();
        XS_LocalControl* control = XS_LocalControl::instance();
        control->setServiceNull(XS_LocalControl::Conversation);
        KQ_Model_RecentModel model;
        QVERIFY(!model.init());
        QCOMPARE(model.rowCount(), 0);
        // The service has to be back before the signals below can be emitted through it. It also
        // shows that a model whose init() failed does not connect itself later.
        control->setServiceNull(XS_LocalControl::Conversation, false);
        // It follows nothing then.
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        emit XS_ContactFactory::getService()->sigContactUpdate(XS_ContactData());
        emit XS_ConversationFactory::getService()->sigConversationArrived(bob);
        // Contact changes are delivered through the event loop, so without this the checks would
        // pass before anything could have happened.
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(layouts.size(), 0);
        // The rows answer empty values while the services they ask are missing.
        KQ_Model_RecentModel shown;
        // This model loads while all services are present, so its rows exist when the contact and
        // chat services are taken away.
        QVERIFY(shown.init());
        control->setServiceNull(XS_LocalControl::Contact);
        control->setServiceNull(XS_LocalControl::Im);
        // The name is empty although the service was there during init(): a row does not copy it
        // at load but asks when it is needed. The chat subject behaves the same way.
        QCOMPARE(itemOf<KQ_Model_RecentContactItemData>(shown, bob)->contactData().name, QString());
        QCOMPARE(itemOf<KQ_Model_RecentMultiChatItemData>(shown, QStringLiteral("T1"))->chatSubject(), QString());
        QVERIFY(KQ_Model_RecentModel::memberEmails(QStringLiteral("T1"), false).isEmpty());
        control->setServiceNull(XS_LocalControl::Contact, false);
        control->setServiceNull(XS_LocalControl::Im, false);
        // Without the group service a group row has no group.
        control->setServiceNull(XS_LocalControl::Group);
        const auto group = itemOf<KQ_Model_RecentGroupItemData>(shown, QStringLiteral("G1"));
        // The row itself survives; only what comes from the group service goes empty, and the
        // message filter falls back to 0.
        QVERIFY(!group->groupObject());
        QCOMPARE(group->groupInfo().name, QString());
        QCOMPARE(group->messageFilter(), 0);
        // The control is one shared instance, so each service switched off is switched on again
        // for whatever runs next.
        control->setServiceNull(XS_LocalControl::Group, false);
    }

    // Items made without a conversation have to answer each getter with an empty, null or zero
    // value, so that callers need no check of their own first.
    void anItemWithoutConversationAnswersEmpty()
    {
        const QList<QSharedPointer<KQ_Model_RecentAbstractItemData>> items{
            QSharedPointer<KQ_Model_RecentContactItemData>::create(), QSharedPointer<KQ_Model_RecentCustomItemData>::create(),
            QSharedPointer<KQ_Model_RecentStrangerItemData>::create(), QSharedPointer<KQ_Model_RecentGroupItemData>::create(),
            QSharedPointer<KQ_Model_RecentSystemItemData>::create(),  QSharedPointer<KQ_Model_RecentMultiChatItemData>::create()};
        for (const auto& item : items) {
            QVERIFY(item->timeText().isEmpty());
            QVERIFY(item->lastMessageText().isEmpty());
            QCOMPARE(item->lastMessageType(), 0);
            QVERIFY(item->lastTime().isNull());
            QVERIFY(item->conversationId().isEmpty());
            // A missing conversation does not count as equal to a null one, so an empty item is
            // not found when a null pointer is searched for.
            QVERIFY(!item->isConversation(XS_ConversationConverSP()));
            // Nothing is compared here; the call only has to return when there is no conversation
            // to refresh.
            item->refreshConversation();
        }
        // These getters belong to single classes, so the items are picked by their place in the
        // list above: 0 is the contact, 3 the group and 4 the system messages. Reordering that
        // list would make the casts return null.
        QCOMPARE(qSharedPointerObjectCast<KQ_Model_RecentContactItemData>(items.at(0))->contactData().name, QString());
        QCOMPARE(qSharedPointerObjectCast<KQ_Model_RecentGroupItemData>(items.at(3))->messageFilter(), 0);
        QVERIFY(!qSharedPointerObjectCast<KQ_Model_RecentGroupItemData>(items.at(3))->groupObject());
        QCOMPARE(qSharedPointerObjectCast<KQ_Model_RecentSystemItemData>(items.at(4))->unreadCount(), 0);
    }
};

// The include after this is needed because the Q_OBJECT class is defined in this source file and
// not in a header; its generated meta-object code has to be compiled along with it.
KQ_TEST_MAIN(TestRecentModel)
#include "tst_recentmodel.moc"
