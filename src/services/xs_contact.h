#pragma once

// Contact service: personal contact groups and contacts, the own record, number helpers, and
// the enterprise directory (EAB) and department structure searches.

#include "zelq.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The contact record.
struct XS_ContactData
{
    int recordKind = 0;                   // copied along, read by nobody
    ZELQ_ULONG id = ZELQ_INVALID_ID;      // personal contact id; -1 = not a personal contact
    QString uri;                          // address; seeds the default avatar
    QString name;                         // display name
    QString secondName;                   // used where name is empty, and after the chair's name
    QString nickName;
    QString serviceNumber;                // the account in the service's own numbering
    QString number;                       // the account / primary number: key of presence and chats
    QString jobNumber;                    // staff number
    QString gender;                       // "male" or "男"; other non-empty = female
    QString mobileNumber;
    QString companyNumber;                // fixed number
    QString homeNumber;                   // short number
    QString otherNumber;
    QString faxNumber;
    QString email;
    QString extraText;                    // second line of directory search rows
    QString extraNumber1;                 // extra call numbers of people of another enterprise
    QString extraNumber2;
    QString photoPath;
    QString address;                      // postal address
    QString postalCode;
    QString department;
    QString title;                        // job title

    void clear() { *this = XS_ContactData(); }
};
Q_DECLARE_METATYPE(XS_ContactData)

// A directory entry: the person and the directory's presence status of the person.
struct XS_ContactEabData
{
    XS_ContactData contactData;
    int status = 0;
};
Q_DECLARE_METATYPE(XS_ContactEabData)

struct XS_ContactEabSearchConds
{
    // Kinds of search: a keyword, or the people of a department (keyword: the department's id),
    // its own and those of the departments below it.
    enum Kind { ByKeyword = 0, ByDepartment = 1 };
    QString keyword;      // matches names, numbers, account, staff number and department name
    int searchKind = ByKeyword;
    int page = 1;         // from 1
    int pageSize = 40;
};
Q_DECLARE_METATYPE(XS_ContactEabSearchConds)

struct XS_ContactStructureSearchConds
{
    QString deptId;       // "ROOT" for the top
    int searchKind = 0;
    int page = 1;
    int pageSize = 40;
};
Q_DECLARE_METATYPE(XS_ContactStructureSearchConds)

struct XS_ContactDepartmentData
{
    QString name;
    QString id;           // key of the searches
};
Q_DECLARE_METATYPE(XS_ContactDepartmentData)

struct XS_ContactStructureData
{
    QList<XS_ContactDepartmentData> departments;   // child departments, in order
};
Q_DECLARE_METATYPE(XS_ContactStructureData)

// One personal contact.
class XS_Contact : public QObject
{
    Q_OBJECT
public:
    explicit XS_Contact(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_Contact() override = default;

    virtual QString getAccount() = 0;
    virtual XS_ContactData getData() = 0;
    // the group the contact is in now
    virtual QString getGroupName() = 0;
    // 0 = modified, 1 = failed, 2 = the same number exists already
    virtual int modify(XS_ContactData& data) = 0;

    void getData(XS_ContactData& out) { out = getData(); }

signals:
    void sigContactInfoChanged(XS_ContactData data);
};
typedef QSharedPointer<XS_Contact> XS_ContactSP;

// One personal contact group.
class XS_ContactGroup : public QObject
{
    Q_OBJECT
public:
    explicit XS_ContactGroup(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ContactGroup() override = default;

    virtual QString getName() = 0;
    // contact ids in group order
    virtual QList<ZELQ_ULONG> getMemberIds() = 0;
    // null when the id is not in this group
    virtual XS_ContactSP getContact(ZELQ_ULONG id) = 0;
    // the new id at once, -1 when refused (e.g. the number exists); the verdict follows as a signal
    virtual ZELQ_ULONG addContact(XS_ContactData& data) = 0;
    // 1 = removed
    virtual int removeContact(ZELQ_ULONG id) = 0;
    // 1 = renamed
    virtual int rename(const QString& newName) = 0;

    void getMemberIds(QList<ZELQ_ULONG>& out) { out = getMemberIds(); }
    void getContact(XS_ContactSP& out, ZELQ_ULONG id) { out = getContact(id); }

signals:
    void sigContactAdd(ZELQ_ULONG id);
    void sigContactDel(ZELQ_ULONG id);
    void sigContactAddSuccessed(ZELQ_ULONG id, ZELQ_ULONG result);
    void sigContactAddFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code);
    void sigContactDelFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code);
};
typedef QSharedPointer<XS_ContactGroup> XS_ContactGroupSP;

