#pragma once

#include "xs_contact.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QObject;

// The simulated operator's world: one SQLite database, <dataDir>/simworld.sqlite, created and
// seeded from the world file (XS_LocalWorldSeeder) on first start and kept across restarts.
// Used on the GUI thread only (the thread that opened it).
//
// Data of one user (personal contacts, chats, messages, conversations, call history, templates)
// lives in the same database, in rows whose "owner" column is that user's account.
// Accounts, numbers and owners are always in the canonical form of XS_LocalNumbers.
// Times are UTC text "yyyy-MM-ddThh:mm:ssZ" unless a column says seconds since 1970.
//
// Tables (columns named after the record fields they hold; C = the contact columns below):
//   meta(key, value)                 schemaVersion, seededFrom (world file), seededAt
//   config(key, value)               see the Config keys below
//   sequences(name, value)           counters for ids (nextSequence)
// Directory
//   departments(id, parentId, name, position)         tree under "ROOT"
//   people(personId, account, deptId, enterprise, status, position, C)
//                                    account NULL = number-only person; enterprise "" = own,
//                                    other = another enterprise (number kind 3); status = the
//                                    directory status of XS_ContactEabData
// Accounts
//   accounts(account, passwordSalt, passwordHash, loginKind, locked, tooManyAttempts, failedAttempts)
//                                    passwords are kept as salted SHA-256 only
//   saved_users(account, password, extra, position)   accounts remembered on this device
// Personal contacts
//   contact_groups(owner, name, position)
//   contacts(id, owner, groupName, position, account, temporary, subscribed, C)
//                                    id = XS_ContactData::id (never 0 or -1); account "" = a
//                                    user-defined contact; groupName NULL with temporary 1 = a
//                                    temporary contact; subscribed 0 none, 1 asked, 2 subscribed
//   contact_backups(owner, takenAt)  the server's copy of owner's list exists (schema 2)
//   contact_backup_groups(owner, name, position)
//   contact_backup_contacts(id, owner, groupName, position, account, subscribed, C)
//   contact_imports(owner, importId, source, total, done, added, startedAt, marked)
//                                    an import under way; gone once it finished (schema 3);
//                                    marked 1 = its mark was made (XS_LocalImportMarkers, schema 4)
// Presence
//   presence(account, status, nickname, signature, phone, note, avatarPath, spare, markState)
//   presence_remarks(owner, account, remarkName)
//   presence_watchers(account, watcher, state)       state 0 asked, 1 accepted
// Fixed chat groups
//   chat_groups(groupId, number, name, adminAccount, summary, announcement, joinPolicy, maxMembers, dismissed, createdAt)
//   chat_group_members(groupId, account, name, joinState, isAdmin, msgFilterMask, position)
//                                    joinState 0 member, 1 invited (an open invitation); a
//                                    member's status is that of presence (people.status without)
//   chat_group_requests(groupId, account, name, info, state, time)   join requests; state 0 accepted, 1 refused, 2 pending
// Chats, messages, system chat
//   chats(owner, chatId, kind, subject, chairAccount, groupId, confId, isMember, createdAt)
//                                    kind 0 one-to-one (chatId = peer account), 1 multi-party,
//                                    2 fixed group (chatId = group id), 3 system ("system"), 4 conference
//   chat_members(owner, chatId, account, name, role, isChairman, position)
//   messages(msgId, owner, chatId, chatKind, msgType, isSend, isRead, senderAccount, senderName,
//            state, time, seq, text, filePath, fileName, totalSize, doneSize, fetched, duration,
//            systemType, peerNumber, startTime, endTime, mediaType, isOutgoing, blobId)
//                                    seq orders a chat; text holds the body of every text-like kind
//                                    (text, SMS, location, card summary, notification, system content)
//   blobs(blobId, name, data)        content of files, pictures, voice clips and cards
// Conversations and history
//   conversations(owner, convId, kind, time, lastText, lastMsgType, lastSystemType, unreadCount,
//                 missedCallCount, contactId, peerNumber, groupId)
//                                    kind 0 contact, 1 custom, 2 stranger, 3 group, 4 system, 5 multi-party
//   call_history(id, owner, number, name, account, startTime, endTime, type)   seconds; type EnCallHistoryType
//   (IM history is the messages table; conference history is conferences + conference_attendance)
// Conferences
//   conferences(conferenceId, owner, startTime, immediate, presetCode, duration, attendeeCount,
//               subject, mediaType, language, presetZero, templateId, presetFlag, chairNumber,
//               accessId, chairPassword, guestPassword, state, multiPartyFlag, chatId)
//   conference_participants(conferenceId, position, role, serviceNumber, name, number, email, state)
//   conference_attendance(account, conferenceId, created, attended)
//   conference_terminals(id, name, number, position)
//   templates(owner, id, name, subject, mediaType, duration, attendeeCount, language, presetCode, position)
//   template_participants(owner, templateId, position, role, serviceNumber, name, number, email)
// Devices
//   devices(kind, id, name, position)   kind "microphone", "speaker" or "camera": the fake devices
//                                    of the kinds config fakeDevices names ("microphone,camera")
//
// Config keys: domain, countryCode, messagingEnabled (0/1), maxFileSizeKb, ownedGroupLimit,
// groupSizeLimit, scriptedPeers (0/1), meetingMediaTypes ("0,1,2,4"), meetingAccessNumber,
// templateMax, micLevel, upgradeForce, upgradeVersion, upgradeAddress, upgradeNotes, portalUrl,
// selfServiceUrl, authToken, uploadResult, serverHost, serverPort, serverStandbyHost,
// serverStandbyPort, serverSecureLogin, fakeDevices, chosen.microphone, chosen.speaker,
// chosen.camera (the devices last chosen for calls, by id).
//
// Extending: raise SchemaVersion and give the new version's statements in schemaAdditions() (a
// new world runs them after createSchema(); an older file is brought forward by them in one
// transaction, its data kept; a newer one is refused with a clear error); query with the helpers below, which bind
// every value (":name" placeholders), so no value ever becomes SQL text. Each statement text is
// prepared once and kept for the next call with other values: build SQL text from fixed parts
// only, never from values.
class XS_LocalWorld
{
public:
    static constexpr int SchemaVersion = 4;

