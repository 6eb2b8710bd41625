#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_testenv.h"

#include <QPointer>
#include <QWidget>

// A registry that counts what reaches its destroyed() tracking.
class CountingWidgetMgr : public KQ_Common_WidgetMgr
{
    Q_OBJECT
public:
    int destroyedCalls = 0;
public slots:
    void slotObjectDestroyed(QObject* object) override
    {
        ++destroyedCalls;
        KQ_Common_WidgetMgr::slotObjectDestroyed(object);
    }
};

// A registry whose windows change their names, as a chat window does when its chat changes.
class RenamingWidgetMgr : public KQ_Common_WidgetMgr
{
    Q_OBJECT
public:
    using KQ_Common_ObjectMgr::renameObject;
};

// A singleton class of the tests, to try the named-singleton pattern on a taken name.
class TstSingleton : public QObject
{
    Q_OBJECT
public:
    explicit TstSingleton(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    static QSharedPointer<TstSingleton> getInstance() { return KQ_Common_InstanceMgr::namedInstance<TstSingleton>(); }
};

class TstOtherSingleton : public QObject
{
    Q_OBJECT
public:
    explicit TstOtherSingleton(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

class TestRegistries : public QObject
{
    Q_OBJECT
private slots:
    void addObjectRefusals();
    void closedWindowFreesItsKey();
    void deletedWindowIsForgotten();
    void renamedWindowAnswersToItsNewName();
    void closeAllStopsTracking();
    void closeAllReleasesObjects();
    void oneSharedPointerPerObject();
    void namedSingletons();
    void takenSingletonNameGivesNull();
};

void TestRegistries::addObjectRefusals()
{
    KQ_Common_ObjectMgr registry;
    const auto first = kqSharedObject(new QObject);
    const auto second = kqSharedObject(new QObject);
    QVERIFY(registry.addObject(QStringLiteral("imEmotion"), first));
    QVERIFY(!registry.addObject(QStringLiteral("imEmotion"), second));
    QCOMPARE(registry.getObject(QStringLiteral("imEmotion")), first);
    QVERIFY(!registry.addObject(QString(), second));
    QVERIFY(!registry.addObject(QStringLiteral("null"), QSharedPointer<QObject>()));
    QVERIFY(registry.getObject(QStringLiteral("null")).isNull());
    QVERIFY(registry.getObject(QString()).isNull());
    QVERIFY(registry.getObject(QStringLiteral("absent")).isNull());
}

void TestRegistries::closedWindowFreesItsKey()
{
    KQ_Common_WidgetMgr registry;
    QPointer<QWidget> window = new QWidget;
    QVERIFY(registry.addWidget(QStringLiteral("contact_+375291234567"), kqSharedObject(window.data())));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    window->show();
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(registry.getWidget(QStringLiteral("contact_+375291234567")).isNull());
    // A new window can take the key.
    auto again = kqSharedObject(new QWidget);
    QVERIFY(registry.addWidget(QStringLiteral("contact_+375291234567"), again));
    QCOMPARE(registry.getWidget(QStringLiteral("contact_+375291234567")), again);
}

void TestRegistries::deletedWindowIsForgotten()
{
    // Qt deletes the window while the registry and a holder both keep the shared pointer: the
    // entry goes, and dropping the last copy must not delete the window a second time.
    KQ_Common_WidgetMgr registry;
    auto* window = new QWidget;
    QSharedPointer<QObject> holder = kqSharedObject<QObject>(window);
    QVERIFY(registry.addWidget(QStringLiteral("ImContainer"), holder));
    delete window;
    QVERIFY(registry.getWidget(QStringLiteral("ImContainer")).isNull());
    holder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRegistries::renamedWindowAnswersToItsNewName()
{
    RenamingWidgetMgr registry;
    QPointer<QWidget> window = new QWidget;
    const auto held = kqSharedObject<QObject>(window.data());
    const auto other = kqSharedObject(new QWidget);
    QVERIFY(registry.addWidget(QStringLiteral("+375291000003"), held));
    QVERIFY(registry.addWidget(QStringLiteral("T5001"), other));
    QVERIFY(registry.renameObject(window, QStringLiteral("T5009")));
    QVERIFY(registry.getWidget(QStringLiteral("+375291000003")).isNull());
    QCOMPARE(registry.getWidget(QStringLiteral("T5009")), held);
    QVERIFY(registry.renameObject(window, QStringLiteral("T5009")));
    // A taken or empty name: the old one is still given up, the other window keeps its own.
    QVERIFY(!registry.renameObject(window, QStringLiteral("T5001")));
    QVERIFY(registry.getWidget(QStringLiteral("T5009")).isNull());
    QCOMPARE(registry.getWidget(QStringLiteral("T5001")), other);
    QVERIFY(!registry.renameObject(window, QStringLiteral("T5010")));
    QVERIFY(registry.addWidget(QStringLiteral("T5010"), held));
    QVERIFY(!registry.renameObject(window, QString()));
    QVERIFY(registry.getWidget(QStringLiteral("T5010")).isNull());
    // Renamed, it still leaves when it closes.
    QVERIFY(registry.addWidget(QStringLiteral("+375291000003"), held));
    QVERIFY(registry.renameObject(window, QStringLiteral("T5011")));
    window->show();
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(registry.getWidget(QStringLiteral("T5011")).isNull());
}

void TestRegistries::closeAllStopsTracking()
{
    CountingWidgetMgr registry;
    QPointer<QWidget> window = new QWidget;
    const QSharedPointer<QObject> holder = kqSharedObject<QObject>(window.data());
    QVERIFY(registry.addWidget(QStringLiteral("groupCard"), holder));
    registry.slotCloseAll();
    QVERIFY(registry.getWidget(QStringLiteral("groupCard")).isNull());
    window->show();
    window->close();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(registry.destroyedCalls, 0);
}

void TestRegistries::closeAllReleasesObjects()
{
    // Objects that nothing else holds go (on the next turn of the event loop).
    KQ_Common_ObjectMgr registry;
    QPointer<QObject> object = new QObject;
    QPointer<QWidget> widget = new QWidget;
    QVERIFY(registry.addObject(QStringLiteral("tranIconLogo"), kqSharedObject(object.data())));
    QVERIFY(registry.addObject(QStringLiteral("imWidgetMgr"), kqSharedObject<QObject>(widget.data())));
    registry.slotCloseAll();
    QTRY_VERIFY(object.isNull() && widget.isNull());
}

// Every holder of an object shares one count: a pointer made any other way is refused (its own
// deleter would delete a window Qt deletes on close), the raw forms make the one pointer, and
// asking kqSharedObject again gives the same count.
void TestRegistries::oneSharedPointerPerObject()
{
    KQ_Common_WidgetMgr registry;
    QPointer<QWidget> window = new QWidget;
    const QSharedPointer<QObject> plain(new QObject);
    QVERIFY(!registry.addObject(QStringLiteral("plain"), plain));
    QVERIFY(!registry.getObject(QStringLiteral("plain")));
    QVERIFY(!KQ_Common_InstanceMgr::registerInstance(QStringLiteral("TstPlain"), plain));

    QVERIFY(registry.addWidget(QStringLiteral("contactCard"), window.data()));
    const QSharedPointer<QWidget> holder = kqSharedObject(window.data());
    QCOMPARE(registry.getWidget(QStringLiteral("contactCard")), holder);
    registry.slotCloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(KqSharedObject::isShared(holder));

    // Closing still deletes it once; the holder's copy then deletes nothing.
    QVERIFY(registry.addWidget(QStringLiteral("contactCard"), holder));
    window->show();
    window->close();
    QTRY_VERIFY(!window);
    QVERIFY(!registry.getWidget(QStringLiteral("contactCard")));
}

void TestRegistries::namedSingletons()
{
    const auto objects = KQ_Common_ObjectMgr::getInstance();
    const auto widgets = KQ_Common_WidgetMgr::getInstance();
    QVERIFY(objects && widgets);
    QCOMPARE(KQ_Common_ObjectMgr::getInstance(), objects);
    QCOMPARE(KQ_Common_WidgetMgr::getInstance(), widgets);
    QVERIFY(objects != widgets);
    QCOMPARE(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Common_ObjectMgr")).data(),
             static_cast<QObject*>(objects.data()));
    QCOMPARE(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Common_WidgetMgr")).data(),
             static_cast<QObject*>(widgets.data()));
    QCOMPARE(KQ_Common_InstanceMgr::getInstance(), KQ_Common_InstanceMgr::getInstance());
    QVERIFY(!KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Common_ObjectMgr"), kqSharedObject(new QObject)));
}

void TestRegistries::takenSingletonNameGivesNull()
{
    QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("TstSingleton"), kqSharedObject(new TstOtherSingleton)));
    QVERIFY(TstSingleton::getInstance().isNull());
    QVERIFY(TstSingleton::getInstance().isNull());
}

KQ_TEST_MAIN(TestRegistries)
#include "tst_kq_common_registries.moc"
