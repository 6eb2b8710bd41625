// The factories' life cycle: initial in any order, the fail and null switches, destroy, the lazy
// group service, the presence bundle and the conference module.
#include "kq_conf.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"
#include "xs_testworld.h"

#include <QObject>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

namespace {

// Puts the service factories behind one shape, so that the same tests can start, read and destroy
// any of them by index. factories() builds the table, and the data functions turn its positions
// into test rows. Before each test init() clears the control's switches and destroys these
// services, so a test begins with null getters and has to call initial itself. The group service,
// the base service, the presence bundle and the conference module do not fit this shape and have
// tests of their own.
struct Factory
{
    XS_LocalControl::Service which;
    std::function<int()> initial;
    std::function<QSharedPointer<QObject>()> get;
    std::function<void()> destroy;
};

// The eight factories with initial and destroy, in the order start-up calls them.
QList<Factory> factories()
{
    // The position in this list matters: the order rows below refer to it, so moving an entry
    // changes what they start. Contact, at index 3, needs a group name, which its lambda supplies
    // so that its initial takes no arguments like the others. Each get lambda converts its typed
    // pointer to one of QObject that shares ownership.
    return {
        {XS_LocalControl::Om, [] { return XS_OmFactory::initial(); }, [] { return XS_OmFactory::getService(); }, [] { XS_OmFactory::destroy(); }},
        {XS_LocalControl::Login, [] { return XS_LoginFactory::initial(); }, [] { return XS_LoginFactory::getService(); },
         [] { XS_LoginFactory::destroy(); }},
        {XS_LocalControl::Presence, [] { return XS_PresenceFactory::initial(); }, [] { return XS_PresenceFactory::getService(); },
         [] { XS_PresenceFactory::destroy(); }},
        {XS_LocalControl::Contact, [] { return XS_ContactFactory::initial(QStringLiteral("新的分组")); },
         [] { return XS_ContactFactory::getService(); }, [] { XS_ContactFactory::destroy(); }},
        {XS_LocalControl::Call, [] { return XS_CallFactory::initial(); }, [] { return XS_CallFactory::getService(); },
         [] { XS_CallFactory::destroy(); }},
        {XS_LocalControl::Meeting, [] { return XS_MeetingFactory::initial(); }, [] { return XS_MeetingFactory::getService(); },
         [] { XS_MeetingFactory::destroy(); }},
        {XS_LocalControl::Im, [] { return XS_ImFactory::initial(); }, [] { return XS_ImFactory::getService(); }, [] { XS_ImFactory::destroy(); }},
        {XS_LocalControl::Conversation, [] { return XS_ConversationFactory::initial(); },
         [] { return XS_ConversationFactory::getService(); }, [] { XS_ConversationFactory::destroy(); }},
    };
}

// Also runs when some or all of the services were never started, as before the first test. It
// leaves the group service alone, which is not in the list.
void destroyAll()
{
    for (const Factory& f : factories())
        f.destroy();
}

} // namespace