// One row of an import of many contacts, and what became of it.
struct XS_ContactImportEntry
{
    enum Result { Pending = 0, Added = 1, Exists = 2, Refused = 3 };
    QString groupName;
    XS_ContactData data;
    int result = Pending;              // set by XS_ContactImport::addBatch
    ZELQ_ULONG id = ZELQ_INVALID_ID;   // the new contact's id when Added
};

// An import that ended neither by finishing nor while it runs (the client was killed or ended
// meanwhile): how far its stored batches got.
struct XS_ContactImportState
{
    QString source;   // what the user imported (the file's name)
    int total = 0;    // rows the import started with
    int done = 0;     // rows of its stored batches
    int added = 0;    // contacts those batches added
};

// Many contacts added to the personal list batch by batch (an import of a file). Each batch is
// stored whole or not at all, together with how far the import got: an import cut short leaves
// whole batches, and the next sign-in learns of it (XS_ContactService::takeUnfinishedImports).
class XS_ContactImport : public QObject
{
    Q_OBJECT
public:
    explicit XS_ContactImport(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ContactImport() override = default;

    // Stores the entries as one batch, in their order, and answers at once: the groups they name
    // are made where missing (newGroups gets those names, in order); an entry one of whose
    // numbers (number, mobile, company, home, other) is a contact's already, or an earlier
    // entry's, is Exists; else one without a name or group, or that a single addContact would
    // refuse (its account a contact's, nothing to reach), is Refused; every other one is Added
    // with its new id. False when nothing was stored (no session, a failed write): entries stay
    // Pending.
    virtual bool addBatch(QList<XS_ContactImportEntry>& entries, QStringList& newGroups) = 0;
    // The import is over (every row stored, or the user stopped it): it is not reported later.
    virtual void finish() = 0;
};
typedef QSharedPointer<XS_ContactImport> XS_ContactImportSP;

// A directory search; answered exactly once, later.
class XS_ContactEabSearch : public QObject
{
    Q_OBJECT
public:
    explicit XS_ContactEabSearch(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ContactEabSearch() override = default;

    virtual void start() = 0;
    // the page's persons, valid after the answer
    virtual void getResults(QList<XS_ContactEabData>& out) = 0;

signals:
    void sigSearchRst(ZELQ_ULONG result, ZELQ_ULONG total);   // result 0 = ok; total over all pages
};
typedef QSharedPointer<XS_ContactEabSearch> XS_ContactEabSearchSP;

// The child departments of one department; answered later.
class XS_ContactStructureSearch : public QObject
{
    Q_OBJECT
public:
    explicit XS_ContactStructureSearch(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ContactStructureSearch() override = default;

    virtual void start() = 0;
    virtual void getResults(XS_ContactStructureData& out) = 0;

signals:
    void sigSearchStructureRst(ZELQ_ULONG result, QString deptId);   // result 0 = ok
};
typedef QSharedPointer<XS_ContactStructureSearch> XS_ContactStructureSearchSP;

class XS_ContactService : public QObject
{
    Q_OBJECT
public:
    explicit XS_ContactService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ContactService() override = default;

