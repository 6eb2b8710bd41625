// Presence: the own presence object exists only while signed in and uploads the user's fields;
// other users' presence follows the world and reaches every holder and the groups they share.
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"
#include "xs_login.h"
#include "xs_presence.h"
#include "xs_testsession.h"

#include <QSignalSpy>

// Signs users in to a test session and checks that presence changes arrive as signals and can then
// be read from the presence objects. The tests share one path: sign in, take an object from the
// service, attach spies, make a change, let the event loop run, then compare the signals with the
// stored data. Changes come from the signed-in user through a presence object, or from outside
// through XS_LocalControl. Spies have to exist before the change, because a QSignalSpy records
// only what is emitted after its construction.
class TestPresence : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row depends
    // on what an earlier one uploaded.
    void init() { QVERIFY(!XsSession::start().isEmpty()); }

    // A return of 0 means the upload was taken and a result follows; 1 means it was refused in the
    // call itself. Field 4 with "1" returns 0 and moves the status from 0 to 1, while field 4 with
    // "busy" returns 1 and leaves it at 0.
    void ownPresenceUploads_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("status");      // expected own status afterwards
        QTest::addColumn<QString>("signature");
        QTest::newRow("status busy") << 4 << "1" << 0 << 1 << "";
        QTest::newRow("signature") << 0 << "on holiday" << 0 << 0 << "on holiday";
        QTest::newRow("status that is no number") << 4 << "busy" << 1 << 0 << "";
        QTest::newRow("unknown field") << 3 << "x" << 1 << 0 << "";
    }

    void ownPresenceUploads()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(int, returned);
        QFETCH(int, status);
        QFETCH(QString, signature);
        const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
        QVERIFY(service->getMyPresence().isNull());   // before login
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        const XS_PresMyPresenceSP my = service->getMyPresence();
        QVERIFY(my);
        QCOMPARE(my->getMyData().uri, QStringLiteral("sip:+375290000001@test.example"));
        QCOMPARE(my->getMyData().status, 0);   // published online at login

        QSignalSpy result(my.data(), &XS_PresMyPresence::sigUpdateMyInfoRst);
        QSignalSpy changed(my.data(), &XS_PresMyPresence::sigPresMyInfoChanged);
        QSignalSpy serviceChanged(service.data(), &XS_PresenceService::sigPresMyInfoChanged);
        QCOMPARE(my->uploadMyInfo(field, value), returned);
        // Even an accepted upload emits nothing before the call returns, so a caller may still
        // connect to the result afterwards.
        QCOMPARE(result.size(), 0);
        XsSession::drain();
        // A refused upload is told by the return value alone: no result signal and no change
        // signal follow it.
        QCOMPARE(result.size(), returned == 0 ? 1 : 0);
        QCOMPARE(changed.size(), returned == 0 ? 1 : 0);
        QCOMPARE(serviceChanged.size(), changed.size());
        if (returned == 0) {
            // The signal carries the field and then the result code. The extra parentheses keep
            // the preprocessor from splitting the braced list at its comma.
            QCOMPARE(result.first(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(field)), QVariant::fromValue(ZELQ_ULONG(0))}));
            QCOMPARE(changed.first().first().value<XS_PresMyData>().status, status);
        }
        QCOMPARE(my->getMyData().status, status);
        QCOMPARE(my->getMyData().signature, signature);
    }

    void otherUsersFollowTheWorld()
    {
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
        const XS_PresContactPresenceSP bob = service->getPresence(QString::fromLatin1(XsSession::Bob));
        QVERIFY(bob);
        // Every accepted form names the same object; numbers without an account have no presence.
        QCOMPARE(service->getPresence(QStringLiteral("sip:+375290000002@test.example")), bob);
        QCOMPARE(service->getPresence(QStringLiteral("290000002")), bob);
        QVERIFY(service->getPresence(QStringLiteral("017-1000000")).isNull());
        QVERIFY(service->getPresence(QStringLiteral("+375299999999")).isNull());
        QCOMPARE(bob->getData().status, 1);
        QCOMPARE(bob->getData().signature, QStringLiteral("busy day"));

        QSignalSpy byAccount(service.data(), &XS_PresenceService::sigPresInfoChanged);
        QSignalSpy byObject(bob.data(), &XS_PresContactPresence::sigPresInfoChanged);
        QSignalSpy inGroups(XS_GroupFactory::getService().data(), &XS_GroupService::sigStatusChanged);
        XS_LocalControl::instance()->setPresence(QStringLiteral("290000002"), 2);
        QCOMPARE(byAccount.size(), 0);
        // Only this first check waits. The object's and the group's signals are compared without
        // waiting, so they must have arrived by the time the service's signal is seen.
        QTRY_COMPARE(byAccount.size(), 1);
        QCOMPARE(byAccount.first().first().toString(), QString::fromLatin1(XsSession::Bob));
        QCOMPARE(byObject.size(), 1);
        QCOMPARE(byObject.first().first().value<XS_PresData>().status, 2);
        // Alice and Bob share the group G1.
        QCOMPARE(inGroups.size(), 1);
        QCOMPARE(inGroups.first(), (QList<QVariant>{QStringLiteral("G1"), QString::fromLatin1(XsSession::Bob), 2}));
        QCOMPARE(bob->getData().status, 2);

        QSignalSpy tone(bob.data(), &XS_PresContactPresence::sigFriendOnlineTone);
        // This does more than sound the tone: Bob's status, 2 until here, reads 0 afterwards.
        XS_LocalControl::instance()->friendOnline(QString::fromLatin1(XsSession::Bob));
        QTRY_COMPARE(tone.size(), 1);
        QCOMPARE(bob->getData().status, 0);
    }

    void remarkNames()
    {
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        const XS_PresContactPresenceSP bob = XS_PresenceFactory::getService()->getPresence(QString::fromLatin1(XsSession::Bob));
        QSignalSpy result(bob.data(), &XS_PresContactPresence::sigSetRemarksNameRst);
        bob->setRemarksName(QStringLiteral("Bobby"));
        QTRY_COMPARE(result.size(), 1);
        QCOMPARE(result.first().first().toUInt(), 0u);
        QCOMPARE(bob->getData().remarkName, QStringLiteral("Bobby"));

        // The key names the class and method whose answer is replaced; the call below then reports
        // 3 instead of 0.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_PresContactPresence::setRemarksName"), 3);
        bob->setRemarksName(QStringLiteral("B."));
        QTRY_COMPARE(result.size(), 2);
        QCOMPARE(result.last().first().toUInt(), 3u);
        QCOMPARE(bob->getData().remarkName, QStringLiteral("Bobby"));   // a refused change keeps the old name

        // A remark name belongs to the user who gave it.
        XS_LoginFactory::getService()->logout();
        // Lets whatever the logout queued run before Carol signs in.
        XsSession::drain();
        QVERIFY(XsSession::signIn(XsSession::Carol, QStringLiteral("carol-pw")));
        // The object obtained under Alice is still held here, so its data has to follow the user
        // who is signed in now.
        QVERIFY(bob->getData().remarkName.isEmpty());
    }
};

KQ_TEST_MAIN(TestPresence)
#include "tst_presence.moc"
