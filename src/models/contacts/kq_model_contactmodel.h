#pragma once

#include "kq_common_treemodel.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QString>

class QTimer;
class KQ_Model_ContactItemData;
class KQ_Model_ThreadLoadContactData;

// The model behind the contact tab: the user's contact groups and, under each group, its
// contacts, ordered by presence and name and kept in step with the contact and presence services.
// The list is loaded once in the background; contact rows then arrive through a queue, at most five
// every 30 ms. Rows carry the item data of the contact tree; the model has no display roles.
class KQ_Model_ContactModel : public KQ_Common_TreeModel
{
    Q_OBJECT

public:
    // Builds nothing but the empty members and the stopped add timer.
    explicit KQ_Model_ContactModel(QObject* parent = nullptr);
    // Waits for the loader thread: a running QThread must not be destroyed.
    ~KQ_Model_ContactModel() override;

    // Only group rows have rows under them. The tree view asks this of every row it lays out, on
    // each change of an open group: told from the group rows alone, without reading each
    // contact row's node.
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    // A contact row of any group holds a record of that id (as its contact object reports it);
    // from the groups' books, no row read.
    bool showsRecord(ZELQ_ULONG id);

signals:
    void sigLoadFinished();
    void sigContactRecvAddReq(QString account);
    void sigGroupInfoChanged(QString group, int online, int total);
    void sigUpdateInfo(QString name, bool success, QString text = QString());
    void sigAddContactNetAnomaly(QString account, ZELQ_ULONG id);
    void sigDelContactNetAnomaly(QString account, ZELQ_ULONG id);

public slots:
    void slotInitializeMode();
    void slotDeleteContact(QString group, ZELQ_ULONG id);
    void slotCreateContact(QString group, ZELQ_ULONG id, XS_ContactSP contact);
    // Contacts new to the list, of one group, at once (an import's batch): one insertion, then
    // one move of the new rows to their places in the group's order. A group the list lacks gets
    // its row first.
    void slotCreateContacts(QString group, QList<ZELQ_ULONG> ids);
    void slotContactAdd(QString group, ZELQ_ULONG id);
    void slotDeleteGroup(QString name);
    void slotContactGroupAdd(QString name);
    void slotCreateGroup(QString name, XS_ContactGroupSP group);
    void slotContactInfoChanged(ZELQ_ULONG id);
    void slotContactInfoChanged(XS_ContactData data);
    void slotMoveContact(ZELQ_ULONG id, XS_ContactSP contact, QString oldGroup, QString newGroup);
    void slotContactRecvAddReq(QString account);
    QModelIndex indexGroup(QString name);
    void slotContactGroupAddFailed(QString name, ZELQ_ULONG code);
    void slotContactGroupDelFailed(QString name, ZELQ_ULONG code);
    void slotContactGroupModFailed(QString oldName, QString newName, ZELQ_ULONG code);
    void slotContactDelFailed(QString account, QString group, ZELQ_ULONG id, ZELQ_ULONG code, XS_ContactSP contact);
    void slotContactAddFailed(QString account, QString group, ZELQ_ULONG id, ZELQ_ULONG code);
    void slotContactAddSuccessed(QString group, ZELQ_ULONG id, ZELQ_ULONG result);
    void slotContactAdd(QString group, ZELQ_ULONG id, XS_ContactSP contact);
    void slotContactDel(QString group, ZELQ_ULONG id);
    void slotPresInfoChanged(QString group, ZELQ_ULONG id, XS_PresData data);
    void slotPresInfoChanged(QString account);
    void slotPresAddRst(QString account, ZELQ_ULONG result);
    void slotUpdateGroupInfo(QString name);
    void slotLoadFinished();
    void slotContactAddTaskTimeout();
    void slotAddContactNetAnomaly(QString account, QString group, ZELQ_ULONG id);
    void slotDelContactNetAnomaly(QString account, QString group, ZELQ_ULONG id, XS_ContactSP contact);
    void slotSortGroups(QString name);

private slots:
    // Runs before the group rows relay the same report: picks the one row whose relay reaches
    // the page, so that one network failure gives one prompt.
    void slotAddAnomalyReported(QString account, ZELQ_ULONG id);

private:
    struct PendingAdd
    {
        QString group;
        ZELQ_ULONG id;
    };

    // The ordering key of a contact row: its status rank and its name read from the contact service.
    struct SortKey
    {
        quint32 rank = 0;
        QString name;
    };

    // A row's share in its group's book, as it was when the row was put in: a row whose name,
    // address or presence changes is taken out and put in again.
    struct RowNote
    {
        ZELQ_ULONG id = 0;
        // The id of the record the row's contact object reported.
        ZELQ_ULONG recordId = 0;
        QString uri;
        bool online = false;
    };

    // What the model keeps of a group's rows so that putting one row in costs no walk of the
    // group: the ids and addresses of its rows and how many count as online. Made on first use
    // from the rows, which it puts in order then; made again when the names' collation changed.
    struct GroupBook
    {
        QString collation;
        QHash<ZELQ_ULONG, int> ids;
        QHash<ZELQ_ULONG, int> recordIds;
        QHash<QString, int> uris;
        QHash<const KQ_Common_TreeNode*, RowNote> rows;
        // The first row noted of each id; an id of several rows is looked for in the rows.
        QHash<ZELQ_ULONG, const KQ_Common_TreeNode*> nodes;
        int online = 0;
    };

