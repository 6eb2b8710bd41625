// Signing in and out: every outcome of a login with its reason, cancelling a login under way,
// remembered accounts, a lost and returning connection, being signed in elsewhere, and the
// password change.
#include "kq_platform_secretbox.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localloginservice.h"
#include "xs_localworld.h"
#include "xs_login.h"
#include "xs_om.h"
#include "xs_presence.h"
#include "xs_testsession.h"
#include "xs_testworld.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using Transition = QList<int>;   // old state, new state, reason

// Turns each recorded signal into three plain numbers, so a whole sequence can be compared at
// once, order and count included.
QList<Transition> transitions(const QSignalSpy& spy)
{
    QList<Transition> out;
    for (const QList<QVariant>& args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()});
    return out;
}

// Asks the factory at each use instead of holding a pointer, so a test that closes and restarts
// the world works with whatever the factory gives then.
XS_LoginServiceSP login()
{
    return XS_LoginFactory::getService();
}

} // namespace

// The tests read states as numbers: 0 signed out, 1 signed in, 2 connection lost, 3 logging in, 4
// logging out. Reasons seen here are 0 for none, 3 for a wrong password or unknown account, 5 for
// no server, 7 for signed in elsewhere and 11 for a locked account. Changes arrive through the
// event loop, so a test sets up its spy first, acts, then waits.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too. loginOutcomes needs that: its failing rows
    // expect an empty list of saved users although earlier rows signed Alice in.
    void init() { QVERIFY(!XsSession::start().isEmpty()); }

    void loginOutcomes_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("chosenReason");   // 0 = the world decides
        QTest::addColumn<bool>("serverLost");
        QTest::addColumn<int>("reason");         // 0 = signed in
        QTest::newRow("right password") << XsSession::Alice << "alice-pw" << 0 << false << 0;
        // With +375 set as the country code, this short number must end up as Alice's full
        // account, which the test compares with the current one.
        QTest::newRow("service number completed by the country code") << "290000001" << "alice-pw" << 0 << false << 0;
        QTest::newRow("wrong password") << XsSession::Alice << "alice-PW" << 0 << false << 3;
        // Same reason as a wrong password, so the answer doesn't tell whether the account exists.
        QTest::newRow("unknown account") << "+375299999999" << "alice-pw" << 0 << false << 3;
        QTest::newRow("locked account") << XsSession::Dave << "dave-pw" << 0 << false << 11;
        QTest::newRow("no server") << XsSession::Alice << "alice-pw" << 0 << true << 5;
        // The password is right and the account isn't locked, so 11 can come only from the chosen
        // result, which outranks what the world would decide.
        QTest::newRow("reason chosen by a test") << XsSession::Alice << "alice-pw" << 11 << false << 11;
    }

    void loginOutcomes()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, chosenReason);
        QFETCH(bool, serverLost);
        QFETCH(int, reason);
        // Both the chosen result and the lost connection have to be in place before the login they
        // are to affect.
        if (chosenReason)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_LoginService::login"), chosenReason);
        if (serverLost)
            XS_LocalControl::instance()->connectionLost();
        QSignalSpy spy(login().data(), &XS_LoginService::sigUserStatusChanged);
        login()->setCountryCode(QStringLiteral("+375"));
        // 0 means only that the attempt was accepted; even the wrong-password row gets it. The
        // outcome comes later with the second signal.
        QCOMPARE(login()->login(account, password, 1, false, QString()), 0);
        QCOMPARE(spy.size(), 0);   // never from inside the call
        QTRY_COMPARE(spy.size(), 2);
        // Lets whatever is still pending arrive, so a surplus third change would fail the
        // comparison below.
        XsSession::drain();

        const bool ok = reason == 0;
        // A right password gives 0 to 3, then 3 to 1 with reason 0; a wrong one gives 0 to 3, then
        // 3 back to 0 with reason 3.
        QCOMPARE(transitions(spy), (QList<Transition>{{0, 3, 0}, {3, ok ? 1 : 0, reason}}));
        // Account, own presence, saved users and login kind must all follow the outcome together:
        // a failed login leaves none of them behind.
        QCOMPARE(login()->getCurrentAccount(), ok ? QString::fromLatin1(XsSession::Alice) : QString());
        QCOMPARE(!XS_PresenceFactory::getService()->getMyPresence().isNull(), ok);
        QCOMPARE(login()->getSavedUsers(), ok ? QStringList{QString::fromLatin1(XsSession::Alice)} : QStringList());
        QCOMPARE(XS_OmFactory::getService()->getUrlConfig()->getLoginKind(), ok ? QStringLiteral("CorpAdminLogin") : QString());
    }

    void logoutEndsTheSessionAndCancelsALogin()
    {
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        QSignalSpy spy(login().data(), &XS_LoginService::sigUserStatusChanged);
        login()->logout();
        // Checked before the event loop runs again: the presence is gone as soon as logout
        // returns, ahead of the two state signals.
        QVERIFY(XS_PresenceFactory::getService()->getMyPresence().isNull());
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(transitions(spy), (QList<Transition>{{1, 4, 0}, {4, 0, 0}}));
        // Read from the world's own table. A missing row would convert to 0, so the 4 also shows
        // that the row is kept and not deleted.
        QCOMPARE(XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT status FROM presence WHERE account = :a"),
                                                             {{QStringLiteral("a"), XsSession::Alice}}).toInt(),
                 4);

        // A login whose answer is held back: the client sees "logging in" and waits; its logout
        // calls it off, and the late answer is dropped.
        spy.clear();
        // Has to come before the login, whose answer would otherwise be on its way already.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_LoginService::login"));
        login()->login(QString::fromLatin1(XsSession::Bob), QStringLiteral("bob-pw"), 1, false, QString());
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(transitions(spy).first(), (Transition{0, 3, 0}));
        // No session exists yet, so the state falls from 3 straight to 0 without passing through
        // 4.
        login()->logout();
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(transitions(spy).last(), (Transition{3, 0, 0}));
        // Only now does the held answer get out. The count staying at 2 and the empty account show
        // that it no longer signs Bob in.
        XS_LocalControl::instance()->releaseAll();
        XsSession::drain();
        QCOMPARE(spy.size(), 2);
        QVERIFY(login()->getCurrentAccount().isEmpty());

        // Signing in again after a chosen offline uses the last credentials.
        spy.clear();
        // Takes no arguments and must bring in Bob, whose login was called off, not Alice, who was
        // the last to be really signed in. So the credentials count from the attempt, not from its
        // success.
        QCOMPARE(login()->loginAgain(), 0);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(transitions(spy), (QList<Transition>{{0, 3, 0}, {3, 1, 0}}));
        QCOMPARE(login()->getCurrentAccount(), QString::fromLatin1(XsSession::Bob));
        // While Bob is signed in a second login is refused at once with 1, even with valid
        // credentials.
        QCOMPARE(login()->login(QString::fromLatin1(XsSession::Alice), QStringLiteral("alice-pw"), 1, false, QString()), 1);   // one session
    }

    void rememberedAccounts()
    {
        // Starts once more, after init has done so, to learn the directory: the database file is
        // read from it and the base is restarted on it below.
        const QString dir = XsSession::start();
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        // A password is kept only when asked, for the account signed in.
        QCOMPARE(login()->getSavedUser(QString::fromLatin1(XsSession::Alice)), QString());
        // Bob is refused because Alice is the one signed in; after the logout below even Alice is
        // refused, since nobody is.
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Bob), true), 1);
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Alice), true), 0);
        login()->logout();
        XsSession::drain();
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Alice), true), 1);
        // The last argument is the extra text, which the saved list shows after the account and a
        // comma.
        login()->login(QString::fromLatin1(XsSession::Bob), QStringLiteral("bob-pw"), 1, true, QStringLiteral("ext"));
        QTRY_COMPARE(login()->getCurrentAccount(), QString::fromLatin1(XsSession::Bob));
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Bob), true), 0);

        // The last sign-in first; an entry carries its extra text; the password comes back.
        const QStringList expected{QString::fromLatin1(XsSession::Bob) + QStringLiteral(",ext"), QString::fromLatin1(XsSession::Alice)};
        QCOMPARE(login()->getSavedUsers(), expected);
        QCOMPARE(login()->getSavedUser(QStringLiteral("290000001")), QStringLiteral("alice-pw"));
        // An account that isn't listed gives the same empty string as a listed one with no
        // password kept, so callers can't tell the two apart by this call.
        QCOMPARE(login()->getSavedUser(QStringLiteral("+375299999999")), QString());

        // Kept across a restart, never in the clear.
        XS_LocalBackend::instance()->closeWorld();
        QFile db(dir + QStringLiteral("/simworld.sqlite"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the file and not one column, so a plain copy left in any table
        // would be found. The world is closed first so that the file is at rest while it is read.
        QVERIFY(!db.readAll().contains("alice-pw"));
        db.close();
        // Restarts on the same directory, so what follows can come only from what was stored
        // there.
        QCOMPARE(XsTest::startBase(dir), 0);
        QCOMPARE(login()->getSavedUsers(), expected);
        QCOMPARE(login()->getSavedUser(QString::fromLatin1(XsSession::Bob)), QStringLiteral("bob-pw"));

        // Unticked later: the password goes, the account stays listed.
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Bob), false), 0);
        QCOMPARE(login()->getSavedUser(QString::fromLatin1(XsSession::Bob)), QString());
        QCOMPARE(login()->getSavedUsers(), expected);

        QCOMPARE(login()->deleteSavedUser(QString::fromLatin1(XsSession::Alice)), 0);
        // The second removal finds nothing and answers 1. Bob's entry remains, as the count of one
        // below shows.
        QCOMPARE(login()->deleteSavedUser(QString::fromLatin1(XsSession::Alice)), 1);
        QCOMPARE(login()->getSavedUsers().size(), 1);
    }

    // An account's password as an earlier version stored it (one round of SHA-256) or as seeding
    // stores it (PBKDF2 at the seeding's cost): the right password signs in and is stored anew as
    // PBKDF2 at the full cost with a new salt; a wrong one changes nothing; the new form signs in.
    void storedPasswordIsUpgradedAtSignIn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("one round of SHA-256") << "sha256";
        QTest::newRow("as seeded") << "seeded";
    }

    // Three sign-ins in a fixed order: a wrong password that must leave the stored hash alone, the
    // right one that replaces it, and the right one again, which must not replace it a second
    // time.
    void storedPasswordIsUpgradedAtSignIn()
    {
        QFETCH(QString, form);
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const QVariantMap alice{{QStringLiteral("a"), QString::fromLatin1(XsSession::Alice)}};
        const QString oldSalt = QStringLiteral("0123456789abcdef0123456789abcdef");
        QString oldHash;
        if (form == QLatin1String("sha256")) {
            // The old form is the hex SHA-256 of salt, colon and password, here
            // "0123456789abcdef0123456789abcdef:alice-pw". It has no prefix, unlike the PBKDF2
            // form.
            oldHash = QString::fromLatin1(
                QCryptographicHash::hash((oldSalt + QStringLiteral(":alice-pw")).toUtf8(), QCryptographicHash::Sha256).toHex());
            // Written straight into the table, because a sign-in through the service would store
            // the new form.
            QVERIFY(world.exec(QStringLiteral("UPDATE accounts SET passwordSalt = :s, passwordHash = :h WHERE account = :a"),
                               {{QStringLiteral("s"), oldSalt}, {QStringLiteral("h"), oldHash}, {QStringLiteral("a"), QString::fromLatin1(XsSession::Alice)}}));
        } else {
            // The seeded row is used as it stands. Checking its prefix, scheme and 1000 rounds,
            // makes sure that the test really starts from the cheaper form.
            oldHash = world.scalar(QStringLiteral("SELECT passwordHash FROM accounts WHERE account = :a"), alice).toString();
            QVERIFY2(oldHash.startsWith(QLatin1String("pbkdf2-sha256$1000$")), qPrintable(oldHash));
        }
        // Queries again at each call, so the checks below see the row as it is at that moment and
        // not a copy from the start.
        auto stored = [&] { return world.selectOne(QStringLiteral("SELECT passwordSalt, passwordHash FROM accounts WHERE account = :a"), alice); };
        // Read back from the row because only one of the two forms uses oldSalt.
        const QString saltBefore = stored().value(QStringLiteral("passwordSalt")).toString();

        login()->setCountryCode(QStringLiteral("+375"));
        QSignalSpy spy(login().data(), &XS_LoginService::sigUserStatusChanged);
        // Differs from the right password only in case. Both state changes are awaited so that
        // this attempt is over before the next one starts.
        login()->login(QString::fromLatin1(XsSession::Alice), QStringLiteral("alice-PW"), 1, false, QString());
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(stored().value(QStringLiteral("passwordHash")).toString(), oldHash);   // a wrong password changes nothing

        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        const QString newHash = stored().value(QStringLiteral("passwordHash")).toString();
        const QString newSalt = stored().value(QStringLiteral("passwordSalt")).toString();
        QVERIFY2(newHash.startsWith(QLatin1String("pbkdf2-sha256$100000$")), qPrintable(newHash));
        // The text is scheme, rounds and hash, separated by dollar signs, so section 2 is the hash
        // in base64. 32 bytes is the length of a SHA-256 result.
        QCOMPARE(QByteArray::fromBase64(newHash.section(QLatin1Char('$'), 2).toLatin1()).size(), 32);
        // Comparing with the earlier salt shows that the upgrade made a new one instead of hashing
        // again with the old.
        QVERIFY(newSalt != saltBefore);
        QCOMPARE(newSalt.size(), 32);
        login()->logout();
        XsSession::drain();
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        // A new hash would come with a new salt and so differ; equal text means that this sign-in
        // wrote nothing new.
        QCOMPARE(stored().value(QStringLiteral("passwordHash")).toString(), newHash);   // upgraded once
        QVERIFY(!world.checkPassword(QString::fromLatin1(XsSession::Alice), QStringLiteral("alice-PW")));
    }

    // A link of the user's at the name of the key of remembered passwords: a sound key it leads
    // to seals and opens the password remembered, and the link stays. One that leads to no key
    // (a file cut short) is kept aside as the link it is, the file it points to is left alone,
    // and a key of its own takes the name, sealing what is remembered from then on.
    void keyBehindALink_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("a link to a sound key") << true;
        QTest::newRow("a link to a key cut short") << false;
    }

    // The link is put in place before any password is kept, so the first sealing already meets it.
    // Both rows use the same steps; sound decides which key must have been used and what must now
    // stand at the key's name.
    void keyBehindALink()
    {
        QFETCH(bool, sound);
        const QString dir = XsSession::start();
        const QString keyFile = dir + QStringLiteral("/simworld.key");
        // Lies outside the base's directory, so the test can tell the link from the file that it
        // points to.
        const QString elsewhere = dir + QStringLiteral("/../kept-elsewhere.key");
        // A key is 32 bytes long; one byte fewer is enough to make it no key.
        const QByteArray key = sound ? QByteArray(32, 'K') : QByteArray(31, 'K');
        {
            // The block closes the file, so its bytes are written out before the link is followed.
            QFile file(elsewhere);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(key), key.size());
        }
        // The result isn't checked, as there may be no key file yet; but a link can't be made over
        // an existing name.
        QFile::remove(keyFile);
        QVERIFY(QFile::link(elsewhere, keyFile));
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        // Besides expecting the warning, this makes the test fail if the warning never comes.
        if (!sound)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("held no key; a new key replaces it")));
        QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Alice), true), 0);

        // Takes the sealed text from the table itself, as getSavedUser would hand back the opened
        // password.
        const QString sealed = XS_LocalBackend::instance()
                                   ->world()
                                   .scalar(QStringLiteral("SELECT password FROM saved_users WHERE account = :a"),
                                           {{QStringLiteral("a"), QString::fromLatin1(XsSession::Alice)}})
                                   .toString();
        QVERIFY(!sealed.isEmpty());
        // The sound row sealed with the 32 K's, so a box with that key opens it. In the other row
        // a new key did the sealing, and opening with the K's gives a null string.
        QCOMPARE(KQ_Platform_SecretBox(QByteArray(32, 'K')).open(sealed).isNull(), !sound);
        QCOMPARE(QFileInfo(keyFile).isSymLink(), sound);
        // QFileInfo follows links for size and permissions, so with a sound key these two checks
        // look at the file behind the link.
        QCOMPARE(QFileInfo(keyFile).size(), 32);
        // The mask covers read, write and execute for group and others; none of them may be set.
        QCOMPARE(int(QFileInfo(keyFile).permissions() & 0x0077), 0);
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        // In both rows the file behind the link keeps its exact bytes, the short one included: it
        // is neither completed nor overwritten.
        QCOMPARE(target.readAll(), key);
        QCOMPARE(login()->getSavedUser(QString::fromLatin1(XsSession::Alice)), QStringLiteral("alice-pw"));
        QFile::remove(elsewhere);
    }

    void lostConnectionRetriesUntilItReturns()
    {
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        // A short interval lets several retries fit into the time QTRY_VERIFY waits.
        XS_LocalLoginService::active()->setRetryInterval(10);
        QSignalSpy spy(login().data(), &XS_LoginService::sigUserStatusChanged);
        XS_LocalControl::instance()->connectionLost();
        QCOMPARE(spy.size(), 0);
        // One change for the loss and two for each retry, so two retries make 1 + 2 * 2 = 5.
        QTRY_VERIFY(spy.size() >= 5);   // 1->2, then at least two retries
        const QList<Transition> seen = transitions(spy);
        // Only the first five are compared, since further retries may have run before the wait
        // ended.
        QCOMPARE(seen.mid(0, 5), (QList<Transition>{{1, 2, 5}, {2, 3, 0}, {3, 2, 5}, {2, 3, 0}, {3, 2, 5}}));
        // The session stays while reconnecting.
        QCOMPARE(login()->getCurrentAccount(), QString::fromLatin1(XsSession::Alice));
        QVERIFY(!XS_PresenceFactory::getService()->getMyPresence().isNull());

        // Changes still on their way are let through before the spy is cleared, so they don't mix
        // with those after the return.
        XsSession::drain();
        spy.clear();
        XS_LocalControl::instance()->connectionBack();
        // Waits for the new state 1 and not for a number of signals, because a retry may be under
        // way when the connection returns.
        QTRY_VERIFY(!spy.isEmpty() && spy.last().at(1).toInt() == 1);
        QCOMPARE(transitions(spy).last(), (Transition{3, 1, 0}));
        QCOMPARE(XS_LocalLoginService::active()->state(), 1);

        // Signed in on another device: out with reason 7.
        spy.clear();
        // Unlike a lost connection this ends the session: one change straight from 1 to 0, after
        // which account and presence are gone.
        XS_LocalControl::instance()->kickedElsewhere();
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(transitions(spy).first(), (Transition{1, 0, 7}));
        QVERIFY(login()->getCurrentAccount().isEmpty());
        QVERIFY(XS_PresenceFactory::getService()->getMyPresence().isNull());
    }

    // returned is what the call itself gives back, answer is what the signal brings later. A wrong
    // old password therefore returns 0 and only then answers 1.
    void modifyPassword_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<int>("chosen");   // -1 = none
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("answer");   // -1 = no signal
        QTest::newRow("signed out: refused at once") << false << "alice-pw" << -1 << 1 << -1;
        QTest::newRow("wrong old password") << true << "nope" << -1 << 0 << 1;
        QTest::newRow("changed") << true << "alice-pw" << -1 << 0 << 0;
        // The old password is right here, so only the chosen result can refuse the change, and the
        // world must then keep the old password.
        QTest::newRow("locked for ten minutes (chosen)") << true << "alice-pw" << 4 << 0 << 4;
    }

    void modifyPassword()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, oldPassword);
        QFETCH(int, chosen);
        QFETCH(int, returned);
        QFETCH(int, answer);
        if (signedIn) {
            QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
            // Has to be kept before the change, or there would be no remembered password to follow
            // it in the last check.
            QCOMPARE(login()->keepSavedPassword(QString::fromLatin1(XsSession::Alice), true), 0);
        }
        // Here -1 stands for no choice, so 0 could be chosen as well; in loginOutcomes 0 itself
        // means no choice.
        if (chosen >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_LoginService::modifyPassword"), chosen);
        QSignalSpy spy(login().data(), &XS_LoginService::sigModPwdRst);
        QCOMPARE(login()->modifyPassword(oldPassword, QStringLiteral("fresh-pw")), returned);
        // Drains instead of waiting for a signal, because the signed-out row must show that none
        // comes.
        XsSession::drain();
        QCOMPARE(spy.size(), answer < 0 ? 0 : 1);
        if (answer >= 0)
            QCOMPARE(spy.first().first().toUInt(), uint(answer));
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        // Exactly one of the two passwords may fit: the fresh one after answer 0, the old one in
        // every other row, including the one where no signal came.
        QCOMPARE(world.checkPassword(QString::fromLatin1(XsSession::Alice), QStringLiteral("fresh-pw")), answer == 0);
        QCOMPARE(world.checkPassword(QString::fromLatin1(XsSession::Alice), QStringLiteral("alice-pw")), answer != 0);
        if (answer == 0)   // the remembered password follows the change
            QCOMPARE(login()->getSavedUser(QString::fromLatin1(XsSession::Alice)), QStringLiteral("fresh-pw"));
    }
};

KQ_TEST_MAIN(TestLogin)
#include "tst_login.moc"
