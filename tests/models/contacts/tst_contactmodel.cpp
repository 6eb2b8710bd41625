// The personal contact list model and its tree rows against the local backend: the first load,
// the add queue's ticks, the order inside a group, counts, refused rows, failures reported by the
// service, network failures, group rows and the fixed answers of rows without service objects; a
// move, failed deletions, a refused subscription, additions, changes and requests.
#include "kq_contactmodelworld.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_rootitemdata.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>

#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace KqContactWorld;

namespace {

XS_ContactServiceSP contacts()
{
    return XS_ContactFactory::getService();
}

QString account(int n)
{
    return QStringLiteral("+3752910%1").arg(n, 5, 10, QLatin1Char('0'));
}

QJsonObject member(const QString& acc)
{
    return QJsonObject{{"account", acc}};
}

QJsonObject contactGroup(const QString& name, const QJsonArray& members)
{
    return QJsonObject{{"name", name}, {"members", members}};
}

QJsonObject presence(const QString& acc, int status)
{
    return QJsonObject{{"account", acc}, {"status", status}};
}

// People 1..n named by the list, each with the status given (same index).
struct Crowd
{
    QJsonArray people;
    QJsonArray presence;
    QJsonArray members;
};

Crowd crowd(int first, const QStringList& names, const QList<int>& statuses)
{
    Crowd c;
    for (int i = 0; i < names.size(); ++i) {
        const QString acc = account(first + i);
        c.people.append(person(acc, names.at(i)));
        c.presence.append(presence(acc, statuses.value(i, 4)));
        c.members.append(member(acc));
    }
    return c;
}

QJsonArray joined(const QJsonArray& a, const QJsonArray& b)
{
    QJsonArray out = a;
    for (const QJsonValue& v : b)
        out.append(v);
    return out;
}

bool load(KQ_Model_ContactModel& model)
{
    QSignalSpy loaded(&model, &KQ_Model_ContactModel::sigLoadFinished);
    model.slotInitializeMode();
    return loaded.wait(3000);
}

int contactRows(KQ_Model_ContactModel& model);

// Loads the model and waits until the add queue has put in this many contact rows.
bool loadRows(KQ_Model_ContactModel& model, int rows)
{
    return load(model) && QTest::qWaitFor([&] { return contactRows(model) == rows; }, 5000);
}

QStringList groupNames(KQ_Model_ContactModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model.itemData(model.index(row, 0))))
            out.append(item->name());
    return out;
}

QModelIndex groupIndex(KQ_Model_ContactModel& model, const QString& name)
{
    const int row = groupNames(model).indexOf(name);
    return row < 0 ? QModelIndex() : model.index(row, 0);
}

QSharedPointer<KQ_Model_ContactGroupItemData> groupItem(KQ_Model_ContactModel& model, const QString& name)
{
    return qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model.itemData(groupIndex(model, name)));
}

QStringList namesIn(KQ_Model_ContactModel& model, const QString& group)
{
    QStringList out;
    const QModelIndex parent = groupIndex(model, group);
    if (!parent.isValid())
        return out;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model.itemData(model.index(row, 0, parent)));
        XS_ContactData data;
        if (item)
            item->contactData(data);
        out.append(data.name);
    }
    return out;
}

int contactRows(KQ_Model_ContactModel& model)
{
    int n = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        n += model.rowCount(model.index(row, 0));
    return n;
}

ZELQ_ULONG idOf(const QString& acc)
{
    return contacts()->findContactId(acc);
}

// A contact row as the list shows it: its presence and its name.
struct Shown
{
    int status;
    QString name;
};

QList<Shown> shownIn(KQ_Model_ContactModel& model, const QString& group)
{
    QList<Shown> out;
    const QModelIndex parent = groupIndex(model, group);
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model.itemData(model.index(row, 0, parent)));
        XS_ContactData data;
        XS_PresData pres;
        pres.status = 4;
        if (item) {
            item->contactData(data);
            if (item->hasPresence())
                item->presData(pres);
        }
        out.append({pres.status, data.name});
    }
    return out;
}

// The first row shown ahead of a row it should follow (online, busy, away and the other states
// by number, then offline and unknown; names by the locale, then by case); -1 when none is.
int firstMisplaced(const QList<Shown>& rows)
{
    const auto rank = [](int status) { return status == 4 ? 8 : status; };
    for (int i = 1; i < rows.size(); ++i) {
        const Shown& a = rows.at(i - 1);
        const Shown& b = rows.at(i);
        if (rank(a.status) != rank(b.status)) {
            if (rank(a.status) > rank(b.status))
                return i - 1;
            continue;
        }
        const int byLocale = QString::localeAwareCompare(a.name, b.name);
        if (byLocale > 0 && a.name.compare(b.name, Qt::CaseInsensitive) != 0)
            return i - 1;
        if ((byLocale == 0 || a.name.compare(b.name, Qt::CaseInsensitive) == 0) && QString::compare(a.name, b.name) > 0)
            return i - 1;
    }
    return -1;
}

// The group's counts as its row shows them: online (neither offline nor unknown) and all.
QVariantList countsOf(const QString& group, const QList<Shown>& rows)
{
    const auto online = std::count_if(rows.cbegin(), rows.cend(), [](const Shown& r) { return r.status != 4 && r.status != 8; });
    return {group, int(online), int(rows.size())};
}

// Renames the group as its row on the page does: the group object, the row's item, then the model.
bool renameAsThePage(KQ_Model_ContactModel& model, const QString& from, const QString& to)
{
    const auto item = groupItem(model, from);
    if (!item || item->renameGroup(to) != 1)
        return false;
    item->setName(to);
    model.slotSortGroups(to);
    return true;
}