    // Lookups.
    // names in the service's order; safe from any thread
    virtual QStringList getGroupNames() = 0;
    // null when there is no such group
    virtual XS_ContactGroupSP getGroup(const QString& name) = 0;
    // "" when the account is no contact
    virtual QString getGroupNameByAccount(const QString& account) = 0;
    // contact id or -1
    virtual ZELQ_ULONG findContactId(const QString& accountOrNumber) = 0;
    // matches any of a contact's numbers; -1 when none
    virtual ZELQ_ULONG findContactIdByNumber(const QString& number) = 0;
    // null for an unknown id
    virtual XS_ContactSP getContact(ZELQ_ULONG id) = 0;
    // fills out at once when the person is known (id -1 for a non-contact, empty for an unknown
    // person); a directory person may be answered later by sigContactInfoGetRst(key, record)
    virtual int getContactInfo(const QString& key, XS_ContactData& out) = 0;
    virtual int getMyContactData(XS_ContactData& out) = 0;
    // ids of personal contacts whose name or numbers match
    virtual QList<ZELQ_ULONG> searchLocal(const QString& text) = 0;

    // Number helpers.
    // 0 = converted; out = the account form
    virtual int convertServiceNum(const QString& in, QString& out) = 0;
    virtual QString toServiceNum(const QString& number) = 0;
    // display form; may start with "tel:"
    virtual QString formatNumber(const QString& a, const QString& b) = 0;
    // 3 = a member of another enterprise
    virtual int getNumberKind(const QString& numberOrName) = 0;
    // 0..2: which default avatar
    virtual int getIconIndex(const QString& uri) = 0;

    // Changes.
    // 1 = created (a later sigContactGroupAddFailed may undo it)
    virtual int addGroup(const QString& name) = 0;
    // 1 = deleted
    virtual int deleteGroup(const QString& name) = 0;
    // 0 = moved
    virtual int moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup) = 0;
    virtual void addTempContact(const XS_ContactData& data) = 0;
    // 1 restore, 3 backup; progress and completion come as signals
    virtual int startSync(int mode) = 0;

    // An import of total rows from source (a file's name); null without a session.
    virtual XS_ContactImportSP createImport(const QString& source, int total) = 0;
    // The user's imports that were cut short, oldest first; each is told once.
    virtual QList<XS_ContactImportState> takeUnfinishedImports() = 0;

    // Searches; null possible.
    virtual XS_ContactEabSearchSP createEabSearch(const XS_ContactEabSearchConds& conds) = 0;
    virtual XS_ContactStructureSearchSP createStructureSearch(const XS_ContactStructureSearchConds& conds) = 0;

    void getGroupNames(QStringList& out) { out = getGroupNames(); }
    void getGroup(XS_ContactGroupSP& out, const QString& name) { out = getGroup(name); }
    void getContact(XS_ContactSP& out, ZELQ_ULONG id) { out = getContact(id); }
    void searchLocal(QList<ZELQ_ULONG>& out, const QString& text) { out = searchLocal(text); }
    void createEabSearch(XS_ContactEabSearchSP& out, const XS_ContactEabSearchConds& conds) { out = createEabSearch(conds); }

signals:
    void sigContactGroupAdd(QString name);
    void sigContactGroupDel(QString name);
    void sigContactGroupAddFailed(QString name, ZELQ_ULONG code);
    void sigContactGroupDelFailed(QString name, ZELQ_ULONG code);
    void sigContactGroupModFailed(QString oldName, QString newName, ZELQ_ULONG code);
    void sigContactAdd(QString group, ZELQ_ULONG id);
    void sigContactDel(QString group, ZELQ_ULONG id);
    void sigContactInfoChanged(ZELQ_ULONG id);
    void sigContactRecvAddReq(QString account);
    void sigContactAddAnomaly(QString account, ZELQ_ULONG id);
    void sigContactDelAnomaly(QString account, ZELQ_ULONG id);
    void sigRestoreContactSuccess();
    void sigContactMyInfoChanged();
    void sigSyncContactProgress(ZELQ_ULONG type, ZELQ_ULONG percent);
    void sigSyncContactCompleted(ZELQ_ULONG type, ZELQ_BOOL success, ZELQ_ULONG error);
    void sigContactInfoGetRst(QString key, XS_ContactData data);
    void sigContactUpdate(XS_ContactData data);
};
typedef QSharedPointer<XS_ContactService> XS_ContactServiceSP;

class XS_ContactFactory
{
public:
    // defaultGroupName names the groups the service creates without a name
    static int initial(const QString& defaultGroupName);
    static XS_ContactServiceSP getService();
    static void destroy();
};
