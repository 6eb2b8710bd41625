// The world database: seeding from the shipped and from faulty world files, restarts,
// transactions, relative times, identities and the group-name cache read from another thread.
#include "kq_testenv.h"
#include "kq_filebytes.h"
#include "xs_control.h"
#include "xs_contact.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_localnumbers.h"
#include "xs_localworld.h"
#include "xs_localworldseeder.h"
#include "xs_testworld.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <sys/stat.h>

namespace {

// Fetches the world from the backend singleton at each call, so the tests can go on using it
// across closeWorld and startBase without holding a reference of their own. It is also called
// while the world is closed and after a refused start, for isOpen, lastError and commitDeferred.
XS_LocalWorld& world()
{
    return XS_LocalBackend::instance()->world();
}

// Narrows the single value of a query to an int. The -1 handed to scalar is a number no COUNT(*)
// can give, so it cannot be mistaken for a count of zero rows. Some tests call it just to make a
// read happen and drop the result.
int count(const QString& sql, const QVariantMap& binds = QVariantMap())
{
    return world().scalar(sql, binds, -1).toInt();
}

// The fixture for tests that need known contents. They rely on +375290000001 owning the groups
// Friends and Work in that order, on +375290000002 owning none, and on there being exactly one
// message, so a change to the fixture must keep these.
const QString kSmall = QStringLiteral("small-world.json");

// The size the shipped demo world gives the message of that file name; -1 when none.
qint64 declaredFileSize(const QString& fileName)
{
    // Reads the source tree's copy, so the expected size does not come from the database under
    // test. Text that does not parse gives an empty object; the loop then has nothing to visit and
    // the result is -1, a size no file has.
    const QJsonObject root =
        QJsonDocument::fromJson(KqFileBytes::read(KqTest::sourceDir() + QStringLiteral("/resources/appdir/world/world.json"))).object();
    for (const QJsonValue& message : root.value(QStringLiteral("messages")).toArray()) {
        // The first message with the name decides. The size is read as a double because JSON
        // numbers are doubles, which hold whole numbers exactly up to 2^53; a size that is absent
        // or no number gives -1 as well.
        if (message.toObject().value(QStringLiteral("fileName")).toString() == fileName)
            return qint64(message.toObject().value(QStringLiteral("fileSize")).toDouble(-1));
    }
    return -1;
}

// Rows of contact_groups owned by owner as another connection sees them: what is committed.
int committedGroups(const QString& dataDir, const QString& owner)
{
    // Stays -1 when the file cannot be opened or the query fails, so a check that never ran is not
    // taken for "nothing committed", which several callers expect as 0.
    int n = -1;
    {
        // A second, separately named connection is what makes the answer mean "committed": SQLite
        // shows a connection its own open transaction but hides it from others. The inner block
        // destroys the handle before removeDatabase, which warns when a connection is still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_world_check"));
        db.setDatabaseName(dataDir + QStringLiteral("/simworld.sqlite"));
        if (db.open()) {
            // Declared inside the if, so the query is finished and gone before the connection is
            // closed below.
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = :o"));
            q.bindValue(QStringLiteral(":o"), owner);
            if (q.exec() && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    // Frees the connection name, so the next call can register it again.
    QSqlDatabase::removeDatabase(QStringLiteral("tst_world_check"));
    return n;
}

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The tests share the control and backend singletons,
// so each one takes a fresh data directory and depends on nothing an earlier one wrote.
class TestWorld : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. A failed QVERIFY or QCOMPARE returns at once, so
    // no test can be trusted to tidy up after itself, and some that pass leave a world open or a
    // clock set.
    void init()
    {
        XS_LocalControl::instance()->reset();
        XS_LocalBackend::instance()->closeWorld();
    }

    void demoWorldSeeds()
    {
        // The checks come in two kinds. Rules that must hold for every row count the rows breaking
        // them and expect 0; amounts of demo data are given as lower bounds, so the world file can
        // grow without touching this test.
        const QString dir = XsTest::freshDataDir();
        QCOMPARE(XsTest::startBase(dir), 0);   // the world file shipped in the application directory
        QVERIFY(QFile::exists(dir + QStringLiteral("/simworld.sqlite")));

        // Accounts: everybody of the directory who has an account can sign in and be reached; one
        // is locked, one administrator, and every one has the template "default".
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM people p WHERE p.account IS NOT NULL AND NOT EXISTS "
                                      "(SELECT 1 FROM accounts a WHERE a.account = p.account)")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM accounts a WHERE NOT EXISTS (SELECT 1 FROM presence p WHERE p.account = a.account)")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE locked = 1")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE loginKind = 'CorpAdminLogin'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM accounts a WHERE NOT EXISTS "
                                      "(SELECT 1 FROM templates t WHERE t.owner = a.account AND t.name = 'default')")),
                 0);
        // 王强 starts without personal contact groups (the first-load case), 张伟 and 李娜 with some.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = '+375291000003'")), 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = '+375291000001'")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = '+375291000002'")) > 0);

        // Directory: departments several levels deep, dozens of people, another enterprise, number-only people.
        const int depth = count(QStringLiteral("WITH RECURSIVE d(id, depth) AS (SELECT 'ROOT', 0 UNION ALL "
                                               "SELECT departments.id, d.depth + 1 FROM departments JOIN d ON departments.parentId = d.id) "
                                               "SELECT MAX(depth) FROM d"));
        // ROOT counts as depth 0 and each step to a child adds one, so 3 means at least three
        // levels below ROOT. Departments not connected to ROOT are not visited and add nothing.
        QVERIFY(depth >= 3);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM people WHERE account IS NOT NULL AND enterprise = ''")) > 40);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM people WHERE enterprise <> ''")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM people WHERE account IS NULL")) > 0);
        // A column name cannot be bound as a value, so it is put into the text with arg; the names
        // come from this literal list alone. QVERIFY2 prints the column that turned out empty.
        for (const char* column : {"mobileNumber", "companyNumber", "homeNumber", "otherNumber", "faxNumber", "email", "extraNumber1"})
            QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM people WHERE %1 <> ''").arg(QLatin1String(column))) > 0, column);

        // Chat groups of every join policy, with members; history, conferences, presence.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT joinPolicy) FROM chat_groups")), 3);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM chat_group_members")) > 5);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM messages")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM conversations")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM call_history")) > 0);
        // Each missed call counted on a chat has its record there, unread until the chat shows it.
        QVERIFY(count(QStringLiteral("SELECT SUM(missedCallCount) FROM conversations")) > 0);
        // The sum above keeps this from passing on a world where both sides are zero throughout.
        // The match is made per owner and chat: a conversation counting 2 missed calls needs
        // exactly two such unread messages, and one or three would make it a broken row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM conversations c WHERE missedCallCount <> (SELECT COUNT(*) FROM messages m "
                                      "WHERE m.owner = c.owner AND m.chatId = c.convId AND m.msgType = 257 AND m.state = 1 AND m.isRead = 0)")),
                 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM conferences")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(DISTINCT status) FROM presence")) > 2);
        QCOMPARE(world().config(QStringLiteral("countryCode")), QStringLiteral("+375"));
        QCOMPARE(world().config(QStringLiteral("scriptedPeers")), QStringLiteral("1"));   // the demo's colleagues live
        QCOMPARE(world().config(QStringLiteral("peerConsole")), QStringLiteral("1"));     // and can be played from outside

        // Passwords are checked against salted hashes; the clear text is nowhere in the file.
        QVERIFY(world().checkPassword(QStringLiteral("+375291000002"), QStringLiteral("demo1234")));
        // The wrong password is the right one with a single character added, so a comparison that
        // looked at the common beginning only would be caught.
        QVERIFY(!world().checkPassword(QStringLiteral("+375291000002"), QStringLiteral("demo12345")));
        // Closed before the file is read: when its last connection goes, SQLite folds the
        // write-ahead log into the main file, so text that stood in the log alone is searched too.
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(!KqFileBytes::read(dir + QStringLiteral("/simworld.sqlite")).contains("demo1234"));
        QVERIFY(KqFileBytes::read(dir + QStringLiteral("/trelvane.log")).contains("world open"));
    }

    void worldSurvivesRestart()
    {
        const QString dir = XsTest::freshDataDir();
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
        // Kept to compare after the restart: seeding again would be expected to write a new value,
        // and opening an existing world must leave this one alone.
        const QString seededAt = world().scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'seededAt'")).toString();
        const QString alice = QStringLiteral("+375290000001");
        // The lambda's result decides the transaction: true commits, false rolls back. Because of
        // the && the sequence number is drawn only once the insert has worked, and both are stored
        // together or not at all.
        QVERIFY(world().transaction([&] {
            return world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES (:o, 'Added', 9)"),
                                {{QStringLiteral("o"), alice}})
                && world().nextSequence(QStringLiteral("msg")) > 0;
        }));
        QVERIFY(world().setPassword(alice, QStringLiteral("new-pw")));
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(!world().isOpen());

        // The world file is no longer needed once the world exists.
        QCOMPARE(XsTest::startBase(dir, QStringLiteral("/nonexistent/world.json")), 0);
        // The start above names a world file that does not exist, so reaching this line shows that
        // the file was not needed. Added comes last although it is first in the alphabet: the list
        // follows the position column, and the insert gave it 9.
        QCOMPARE(world().contactGroupNames(alice), (QStringList{QStringLiteral("Friends"), QStringLiteral("Work"), QStringLiteral("Added")}));
        QVERIFY(world().checkPassword(alice, QStringLiteral("new-pw")));
        QCOMPARE(world().scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'seededAt'")).toString(), seededAt);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM messages")), 1);   // not seeded twice
    }

    // An empty world file with nothing of an earlier world beside it is a first start that ended
    // before it wrote anything: a new world, nothing set aside. (With its log or the folders of
    // earlier sign-ins beside it, it is a world lost: tst_kq_app_damagedworld_xcb.)
    void emptyWorldFileAloneIsANewWorld()
    {
        const QString dir = XsTest::freshDataDir();
        // Opening for writing and closing again leaves a file of zero bytes. SQLite accepts such a
        // file as an empty database, so neither its existence nor a successful open tells a first
        // start from a lost world.
        QFile empty(dir + QStringLiteral("/simworld.sqlite"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
        QVERIFY(world().hasAccount(QStringLiteral("+375290000001")));
        QCOMPARE(QDir(dir).entryList({QStringLiteral("simworld-damaged-*")}), QStringList());
    }

    void faultyWorldFileGivesClearError_data()
    {
        QTest::addColumn<QByteArray>("json");   // empty = no file at all
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        const int invalid = XS_LocalWorld::WorldFileInvalid;
        // These pieces are members without the outer braces, each valid by itself. A row joins the
        // valid ones it needs with one faulty piece, so that the expected message can come from
        // that fault alone.
        const QByteArray base = R"("formatVersion": 1, "departments": [{"id": "ROOT", "name": "R"}])";
        const QByteArray person = R"("people": [{"account": "+375290000001", "name": "A"}])";
        const QByteArray account = R"("accounts": [{"account": "+375290000001", "password": "p"}])";
        // Hides the function world() within this slot. The text passed in must bring its own
        // leading comma, as in , "config": {...}, since it is set straight after the accounts list
        // and before the closing brace.
        auto world = [&](const QByteArray& more) { return "{" + base + ", " + person + ", " + account + more + "}"; };

        QTest::newRow("missing") << QByteArray() << int(XS_LocalWorld::WorldFileMissing) << "is missing";
        QTest::newRow("not JSON") << QByteArray("{\n \"formatVersion\": 1,\n \"people\": [\n") << invalid << "not valid JSON at line 4";
        QTest::newRow("top level list") << QByteArray("[1, 2]") << invalid << "the top level must be an object";
        // 2 lies within the 0 to 1000 that the huge version further down is measured against, so
        // it passes the range check and is refused by the exact comparison. The two rows need
        // different messages for that reason.
        QTest::newRow("format version") << QByteArray(R"({"formatVersion": 2})") << invalid << "\"formatVersion\" must be 1";
        // A's parent B does not exist either, yet the missing ROOT is what must be reported, so
        // that check has to come before the one for unknown parents.
        QTest::newRow("no ROOT") << QByteArray(R"({"formatVersion": 1, "departments": [{"id": "A", "parent": "B", "name": "A"}]})") << invalid
                                 << "the department \"ROOT\" is missing";
        QTest::newRow("department loop")
            << QByteArray(R"({"formatVersion": 1, "departments": [{"id": "ROOT", "name": "R"}, {"id": "A", "parent": "B", "name": "A"},
                            {"id": "B", "parent": "A", "name": "B"}]})")
            << invalid << "part of a loop";
        // A loop reached from outside it names a department of the loop; so does one deep in a chain.
        QByteArray chain = R"({"formatVersion": 1, "departments": [{"id": "ROOT", "name": "R"}, {"id": "D0", "parent": "ROOT", "name": "D"})";
        // Adds D1 to D199, each under the one before, which with D0 makes a sound line of 200
        // departments below ROOT. The list stays open here and is closed in the row below, where
        // L1 and L2 are each other's parent and X enters their loop from outside.
        for (int i = 1; i < 200; ++i)
            chain += QStringLiteral(R"(, {"id": "D%1", "parent": "D%2", "name": "D"})").arg(i).arg(i - 1).toUtf8();
        QTest::newRow("loop deep in a chain")
            << QByteArray(chain + R"(, {"id": "X", "parent": "L2", "name": "X"}, {"id": "L1", "parent": "L2", "name": "L"},
                            {"id": "L2", "parent": "L1", "name": "L"}]})")
            << invalid << "is part of a loop";
        // Going up from A leads over B to C, whose parent NOPE is not in the list. The message
        // must name C, where the fault is, and not A or B, whose parents exist.
        QTest::newRow("unknown parent at the end of a chain")
            << QByteArray(R"({"formatVersion": 1, "departments": [{"id": "ROOT", "name": "R"}, {"id": "A", "parent": "B", "name": "A"},
                            {"id": "B", "parent": "C", "name": "B"}, {"id": "C", "parent": "NOPE", "name": "C"}]})")
            << invalid << "\"C\" has an unknown parent";
        // JSON numbers of any size: range-checked as numbers, never converted out of range.
        QTest::newRow("huge format version") << QByteArray(R"({"formatVersion": 1e300})") << invalid
                                             << "\"formatVersion\" must lie between 0 and 1000";
        QTest::newRow("huge negative status") << world(R"(, "presence": [{"account": "+375290000001", "status": -1e300}])") << invalid
                                              << "presence[0]: \"status\" must lie between";
        // This is 2^63, one more than the largest signed 64-bit number. A double holds it exactly,
        // but converting it to qint64 would overflow, so the range has to be checked while it is
        // still a double.
        QTest::newRow("just past 64 bits") << world(R"(, "config": {"templateMax": 9223372036854775808})") << invalid
                                           << "config: \"templateMax\" must lie between 1 and 10000";
        // A fraction is refused rather than rounded: 2.5 becomes neither 2 nor 3.
        QTest::newRow("fraction") << world(R"(, "config": {"micLevel": 2.5})") << invalid << "config: \"micLevel\" must be a whole number";
        QTest::newRow("person without name") << QByteArray("{" + base + R"(, "people": [{"account": "+375290000001"}]})") << invalid
                                             << "people[0]: \"name\" is missing";
        QTest::newRow("account of nobody") << QByteArray("{" + base + ", " + person + R"(, "accounts": [{"account": "+375299999999", "password": "p"}]})")
                                           << invalid << "accounts[0]: \"account\" names no person";
        QTest::newRow("no accounts") << QByteArray("{" + base + ", " + person + R"(, "accounts": []})") << invalid << "at least one account";
        QTest::newRow("text for a number") << world(R"(, "presence": [{"account": "+375290000001", "status": "busy"}])") << invalid
                                           << "presence[0]: \"status\" must be a whole number";
        QTest::newRow("policy out of range")
            << world(R"(, "chatGroups": [{"groupId": "G", "number": "1", "name": "G", "admin": "+375290000001", "joinPolicy": 5}])") << invalid
            << "chatGroups[0]: \"joinPolicy\" must lie between 0 and 2";
        QTest::newRow("message to an unknown group")
            << world(R"(, "messages": [{"owner": "+375290000001", "chatKind": 2, "chatId": "G9", "time": "day", "text": "x"}])") << invalid
            << "messages[0]: \"chatId\" names no chat group";
        // Only the forms of XS_LocalWorldSeeder::parseTime count as a time. The word is refused
        // there as well, as the row "words" of relativeTimes shows.
        QTest::newRow("bad time") << world(R"(, "calls": [{"owner": "+375290000001", "number": "1", "time": "yesterday"}])") << invalid
                                  << "calls[0]: \"time\" is no time";
    }

    void faultyWorldFileGivesClearError()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, result);
        QFETCH(QString, message);
        const QString dir = XsTest::freshDataDir();
        // An empty column stands for no file, so the path given then leads nowhere in the fresh
        // directory; otherwise the bytes are written out as they are, valid JSON or not.
        const QString file = json.isEmpty() ? dir + QStringLiteral("/no-such-world.json") : XsTest::writeTempFile(QStringLiteral("world.json"), json);

        // Has to stand before the start that prints the warning. It is a check as well: Qt Test
        // fails the test if the announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("world not opened")));
        QCOMPARE(XsTest::startBase(dir, file), result);
        QVERIFY(!XS_LocalBackend::instance()->isReady());
        // Only a part of the message is compared, since the full text may say more around it. The
        // same part must reach the log, so the user of a failed start can find the reason there.
        QVERIFY2(world().lastError().contains(message), qPrintable(world().lastError()));
        QVERIFY(KqFileBytes::read(dir + QStringLiteral("/trelvane.log")).contains(message.toUtf8()));
        // Nothing is left half-built: the next start with a good file works in the same folder.
        QVERIFY(!QFile::exists(dir + QStringLiteral("/simworld.sqlite")));
        // Runs without closing anything first: a refused start must leave the backend ready for
        // another. A leftover database would spoil this, because an existing world is opened and
        // not seeded again.
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
    }

    // What stands at the world's name but is no world this version can use (one of a newer
    // version, killed with its log beside it; another program's database; a world without its
    // meta table, or one naming no version; a folder or a pipe) is refused with what it is, and
    // left as it is: not seeded over, not set aside, its log not folded in, not even its mode
    // changed; and no open of it waits.
    void unusableWorldIsLeftAsItIs_data()
    {
        // The test compares these words literally to choose how the obstacle is built. "no meta"
        // is compared nowhere and is what remains when no other word fits, so a misspelt kind
        // would quietly drop the meta table instead of failing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("said");
        QTest::newRow("made by a newer version, its log beside it") << "newer" << int(XS_LocalWorld::SchemaMismatch) << "newer version";
        QTest::newRow("another program's database") << "other" << int(XS_LocalWorld::NotAWorld) << "hold no meta table";
        QTest::newRow("a world without its meta table") << "no meta" << int(XS_LocalWorld::NotAWorld) << "hold no meta table";
        QTest::newRow("a meta table naming no version") << "no version" << int(XS_LocalWorld::NotAWorld) << "no schema version";
        QTest::newRow("a folder") << "folder" << int(XS_LocalWorld::NotAWorld) << "a folder, no file";
        QTest::newRow("a pipe") << "pipe" << int(XS_LocalWorld::NotAWorld) << "a pipe, no file";
    }

    void unusableWorldIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(int, result);
        QFETCH(QString, said);
        const QString dir = XsTest::freshDataDir();
        const QString path = dir + QStringLiteral("/simworld.sqlite");
        if (kind == QLatin1String("folder")) {
            // Creating the inner folder creates the one at the world's path too, and leaves it
            // with something inside.
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else if (kind == QLatin1String("pipe")) {
            // Opening a pipe for reading normally blocks until somebody opens it for writing.
            // Nobody does here, so a start that opened it plainly would hang the test instead of
            // failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0640), 0);
        } else if (kind == QLatin1String("other")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE things (name TEXT)")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO things VALUES ('kept')")));
            db.close();
        } else {
            // The remaining kinds begin as a real world and are then changed in one detail through
            // its own connection, so nothing else about them can be the cause of the refusal.
            QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
            const QString change = kind == QLatin1String("newer")        ? QStringLiteral("UPDATE meta SET value = '999' WHERE key = 'schemaVersion'")
                                 : kind == QLatin1String("no version") ? QStringLiteral("DELETE FROM meta WHERE key = 'schemaVersion'")
                                                                        : QStringLiteral("DROP TABLE meta");
            QVERIFY(world().exec(change));
        }
        // The newer version was killed: its last change is in its log alone.
        QByteArray killed;
        QByteArray log;
        if (kind == QLatin1String("newer")) {
            // Written after the version was changed and read back while the world is still open,
            // because an orderly close would fold the log into the main file and remove it. The
            // two copies together are what a killed process would leave.
            QVERIFY(world().setConfig(QStringLiteral("note"), QStringLiteral("in the log")));
            killed = KqFileBytes::read(path);
            log = KqFileBytes::read(path + QStringLiteral("-wal"));
            // A write-ahead log starts with a header of 32 bytes, so anything longer has changes
            // in it. Without this check the case could pass with an empty log.
            QVERIFY(log.size() > 32);
        }
        XS_LocalBackend::instance()->closeWorld();
        // The close above was an orderly one, so both copies are written back over its result. The
        // -shm file is only an index to the log that SQLite rebuilds, and one left from the closed
        // world need not fit the restored log.
        if (!log.isEmpty()) {
            QFile::remove(path + QStringLiteral("-shm"));
            for (const auto& [name, content] : {std::pair{path, killed}, std::pair{path + QStringLiteral("-wal"), log}}) {
                QFile file(name);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
            }
        }
        // Gives the group its rights on purpose, 0750 for the folder and 0640 for the rest. A
        // start that narrowed the mode to the owner would take them away, and the permission check
        // at the end looks at just these bits.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), kind == QLatin1String("folder") ? 0750 : 0640), 0);
        // Only a plain file is read, since reading the pipe would block. For the folder and the
        // pipe the array stays null, which later skips the comparison of bytes.
        const QByteArray before = QFileInfo(path).isFile() ? KqFileBytes::read(path) : QByteArray();
        // QDir::System is needed for the pipe: on Unix, QDir leaves pipes out of a listing without
        // it.
        const QStringList filesBefore = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("world not opened")));
        // The seed file is a good one, so the refusal can only come from what stands at the
        // world's path, and a start that wrongly seeded over it would succeed and be noticed.
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), result);
        QVERIFY(!XS_LocalBackend::instance()->isReady());
        // As it was: the same files, bytes and mode, the log not folded in.
        QStringList filesAfter = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // The log and the key file are taken out of both lists, because a start may create them.
        // The folder, the pipe and the other program's database were made by hand, with no start
        // before the first listing, while the remaining kinds have already been through one.
        filesAfter.removeAll(QStringLiteral("trelvane.log"));
        filesAfter.removeAll(QStringLiteral("simworld.key"));
        QStringList expected = filesBefore;
        expected.removeAll(QStringLiteral("trelvane.log"));
        expected.removeAll(QStringLiteral("simworld.key"));
        QCOMPARE(filesAfter, expected);
        if (!before.isNull())
            QCOMPARE(KqFileBytes::read(path), before);
        if (!log.isEmpty())
            QCOMPARE(KqFileBytes::read(path + QStringLiteral("-wal")), log);
        QCOMPARE(int(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup)),
                 int(kind == QLatin1String("folder") ? QFileDevice::ReadGroup | QFileDevice::ExeGroup : QFileDevice::ReadGroup));
        QVERIFY2(world().lastError().contains(said), qPrintable(world().lastError()));
    }

    void olderSchemaIsBroughtForward()
    {
        // A world of schema 1 (before the server's copies of contact lists and the imports under
        // way) opens with its data and gains the tables; a restore there has no copy yet.
        const QString dir = XsTest::freshDataDir();
        // The older world is made from a current one by dropping the four tables and setting the
        // version back to 1. The number of groups is remembered to show that the data came through
        // the upgrade.
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
        const int groups = count(QStringLiteral("SELECT COUNT(*) FROM contact_groups"));
        QVERIFY(groups > 0);
        QVERIFY(world().exec(QStringLiteral("DROP TABLE contact_backups")));
        QVERIFY(world().exec(QStringLiteral("DROP TABLE contact_backup_groups")));
        QVERIFY(world().exec(QStringLiteral("DROP TABLE contact_backup_contacts")));
        QVERIFY(world().exec(QStringLiteral("DROP TABLE contact_imports")));
        QVERIFY(world().exec(QStringLiteral("UPDATE meta SET value = '1' WHERE key = 'schemaVersion'")));
        XS_LocalBackend::instance()->closeWorld();
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
        QCOMPARE(world().scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'schemaVersion'")).toInt(), int(XS_LocalWorld::SchemaVersion));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups")), groups);
        // Empty, although the world was seeded with copies before the tables were dropped:
        // bringing the schema forward creates the tables but does not fill them from the lists at
        // hand. Only seeding does that, as the fresh world below shows.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_backups")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_imports")), 0);
        // A new world holds the file's lists as the server's copies.
        const QString fresh = XsTest::freshDataDir();
        QCOMPARE(XsTest::startBase(fresh, XsTest::fixture(kSmall)), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_backup_groups")), groups);
        // Temporary contacts are not part of the server's copy, so they are left out of the number
        // it is compared with.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_backup_contacts")), count(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE temporary = 0")));
    }

    void failedTransactionLeavesNothing()
    {
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        const QString insert = QStringLiteral("INSERT INTO contact_groups(owner, name) VALUES ('x', :n)");
        // A failing statement, and a failing inner transaction, roll the whole outer one back.
        QVERIFY(!world().transaction([&] {
            // The first insert works and the second names a table that does not exist, so the
            // lambda returns false with a row already written. That row has to disappear with the
            // transaction.
            return world().exec(insert, {{QStringLiteral("n"), QStringLiteral("a")}}) && world().exec(QStringLiteral("INSERT INTO nowhere VALUES (1)"));
        }));
        QVERIFY(!world().transaction([&] {
            world().exec(insert, {{QStringLiteral("n"), QStringLiteral("b")}});
            // The results of the insert and of the inner transaction are both dropped and the
            // outer lambda returns true, yet the whole must fail. A failed inner transaction thus
            // dooms the outer one, even when the caller overlooks it.
            world().transaction([] { return false; });
            return true;
        }));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = 'x'")), 0);
        // A failure must not cling to the next transaction. The count of 1 afterwards is the row c
        // alone, without a and b.
        QVERIFY(world().transaction([&] { return world().exec(insert, {{QStringLiteral("n"), QStringLiteral("c")}}); }));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = 'x'")), 1);
    }

    void keptStatementsNestAndRebind()
    {
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        const QString insert = QStringLiteral("INSERT INTO contact_groups(owner, name) VALUES (:o, :n)");
        // Runs one SQL text four times with different values, so a statement kept from the first
        // run has to take the new name each time.
        for (const QString& n : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("x")})
            QVERIFY(world().exec(insert, {{QStringLiteral("o"), QStringLiteral("k")}, {QStringLiteral("n"), n}}));
        // A value left out is NULL, not the one the kept statement had last time.
        const QString department = QStringLiteral("INSERT INTO departments(id, parentId, name) VALUES (:i, :p, 'n')");
        QVERIFY(world().exec(department, {{QStringLiteral("i"), QStringLiteral("k1")}, {QStringLiteral("p"), QStringLiteral("k0")}}));
        // The value for :p is left out. If the kept statement held on to its last binding, k2
        // would get the parent k0 from the line above instead of NULL.
        QVERIFY(world().exec(department, {{QStringLiteral("i"), QStringLiteral("k2")}}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM departments WHERE id = 'k2' AND parentId IS NULL")), 1);

        // The same statement used again while its rows are being read: both readings whole.
        const QString byOwner = QStringLiteral("SELECT name FROM contact_groups WHERE owner = :o ORDER BY name");
        QStringList outer;
        int inner = 0;
        // The inner select has the same text as the statement being read. Running that very
        // statement again would reset it and cut the outer reading short, so the nested use needs
        // one of its own.
        QVERIFY(world().forEach(byOwner, {{QStringLiteral("o"), QStringLiteral("k")}}, [&](const QSqlQuery& q) {
            outer.append(q.value(0).toString());
            inner += int(world().select(byOwner, {{QStringLiteral("o"), QStringLiteral("k")}}).size());
        }));
        QCOMPARE(outer, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("x")}));
        // Four outer rows, each with an inner reading of four rows: 4 x 4 = 16. A smaller sum
        // would mean that one reading had disturbed the other.
        QCOMPARE(inner, 16);
        QCOMPARE(world().select(byOwner, {{QStringLiteral("o"), QStringLiteral("k")}}).size(), 4);
        QCOMPARE(world().execRows(QStringLiteral("UPDATE contact_groups SET position = 9 WHERE owner = :o"), {{QStringLiteral("o"), QStringLiteral("k")}}), 4);
        // A statement that fails gives -1, which keeps it apart from one that runs and changes 0
        // rows.
        QCOMPARE(world().execRows(QStringLiteral("UPDATE nowhere SET a = 1")), -1);
    }

    void deferredWritesAreStoredBeforeOthers()
    {
        const QString dir = XsTest::freshDataDir();
        QCOMPARE(XsTest::startBase(dir, XsTest::fixture(kSmall)), 0);
        const QString insert = QStringLiteral("INSERT INTO contact_groups(owner, name) VALUES (:o, :n)");
        const QVariantMap a{{QStringLiteral("o"), QStringLiteral("d")}, {QStringLiteral("n"), QStringLiteral("a")}};
        const QVariantMap b{{QStringLiteral("o"), QStringLiteral("d")}, {QStringLiteral("n"), QStringLiteral("b")}};

        // Seen at once by this connection, stored at the next turn of the event loop.
        QCOMPARE(world().execDeferred(insert, a), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM contact_groups WHERE owner = 'd'")), 1);
        // The row is visible to its own connection but still in an open transaction. Nothing since
        // the write has turned the event loop, so this must stand before the QTRY_COMPARE, which
        // does turn it and so lets the commit happen.
        QCOMPARE(committedGroups(dir, QStringLiteral("d")), 0);
        QTRY_COMPARE(committedGroups(dir, QStringLiteral("d")), 1);

        // Another write stores the deferred ones first; a transaction that fails does not undo them.
        QCOMPARE(world().execDeferred(insert, b), 1);
        // The insert of c works, and && false then rolls it back. The 2 expected next are a and b:
        // b was committed before the transaction began. Had it been drawn into the transaction, it
        // would have gone with c and left 1.
        QVERIFY(!world().transaction([&] { return world().exec(insert, {{QStringLiteral("o"), QStringLiteral("d")}, {QStringLiteral("n"), QStringLiteral("c")}}) && false; }));
        QCOMPARE(committedGroups(dir, QStringLiteral("d")), 2);
        QCOMPARE(world().execDeferred(QStringLiteral("DELETE FROM contact_groups WHERE owner = :o"), {{QStringLiteral("o"), QStringLiteral("d")}}), 2);
        // Matches no row, but being a write it must still commit the pending deletion first, so
        // the other connection sees 0 rows at once, without a turn of the event loop.
        QVERIFY(world().exec(QStringLiteral("UPDATE contact_groups SET position = 1 WHERE owner = 'none'")));
        QCOMPARE(committedGroups(dir, QStringLiteral("d")), 0);

        // Committed on demand, and when the world closes.
        QCOMPARE(world().execDeferred(insert, a), 1);
        QVERIFY(world().commitDeferred());
        QCOMPARE(committedGroups(dir, QStringLiteral("d")), 1);
        QCOMPARE(world().execDeferred(insert, b), 1);
        XS_LocalBackend::instance()->closeWorld();
        QCOMPARE(committedGroups(dir, QStringLiteral("d")), 2);
        // With the world closed and nothing waiting, committing counts as success, so callers need
        // not ask first whether a world is open.
        QVERIFY(world().commitDeferred());
    }

    void changeStampsFollowWrites()
    {
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        const QString groups = QStringLiteral("contact_groups");
        const QString people = QStringLiteral("people");
        // Stamps are compared for equal or different only. The tests rely neither on their values
        // nor on how far they move.
        quint64 g = world().changeStamp(groups);
        const quint64 p = world().changeStamp(people);
        // Called for the read alone, its result dropped: reading a table must leave the stamp
        // where it is, or every cache would go stale through its own refill.
        count(QStringLiteral("SELECT COUNT(*) FROM contact_groups"));
        QCOMPARE(world().changeStamp(groups), g);
        QVERIFY(world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name) VALUES ('s', 'a')")));
        QVERIFY(world().changeStamp(groups) != g);
        QCOMPARE(world().changeStamp(people), p);   // another table's caches stay current
        g = world().changeStamp(groups);
        // Keyword and table name are written in another case on purpose. SQLite ignores case in
        // both, so the stamps have to recognise the table all the same. A deferred write moves the
        // stamp at once, not when it is committed.
        QCOMPARE(world().execDeferred(QStringLiteral("update Contact_Groups SET position = 2 WHERE owner = 's'")), 1);
        QVERIFY(world().changeStamp(groups) != g);
        QCOMPARE(world().changeStamp(people), p);
        // A deletion changes no row that is left: the content stamp stays.
        g = world().changeStamp(groups);
        const quint64 content = world().contentStamp(groups);
        QVERIFY(world().exec(QStringLiteral("DELETE FROM contact_groups WHERE owner = 's'")));
        QVERIFY(world().changeStamp(groups) != g);
        QCOMPARE(world().contentStamp(groups), content);
        // A rolled-back transaction may have undone anything.
        QVERIFY(!world().transaction([] { return false; }));
        // The transaction ran no statement at all, and nothing in this test wrote to people, yet
        // its stamp moves. After a rollback every cache has to be refilled, since the stamps do
        // not track which tables it undid.
        QVERIFY(world().changeStamp(people) != p);
        QVERIFY(world().contentStamp(groups) != content);
    }

    void valuesNeverBecomeSql()
    {
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        const QString evil = QStringLiteral("x'); DROP TABLE people; --");
        // Pasted into the text, the quote in the value would end the string and the rest would run
        // as a second statement. Bound as :n it stays one value, and it is read back whole, quote
        // and dashes included.
        QVERIFY(world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name) VALUES ('o', :n)"), {{QStringLiteral("n"), evil}}));
        QCOMPARE(world().contactGroupNames(QStringLiteral("o")), QStringList{evil});
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM people")) > 0);
    }

    void relativeTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate today(2024, 3, 15);
        QTest::newRow("today") << "day 14:30" << QDateTime(today, QTime(14, 30));
        QTest::newRow("yesterday") << "day-1 09:05" << QDateTime(today.addDays(-1), QTime(9, 5));
        // Without a time of day the text means 09:00 on that day.
        QTest::newRow("in two days, default hour") << "day+2" << QDateTime(today.addDays(2), QTime(9, 0));
        QTest::newRow("ISO UTC") << "2024-05-01T10:00:00Z" << QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
        // A text that cannot be read gives an invalid QDateTime, not a guess or the current time.
        QTest::newRow("words") << "yesterday" << QDateTime();
        QTest::newRow("hour out of range") << "day 25:00" << QDateTime();
    }

    void relativeTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // One minute before midnight, to show that "day" counts calendar days and ignores the hour
        // of now: "day-1 09:05" is 14 March 09:05, which lies nearly 39 hours back, not within 24.
        const QDateTime now(QDate(2024, 3, 15), QTime(23, 59));
        QCOMPARE(XS_LocalWorldSeeder::parseTime(text, now), expected);
    }

    void seededTimesFollowTheClock()
    {
        // Has to be set before the start, because the relative times of the world file are turned
        // into fixed ones while seeding.
        XS_LocalControl::instance()->setClock(QDateTime(QDate(2030, 1, 2), QTime(12, 0)));
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        // The fixture's message belongs to 10:00 local time on the day before the set clock. It is
        // stored as UTC text, so the expected value is converted in the same way and the test
        // holds in any time zone.
        QCOMPARE(world().scalar(QStringLiteral("SELECT time FROM messages")).toString(),
                 QDateTime(QDate(2030, 1, 1), QTime(10, 0)).toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
    }

    // Seeded at any hour, the demo's history lies in the past and reads in time order; the file
    // 王强 sent and the administrator received is where the client looks, of the size the world
    // declares, and a file of the same name that was there before stays as it was.
    void demoHistoryHolds_data()
    {
        QTest::addColumn<QTime>("seededAt");
        QTest::addColumn<int>("daysBack");   // of the message seeded as "day 08:55"
        // Seeded at 07:00, a message of 08:55 that day would lie in the future, so it is expected
        // one day earlier; seeded at 23:30 it is already past and stays on its day.
        QTest::newRow("early in the morning") << QTime(7, 0) << 1;
        QTest::newRow("late in the evening") << QTime(23, 30) << 0;
    }

    void demoHistoryHolds()
    {
        QFETCH(QTime, seededAt);
        QFETCH(int, daysBack);
        const QDateTime now(QDate(2030, 1, 9), seededAt);
        const QString dir = XsTest::freshDataDir();
        // Puts a file of the same name in the way before the first start, so that seeding has to
        // find another name for its own.
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/recvFile")));
        QFile mine(dir + QStringLiteral("/recvFile/升级报告.pdf"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        XS_LocalControl::instance()->setClock(now);
        QCOMPARE(XsTest::startBase(dir), 0);
        XS_LocalControl::instance()->setClock(QDateTime());
        // In this fixed UTC form the order of the text is the order of time, so SQL can compare
        // the columns as plain strings. call_history is the exception here: its endTime is
        // compared as seconds since the epoch.
        const QString limit = now.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM messages WHERE time > :t"), {{QStringLiteral("t"), limit}}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM conversations WHERE time > :t"), {{QStringLiteral("t"), limit}}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM call_history WHERE endTime > :t"), {{QStringLiteral("t"), now.toSecsSinceEpoch()}}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM conferences WHERE state = 3 AND startTime > :t"), {{QStringLiteral("t"), limit}}), 0);
        // Kept in order, and moved by whole days only.
        const QString morning = world().scalar(QStringLiteral("SELECT time FROM messages WHERE text = '下午的例会我会准时参加。' "
                                                              "AND owner = '+375291000001'")).toString();
        // Clock time 08:55 must survive exactly, on 8 January when daysBack is 1 and on 9 January
        // when it is 0. A shift by hours or minutes would show here.
        QCOMPARE(QDateTime::fromString(morning, Qt::ISODate).toLocalTime(), QDateTime(now.date().addDays(-daysBack), QTime(8, 55)));
        // Pairs each message with the later ones of the same owner and chat and counts pairs whose
        // times run backwards. Equal times are allowed.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM messages a JOIN messages b ON a.owner = b.owner AND a.chatId = b.chatId "
                                      "AND a.seq < b.seq WHERE a.time > b.time")),
                 0);

        const QVariantMap file = world().selectOne(QStringLiteral("SELECT * FROM messages WHERE fileName = '升级报告.pdf' AND owner = '+375291000001'"));
        const QString path = file.value(QStringLiteral("filePath")).toString();
        QCOMPARE(file.value(QStringLiteral("state")).toInt(), 5);
        // The number goes before the extension, so the file keeps its type. The stored path has to
        // name this file and not the one that was there before.
        QCOMPARE(path, dir + QStringLiteral("/recvFile/升级报告(1).pdf"));
        QVERIFY(KqFileBytes::read(path).startsWith("%PDF-1.4"));
        QCOMPARE(file.value(QStringLiteral("doneSize")).toLongLong(), QFileInfo(path).size());
        QCOMPARE(file.value(QStringLiteral("totalSize")).toLongLong(), QFileInfo(path).size());
        // What the world declares is what is written, and still a PDF that ends as one.
        QCOMPARE(QFileInfo(path).size(), declaredFileSize(QStringLiteral("升级报告.pdf")));
        const QByteArray pdf = KqFileBytes::read(path);
        QVERIFY(pdf.endsWith("%%EOF\n"));
        // The ten characters skipped are startxref and its line break. The number on the next line
        // is the byte offset of the cross-reference table, so the four bytes there must read xref.
        // Filling the file up to its declared size must not have moved the table away from that
        // offset.
        const qsizetype start = pdf.lastIndexOf("startxref\n") + 10;
        QCOMPARE(pdf.mid(pdf.mid(start).split('\n').first().toLongLong(), 4), QByteArray("xref"));
        QCOMPARE(KqFileBytes::read(dir + QStringLiteral("/recvFile/升级报告.pdf")), QByteArray("mine"));
    }

    void canonicalAccounts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("account") << "+375291000001" << "+375291000001";
        QTest::newRow("service number") << "291000001" << "+375291000001";
        QTest::newRow("typed with separators") << " 29 100-00-01 " << "+375291000001";
        // The leading 00 gives way to a plus sign; the country code is already in the number and
        // is not added a second time.
        QTest::newRow("international 00") << "00375291000001" << "+375291000001";
        QTest::newRow("tel uri") << "tel:+375291000001" << "+375291000001";
        QTest::newRow("sip uri, own domain, any case") << "SIP:+375291000001@Calvrenna.Demo" << "+375291000001";
        QTest::newRow("sip uri with parameter") << "sip:291000001@calvrenna.demo;user=phone" << "+375291000001";
        // The scheme goes, but a foreign domain is kept after the number. Dropping it would make
        // this address equal to the local account of the same number.
        QTest::newRow("other domain stays apart") << "sip:+375291000001@other.example" << "+375291000001@other.example";
        // Separators go first, giving 0172900000; then the leading 0 is replaced by the country
        // code, giving +375172900000. A number without that 0, such as 291000001, simply gets the
        // code in front.
        QTest::newRow("national number: its trunk 0 gives way") << "017-2900000" << "+375172900000";
        QTest::newRow("national number as a tel uri") << "tel:0172900000" << "+375172900000";
        // Four digits stay as they are: a short number gets no country code.
        QTest::newRow("short number as it is") << "8000" << "8000";
        QTest::newRow("short number typed 9999") << " 9999 " << "9999";
        QTest::newRow("a name is no number") << "Alice" << "Alice";
        QTest::newRow("empty") << "" << "";
    }

    void canonicalAccounts()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(XS_LocalNumbers::canonical(input, QStringLiteral("+375"), QStringLiteral("calvrenna.demo")), expected);
    }

    void groupNamesServedToAnotherThread()
    {
        QCOMPARE(XsTest::startBase(XsTest::freshDataDir(), XsTest::fixture(kSmall)), 0);
        QCOMPARE(XS_ContactFactory::initial(QStringLiteral("新的分组")), 0);
        const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        QVERIFY(contacts->getGroupNames().isEmpty());   // nobody signed in
        // No reload is called after this, so changing the account must itself fill the list that
        // is read two lines below.
        XS_LocalBackend::instance()->setCurrentAccount(QStringLiteral("+375290000001"));
        const QStringList two{QStringLiteral("Friends"), QStringLiteral("Work")};
        QCOMPARE(contacts->getGroupNames(), two);

        // The loader thread reads while the GUI thread changes the groups; it never touches the
        // GUI thread's database connection (that would warn) and always sees a whole list.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The only two lists the reader may ever see. Position 5 places New behind the two
        // existing groups, so a list in another order counts as wrong too.
        const QStringList three = two + QStringList{QStringLiteral("New")};
        QAtomicInt bad = 0;
        QAtomicInt stop = 0;
        // The thread only counts wrong answers, and the comparison is made after it has ended: a
        // QCOMPARE in here would merely return from the lambda. Relaxed access is enough, since
        // stop guards no other data and wait() puts the last change of bad before the final read.
        QThread* reader = QThread::create([&] {
            while (!stop.loadRelaxed()) {
                const QStringList names = contacts->getGroupNames();
                if (names != two && names != three)
                    bad.ref();
            }
        });
        reader->start();
        // Each round publishes the longer list and then the shorter one, so the reader gets 100
        // changes to run into. The deletion names no owner, as only this test has groups called
        // New.
        for (int i = 0; i < 50; ++i) {
            world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES ('+375290000001', 'New', 5)"));
            XS_LocalContactService::active()->reloadGroupNames();
            world().exec(QStringLiteral("DELETE FROM contact_groups WHERE name = 'New'"));
            XS_LocalContactService::active()->reloadGroupNames();
        }
        // The order matters: the lambda holds references to locals of this function, and a QThread
        // must not be destroyed while it runs. So the thread is told to stop and waited for before
        // it is deleted.
        stop.storeRelaxed(1);
        reader->wait();
        delete reader;
        QCOMPARE(bad.loadRelaxed(), 0);

        // The second account has no groups, so an empty list shows that the names of the first do
        // not linger after the change.
        XS_LocalBackend::instance()->setCurrentAccount(QStringLiteral("+375290000002"));
        QVERIFY(contacts->getGroupNames().isEmpty());
    }
};

KQ_TEST_MAIN(TestWorld)
#include "tst_world.moc"
