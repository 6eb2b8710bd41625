#pragma once

#include "xs_contact.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWeakPointer>

class XS_LocalContact;
class XS_LocalContactGroup;
class XS_LocalContactImport;
class XS_LocalContactSearchIndex;

// The local contact service: the signed-in user's personal contact groups and contacts (tables
// contact_groups and contacts, owner = the account), the own record, number helpers and the
// directory searches. getGroupNames is served from a cache (any thread); everything else runs on
// the GUI thread.
//
// Group and contact objects are shared: one object per group and per contact while anybody holds
// it, so that the signals of a change reach every holder. An object keeps the account it was
// made for and refuses to act after that account signed out.
//
// Chosen results (XS_LocalControl::setResult / setNextResult), per operation:
//   "XS_ContactService::addGroup", "::deleteGroup"   result = the return value (1 done, other
//                                    refused at once); error non-zero = the server undoes it later
//                                    (sigContactGroupAddFailed / sigContactGroupDelFailed with error)
//   "XS_ContactGroup::addContact", "::removeContact"  result non-zero = the server refuses
//                                    (sigContactAddFailed / sigContactDelFailed with it); error
//                                    non-zero = a network failure (sigContactAddAnomaly / ...DelAnomaly)
//   "XS_PresenceService::sigPresAddRst"              the result of the subscription after an add
//   "XS_ContactGroup::rename"        non-zero = refused later (sigContactGroupModFailed)
//   "XS_Contact::modify", "XS_ContactService::moveContact"   the return value
//   "XS_ContactService::startSync"   error (or result) non-zero = the sync fails with that code;
//                                    otherwise a backup (mode 3) replaces the server's copy of the
//                                    list, a restore (mode 1) replaces the list with the copy
//                                    (XS_LocalContactSync: error 2 no copy, 4 not stored, 5 offline)
//   "XS_ContactEabSearch::start", "XS_ContactStructureSearch::start"   the answer's result
class XS_LocalContactService : public XS_ContactService
{
    Q_OBJECT
public:
    explicit XS_LocalContactService(QObject* parent = nullptr);
    ~XS_LocalContactService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalContactService> active();

    // The name for groups the service makes without one (the factory's initial argument).
    void setDefaultGroupName(const QString& name);
    QString defaultGroupName() const;
    // Re-reads the signed-in user's group names from the world into the cache that getGroupNames
    // serves to every thread. Call on the GUI thread after any change of the groups.
    void reloadGroupNames();
    // What searchLocal looks in (made ahead of the first search, kept current after changes).
    XS_LocalContactSearchIndex* searchIndex() const;