    bool initRoot();
    bool initConnections();
    bool buildTree();
    bool findGroupRow(const QString& name, int& row) const;
    bool findContactRow(const QString& group, ZELQ_ULONG id, QModelIndex& groupIndex, int& row);
    bool groupExists(const QString& name) const;
    int groupInsertRow(const QString& name) const;
    bool addGroupRow(const QString& name, XS_ContactGroupSP group);
    // Gives the group row its name, files the queued contacts of its former name under it and
    // puts the row, with its contact rows, at the place of the name; then its counts.
    void renameGroupRow(int row, const QString& name);
    bool contactIdExists(const QString& group, ZELQ_ULONG id);
    bool judgeIsDiffContact(const QString& group, const QString& uri);
    // The row a new contact goes to in its group: a binary search of the rows, which are in order;
    // presence is the one the row will hold.
    bool getInsertRow(const QString& group, ZELQ_ULONG id, const XS_ContactSP& contact, XS_PresContactPresenceSP& presence,
                      QModelIndex& groupIndex, int& row);
    bool createContactRow(const QString& group, ZELQ_ULONG id, XS_ContactSP contact);
    // A contact row's node under the group's node (not yet inserted), holding that presence.
    KQ_Common_TreeNode* makeContactNode(KQ_Common_TreeNode* groupNode, ZELQ_ULONG id, const XS_ContactSP& contact,
                                        const XS_PresContactPresenceSP& presence);
    // The presence a contact's row shows, counts and sorts by: that of its account or, for a
    // contact kept by number, that of the first of its numbers that is an account; null when none.
    static XS_PresContactPresenceSP contactPresence(const XS_ContactSP& contact);
    // Moves the group's rows from first on to their places among the rows before them, which are
    // in order; one layout change.
    void placeNewRows(const QModelIndex& groupIndex, int first);
    bool removeContactRowAt(const QModelIndex& groupIndex, int row);
    bool removeGroupRowAt(int row);
    // Deletes a slice of the contact rows of removed groups; again on the next turn while any remain.
    void deleteRemovedRows();
    void countGroupMembers(const QString& name, int& online, int& total);
    void updateGroupInfo(const QString& name);
    // Puts the group's rows in order where they are not; one layout change then.
    void sortGroup(KQ_Common_TreeNode* groupNode);
    static bool sortsBefore(const SortKey& a, const SortKey& b);
    SortKey rowKey(const KQ_Common_TreeNode* node);
    // The first row of the group that does not sort before the key.
    int sortedRow(const KQ_Common_TreeNode* groupNode, const SortKey& key);
    GroupBook& bookOf(KQ_Common_TreeNode* groupNode);
    void noteRow(GroupBook& book, const KQ_Common_TreeNode* node);
    void forgetRow(KQ_Common_TreeNode* groupNode, const KQ_Common_TreeNode* node);
    // The contact's row out and in again at its place, at once (its name or presence changed; the
    // queue may hold a whole list still), then the group's counts.
    bool reinsertContact(const QString& group, ZELQ_ULONG id);
    void showTips(const QString& text);

    // The contact data of a row, read from its contact object once per cache scope. Within one
    // synchronous step (a tick of the queue, one re-sort) the service's records cannot change,
    // and a group of n rows would otherwise be read several times n per new row.
    XS_ContactData rowContactData(const KQ_Model_ContactItemData& item);
    class DataCacheScope;

    void queueMembers(const QString& group, const XS_ContactGroupSP& object);
    // Takes the contact out of the queue of the group it was listed in: moved or deleted before
    // its row was made, it would otherwise get a row there still.
    void dropQueued(const QString& group, ZELQ_ULONG id);
    void startAddTimer();
    // The group name of a top-level node; empty for a node that is not a group row.
    static QString groupNameOf(const KQ_Common_TreeNode* node);

    KQ_Model_ThreadLoadContactData* m_loadThread;
    QList<PendingAdd> m_pendingAdds;
    QTimer* m_addTimer;

    int m_dataCacheDepth = 0;
    QHash<const KQ_Model_ContactItemData*, XS_ContactData> m_dataCache;

    // The contact rows of removed groups, no longer in the model, waiting to be deleted.
    QList<KQ_Common_TreeNode*> m_removedRows;

    // By group node; dropped with the node.
    QHash<const KQ_Common_TreeNode*, GroupBook> m_books;
    // The name each group row's queued contacts are filed under: the row's name as the model last
    // heard it. The page renames a row's item itself and tells the model afterwards.
    QHash<const KQ_Common_TreeNode*, QString> m_queueNames;

    // The add-failure report being relayed by the group rows, and the row chosen to pass it on.
    bool m_anomalyOpen = false;
    QString m_anomalyAccount;
    ZELQ_ULONG m_anomalyId = 0;
    QString m_anomalyGroup;
};