    // Results of open().
    enum OpenResult {
        Ok = 0,
        NoDataDir = 1,       // empty or not writable data directory
        WorldFileMissing = 2,
        WorldFileInvalid = 3,
        DatabaseError = 4,
        SchemaMismatch = 5,  // the existing database is a world of a newer version: left as it is
        Damaged = 6,         // the existing database was damaged: set aside (damagedCopy()), not opened
        HeldElsewhere = 7,   // another program holds the existing database locked: left as it is
        NotWritable = 8,     // this user cannot write the database, its log or its folder: left as it is
        NotAWorld = 9,       // what stands at the world's name is no world of this program: left as it is
        Unreachable = 10,    // a link at the world's name leads to no file: left as it is
    };

    XS_LocalWorld();
    ~XS_LocalWorld();
    XS_LocalWorld(const XS_LocalWorld&) = delete;
    XS_LocalWorld& operator=(const XS_LocalWorld&) = delete;

    // Opens <dataDir>/simworld.sqlite; a new database is created and seeded from worldFile in one
    // transaction (nothing is left behind when that fails). now anchors the world file's relative
    // times. Closes a world that is open already. An existing database that SQLite finds damaged
    // (or that fails its integrity check) is not opened: it is renamed aside untouched, with its
    // log, and the result is Damaged. One that another program holds locked past a short wait is
    // left as it is: HeldElsewhere; so is one made by a newer version (SchemaMismatch) and what is
    // no world of this program (NotAWorld: a folder, another program's database). One this user
    // cannot write (the file, its log or its folder) is left as it is too: NotWritable. A link of
    // the user's at the name is followed (path()); one that leads to no file (pointing nowhere, to
    // a folder, in a loop) is left as it is: Unreachable. Whatever is no file at the name of the
    // world's log or index is moved aside first (strays()).
    int open(const QString& dataDir, const QString& worldFile, const QDateTime& now);
    // Commits the deferred writes, folds the log into the database file (the log left empty: the
    // world is whole in the file alone) and closes.
    void close();
    bool isOpen() const;
    // What went wrong in the last open() or query, for the log.
    QString lastError() const;
    // Where the last open() that gave Damaged kept the damaged database (its "-wal" and "-shm"
    // beside it); "" after any other result. The next open() starts a new world.
    QString damagedCopy() const;
    // The file or folder the last open() that gave NotWritable found this user cannot write.
    QString unwritable() const;
    // Where the last open() moved what it found at the name of the world's log or index that was
    // no file (XS_LocalWorldCheck::setAsideStrays); empty when there was none.
    QStringList strays() const;
    // The world's file: <dataDir>/simworld.sqlite or, where a link of the user's stands at that
    // name, the file it leads to (its "-wal" and "-shm" beside it).
    QString path() const;
    // The data folder of the last open().
    QString folder() const;
    // The world's name in a data folder.
    static QString pathIn(const QString& dataDir);
    QSqlDatabase database() const;

