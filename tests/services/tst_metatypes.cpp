// Records and typedefs registered under the spellings the signals use, and string-based queued
// connections that carry them from another thread.
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_localcontactservice.h"
#include "xs_localgroupservice.h"
#include "xs_localmeetingschedulemanager.h"
#include "xs_localprescontactpresence.h"

#include <QMetaType>
#include <QObject>
#include <QThread>

// Checks that the records and typedefs can be looked up by name, and that they survive a
// string-based connection between threads. The senders are moved to a worker thread and emit
// there, while this object stays in the test's thread, so the automatic connections queue copies
// of the arguments. The slots store what arrives in the members, which the test polls while its
// event loop runs. Registration has to come first, since the lookups and the queued arguments
// depend on it.
class TestMetaTypes : public QObject
{
    Q_OBJECT

public slots:
    void onPres(XS_PresData data) { m_pres = data; }
    void onInfo(QString key, XS_ContactData data)
    {
        m_infoKey = key;
        m_info = data;
    }
    // The three values go into one list so that a single comparison covers them; the flag is
    // converted to the list's element type. A call with 3, ZELQ_TRUE and 0xFFFFFFFF is stored as
    // {3, 1, 4294967295}.
    void onSync(ZELQ_ULONG type, ZELQ_BOOL ok, ZELQ_ULONG error) { m_sync = {type, ZELQ_ULONG(ok), error}; }
    void onSchedule(XS_MeetingOperateRst rst, QString confId)
    {
        m_schedule = rst;
        m_scheduleId = confId;
    }
    void onInvitation(QString groupId, QString number, QString name, ZELQ_INT result)
    {
        // The result becomes text to fit the string list, so a delivered invitation has four
        // entries, which the test uses as its sign of arrival.
        m_invitation = QStringList{groupId, number, name, QString::number(result)};
    }

private slots:
    void initTestCase() { XS_registerMetaTypes(); }