    QStringList getGroupNames() override;
    XS_ContactGroupSP getGroup(const QString& name) override;
    QString getGroupNameByAccount(const QString& account) override;
    ZELQ_ULONG findContactId(const QString& accountOrNumber) override;
    ZELQ_ULONG findContactIdByNumber(const QString& number) override;
    XS_ContactSP getContact(ZELQ_ULONG id) override;
    // 0 = the person is known (out filled), 1 = unknown (out empty, id -1).
    int getContactInfo(const QString& key, XS_ContactData& out) override;
    // 0 = filled, 1 = nobody signed in (out empty).
    int getMyContactData(XS_ContactData& out) override;
    QList<ZELQ_ULONG> searchLocal(const QString& text) override;
    int convertServiceNum(const QString& in, QString& out) override;
    QString toServiceNum(const QString& number) override;
    QString formatNumber(const QString& a, const QString& b) override;
    // 1 a person of the own enterprise with an account, 2 one reached only by number, 3 a member
    // of another enterprise, 0 unknown.
    int getNumberKind(const QString& numberOrName) override;
    int getIconIndex(const QString& uri) override;
    int addGroup(const QString& name) override;
    int deleteGroup(const QString& name) override;
    int moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup) override;
    void addTempContact(const XS_ContactData& data) override;
    int startSync(int mode) override;
    XS_ContactImportSP createImport(const QString& source, int total) override;
    QList<XS_ContactImportState> takeUnfinishedImports() override;
    XS_ContactEabSearchSP createEabSearch(const XS_ContactEabSearchConds& conds) override;
    XS_ContactStructureSearchSP createStructureSearch(const XS_ContactStructureSearchConds& conds) override;

    // ---- For the contact objects and the control ----

    // The shared object of a group or contact of owner; null when the world has none.
    QSharedPointer<XS_LocalContactGroup> groupObject(const QString& owner, const QString& name);
    QSharedPointer<XS_LocalContact> contactObject(const QString& owner, ZELQ_ULONG id);
    // A live group object under its old name now answers to the new one.
    void renameGroupObject(const QString& owner, const QString& oldName, const QString& newName);

    // The row of one of owner's contacts (temporary ones included); empty when none.
    static QVariantMap contactRow(const QString& owner, ZELQ_ULONG id);
    // The account of one of owner's contacts ("" for one without, or no such contact).
    static QString contactAccount(const QString& owner, ZELQ_ULONG id);
    // The record of that row (XS_LocalWorld::contactFromRow); an empty record when none.
    static XS_ContactData contactData(const QString& owner, ZELQ_ULONG id);
    // The contact (not temporary) of owner that has this account or number, other than except; -1.
    static ZELQ_ULONG findContact(const QString& owner, const QString& accountOrNumber, ZELQ_ULONG except = ZELQ_INVALID_ID);
    // The contact (not temporary) of owner one of whose numbers has the key of number; -1.
    static ZELQ_ULONG findContactByAnyNumber(const QString& owner, const QString& number);
    // A contact stored by a write that added nothing else to the contacts, made while the
    // contacts' change stamp was stampBefore: the lookups take it in instead of reading every
    // contact again (many additions in a row would cost the square).
    struct AddedContact
    {
        qint64 id;
        QString account;
        XS_ContactData record;
    };
    static void noteContactsAdded(const QString& owner, quint64 stampBefore, const QList<AddedContact>& added);
    // The contact's name or numbers were just changed while the contacts were at stampBefore and
    // its row was rowBefore: the lookups and the local search take the change in.
    static void noteContactEdited(const QString& owner, quint64 stampBefore, ZELQ_ULONG id, const QVariantMap& rowBefore);
    // The contact, whose row was rowBefore, was just moved to another group or removed while the
    // contacts were at stampBefore: the lookups take it in.
    static void noteContactChanged(const QString& owner, quint64 stampBefore, ZELQ_ULONG id, const QVariantMap& rowBefore);
    // The subscription to a new contact's presence, answered later (sigPresAddRst).
    static void answerSubscription(const QString& owner, ZELQ_ULONG id, const QString& account);
    // The account of the service a record names (its number, service number or address), or "".
    static QString accountOf(const XS_ContactData& data);
    // Digits of the canonical form: numbers typed or stored in any form compare equal.
    static QString numberKey(const QString& number);
    // The directory person reached by key (account, or any number of a person without one matched
    // by its digits); empty when none.
    static QVariantMap personRow(const QString& anyKey);
    // Puts a deleted row of a table back as it was (a refused deletion).
    static bool restoreRow(const QString& table, const QVariantMap& row);

    // Deletes owner's rows of those imports in contact_imports, all or none; false when they could
    // not be deleted (no world, a full disk).
    static bool dropImportRows(const QString& owner, const QList<qint64>& ids);
    // The import finished but its row could not be deleted: it is deleted later in this run (the
    // next import, the sign-out, the exit) and never told as cut short.
    void keepFinishedImportRow(const QString& owner, qint64 importId);

    // Emitted from delivered answers: a contact appeared in or left a group (service and group object).
    void emitContactAdded(const QString& owner, const QString& group, ZELQ_ULONG id);
    void emitContactDeleted(const QString& owner, const QString& group, ZELQ_ULONG id);

private:
    QString uniqueDefaultName(const QString& owner);
    // Deletes the rows kept by keepFinishedImportRow that can be deleted now.
    void dropFinishedImportRows();

    QString m_defaultGroupName;
    XS_LocalContactSearchIndex* m_searchIndex;   // a child
    mutable QMutex m_groupNamesMutex;
    QStringList m_groupNames;   // of the signed-in user, guarded by m_groupNamesMutex
    QHash<QString, QWeakPointer<XS_LocalContactGroup>> m_groups;   // owner + '\n' + name
    QHash<QString, QWeakPointer<XS_LocalContact>> m_contacts;      // owner + '\n' + id
    QHash<QString, QWeakPointer<XS_LocalContactImport>> m_imports;   // owner + '\n' + import id, while running
    QHash<QString, QSet<qint64>> m_finishedImportRows;   // by owner: imports finished whose row is left
};
typedef QSharedPointer<XS_LocalContactService> XS_LocalContactServiceSP;