    // Queries. Values are bound by name: exec("... WHERE owner = :owner", {{"owner", acc}}).
    bool exec(const QString& sql, const QVariantMap& binds = QVariantMap());
    // Rows as column -> value maps, in the order of the query.
    QList<QVariantMap> select(const QString& sql, const QVariantMap& binds = QVariantMap());
    // The first row, empty when none.
    QVariantMap selectOne(const QString& sql, const QVariantMap& binds = QVariantMap());
    // The first column of the first row, or dflt.
    QVariant scalar(const QString& sql, const QVariantMap& binds = QVariantMap(), const QVariant& dflt = QVariant());
    // Runs an INSERT; the new rowid, or -1 on failure.
    qint64 insert(const QString& sql, const QVariantMap& binds = QVariantMap());
    // Runs a write; the number of rows it changed, or -1 on failure.
    int execRows(const QString& sql, const QVariantMap& binds = QVariantMap());
    // Hands each row to fn (values by column index, in the query's order) without making a map
    // per row: for reading many rows. fn must not query the world. false on failure.
    bool forEach(const QString& sql, const QVariantMap& binds, const std::function<void(const QSqlQuery&)>& fn);

    // A write whose commit is shared with the other deferred writes made until the event loop
    // turns, or until the next other write, transaction or close, whichever comes first: many
    // small writes in a row then cost one commit. Reads see the change at once. The rows changed,
    // or -1 on failure. Inside a transaction() it simply joins that transaction.
    int execDeferred(const QString& sql, const QVariantMap& binds = QVariantMap());
    // Commits the deferred writes now. true when they are stored (or there were none); false when
    // the commit failed and they were undone. Call before reporting a deferred change.
    bool commitDeferred();
    // The commit the last deferred write joined (0 inside a transaction()): to ask later, before
    // reporting the change, whether it was stored.
    quint64 deferredBatch() const;
    // Commits the deferred writes and tells whether the given commit stored its writes (true for
    // 0); false once it failed and they were undone.
    bool deferredStored(quint64 batch);

    // A stamp that changes whenever rows of the table may have changed: a write to it, a
    // rolled-back transaction, the world opened or closed. A cache of the table is current while
    // the stamp is the one it was built at.
    quint64 changeStamp(const QString& table) const;
    // Like changeStamp, but a DELETE leaves it as it is: for a cache of rows read one by one by
    // their key that keeps a row once it is gone, which only a change or an insertion can make
    // out of date.
    quint64 contentStamp(const QString& table) const;
    // Calls fn each time changeStamp() moves: with the table's lower-case name, or "" when every
    // table may have changed. fn must not query the world (it may run inside a write or a
    // transaction): it notes that a cache is due, to be rebuilt when the event loop turns. One
    // listener per key (the listener's own address); an empty fn takes the key's away.
    void setChangeListener(const void* key, std::function<void(const QString& table)> fn);
    // Runs fn in one transaction: committed when fn returns true, rolled back otherwise. Nested
    // calls join the outer transaction; a failing inner call makes the outer one roll back.
    bool transaction(const std::function<bool()>& fn);