    void registeredUnderTheirSpelling_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* n :
             {"ZELQ_ULONG", "ZELQ_INT", "ZELQ_BOOL", "XS_ContactData", "XS_ContactEabData", "XS_PresData", "XS_PresMyData", "XS_PresCommData",
              "XS_GroupInfo", "XS_MemberInfo", "XS_RecordInfoData", "XS_MeetingOperateRst", "XS_MeetingCallJoinInfo", "XS_MeetingTemplateInfo",
              "XS_MeetingManagePartInfo", "XS_ImHistorySearchConds", "XS_ContactSP", "XS_ContactGroupSP", "XS_MeetingScheduledConfSP",
              "QList<XS_ContactData>", "QList<XS_MeetingManagePartInfo>", "QList<XS_MemberInfo>"})
            QTest::newRow(n) << QByteArray(n);
    }

    void registeredUnderTheirSpelling()
    {
        QFETCH(QByteArray, name);
        XS_registerMetaTypes();   // a second call is harmless
        // An unknown name yields an invalid QMetaType rather than an error, so validity is what
        // shows the registration.
        QVERIFY(QMetaType::fromName(name).isValid());
    }

    void typedefsNameTheirTypes()
    {
        // Equality shows that the name is an alias of the built-in type. A separate type
        // registered under that name would be valid too, but would fail here.
        QCOMPARE(QMetaType::fromName("ZELQ_ULONG"), QMetaType::fromType<quint32>());
        QCOMPARE(QMetaType::fromName("ZELQ_INT"), QMetaType::fromType<qint32>());
        QCOMPARE(QMetaType::fromName("XS_ContactSP"), QMetaType::fromType<XS_ContactSP>());
    }

    void stringConnectsCarryRecordsAcrossThreads()
    {
        QThread worker;
        worker.start();
        // The senders get no parent because moveToThread refuses an object that has one.
        auto presence = new XS_LocalPresContactPresence();
        auto contacts = new XS_LocalContactService();
        auto schedule = new XS_LocalMeetingScheduleManager();
        auto groups = new XS_LocalGroupService();
        const QList<QObject*> senders{presence, contacts, schedule, groups};
        for (QObject* o : senders)
            o->moveToThread(&worker);

        // A true result shows that both signatures were found and fit together. Whether the
        // arguments can be queued shows at emission, so the received values are checked as well.
        QVERIFY(connect(presence, SIGNAL(sigPresInfoChanged(XS_PresData)), this, SLOT(onPres(XS_PresData))));
        QVERIFY(connect(contacts, SIGNAL(sigContactInfoGetRst(QString,XS_ContactData)), this, SLOT(onInfo(QString,XS_ContactData))));
        QVERIFY(connect(contacts, SIGNAL(sigSyncContactCompleted(ZELQ_ULONG,ZELQ_BOOL,ZELQ_ULONG)), this,
                        SLOT(onSync(ZELQ_ULONG,ZELQ_BOOL,ZELQ_ULONG))));
        QVERIFY(connect(schedule, SIGNAL(sigScheduleRst(XS_MeetingOperateRst,QString)), this, SLOT(onSchedule(XS_MeetingOperateRst,QString))));
        QVERIFY(connect(groups, SIGNAL(sigInvitationRst(QString,QString,QString,ZELQ_INT)), this,
                        SLOT(onInvitation(QString,QString,QString,ZELQ_INT))));

        // The sender lives in the worker, so the lambda is queued and runs there. Emitting
        // directly from this function would call the slot in the same thread and copy nothing
        // through the queue.
        QMetaObject::invokeMethod(presence, [presence] {
            XS_PresData d;
            d.status = 2;
            d.avatarPath = QStringLiteral("/a.png");
            d.remarkName = QStringLiteral("Al");
            d.markState = 255;
            emit presence->sigPresInfoChanged(d);
        });
        QMetaObject::invokeMethod(contacts, [contacts] {
            XS_ContactData d;
            d.id = 77;
            d.name = QStringLiteral("李娜");
            d.title = QStringLiteral("组长");
            emit contacts->sigContactInfoGetRst(QStringLiteral("sip:+375291000002@calvrenna.demo"), d);
            emit contacts->sigSyncContactCompleted(3, ZELQ_TRUE, 0xFFFFFFFFu);
        });
        QMetaObject::invokeMethod(schedule, [schedule] {
            XS_MeetingOperateRst r;
            r.result = 1;
            r.errorCode = 11040;
            emit schedule->sigScheduleRst(r, QStringLiteral("C1"));
        });
        QMetaObject::invokeMethod(groups, [groups] { emit groups->sigInvitationRst(QStringLiteral("G1"), QStringLiteral("+3751"), QStringLiteral("B"), 2); });

        // QTRY_COMPARE keeps this thread's event loop running, without which the queued slots
        // could not be called. A slot finishes between two polls, so once its first value matches,
        // the other fields can be compared without waiting.
        QTRY_COMPARE(m_invitation.size(), 4);
        QTRY_COMPARE(m_pres.status, 2);
        QCOMPARE(m_pres.avatarPath, QStringLiteral("/a.png"));
        QCOMPARE(m_pres.remarkName, QStringLiteral("Al"));
        QCOMPARE(m_pres.markState, 255);
        QTRY_COMPARE(m_infoKey, QStringLiteral("sip:+375291000002@calvrenna.demo"));
        QCOMPARE(m_info.id, ZELQ_ULONG(77));
        QCOMPARE(m_info.name, QStringLiteral("李娜"));
        QCOMPARE(m_info.title, QStringLiteral("组长"));
        QTRY_COMPARE(m_sync, (QList<ZELQ_ULONG>{3, 1, 0xFFFFFFFFu}));
        QTRY_COMPARE(m_scheduleId, QStringLiteral("C1"));
        QCOMPARE(m_schedule.errorCode, 11040);
        QCOMPARE(m_invitation, (QStringList{QStringLiteral("G1"), QStringLiteral("+3751"), QStringLiteral("B"), QStringLiteral("2")}));

        for (QObject* o : senders)
            QMetaObject::invokeMethod(o, &QObject::deleteLater);
        worker.quit();
        // The thread must have finished before the local QThread is destroyed, since destroying a
        // running one aborts the program.
        worker.wait();
    }

private:
    XS_PresData m_pres;
    QString m_infoKey;
    XS_ContactData m_info;
    QList<ZELQ_ULONG> m_sync;
    XS_MeetingOperateRst m_schedule;
    QString m_scheduleId;
    QStringList m_invitation;
};

KQ_TEST_MAIN(TestMetaTypes)
#include "tst_metatypes.moc"