class TestFactories : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        XS_LocalControl::instance()->reset();
        destroyAll();
    }

    void initialInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("order");   // indexes into factories(); -1 = the base service
        QTest::newRow("start-up order") << QList<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("reversed, base last") << QList<int>{7, 6, 5, 4, 3, 2, 1, 0, -1};
        // Starts Contact and Im before the base service, and the rest after it.
        QTest::newRow("interleaved") << QList<int>{3, 6, -1, 0, 7, 1, 5, 2, 4};
    }

    void initialInAnyOrder()
    {
        QFETCH(QList<int>, order);
        const QList<Factory> all = factories();
        const QString dataDir = XsTest::freshDataDir();
        for (int index : order) {
            // The base service has no entry in the list, so the index -1 stands for it and must be
            // caught before all.at().
            if (index < 0)
                QCOMPARE(XsTest::startBase(dataDir, XsTest::fixture(QStringLiteral("small-world.json"))), 0);
            else
                QCOMPARE(all.at(index).initial(), 0);
        }
        // Checked only after the whole order has run, so a service started before the base must be
        // usable too. On failure the message names the service.
        for (const Factory& f : all)
            QVERIFY2(f.get(), qPrintable(QVariant::fromValue(f.which).toString()));
        QVERIFY(XS_LocalBackend::instance()->isReady());
        // A second initial keeps the service callers already hold.
        const QSharedPointer<QObject> login = XS_LoginFactory::getService();
        // Must answer 0 and leave the running service in place; a new object here would cut off
        // callers that hold the first one.
        QCOMPARE(XS_LoginFactory::initial(), 0);
        QCOMPARE(XS_LoginFactory::getService().data(), login.data());
    }

    void failSwitchFiresOnce_data()
    {
        QTest::addColumn<int>("index");
        // One row per factory, named after its enum value. Two other data functions reuse these
        // rows, so a factory added to the list is covered by all three tests.
        for (int i = 0; i < factories().size(); ++i)
            QTest::newRow(qPrintable(QVariant::fromValue(factories().at(i).which).toString())) << i;
    }

    void failSwitchFiresOnce()
    {
        QFETCH(int, index);
        const Factory f = factories().at(index);
        XS_LocalControl::instance()->setInitialFails(f.which, 7);
        QCOMPARE(f.initial(), 7);
        // A failed initial must leave no service behind. The second initial then succeeds without
        // any reset, because the switch is spent after one use.
        QVERIFY(!f.get());
        QCOMPARE(f.initial(), 0);
        QVERIFY(f.get());
    }

    void baseFailSwitch()
    {
        XS_LocalControl::instance()->setInitialFails(XS_LocalControl::Base, 3);
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(QStringLiteral("small-world.json"))), 3);
        // The others still start: start-up calls every initial whatever the others answer.
        for (const Factory& f : factories())
            QCOMPARE(f.initial(), 0);
        // The base can be started after a failed attempt, even with the other services already
        // running.
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(QStringLiteral("small-world.json"))), 0);
    }

    void destroyGivesNullAndKeepsHoldersAlive_data()
    {
        failSwitchFiresOnce_data();
    }

    void destroyGivesNullAndKeepsHoldersAlive()
    {
        QFETCH(int, index);
        const Factory f = factories().at(index);
        // Makes sure that the service seen later comes from this test's own initial, not from an
        // earlier test.
        QVERIFY(!f.get());
        QCOMPARE(f.initial(), 0);
        QSharedPointer<QObject> held = f.get();
        // A QPointer does not keep its object alive and turns null when the object is deleted, so
        // it can tell when the old service really goes.
        QPointer<QObject> watch = held.data();
        f.destroy();
        QVERIFY(!f.get());
        QVERIFY(watch);   // the caller's copy lives on
        QCOMPARE(f.initial(), 0);
        QVERIFY(f.get());
        // The old service is still held here, so its address cannot have been reused, and a
        // different address proves a new object.
        QVERIFY(f.get().data() != held.data());
        held.reset();
        // The factory let go of the old service in destroy(), so held was the last reference and
        // dropping it deletes the object.
        QVERIFY(!watch);
    }

    void nullSwitch_data()
    {
        failSwitchFiresOnce_data();
    }

    void nullSwitch()
    {
        QFETCH(int, index);
        const Factory f = factories().at(index);
        QCOMPARE(f.initial(), 0);
        // A raw address is enough, as the factory keeps the service alive behind the null switch.
        // Getting the same address afterwards shows that the switch only hides the service and
        // does not rebuild it.
        QObject* service = f.get().data();
        XS_LocalControl::instance()->setServiceNull(f.which);
        QVERIFY(!f.get());
        XS_LocalControl::instance()->setServiceNull(f.which, false);
        QCOMPARE(f.get().data(), service);
    }

    void groupServiceIsLazyAndStays()
    {
        // No initial comes before this: the first getService() creates the service. The same
        // object has to survive destroyAll() and the null switch below.
        const XS_GroupServiceSP first = XS_GroupFactory::getService();
        QVERIFY(first);
        QCOMPARE(XS_GroupFactory::getService(), first);
        destroyAll();
        QCOMPARE(XS_GroupFactory::getService(), first);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group);
        QVERIFY(!XS_GroupFactory::getService());
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, false);
        QCOMPARE(XS_GroupFactory::getService(), first);
    }

    void contactServiceKeepsDefaultGroupName()
    {
        QCOMPARE(XS_ContactFactory::initial(QStringLiteral("新的分组")), 0);
        QCOMPARE(XS_LocalContactService::active()->defaultGroupName(), QStringLiteral("新的分组"));
    }

    void presBundleKnowsServiceNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("service");
        QTest::newRow("account") << "+375290000001" << true;
        // The account from the row above without its +375 prefix.
        QTest::newRow("service number") << "290000001" << true;
        QTest::newRow("sip uri of the own domain") << "sip:+375290000002@test.example" << true;
        // With the blanks dropped this reads 290000003, the same short form as the service number
        // above.
        QTest::newRow("tel with blanks") << "tel:29 000 0003" << true;
        // The person exists but has no account behind the number, so being in the directory is not
        // enough.
        QTest::newRow("number-only person") << "017-1000000" << false;
        // The same account as in the first row, turned down only because of the domain.
        QTest::newRow("other domain") << "sip:+375290000001@elsewhere.example" << false;
        QTest::newRow("unknown") << "+375299999999" << false;
        QTest::newRow("empty") << "" << false;
    }

    void presBundleKnowsServiceNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, service);
        // An earlier test may have left a world open. Closing it shows that the bundle is null
        // without one and appears once the base has started.
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(!XS_BaseContainer::getPresBundle());
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(QStringLiteral("small-world.json"))), 0);
        const XS_BasePresBundleSP bundle = XS_BaseContainer::getPresBundle();
        QVERIFY(bundle);
        QCOMPARE(bundle->isServiceNumber(number), service);
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_BaseContainer::getPresBundle"));
        // The switch hides the bundle even though the world is open.
        QVERIFY(!XS_BaseContainer::getPresBundle());
    }

    void conferenceModuleTakesSlotsByName()
    {
        QScopedPointer<KQ_Conference> module(KQ_ConfFactory::createMeetingModule(QStringLiteral("zh_CN"), QStringLiteral("/tmp/")));
        QVERIFY(module);
        // Drops whatever creating the module logged, so that the count below is the four invoked
        // slots plus the one reached through the signal, 5 in all.
        XS_LocalControl::instance()->takeLog();
        // The composition root connects these by their string signatures.
        for (const char* slot : {"slotAcceptCall", "slotRejectCall", "slotFromCallTwoToThree", "slotFromCall"})
            QVERIFY2(QMetaObject::invokeMethod(module.data(), slot, Q_ARG(ZELQ_ULONG, 42)), slot);
        // SIGNAL and SLOT turn signatures into text that is matched at run time; the returned
        // connection tests false when either side is not found.
        QVERIFY(connect(this, SIGNAL(sigCall(ZELQ_ULONG)), module.data(), SLOT(slotFromCall(ZELQ_ULONG))));
        emit sigCall(43);
        const QList<XS_LocalControl::LogEntry> log = XS_LocalControl::instance()->takeLog();
        QCOMPARE(log.size(), 5);
        QCOMPARE(log.last().toString(), QStringLiteral("KQ_Conference::slotFromCall(43)"));
    }

    void widgetContainerIsNullUnlessGiven()
    {
        QVERIFY(!XSW_MeetingWidgetFatory::getWidgetContainer());
        const auto fake = QSharedPointer<XSW_MeetingWidgetContainer>::create();
        XS_LocalControl::instance()->setMeetingWidgetContainer(fake);
        QCOMPARE(XSW_MeetingWidgetFatory::getWidgetContainer(), fake);
    }

signals:
    // Exists so that the test can act as the sender. The parameter type must be spelled just as in
    // the SIGNAL() text, since the two are compared by name.
    void sigCall(ZELQ_ULONG callId);
};

KQ_TEST_MAIN(TestFactories)
#include "tst_factories.moc"