QSharedPointer<KQ_Model_RootItemData> rootOf(KQ_Model_ContactModel& model)
{
    return qSharedPointerObjectCast<KQ_Model_RootItemData>(model.itemData(QModelIndex()));
}

int logCount(const QString& op)
{
    int n = 0;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        if (e.op == op)
            ++n;
    return n;
}

} // namespace

class TestContactModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names' order follows the locale; pin one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void firstLoad_data()
    {
        QTest::addColumn<bool>("hasGroups");
        QTest::addColumn<QStringList>("groupsAfter");
        QTest::newRow("no groups: the default group is made") << false << QStringList{QStringLiteral("好友")};
        QTest::newRow("groups exist: nothing is made") << true << QStringList{QStringLiteral("Work")};
    }

    void firstLoad()
    {
        QFETCH(bool, hasGroups);
        QFETCH(QStringList, groupsAfter);
        const Crowd c = crowd(1, {QStringLiteral("Ann")}, {0});
        const QJsonArray groups = hasGroups ? QJsonArray{contactGroup("Work", c.members)} : QJsonArray{};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setFirstLoad(true);
        setting->setDefaultGroup(QStringLiteral("elsewhere"));

        {
            KQ_Model_ContactModel model;
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QVERIFY(load(model));
            QCOMPARE(groupNames(model), groupsAfter);
            QCOMPARE(logCount(QStringLiteral("XS_ContactService::addGroup")), hasGroups ? 0 : 1);
            QVERIFY(!setting->isFirstLoad());
            QCOMPARE(setting->getDefaultGroup(), QStringLiteral("好友"));
            QTRY_COMPARE(contactRows(model), hasGroups ? 1 : 0);
        }

        // Even with every group gone, a later load makes none.
        for (const QString& name : groupsAfter)
            XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactGroupDel"), {name});
        drain();
        XS_LocalControl::instance()->takeLog();
        KQ_Model_ContactModel again;
        QVERIFY(load(again));
        QCOMPARE(logCount(QStringLiteral("XS_ContactService::addGroup")), 0);
        QCOMPARE(again.rowCount(), 0);
    }

    void droppedWhileLoading()
    {
        QVERIFY(!start(world({}, QJsonArray{contactGroup("Work", {})})).isEmpty());
        // The loader may still be running when the page goes: the model waits for it.
        for (int i = 0; i < 20; ++i) {
            auto model = std::make_unique<KQ_Model_ContactModel>();
            model->slotInitializeMode();
        }
        QCoreApplication::processEvents();
    }

    void queueTicks()
    {
        QStringList names;
        for (int i = 1; i <= 12; ++i)
            names.append(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')));
        const Crowd c = crowd(1, names, {});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("Twelve", c.members)}, c.presence)).isEmpty());

        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 30);
        QList<int> afterTick;
        connect(timer, &QTimer::timeout, this, [&] { afterTick.append(contactRows(model)); });
        QVERIFY(load(model));
        QCOMPARE(model.rowCount(), 1);   // the group row at once
        QTRY_COMPARE(contactRows(model), 12);
        QCOMPARE(afterTick.mid(0, 3), (QList<int>{5, 10, 12}));

        // An id the service does not know ends its tick; the entries behind it wait.
        timer->stop();
        const ZELQ_ULONG first = idOf(account(1));
        const ZELQ_ULONG second = idOf(account(2));
        model.slotDeleteContact(QStringLiteral("Twelve"), first);
        model.slotDeleteContact(QStringLiteral("Twelve"), second);
        model.slotContactAdd(QStringLiteral("Twelve"), first);
        model.slotContactAdd(QStringLiteral("Twelve"), 4242);
        model.slotContactAdd(QStringLiteral("Twelve"), second);
        timer->stop();
        model.slotContactAddTaskTimeout();
        QCOMPARE(contactRows(model), 11);
        model.slotContactAddTaskTimeout();
        QCOMPARE(contactRows(model), 12);
    }

    void orderInsideGroup()
    {
        // Ranks: online, busy, away, the other states up to 7, then offline with 8.
        const Crowd status = crowd(1, {"Dan", "Amy", "Zed", "Eve", "Cal", "Bob", "Fay", "Ann"}, {4, 1, 0, 8, 3, 2, 7, 4});
        // Locale order, and the case-sensitive order where names differ only in case.
        const Crowd locale = crowd(20, {"bob", "B", QString::fromUtf8("ábc"), "Bob", "abd", "a"}, {0, 0, 0, 0, 0, 0});
        // Names the locale rates equal ("a" and "b" around an ignorable soft hyphen) get one order
        // whatever order they come in.
        const QString soft = QString::fromUtf8("a\u00ADb");
        const Crowd ties = crowd(40, {"ab", soft}, {0, 0});
        const Crowd tiesReversed = crowd(50, {soft, "ab"}, {0, 0});
        const QJsonArray groups{contactGroup("Status", status.members), contactGroup("Locale", locale.members),
                                contactGroup("Ties", ties.members), contactGroup("Ties2", tiesReversed.members)};
        const QJsonArray people = joined(joined(status.people, locale.people), joined(ties.people, tiesReversed.people));
        const QJsonArray pres = joined(joined(status.presence, locale.presence), joined(ties.presence, tiesReversed.presence));
        QVERIFY(!start(world(people, groups, pres)).isEmpty());

        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 18);
        QCOMPARE(namesIn(model, "Status"), (QStringList{"Zed", "Amy", "Bob", "Cal", "Fay", "Ann", "Dan", "Eve"}));
        QCOMPARE(namesIn(model, "Locale"), (QStringList{"a", QString::fromUtf8("ábc"), "abd", "B", "Bob", "bob"}));
        QCOMPARE(namesIn(model, "Ties"), (QStringList{"ab", soft}));
        QCOMPARE(namesIn(model, "Ties2"), (QStringList{"ab", soft}));

        // A presence change moves the row: it leaves and comes back at its new place.
        XS_LocalControl::instance()->setPresence(account(1), 0);
        QTRY_COMPARE(namesIn(model, "Status"), (QStringList{"Dan", "Zed", "Amy", "Bob", "Cal", "Fay", "Ann", "Eve"}));
        // One that comes back where the code-unit order puts it ("B" before "a") is sorted into
        // the locale's place.
        XS_LocalControl::instance()->setPresence(account(21), 4);
        QTRY_COMPARE(namesIn(model, "Locale"), (QStringList{"a", QString::fromUtf8("ábc"), "abd", "Bob", "bob", "B"}));
        XS_LocalControl::instance()->setPresence(account(21), 0);
        QTRY_COMPARE(namesIn(model, "Locale"), (QStringList{"a", QString::fromUtf8("ábc"), "abd", "B", "Bob", "bob"}));
    }

    // A large group filled one row at a time, its contacts coming in no order: after every tick
    // each row is at its place and the group's counts are right. A presence change, a row taken
    // out and put in again, the group made again and another locale keep them so.
    void largeGroupOneByOne()
    {
        const int size = 600;
        QRandomGenerator random(81);
        const QStringList stems{"Ann", "ann", QString::fromUtf8("Änne"), "Bob", "bob", "Zed", QString::fromUtf8("中量"),
                                QString::fromUtf8("张三"), QString::fromUtf8("éclair"), "Eve"};
        const QList<int> states{0, 1, 2, 3, 4, 7, 8};
        QStringList names;
        QList<int> statuses;
        for (int i = 0; i < size; ++i) {
            // One in five shares its name with others.
            const QString stem = stems.at(random.bounded(int(stems.size())));
            names.append(i % 5 == 0 ? stem : stem + QString::number(random.bounded(1000)));
            statuses.append(states.at(random.bounded(int(states.size()))));
        }
        const Crowd c = crowd(1, names, statuses);
        QList<QJsonValue> members(c.members.cbegin(), c.members.cend());
        std::shuffle(members.begin(), members.end(), random);
        QJsonArray shuffled;
        for (const QJsonValue& m : std::as_const(members))
            shuffled.append(m);
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("Big", shuffled)}, c.presence)).isEmpty());
        const QString big = QStringLiteral("Big");

        KQ_Model_ContactModel model;
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(load(model));
        // The queue's ticks one by one, each row checked after each.
        for (int tick = 1; tick <= size / 5; ++tick) {
            timer->stop();
            model.slotContactAddTaskTimeout();
            const QList<Shown> rows = shownIn(model, big);
            QCOMPARE(rows.size(), tick * 5);
            QCOMPARE(firstMisplaced(rows), -1);
            QCOMPARE(counts.last(), countsOf(big, rows));
        }
        const auto settled = [&] {
            const QList<Shown> rows = shownIn(model, big);
            QCOMPARE(rows.size(), size);
            QCOMPARE(firstMisplaced(rows), -1);
            QCOMPARE(counts.last(), countsOf(big, rows));
        };

        // Presence changes move rows across the ranks and within them.
        const auto statusOf = [&](const QString& acc) {
            const QModelIndex parent = groupIndex(model, big);
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model.itemData(model.index(row, 0, parent)));
                XS_PresData pres;
                item->presData(pres);
                if (item->contactId() == idOf(acc))
                    return pres.status;
            }
            return -1;
        };
        for (const int n : {3, 3, 10, 11, 12}) {
            const QString acc = account(n);
            const int status = states.at((states.indexOf(statusOf(acc)) + 1 + n) % states.size());
            XS_LocalControl::instance()->setPresence(acc, status);
            QTRY_COMPARE(statusOf(acc), status);
            QTRY_COMPARE(shownIn(model, big).size(), size);
            settled();
        }

        // A row taken out and put in again.
        model.slotDeleteContact(big, idOf(account(7)));
        QCOMPARE(shownIn(model, big).size(), size - 1);
        model.slotContactAdd(big, idOf(account(7)));
        QTRY_COMPARE(shownIn(model, big).size(), size);
        settled();

        // The group made again comes back whole, through the queue.
        model.slotSortGroups(big);
        for (int tick = 0; tick < size && shownIn(model, big).size() < size; ++tick) {
            timer->stop();
            model.slotContactAddTaskTimeout();
        }
        settled();

        // Names in another locale's order ("Ä" after "Z" in Swedish) once a row comes in.
        struct LocaleBack
        {
            ~LocaleBack() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
        } back;
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        QVERIFY(firstMisplaced(shownIn(model, big)) >= 0);
        model.slotDeleteContact(big, idOf(account(7)));
        model.slotContactAdd(big, idOf(account(7)));
        QTRY_COMPARE(shownIn(model, big).size(), size);
        settled();
    }

    // An import's batch: one insertion per group, then one move of the new rows to their places
    // among the rows in order; rows held by others stay with their contacts; a group the list
    // lacks comes with its contacts.
    void batchOfContactsIsOneInsertion()
    {
        const Crowd status = crowd(1, {"Dan", "Amy", "Zed", "Eve", "Cal", "Bob", "Fay", "Ann"}, {4, 1, 0, 8, 3, 2, 7, 4});
        QVERIFY(!start(world(status.people, QJsonArray{contactGroup("Status", status.members)}, status.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 8);
        const QPersistentModelIndex cal = model.index(namesIn(model, "Status").indexOf("Cal"), 0, groupIndex(model, "Status"));

        const XS_ContactImportSP import = contacts()->createImport(QStringLiteral("rows.csv"), 6);
        QList<XS_ContactImportEntry> entries;
        int n = 0;
        for (const char* name : {"Zoe", "Abe", "Dot", "bob", "Ann2", "New"}) {
            XS_ContactImportEntry e;
            e.groupName = QString::fromLatin1(qstrcmp(name, "New") == 0 ? "Fresh" : "Status");
            e.data.name = QString::fromLatin1(name);
            e.data.mobileNumber = QStringLiteral("+37529700%1").arg(++n, 4, 10, QLatin1Char('0'));
            entries.append(e);
        }
        QStringList newGroups;
        QVERIFY(import->addBatch(entries, newGroups));
        QList<ZELQ_ULONG> statusIds;
        for (const XS_ContactImportEntry& e : std::as_const(entries))
            if (e.groupName == QLatin1String("Status"))
                statusIds << e.id;

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        model.slotCreateContacts(QStringLiteral("Status"), statusIds);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 8);
        QCOMPARE(inserted.first().at(2).toInt(), 12);
        QCOMPARE(moved.size(), 1);
        // The new contacts have no presence: they go among the offline ones by name.
        QCOMPARE(namesIn(model, "Status"),
                 (QStringList{"Zed", "Amy", "Bob", "Cal", "Fay", "Abe", "Ann", "Ann2", "bob", "Dan", "Dot", "Eve", "Zoe"}));
        QVERIFY(cal.isValid());
        QCOMPARE(namesIn(model, "Status").at(cal.row()), QStringLiteral("Cal"));
        QCOMPARE(counts.last(), (QVariantList{QStringLiteral("Status"), 5, 13}));

        model.slotCreateContacts(QStringLiteral("Fresh"), {entries.last().id});
        QCOMPARE(groupNames(model), (QStringList{"Fresh", "Status"}));
        QCOMPARE(namesIn(model, "Fresh"), QStringList{"New"});
        QCOMPARE(counts.last(), (QVariantList{QStringLiteral("Fresh"), 0, 1}));
        import->finish();
    }

    void onlineCounts()
    {
        const Crowd c = crowd(1, {"On", "Off", "Unknown"}, {0, 4, 8});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("Counts", c.members)}, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 3);
        QVERIFY(!counts.isEmpty());
        QCOMPARE(counts.last(), (QVariantList{QStringLiteral("Counts"), 1, 3}));
    }

    // A contact kept by number whose number is a colleague's account has that colleague's presence:
    // the row counts and sorts as it is drawn, and moves with the colleague's changes at once, also
    // while the list still loads.
    void numberKeptContactHasItsAccountsPresence()
    {
        const Crowd colleagues = crowd(1, {"Ann", "Xu"}, {4, 0});
        const Crowd later = crowd(20, {"L1", "L2", "L3", "L4", "L5"}, {});
        const QString xu = account(2);
        const QJsonArray friends{colleagues.members.at(0), QJsonObject{{"name", "Chen"}, {"mobileNumber", xu}}};
        const QJsonArray groups{contactGroup("Friends", friends), contactGroup("Later", later.members)};
        QVERIFY(!start(world(joined(colleagues.people, later.people), groups, joined(colleagues.presence, later.presence))).isEmpty());
        KQ_Model_ContactModel model;
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(load(model));
        timer->stop();
        model.slotContactAddTaskTimeout();
        QCOMPARE(contactRows(model), 5);

        const auto friendsCounts = [&] {
            for (auto told = counts.crbegin(); told != counts.crend(); ++told)
                if (told->first().toString() == QLatin1String("Friends"))
                    return *told;
            return QVariantList();
        };
        QCOMPARE(namesIn(model, "Friends"), (QStringList{"Chen", "Ann"}));
        QCOMPARE(friendsCounts(), (QVariantList{QStringLiteral("Friends"), 1, 2}));

        const QList<std::tuple<int, QStringList, int>> changes{{4, {"Ann", "Chen"}, 0}, {1, {"Chen", "Ann"}, 1}};
        for (const auto& [status, order, online] : changes) {
            counts.clear();
            XS_LocalControl::instance()->setPresence(xu, status);
            QTRY_VERIFY(!counts.isEmpty());
            QCOMPARE(namesIn(model, "Friends"), order);
            QCOMPARE(friendsCounts(), (QVariantList{QStringLiteral("Friends"), online, 2}));
            // At its place at once: the rest of the list is still queued.
            QCOMPARE(contactRows(model), 5);
        }
    }

    void refusedRows()
    {
        auto own = [](const QString& name, const QString& uri) { return QJsonObject{{"name", name}, {"uri", uri}, {"mobileNumber", "+375441112233"}}; };
        const QJsonArray dup{own("Same A", "sip:shared@test.example"), own("Same B", "sip:shared@test.example"), own("Plain 1", ""),
                             own("Plain 2", "")};
        const QString dataDir = start(world({}, QJsonArray{contactGroup("Dup", dup)}));
        QVERIFY(!dataDir.isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 3);
        drain();
        // One row per address in a group; an empty address never blocks.
        QCOMPARE(namesIn(model, "Dup").size(), 3);
        QVERIFY(namesIn(model, "Dup").contains("Same A"));
        QVERIFY(!namesIn(model, "Dup").contains("Same B"));
        QVERIFY(serviceLog(dataDir).contains(QStringLiteral("KQ_Model_ContactModel::getInsertRow return false: !judgeIsDiffContact()")));

        // A contact queued again keeps its one row.
        const QList<ZELQ_ULONG> members = contacts()->getGroup("Dup")->getMemberIds();
        const ZELQ_ULONG known = members.first();
        model.slotContactAdd(QStringLiteral("Dup"), known);
        QTRY_VERIFY(serviceLog(dataDir).contains(QStringLiteral("KQ_Model_ContactModel::getInsertRow return false, contactId Exist")));
        QCOMPARE(contactRows(model), 3);

        // The address is free again once its row is gone, and the contact's id once its row is.
        const auto idNamed = [&](const QString& name) {
            for (const ZELQ_ULONG id : members)
                if (contacts()->getContact(id)->getData().name == name)
                    return id;
            return ZELQ_ULONG(0);
        };
        model.slotDeleteContact(QStringLiteral("Dup"), idNamed("Same A"));
        model.slotContactAdd(QStringLiteral("Dup"), idNamed("Same B"));
        QTRY_VERIFY(namesIn(model, "Dup").contains("Same B"));
        model.slotDeleteContact(QStringLiteral("Dup"), idNamed("Plain 1"));
        model.slotContactAdd(QStringLiteral("Dup"), idNamed("Plain 1"));
        QTRY_VERIFY(namesIn(model, "Dup").contains("Plain 1"));
        QCOMPARE(contactRows(model), 3);
    }

    void groupRows()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        const QJsonArray groups{contactGroup("b", QJsonArray{c.members.at(0)}), contactGroup("A", {}), contactGroup("好友", {}),
                                contactGroup("a", QJsonArray{c.members.at(1)})};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&model, &KQ_Model_ContactModel::sigLoadFinished);
        QVERIFY(load(model));
        // Code-unit order of the names; the default group has no place of its own.
        QCOMPARE(groupNames(model), (QStringList{"A", "a", "b", "好友"}));
        QTRY_COMPARE(contactRows(model), 2);

        // A renamed group goes to its new place with its rows.
        const auto b = groupItem(model, "b");
        QCOMPARE(b->renameGroup(QStringLiteral("c")), 1);
        QCOMPARE(b->name(), QStringLiteral("b"));
        b->setName(QStringLiteral("c"));
        model.slotSortGroups(QStringLiteral("c"));
        QCOMPARE(groupNames(model), (QStringList{"A", "a", "c", "好友"}));
        QCOMPARE(namesIn(model, "c"), QStringList{"Ann"});

        // A restore brings the server's copy back (the world file's list: the group under its old
        // name) and loads again: the rows follow it, one per group and per contact.
        QCOMPARE(contacts()->startSync(1), 0);
        QTRY_COMPARE(loaded.size(), 2);
        QCOMPARE(groupNames(model), (QStringList{"A", "a", "b", "好友"}));
        QTRY_COMPARE(namesIn(model, "b"), QStringList{"Ann"});
        QCOMPARE(namesIn(model, "a"), QStringList{"Ben"});
        QCOMPARE(contactRows(model), 2);
    }

    // A group renamed while the list still loads: its rows and counts stay with it, renamed back
    // and forth; its contacts still queued come to it, and none to a new group that takes the old
    // name.
    void renameWhileLoading()
    {
        const Crowd friends = crowd(1, {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay", "Gus"}, {0, 4, 0, 4, 4, 1, 4});
        const Crowd later = crowd(20, {"L1", "L2", "L3", "L4", "L5"}, {});
        const QJsonArray groups{contactGroup("Friends", friends.members), contactGroup("Later", later.members)};
        QVERIFY(!start(world(joined(friends.people, later.people), groups, joined(friends.presence, later.presence))).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(load(model));
        timer->stop();
        model.slotContactAddTaskTimeout();
        const QStringList firstFive{"Ann", "Cat", "Ben", "Dan", "Eve"};
        QCOMPARE(namesIn(model, "Friends"), firstFive);

        const QList<std::tuple<QString, QString, QStringList>> renames{{"Friends", "Pals", {"Later", "Pals"}},
                                                                         {"Pals", "Friends", {"Friends", "Later"}},
                                                                         {"Friends", "Pals", {"Later", "Pals"}}};
        for (const auto& [from, to, order] : renames) {
            QVERIFY(renameAsThePage(model, from, to));
            QCOMPARE(groupNames(model), order);
            QCOMPARE(namesIn(model, to), firstFive);
            QCOMPARE(counts.last(), (QVariantList{to, 2, 5}));
        }

        QCOMPARE(rootOf(model)->addGroup(QStringLiteral("Friends")), 1);
        model.slotCreateGroup(QStringLiteral("Friends"), contacts()->getGroup(QStringLiteral("Friends")));
        for (int tick = 0; tick < 4; ++tick)
            model.slotContactAddTaskTimeout();
        QCOMPARE(namesIn(model, "Pals"), (QStringList{"Ann", "Cat", "Fay", "Ben", "Dan", "Eve", "Gus"}));
        QCOMPARE(counts.last(), (QVariantList{QStringLiteral("Later"), 0, 5}));
        QVERIFY(counts.contains(QVariantList{QStringLiteral("Pals"), 3, 7}));
        QCOMPARE(namesIn(model, "Friends"), QStringList());
        QCOMPARE(contactRows(model), 12);
    }

    // A rename the server refuses later: the row takes the old name back, which the service's group
    // has again, with its rows; the user is told.
    void renameRefusedLater()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 4});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("Work", c.members)}, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        QVERIFY(loadRows(model, 2));
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactGroup::rename"), 5);
        QVERIFY(renameAsThePage(model, "Work", "Play"));
        QCOMPARE(namesIn(model, "Play"), (QStringList{"Ann", "Ben"}));

        ModalWatcher watcher;
        QTRY_COMPARE(groupNames(model), QStringList{"Work"});
        QCOMPARE(contacts()->getGroupNames(), QStringList{"Work"});
        QCOMPARE(namesIn(model, "Work"), (QStringList{"Ann", "Ben"}));
        QCOMPARE(counts.last(), (QVariantList{QStringLiteral("Work"), 1, 2}));
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("重命名分组失败")));
    }

    // A group deleted while the list still loads: the contacts queued after its own come at once,
    // and none of its own comes back, also in a new group of its name.
    void deleteWhileLoading()
    {
        QStringList many;
        for (int i = 1; i <= 12; ++i)
            many.append(QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')));
        const Crowd gone = crowd(1, many, {});
        const Crowd kept = crowd(20, {"Kay", "Lou", "Max"}, {0, 0, 4});
        const QJsonArray groups{contactGroup("Gone", gone.members), contactGroup("Kept", kept.members)};
        QVERIFY(!start(world(joined(gone.people, kept.people), groups, joined(gone.presence, kept.presence))).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(load(model));
        timer->stop();
        model.slotContactAddTaskTimeout();
        QCOMPARE(namesIn(model, "Gone").size(), 5);

        // As the page deletes: the service, then the row.
        QCOMPARE(rootOf(model)->deleteGroup(QStringLiteral("Gone")), 1);
        model.slotDeleteGroup(QStringLiteral("Gone"));
        model.slotContactAddTaskTimeout();
        QCOMPARE(namesIn(model, "Kept"), (QStringList{"Kay", "Lou", "Max"}));

        QCOMPARE(rootOf(model)->addGroup(QStringLiteral("Gone")), 1);
        model.slotCreateGroup(QStringLiteral("Gone"), contacts()->getGroup(QStringLiteral("Gone")));
        for (int tick = 0; tick < 3; ++tick)
            model.slotContactAddTaskTimeout();
        QCOMPARE(groupNames(model), (QStringList{"Gone", "Kept"}));
        QCOMPARE(contactRows(model), 3);
    }

    void failedGroupCreation()
    {
        QVERIFY(!start(world({}, QJsonArray{contactGroup("Work", {})})).isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(load(model));
        const auto root = qSharedPointerObjectCast<KQ_Model_RootItemData>(model.itemData(QModelIndex()));
        QVERIFY(root);
        // Made at once, refused by the server later.
        XS_LocalControl::instance()->setResult(QStringLiteral("XS_ContactService::addGroup"), 1, 5);
        QCOMPARE(root->addGroup(QStringLiteral("New")), 1);
        model.slotCreateGroup(QStringLiteral("New"), contacts()->getGroup(QStringLiteral("New")));
        QCOMPARE(groupNames(model), (QStringList{"New", "Work"}));

        ModalWatcher watcher;
        QTRY_COMPARE(groupNames(model), QStringList{"Work"});
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("新建分组失败")));
    }

    void failedContactAddition_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("a person with a name") << account(7) << QStringLiteral("添加联系人Gus失败");
        QTest::newRow("a typed number") << QStringLiteral("+375447654321") << QStringLiteral("添加联系人失败");
    }

    void failedContactAddition()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        QVERIFY(!start(world(QJsonArray{person(account(7), "Gus")}, QJsonArray{contactGroup("Work", {})})).isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(load(model));
        const auto work = groupItem(model, "Work");
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactGroup::addContact"), 7);
        XS_ContactData data;
        data.number = number;
        data.name = QStringLiteral("Typed");
        const ZELQ_ULONG id = work->addContact(data);
        QVERIFY(id != ZELQ_INVALID_ID);
        model.slotCreateContact(QStringLiteral("Work"), id, contacts()->getContact(id));
        QCOMPARE(contactRows(model), 1);

        ModalWatcher watcher;
        QTRY_COMPARE(contactRows(model), 0);
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.first().contains(message), qPrintable(watcher.texts.first()));
    }

    void failedGroupDeletion()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 4});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("Work", c.members)}, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 2);
        const auto root = qSharedPointerObjectCast<KQ_Model_RootItemData>(model.itemData(QModelIndex()));
        XS_LocalControl::instance()->setResult(QStringLiteral("XS_ContactService::deleteGroup"), 1, 5);
        QCOMPARE(root->deleteGroup(QStringLiteral("Work")), 1);
        model.slotDeleteGroup(QStringLiteral("Work"));
        QCOMPARE(model.rowCount(), 0);
        // The server keeps it: the row and its members come back.
        QTRY_COMPARE(groupNames(model), QStringList{"Work"});
        QTRY_COMPARE(namesIn(model, "Work"), (QStringList{"Ann", "Ben"}));
    }

    void addNetworkFailureReportedOnce_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("the contact has a row") << true;
        QTest::newRow("no row holds the contact") << false;
    }

    void addNetworkFailureReportedOnce()
    {
        QFETCH(bool, listed);
        const Crowd c = crowd(1, {"Ann"}, {0});
        const QJsonArray groups{contactGroup("A", {}), contactGroup("B", c.members), contactGroup("C", {})};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(load(model));
        QTRY_COMPARE(contactRows(model), 1);
        const ZELQ_ULONG id = listed ? idOf(account(1)) : ZELQ_ULONG(4242);
        QSignalSpy anomalies(&model, &KQ_Model_ContactModel::sigAddContactNetAnomaly);
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactAddAnomaly"), {account(1), QVariant::fromValue(id)});
        QTRY_COMPARE(anomalies.size(), 1);
        drain();
        // One prompt per failure, while every group still reports its counts.
        QCOMPARE(anomalies.size(), 1);
        QCOMPARE(anomalies.first().at(1).value<ZELQ_ULONG>(), id);
        QCOMPARE(counts.size(), 3);
        QCOMPARE(contactRows(model), listed ? 0 : 1);
    }

    // A contact moved to another group leaves its row there and comes back in the new group; both
    // groups' counts follow.
    void moveContact()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        const QJsonArray groups{contactGroup("A", c.members), contactGroup("B", {})};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadRows(model, 2));
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        const ZELQ_ULONG ann = idOf(account(1));
        const auto root = qSharedPointerObjectCast<KQ_Model_RootItemData>(model.itemData(QModelIndex()));
        QCOMPARE(root->moveContact(ann, QStringLiteral("A"), QStringLiteral("B")), 0);
        model.slotMoveContact(ann, contacts()->getContact(ann), QStringLiteral("A"), QStringLiteral("B"));
        QCOMPARE(namesIn(model, "A"), QStringList{"Ben"});
        QTRY_COMPARE(namesIn(model, "B"), QStringList{"Ann"});
        QVERIFY(counts.contains(QVariantList{QStringLiteral("A"), 1, 1}));
        QTRY_VERIFY(counts.contains(QVariantList{QStringLiteral("B"), 1, 1}));
    }

    // A contact moved before its row was made (the list still loads): one row, in the group it was
    // moved to, with the counts of both groups right once the list has loaded; also when the group
    // it left was renamed while its contacts were queued.
    void moveWhileLoading_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("as loaded") << QStringLiteral("A");
        QTest::newRow("renamed while loading") << QStringLiteral("Renamed");
    }

    void moveWhileLoading()
    {
        QFETCH(QString, from);
        const Crowd c = crowd(1, {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay", "Gus"}, {0, 0, 0, 0, 0, 0, 0});
        const QJsonArray groups{contactGroup("A", c.members), contactGroup("B", {})};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &KQ_Model_ContactModel::sigGroupInfoChanged);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(load(model));
        timer->stop();
        model.slotContactAddTaskTimeout();
        QCOMPARE(namesIn(model, "A").size(), 5);
        if (from != QLatin1String("A"))
            QVERIFY(renameAsThePage(model, "A", from));
        const ZELQ_ULONG gus = idOf(account(7));
        QVERIFY(!namesIn(model, from).contains(QStringLiteral("Gus")));
        const auto root = qSharedPointerObjectCast<KQ_Model_RootItemData>(model.itemData(QModelIndex()));
        QCOMPARE(root->moveContact(gus, from, QStringLiteral("B")), 0);
        model.slotMoveContact(gus, contacts()->getContact(gus), from, QStringLiteral("B"));
        for (int tick = 0; tick < 3; ++tick)
            model.slotContactAddTaskTimeout();
        QCOMPARE(namesIn(model, "B"), QStringList{"Gus"});
        QCOMPARE(namesIn(model, from).size(), 6);
        QVERIFY(!namesIn(model, from).contains(QStringLiteral("Gus")));
        QCOMPARE(contactRows(model), 7);
        QCOMPARE(counts.last(), (QVariantList{from, 6, 6}));
    }

    // A deletion the server refuses, or that the network loses, gives the row back; the network
    // failure is reported to the page once, by the group that holds the contact.
    void failedDeletionRestoresTheRow_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("reports");
        QTest::newRow("refused by the server") << 7 << 0 << 0;
        QTest::newRow("lost on the network") << 0 << 5 << 1;
    }

    void failedDeletionRestoresTheRow()
    {
        QFETCH(int, result);
        QFETCH(int, error);
        QFETCH(int, reports);
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        const QJsonArray groups{contactGroup("A", {}), contactGroup("B", c.members), contactGroup("C", {})};
        QVERIFY(!start(world(c.people, groups, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadRows(model, 2));
        QSignalSpy anomalies(&model, &KQ_Model_ContactModel::sigDelContactNetAnomaly);
        const ZELQ_ULONG ann = idOf(account(1));
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactGroup::removeContact"), result, error);
        // As the page deletes: the row goes at once, the service answers later.
        QCOMPARE(groupItem(model, "B")->removeContact(ann), 1);
        model.slotDeleteContact(QStringLiteral("B"), ann);
        QCOMPARE(namesIn(model, "B"), QStringList{"Ben"});
        QTRY_COMPARE(namesIn(model, "B"), (QStringList{"Ann", "Ben"}));
        drain();
        QCOMPARE(anomalies.size(), reports);
        if (reports)
            QCOMPARE(anomalies.first(), (QVariantList{account(1), QVariant::fromValue(ann)}));
        QCOMPARE(contactRows(model), 2);
    }

    // The presence service refusing the subscription of a new contact takes the contact away again
    // and says so; an accepted one stays.
    void refusedPresenceSubscription_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << 0;
        QTest::newRow("refused") << 3;
    }

    void refusedPresenceSubscription()
    {
        QFETCH(int, result);
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("A", c.members)}, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QVERIFY(loadRows(model, 2));
        ModalWatcher watcher;
        emit XS_PresenceFactory::getService()->sigPresAddRst(account(1), ZELQ_ULONG(result));
        QCOMPARE(namesIn(model, "A"), result ? QStringList{"Ben"} : (QStringList{"Ann", "Ben"}));
        QCOMPARE(idOf(account(1)) == ZELQ_INVALID_ID, result != 0);
        QTRY_COMPARE(watcher.texts.size(), result ? 1 : 0);
        if (result)
            QVERIFY(watcher.texts.first().contains(QStringLiteral("添加联系人失败")));
    }

    // A contact added with success is announced by name; a contact whose information changed is
    // put back at its new place; a request from someone to be added reaches the page.
    void additionsChangesAndRequests()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        QJsonArray people = c.people;
        people.append(person(account(7), "Gus"));
        QVERIFY(!start(world(people, QJsonArray{contactGroup("A", c.members)}, c.presence)).isEmpty());
        KQ_Model_ContactModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadRows(model, 2));

        QSignalSpy told(&model, &KQ_Model_ContactModel::sigUpdateInfo);
        XS_ContactData gus;
        gus.number = account(7);
        const ZELQ_ULONG id = groupItem(model, "A")->addContact(gus);
        QVERIFY(id != ZELQ_INVALID_ID);
        // As the page adds: the row at once, the server's answer later.
        model.slotCreateContact(QStringLiteral("A"), id, contacts()->getContact(id));
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.first(), (QVariantList{QStringLiteral("Gus"), true, QString()}));
        QTRY_COMPARE(namesIn(model, "A"), (QStringList{"Ann", "Ben", "Gus"}));

        XS_ContactData renamed = contacts()->getContact(idOf(account(1)))->getData();
        renamed.name = QStringLiteral("Zoe");
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactInfoChanged"),
                                                  {QVariant::fromValue(idOf(account(1))), QVariant::fromValue(renamed)});
        QTRY_COMPARE(namesIn(model, "A"), (QStringList{"Ben", "Zoe", "Gus"}));
        QCOMPARE(contactRows(model), 3);

        QSignalSpy requests(&model, &KQ_Model_ContactModel::sigContactRecvAddReq);
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactRecvAddReq"), {account(9)});
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first().first().toString(), account(9));
    }

    // A group row passes on presence changes of its own members only: a contact it no longer
    // holds (moved or deleted) leaves it alone.
    void groupRowIgnoresPresenceOfFormerMembers()
    {
        const Crowd c = crowd(1, {"Ann", "Ben"}, {0, 0});
        QVERIFY(!start(world(c.people, QJsonArray{contactGroup("A", c.members), contactGroup("B", {})}, c.presence)).isEmpty());
        KQ_Model_ContactGroupItemData row;
        row.setName(QStringLiteral("A"));
        row.setGroup(contacts()->getGroup(QStringLiteral("A")));
        QSignalSpy passed(&row, &KQ_Model_ContactGroupItemData::sigPresInfoChanged);
        const ZELQ_ULONG ann = idOf(account(1));
        const ZELQ_ULONG ben = idOf(account(2));
        XS_PresData data;
        data.status = 2;
        row.slotPresInfoChanged(ann, data);
        QCOMPARE(passed.size(), 1);
        QCOMPARE(contacts()->moveContact(ann, QStringLiteral("A"), QStringLiteral("B")), 0);
        QCOMPARE(row.removeContact(ben), 1);
        drain();
        row.slotPresInfoChanged(ann, data);
        row.slotPresInfoChanged(ben, data);
        QCOMPARE(passed.size(), 1);
    }

    void rowsWithoutObjects()
    {
        QVERIFY(!start(world(QJsonArray{person(account(1), "Ann")}, QJsonArray{contactGroup("Work", QJsonArray{member(account(1))})},
                             QJsonArray{presence(account(1), 1)}))
                     .isEmpty());
        KQ_Model_RootItemData root;
        QCOMPARE(root.type(), int(ITEM_TYPE_ROOT));
        QCOMPARE(root.addGroup("x"), 0);
        QCOMPARE(root.deleteGroup("x"), 0);
        QCOMPARE(root.moveContact(1, "a", "b"), 1);

        KQ_Model_ContactGroupItemData group;
        XS_ContactData data;
        QCOMPARE(group.renameGroup("x"), 0);
        QCOMPARE(group.addContact(data), ZELQ_INVALID_ID);
        // Nothing was removed, so nothing is reported as removed.
        QCOMPARE(group.removeContact(1), 0);

        KQ_Model_ContactItemData row;
        QCOMPARE(row.contactId(), ZELQ_ULONG(0));
        QVERIFY(row.contact().isNull());
        QCOMPARE(row.modifyContact(data), 1);
        data.name = QStringLiteral("untouched");
        row.contactData(data);
        QCOMPARE(data.name, QStringLiteral("untouched"));

        // A presence object loads its record at once; a null one keeps it.
        row.setContactId(idOf(account(1)));
        row.setPresence(XS_PresenceFactory::getService()->getPresence(account(1)));
        row.setPresence(XS_PresContactPresenceSP());
        XS_PresData pres;
        row.presData(pres);
        QCOMPARE(pres.status, 1);
    }

    void remarkNames_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("changes");
        // A name that was set is reported by the answer and by the presence object's own change.
        QTest::newRow("set") << 0 << 2;
        QTest::newRow("refused") << 1 << 0;
    }

    void remarkNames()
    {
        QFETCH(int, result);
        QFETCH(int, changes);
        QVERIFY(!start(world(QJsonArray{person(account(1), "Ann")}, QJsonArray{contactGroup("Work", QJsonArray{member(account(1))})}))
                     .isEmpty());
        KQ_Model_ContactItemData row;
        row.setContactId(idOf(account(1)));
        row.setPresence(XS_PresenceFactory::getService()->getPresence(account(1)));
        QSignalSpy changed(&row, &KQ_Model_ContactItemData::sigPresInfoChanged);
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_PresContactPresence::setRemarksName"), result);
        row.setRemarksName(QStringLiteral("Annie"));
        drain();
        QCOMPARE(changed.size(), changes);
        for (const QVariantList& args : std::as_const(changed)) {
            QCOMPARE(args.at(0).value<ZELQ_ULONG>(), idOf(account(1)));
            QCOMPARE(args.at(1).value<XS_PresData>().remarkName, QStringLiteral("Annie"));
        }
    }
};

KQ_TEST_MAIN(TestContactModel)
#include "tst_contactmodel.moc"