    // Config values (table config).
    QString config(const QString& key, const QString& dflt = QString()) const;
    int configInt(const QString& key, int dflt = 0) const;
    bool setConfig(const QString& key, const QString& value);

    // The next value of a named counter (1, 2, ...), kept in the database.
    qint64 nextSequence(const QString& name);

    // Account helpers.
    bool hasAccount(const QString& account);
    // Whether password is the account's (XS_LocalPasswordHash). A match against an earlier or
    // cheaper stored form stores the password anew at the current cost.
    bool checkPassword(const QString& account, const QString& password);
    // Stores password with a new salt at the current cost; false for an unknown account.
    bool setPassword(const QString& account, const QString& password);
    // The directory person with that account (id -1), or an empty record.
    XS_ContactData personByAccount(const QString& account);
    // Personal contact group names of owner, in order.
    QStringList contactGroupNames(const QString& owner);

    // The contact columns (XS_ContactData field names except id), in record order.
    static const QStringList& contactColumns();
    // A record from a row that has the contact columns (and "id" when present).
    static XS_ContactData contactFromRow(const QVariantMap& row);
    // Binds for the contact columns of a record.
    static QVariantMap contactBinds(const XS_ContactData& data);
    // ", uri, name, ..." and ", :uri, :name, ..." for INSERT statements.
    static QString contactColumnList();
    static QString contactPlaceholderList();

    // The first row of a page: (page - 1) * pageSize in 64 bits (two ints can overflow an int),
    // pages below 1 counting as the first.
    static qint64 pageOffset(int page, int pageSize);

private:
    // A prepared statement kept for its text, with its placeholders and the table it writes.
    struct Statement
    {
        QSqlQuery query;
        QStringList holders;   // ":name" as the statement names them
        QStringList names;     // the columns of its rows, once it has given one (shared by the rows' maps)
        QString writes;        // the table an INSERT, UPDATE or DELETE changes; "" for reads
        bool removes = false;  // a DELETE
        bool mayChangeAny = false;   // any other statement that is no plain read
        bool busy = false;
    };

    bool createSchema();
    // The statements that bring a world of version - 1 to version.
    static QStringList schemaAdditions(int version);
    bool exists(const QString& table);
    void setError(const QString& error);
    // The statement for sql, executed with binds; null on failure (with the error set).
    std::shared_ptr<Statement> run(const QString& sql, const QVariantMap& binds);
    std::shared_ptr<Statement> prepared(const QString& sql);
    void noteWrite(const Statement& statement);
    void changedAll();
    void tellChanged(const QString& table);
    void dropStatements();

    QString m_connection;
    QString m_path;
    QString m_folder;
    QString m_error;
    QString m_damagedCopy;
    QString m_unwritable;
    QStringList m_strays;
    QSqlDatabase m_db;
    int m_txDepth = 0;
    bool m_txFailed = false;

    QHash<QString, std::shared_ptr<Statement>> m_statements;
    quint64 m_stampClock = 0;
    quint64 m_allChanged = 0;
    QHash<QString, quint64> m_tableChanged;   // lower-case table name -> stamp of its last write
    QHash<QString, quint64> m_tableContent;   // the same, without deletions
    QHash<const void*, std::function<void(const QString&)>> m_changeListeners;
    bool m_deferredOpen = false;
    quint64 m_deferredBatch = 0;        // the open one, or the last one
    quint64 m_lastBatchOfWrite = 0;
    QList<quint64> m_failedBatches;     // rare; the newest few
    std::unique_ptr<QObject> m_deferredContext;   // delivers the commit at the next turn
};
