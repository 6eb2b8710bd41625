/*
 * Keeps a tree of group rows with contact rows under them in step with the contact and presence
 * services. After the load, buildTree makes the group rows at once and queues their members; a
 * timer then inserts a few per tick, each at the place a binary search finds. Each group has a
 * book of its rows, made on first need by bookOf, which also sorts the group; code that adds or
 * removes contact rows must keep it true through noteRow and forgetRow. A contact whose name or
 * presence changes is taken out and inserted again, since both decide its place. Contact records
 * are cached just while a DataCacheScope is open.
 */
#include "kq_model_contactmodel.h"

#include "kq_common_functions.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_rootitemdata.h"
#include "kq_model_threadloadcontactdata.h"
#include "kq_model_uisetting.h"

#include <QLocale>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// At most 5 contacts every 30 ms: 1000 contacts need at least 200 ticks, about 6 seconds, and the
// event loop runs between the ticks.
constexpr int kAddTickMs = 30;
constexpr int kAddsPerTick = 5;

// Offline ranks with the unknown state 8, after every other state.
quint32 statusRank(int status)
{
    // States 4 and 8 both give rank 8, so their rows mix and are ordered by name alone. A negative
    // state would turn into a very large rank and sort last.
    return status == 4 ? 8u : quint32(status);
}

bool countsAsOnline(int status)
{
    // These are the two states that share the last rank. Change this together with statusRank, or
    // online rows would stand among the offline ones.
    return status != 4 && status != 8;
}

// A contact without presence ranks with the offline ones.
quint32 rankOf(const KQ_Model_ContactItemData& item)
{
    if (!item.hasPresence())
        return statusRank(4);
    XS_PresData presence;
    item.presData(presence);
    return statusRank(presence.status);
}

QSharedPointer<KQ_Model_ContactItemData> contactItemOf(const KQ_Common_TreeNode* node)
{
    // The result is null for a null node, for a node without data and for a row of another type,
    // so callers test the item and not the node.
    const QSharedPointer<KQ_Common_AbstractItemData> data = node ? node->itemData() : nullptr;
    // The model makes every contact row's item data of this class: its type spares the
    // meta-object's walk up the classes, which counting a large group's rows would feel.
    return data && data->type() == ITEM_TYPE_CONTACT ? qSharedPointerCast<KQ_Model_ContactItemData>(data)
                                                     : QSharedPointer<KQ_Model_ContactItemData>();
}

QSharedPointer<KQ_Model_ContactGroupItemData> groupItemOf(const KQ_Common_TreeNode* node)
{
    // The checked cast gives null for an item that is no group, which lets callers walk over the
    // root's children without knowing their types.
    return node ? qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(node->itemData())
                : QSharedPointer<KQ_Model_ContactGroupItemData>();
}

} // namespace

// Whether a goes before b: lower rank first; on equal ranks the locale's order of the names and,
// where the locale sees no difference, the case-sensitive order. Returning false for equal keys
// keeps this a strict order, which the sort needs.
bool KQ_Model_ContactModel::sortsBefore(const SortKey& a, const SortKey& b)
{
    // Rank outweighs the name: rank 0 with "Zoe" goes before rank 8 with "Adam".
    if (a.rank != b.rank)
        return a.rank < b.rank;
    // Names that differ in case alone skip the locale's comparison. "Anna" and "anna" are settled
    // by the last line, where the capital goes first.
    if (a.name.compare(b.name, Qt::CaseInsensitive) != 0) {
        const int byLocale = QString::localeAwareCompare(a.name, b.name);
        if (byLocale != 0)
            return byLocale < 0;
    }
    return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
}

// Keeps the rows' contact data for as long as the outermost scope lives.
class KQ_Model_ContactModel::DataCacheScope
{
public:
    explicit DataCacheScope(KQ_Model_ContactModel* model)
        : m_model(model)
    {
        // Scopes nest, and the depth keeps the cache alive. A queue tick opens one, and
        // slotCreateContact opens a second inside it; when the inner one ends the depth falls from
        // 2 to 1, so the records stay for the tick's next contact.
        ++m_model->m_dataCacheDepth;
    }
    ~DataCacheScope()
    {
        if (--m_model->m_dataCacheDepth == 0)
            m_model->m_dataCache.clear();
    }
    // A copy would lower the depth a second time without having raised it.
    DataCacheScope(const DataCacheScope&) = delete;
    DataCacheScope& operator=(const DataCacheScope&) = delete;

private:
    KQ_Model_ContactModel* m_model;
};

XS_ContactData KQ_Model_ContactModel::rowContactData(const KQ_Model_ContactItemData& item)
{
    // The cache is keyed by the item's address and does not notice a changed record. That is why
    // it lives for one operation, and why removeContactRowAt takes the entry out before the item
    // is deleted. Outside a scope the contact object is asked each time.
    if (m_dataCacheDepth > 0) {
        const auto cached = m_dataCache.constFind(&item);
        if (cached != m_dataCache.constEnd())
            return cached.value();
    }
    XS_ContactData data;
    item.contactData(data);
    if (m_dataCacheDepth > 0)
        m_dataCache.insert(&item, data);
    return data;
}

KQ_Model_ContactModel::KQ_Model_ContactModel(QObject* parent)
    : KQ_Common_TreeModel(parent)
    , m_loadThread(nullptr)
    , m_addTimer(new QTimer(this))
{
    m_addTimer->setInterval(kAddTickMs);
    m_addTimer->setSingleShot(false);
    connect(m_addTimer, &QTimer::timeout, this, &KQ_Model_ContactModel::slotContactAddTaskTimeout);
}

KQ_Model_ContactModel::~KQ_Model_ContactModel()
{
    // These rows left the tree already and wait for deleteRemovedRows, so the tree's own cleanup
    // would not find them.
    qDeleteAll(m_removedRows);
    if (m_loadThread) {
        m_loadThread->quit();
        // A QThread must not be destroyed while it runs, so the destructor blocks here until the
        // loader has finished.
        m_loadThread->wait();
        delete m_loadThread;
        m_loadThread = nullptr;
    }
}

bool KQ_Model_ContactModel::hasChildren(const QModelIndex& parent) const
{
    // Contact rows are leaves, so a valid parent that is no child of the root has no children. The
    // pointer is just compared with the group nodes, never followed, and the search runs over the
    // groups and not over their contacts.
    const KQ_Common_TreeNode* root = rootNode();
    if (root && parent.isValid() && parent.model() == this
        && !root->m_children.contains(static_cast<KQ_Common_TreeNode*>(parent.internalPointer())))
        return false;
    return KQ_Common_TreeModel::hasChildren(parent);
}

// ---------------------------------------------------------------- start

void KQ_Model_ContactModel::slotInitializeMode()
{
    // Both steps run before either result is tested. With one of the services absent, the root row
    // exists and the other service is connected, but no load starts.
    const bool rootMade = initRoot();
    const bool connected = initConnections();
    if (!rootMade || !connected)
        return;
    if (m_loadThread) {
        // A second start on the same model: the earlier loader has one call to finish.
        m_loadThread->wait();
        delete m_loadThread;
    }
    // The loader gets no parent: this model deletes it, after a wait, here on a second start or in
    // the destructor.
    m_loadThread = new KQ_Model_ThreadLoadContactData(nullptr);
    connect(m_loadThread, &KQ_Model_ThreadLoadContactData::sigLoadFinished, this, &KQ_Model_ContactModel::slotLoadFinished);
    m_loadThread->start(QThread::InheritPriority);
}

bool KQ_Model_ContactModel::initRoot()
{
    auto item = QSharedPointer<KQ_Model_RootItemData>::create(nullptr);
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService())
        item->setObject(service);
    auto* root = new KQ_Common_TreeNode;
    root->setItemData(item);
    // Both tables are keyed by node addresses. They are emptied with the change of tree, or a new
    // node at a reused address could find the book of an old one.
    m_books.clear();
    m_queueNames.clear();
    setRootNode(root);
    return true;
}

bool KQ_Model_ContactModel::initConnections()
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (contacts) {
        XS_ContactService* s = contacts.data();
        connect(s, &XS_ContactService::sigContactGroupDel, this, &KQ_Model_ContactModel::slotDeleteGroup);
        connect(s, &XS_ContactService::sigContactRecvAddReq, this, &KQ_Model_ContactModel::slotContactRecvAddReq);
        // A group row's own sigContactAdd leads to the same queue, so one new contact can be
        // queued twice. The second entry ends in getInsertRow, which refuses an id the group
        // already shows.
        connect(s, &XS_ContactService::sigContactAdd, this, qOverload<QString, ZELQ_ULONG>(&KQ_Model_ContactModel::slotContactAdd));
        connect(s, &XS_ContactService::sigContactDel, this, &KQ_Model_ContactModel::slotContactDel);
        connect(s, &XS_ContactService::sigContactGroupAdd, this, &KQ_Model_ContactModel::slotContactGroupAdd);
        connect(s, &XS_ContactService::sigContactInfoChanged, this, qOverload<ZELQ_ULONG>(&KQ_Model_ContactModel::slotContactInfoChanged));
        connect(s, &XS_ContactService::sigContactGroupAddFailed, this, &KQ_Model_ContactModel::slotContactGroupAddFailed);
        connect(s, &XS_ContactService::sigContactGroupDelFailed, this, &KQ_Model_ContactModel::slotContactGroupDelFailed);
        connect(s, &XS_ContactService::sigContactGroupModFailed, this, &KQ_Model_ContactModel::slotContactGroupModFailed);
        connect(s, &XS_ContactService::sigRestoreContactSuccess, this, &KQ_Model_ContactModel::slotLoadFinished);
        // Made before any group row exists, so it runs ahead of the rows' relays of a report.
        connect(s, &XS_ContactService::sigContactAddAnomaly, this, &KQ_Model_ContactModel::slotAddAnomalyReported);
    }
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (presence) {
        connect(presence.data(), &XS_PresenceService::sigPresInfoChanged, this, qOverload<QString>(&KQ_Model_ContactModel::slotPresInfoChanged));
        connect(presence.data(), &XS_PresenceService::sigPresAddRst, this, &KQ_Model_ContactModel::slotPresAddRst);
    }
    return contacts && presence;
}

void KQ_Model_ContactModel::slotLoadFinished()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        const QString defaultGroup = tr("好友");
        if (setting->isFirstLoad()) {
            // addGroup runs as part of the condition, and just when the service is there and has
            // no group yet. An account that has groups is not given the default one.
            if (service && service->getGroupNames().isEmpty() && service->addGroup(defaultGroup) != 1)
                ZELQ_LogErrStr("TRELVAN", "%s add group friend is fail", "KQ_Model_ContactModel::slotLoadFinished");
            setting->setFirstLoad(false);
        }
        setting->setDefaultGroup(defaultGroup);
    }
    // This slot also answers sigRestoreContactSuccess, so buildTree must cope with a tree that has
    // rows already.
    buildTree();
    emit sigLoadFinished();
}

bool KQ_Model_ContactModel::buildTree()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!rootNode() || !service)
        return false;
    const QStringList names = service->getGroupNames();
    for (const QString& name : names) {
        const XS_ContactGroupSP group = service->getGroup(name);
        if (!group)
            continue;
        // Refused quietly when the row exists already, as after a restore.
        addGroupRow(name, group);
        // Members are queued without a look at the tree. After a restore, those already shown are
        // refused one by one in getInsertRow.
        for (const ZELQ_ULONG id : group->getMemberIds())
            m_pendingAdds.append({name, id});
    }
    if (!m_pendingAdds.isEmpty())
        startAddTimer();
    return true;
}

// ---------------------------------------------------------------- the add queue

void KQ_Model_ContactModel::startAddTimer()
{
    if (!m_addTimer->isActive())
        m_addTimer->start();
}

void KQ_Model_ContactModel::queueMembers(const QString& group, const XS_ContactGroupSP& object)
{
    if (object)
        for (const ZELQ_ULONG id : object->getMemberIds())
            m_pendingAdds.append({group, id});
    // The timer is started for older entries as well, even when this group brings none.
    if (!m_pendingAdds.isEmpty())
        startAddTimer();
}

void KQ_Model_ContactModel::dropQueued(const QString& group, ZELQ_ULONG id)
{
    int row = -1;
    // Entries are filed under the name the group had when they were queued. The page may have set
    // the row's new name already, while the queue follows only in renameGroupRow; until then
    // m_queueNames still gives the old name, so entries under either name are dropped.
    const QString filed = findGroupRow(group, row) ? m_queueNames.value(rootNode()->child(row), group) : group;
    m_pendingAdds.removeIf([&](const PendingAdd& entry) { return entry.id == id && (entry.group == filed || entry.group == group); });
}

void KQ_Model_ContactModel::slotContactAdd(QString group, ZELQ_ULONG id)
{
    m_pendingAdds.append({group, id});
    startAddTimer();
}

void KQ_Model_ContactModel::slotContactAdd(QString group, ZELQ_ULONG id, XS_ContactSP)
{
    slotContactAdd(group, id);
}

void KQ_Model_ContactModel::slotContactAddTaskTimeout()
{
    // One scope spans the whole tick, so the searches for up to five contacts share the records
    // they read.
    const DataCacheScope cache(this);
    for (int n = 0; n < kAddsPerTick; ++n) {
        if (m_pendingAdds.isEmpty())
            return;
        // The entry leaves the queue before it is tried, so one that cannot be shown is not tried
        // again on each tick.
        const PendingAdd entry = m_pendingAdds.takeFirst();
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        const XS_ContactSP contact = service ? service->getContact(entry.id) : XS_ContactSP();
        if (!contact)
            return;   // dropped; the entries behind it wait for the next tick
        slotCreateContact(entry.group, entry.id, contact);
    }
}

// ---------------------------------------------------------------- contact rows

void KQ_Model_ContactModel::slotCreateContact(QString group, ZELQ_ULONG id, XS_ContactSP contact)
{
    if (group.isEmpty())
        return;
    const DataCacheScope cache(this);
    // The counts are announced just when a row came in. A refused contact leaves them as they
    // were.
    if (createContactRow(group, id, contact))
        updateGroupInfo(group);
}

XS_PresContactPresenceSP KQ_Model_ContactModel::contactPresence(const XS_ContactSP& contact)
{
    const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
    if (!service || !contact)
        return {};
    // The account is tried first. If it is empty or has no presence object, the first number in
    // the contact's data is tried, and without a number the contact has no presence.
    const QString account = contact->getAccount();
    if (!account.isEmpty())
        if (const XS_PresContactPresenceSP object = service->getPresence(account))
            return object;
    const QString number = firstBundleNumber(contact->getData());
    return number.isEmpty() ? XS_PresContactPresenceSP() : service->getPresence(number);
}

KQ_Common_TreeNode* KQ_Model_ContactModel::makeContactNode(KQ_Common_TreeNode* groupNode, ZELQ_ULONG id, const XS_ContactSP& contact,
                                                           const XS_PresContactPresenceSP& presence)
{
    auto item = QSharedPointer<KQ_Model_ContactItemData>::create(nullptr);
    item->setContactId(id);
    item->setContact(contact);
    if (presence)
        item->setPresence(presence);
    // The node knows its parent but is not among the parent's children yet: the caller puts it
    // there between the begin and end calls of the insertion.
    auto* node = new KQ_Common_TreeNode;
    node->setItemData(item);
    node->m_parentNode = groupNode;
    // Presence changes go through the group's item, which adds the group name that the model needs
    // to find the row. Changes of the contact's record go straight to the model.
    if (const auto groupItem = groupItemOf(groupNode))
        connect(item.data(), &KQ_Model_ContactItemData::sigPresInfoChanged, groupItem.data(), &KQ_Model_ContactGroupItemData::slotPresInfoChanged);
    connect(item.data(), &KQ_Model_ContactItemData::sigContactInfoChanged, this,
            qOverload<XS_ContactData>(&KQ_Model_ContactModel::slotContactInfoChanged));
    return node;
}

bool KQ_Model_ContactModel::createContactRow(const QString& group, ZELQ_ULONG id, XS_ContactSP contact)
{
    QModelIndex groupIndex;
    int row = 0;
    XS_PresContactPresenceSP presence;
    // This is where a contact is refused: unknown to the service, shown in the group already, or
    // with the address of another row there. On success it has also built the group's book, which
    // the last step relies on.
    if (!getInsertRow(group, id, contact, presence, groupIndex, row))
        return false;
    KQ_Common_TreeNode* groupNode = nodeFromIndex(groupIndex);
    if (!groupNode)
        return false;
    KQ_Common_TreeNode* node = makeContactNode(groupNode, id, contact, presence);
    beginInsertRows(groupIndex, row, row);
    groupNode->m_children.insert(qBound(0, row, int(groupNode->m_children.size())), node);
    endInsertRows();
    // The book was made before the row came in, so the row is noted here exactly once.
    noteRow(bookOf(groupNode), node);
    return true;
}

void KQ_Model_ContactModel::slotCreateContacts(QString group, QList<ZELQ_ULONG> ids)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (group.isEmpty() || ids.isEmpty() || !service)
        return;
    // A group made with these contacts comes with them (its members are these, not queued).
    if (!groupExists(group)) {
        const XS_ContactGroupSP object = service->getGroup(group);
        if (!object)
            return;
        addGroupRow(group, object);
    }
    int groupRow = -1;
    if (!findGroupRow(group, groupRow))
        return;
    const DataCacheScope cache(this);
    const QModelIndex groupIndex = index(groupRow, 0);
    KQ_Common_TreeNode* groupNode = nodeFromIndex(groupIndex);
    if (!groupNode)
        return;
    // As one by one, a second row of one person (the same address) is left out; the rows'
    // addresses are read only when a new contact has one.
    QSet<ZELQ_ULONG> taken;
    QList<QPair<ZELQ_ULONG, XS_ContactSP>> fresh;
    bool addressed = false;
    for (const ZELQ_ULONG id : std::as_const(ids)) {
        // An id listed twice gets a null contact the second time and is skipped like an id the
        // service does not know.
        const XS_ContactSP contact = taken.contains(id) ? XS_ContactSP() : service->getContact(id);
        if (!contact)
            continue;
        taken.insert(id);
        fresh.append({id, contact});
        addressed = addressed || !contact->getData().uri.isEmpty();
    }
    QSet<QString> uris;
    if (addressed) {
        for (const KQ_Common_TreeNode* child : std::as_const(groupNode->m_children))
            if (const auto item = contactItemOf(child); item && !rowContactData(*item).uri.isEmpty())
                uris.insert(rowContactData(*item).uri);
    }
    QList<KQ_Common_TreeNode*> nodes;
    for (const auto& [id, contact] : std::as_const(fresh)) {
        const QString uri = addressed ? contact->getData().uri : QString();
        // New addresses join the set as the loop goes on, so of two new contacts with one address
        // the first gets the row. Contacts without an address are never taken for doubles.
        if (!uri.isEmpty() && uris.contains(uri))
            continue;
        if (!uri.isEmpty())
            uris.insert(uri);
        nodes.append(makeContactNode(groupNode, id, contact, contactPresence(contact)));
    }
    if (nodes.isEmpty())
        return;
    bookOf(groupNode);   // made of the rows before the new ones, which it is then told of
    const int first = groupNode->childCount();
    // All new rows go to the end in one insertion: with 10 rows there and 3 nodes, rows 10 to 12.
    // Views hear of one insertion and one change of layout, not of one signal per contact.
    beginInsertRows(groupIndex, first, first + int(nodes.size()) - 1);
    groupNode->m_children.append(nodes);
    endInsertRows();
    GroupBook& book = bookOf(groupNode);
    for (const KQ_Common_TreeNode* node : std::as_const(nodes))
        noteRow(book, node);
    // Until this call the end of the group is out of order, and the binary searches need a sorted
    // group. So it follows at once, before control goes back to the event loop.
    placeNewRows(groupIndex, first);
    updateGroupInfo(group);
}

void KQ_Model_ContactModel::placeNewRows(const QModelIndex& groupIndex, int first)
{
    KQ_Common_TreeNode* groupNode = nodeFromIndex(groupIndex);
    // Rows before first must be in order already, while those from first on may come in any order.
    // The function merges the two parts and leaves the group sorted.
    if (!groupNode || first >= groupNode->childCount())
        return;
    const DataCacheScope cache(this);
    const auto keyOf = [this](const KQ_Common_TreeNode* node) { return rowKey(node); };
    struct NewRow
    {
        SortKey key;
        int oldRow;
    };
    QList<NewRow> added;
    for (int j = first; j < groupNode->childCount(); ++j)
        added.append({keyOf(groupNode->m_children.at(j)), j});
    // The stable sort keeps new rows with equal keys in the order in which they were given.
    std::stable_sort(added.begin(), added.end(), [](const NewRow& a, const NewRow& b) { return sortsBefore(a.key, b.key); });
    // Each new row goes after the rows before it that do not sort after it: a search of the rows
    // in order from where the one before it went, so that only some rows' keys are read.
    QList<KQ_Common_TreeNode*> placed;
    placed.reserve(groupNode->childCount());
    // The new row of each row of the group as it was.
    std::vector<int> newRow(size_t(groupNode->childCount()));
    // For old rows A C E and new rows D B at places 3 and 4: B goes after A, D goes after C, and E
    // is taken last. The group becomes A B C D E, and newRow is 0, 2, 4, 3, 1.
    const auto take = [&](int oldRow) {
        newRow[size_t(oldRow)] = int(placed.size());
        placed.append(groupNode->m_children.at(oldRow));
    };
    int from = 0;
    for (const NewRow& row : std::as_const(added)) {
        int low = from;
        int high = first;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            // Rows with an equal key stay ahead of the new one. sortedRow, which places single
            // contacts, does the opposite and puts the new row first.
            if (sortsBefore(row.key, keyOf(groupNode->m_children.at(middle))))
                high = middle;
            else
                low = middle + 1;
        }
        for (; from < low; ++from)
            take(from);
        take(row.oldRow);
    }
    for (; from < first; ++from)
        take(from);

    emit layoutAboutToBeChanged({QPersistentModelIndex(groupIndex)});
    // The old order is kept because the persistent indexes still carry old row numbers, which are
    // checked against it below.
    const QList<KQ_Common_TreeNode*> was = groupNode->m_children;
    groupNode->m_children = placed;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        KQ_Common_TreeNode* node = static_cast<KQ_Common_TreeNode*>(old.internalPointer());
        // The list holds the persistent indexes of the whole model. Those of this group are
        // translated through newRow; group rows and contacts of other groups did not move, and
        // their nodes are asked for their row.
        const bool inGroup = node && node->m_parentNode == groupNode && old.row() >= 0 && old.row() < was.size()
                          && was.at(old.row()) == node;
        after.append(node ? createIndex(inGroup ? newRow[size_t(old.row())] : node->row(), 0, node) : QModelIndex());
    }
    // Selection and open rows in the views hang on these indexes. Without the translation they
    // would point to whatever contact now stands at the old number.
    changePersistentIndexList(before, after);
    emit layoutChanged({QPersistentModelIndex(groupIndex)});
}

bool KQ_Model_ContactModel::getInsertRow(const QString& group, ZELQ_ULONG id, const XS_ContactSP& contact,
                                         XS_PresContactPresenceSP& presence, QModelIndex& groupIndex, int& row)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // The contact is looked up again by its id, so one that the service has dropped in the
    // meantime gets no row, even though the caller still holds its object.
    const XS_ContactSP known = service ? service->getContact(id) : XS_ContactSP();
    if (!known)
        return false;
    const XS_ContactData data = known->getData();
    // The two refusals protect different things: one id once per group, and one address once per
    // group even under different ids.
    if (contactIdExists(group, id)) {
        ZELQ_LogInfoStr("TRELVANE", "%s return false, contactId Exist", "KQ_Model_ContactModel::getInsertRow");
        return false;
    }
    if (!judgeIsDiffContact(group, data.uri)) {
        ZELQ_LogInfoStr("TRELVANE", "%s return false: !judgeIsDiffContact()", "KQ_Model_ContactModel::getInsertRow");
        return false;
    }
    int groupRow = -1;
    if (!findGroupRow(group, groupRow) || !contact)
        return false;
    groupIndex = index(groupRow, 0);
    if (!groupIndex.isValid())
        return false;
    KQ_Common_TreeNode* groupNode = nodeFromIndex(groupIndex);
    bookOf(groupNode);   // the rows in order before they are searched

    // The key the row will have: the rank of the presence its item will hold, the contact's name.
    presence = contactPresence(contact);
    // Without a presence object the rank is statusRank(4), that is 8, so the contact is filed by
    // name among the offline ones. This must agree with rankOf, or the row would be out of order
    // as soon as it is in.
    const SortKey key{presence ? statusRank(presence->getData().status) : statusRank(4), contact->getData().name};
    // Ahead of rows with an equal key, where sorting the group after the row was put in put it.
    row = sortedRow(groupNode, key);
    return true;
}

void KQ_Model_ContactModel::slotDeleteContact(QString group, ZELQ_ULONG id)
{
    if (!rootNode())
        return;
    QModelIndex groupIndex;
    int row = -1;
    // A missing row is no error, so reports that arrive twice do no harm. The counts are not
    // announced here; callers do that with updateGroupInfo once they are done.
    if (findContactRow(group, id, groupIndex, row))
        removeContactRowAt(groupIndex, row);
}

bool KQ_Model_ContactModel::removeContactRowAt(const QModelIndex& groupIndex, int row)
{
    KQ_Common_TreeNode* groupNode = groupIndex.isValid() ? nodeFromIndex(groupIndex) : nullptr;
    if (!groupNode || row < 0 || row >= groupNode->childCount())
        return false;
    // The book holds the node's address, so it must forget the row before the node is deleted
    // below.
    forgetRow(groupNode, groupNode->m_children.at(row));
    beginRemoveRows(groupIndex, row, row);
    KQ_Common_TreeNode* node = groupNode->m_children.takeAt(row);
    endRemoveRows();
    // A row made later in the same cache scope may take the item's address.
    if (const auto item = contactItemOf(node))
        m_dataCache.remove(item.data());
    // Deleted after endRemoveRows, as views may still ask for the row while its removal is
    // announced.
    delete node;
    return true;
}

bool KQ_Model_ContactModel::reinsertContact(const QString& group, ZELQ_ULONG id)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // The contact is fetched before the old row goes, so an id unknown to the service leaves the
    // tree as it is. A contact that has no row yet, because it is still queued, gets one here, and
    // its queue entry is refused later.
    const XS_ContactSP contact = service && !group.isEmpty() ? service->getContact(id) : XS_ContactSP();
    if (!contact)
        return false;
    // Not through the queue: behind a list that still loads the row would be gone for as long.
    slotDeleteContact(group, id);
    {
        const DataCacheScope cache(this);
        createContactRow(group, id, contact);
    }
    // A presence change can alter the online count while the number of rows stays the same, so the
    // counts go out each time.
    updateGroupInfo(group);
    return true;
}

// ---------------------------------------------------------------- group rows

QString KQ_Model_ContactModel::groupNameOf(const KQ_Common_TreeNode* node)
{
    const auto item = groupItemOf(node);
    return item ? item->name() : QString();
}

bool KQ_Model_ContactModel::findGroupRow(const QString& name, int& row) const
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return false;
    for (int i = 0; i < root->childCount(); ++i) {
        // The item is tested as well as the name: groupNameOf gives an empty name for a row that
        // is no group, which would match a search for an empty name. The row is written on success
        // alone.
        if (groupItemOf(root->child(i)) && groupNameOf(root->child(i)) == name) {
            row = i;
            return true;
        }
    }
    return false;
}

bool KQ_Model_ContactModel::findContactRow(const QString& group, ZELQ_ULONG id, QModelIndex& groupIndex, int& row)
{
    int groupRow = -1;
    if (!findGroupRow(group, groupRow))
        return false;
    KQ_Common_TreeNode* groupNode = rootNode()->child(groupRow);
    const GroupBook& book = bookOf(groupNode);
    // The book counts the rows per id. No row ends the search, and a single one is reached through
    // its node without a walk over the group.
    const int rows = book.ids.value(id);
    if (rows == 0)
        return false;
    if (const KQ_Common_TreeNode* node = rows == 1 ? book.nodes.value(id) : nullptr) {
        groupIndex = index(groupRow, 0);
        row = node->row();
        return row >= 0;
    }
    // The walk serves an id with several rows, where the first one counts. It also serves a single
    // row left over when forgetRow dropped the noted node of a pair.
    for (int j = 0; j < groupNode->childCount(); ++j) {
        const auto item = contactItemOf(groupNode->child(j));
        if (item && item->contactId() == id) {
            groupIndex = index(groupRow, 0);
            row = j;
            return true;
        }
    }
    return false;
}

bool KQ_Model_ContactModel::groupExists(const QString& name) const
{
    int row = -1;
    return findGroupRow(name, row);
}

int KQ_Model_ContactModel::groupInsertRow(const QString& name) const
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return -1;
    for (int i = 0; i < root->childCount(); ++i) {
        // Group names are compared as plain strings, without the locale or the presence rank used
        // for contacts. With groups A and C, B gives row 1 and D gives row 2, the end.
        if (groupItemOf(root->child(i)) && name < groupNameOf(root->child(i)))
            return i;
    }
    return root->childCount();
}

bool KQ_Model_ContactModel::addGroupRow(const QString& name, XS_ContactGroupSP group)
{
    if (groupExists(name))
        return false;
    auto item = QSharedPointer<KQ_Model_ContactGroupItemData>::create(nullptr);
    KQ_Model_ContactGroupItemData* g = item.data();
    connect(g, &KQ_Model_ContactGroupItemData::sigContactAddFailed, this, &KQ_Model_ContactModel::slotContactAddFailed);
    connect(g, &KQ_Model_ContactGroupItemData::sigContactAddSuccessed, this, &KQ_Model_ContactModel::slotContactAddSuccessed);
    connect(g, &KQ_Model_ContactGroupItemData::sigContactDelFailed, this, &KQ_Model_ContactModel::slotContactDelFailed);
    connect(g, &KQ_Model_ContactGroupItemData::sigContactDel, this, &KQ_Model_ContactModel::slotContactDel);
    connect(g, &KQ_Model_ContactGroupItemData::sigContactAdd, this,
            qOverload<QString, ZELQ_ULONG, XS_ContactSP>(&KQ_Model_ContactModel::slotContactAdd));
    connect(g, &KQ_Model_ContactGroupItemData::sigPresInfoChanged, this,
            qOverload<QString, ZELQ_ULONG, XS_PresData>(&KQ_Model_ContactModel::slotPresInfoChanged));
    connect(g, &KQ_Model_ContactGroupItemData::sigAddContactNetAnomaly, this, &KQ_Model_ContactModel::slotAddContactNetAnomaly);
    connect(g, &KQ_Model_ContactGroupItemData::sigDelContactNetAnomaly, this, &KQ_Model_ContactModel::slotDelContactNetAnomaly);
    // The name is set before the group object, because from setGroup on the object's signals are
    // relayed with that name.
    item->setName(name);
    item->setGroup(group);

    KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return false;
    int row = groupInsertRow(name);
    if (row < 0 || row > root->childCount())
        row = root->childCount();
    beginInsertRows(QModelIndex(), row, row);
    auto* node = new KQ_Common_TreeNode;
    node->setItemData(item);
    node->m_parentNode = root;
    root->m_children.insert(row, node);
    // Remembers the name under which this row's contacts are queued. No book is made here; the
    // first bookOf call does that.
    m_queueNames.insert(node, name);
    endInsertRows();
    return true;
}

void KQ_Model_ContactModel::renameGroupRow(int row, const QString& name)
{
    KQ_Common_TreeNode* root = rootNode();
    KQ_Common_TreeNode* node = root && row >= 0 && row < root->childCount() ? root->child(row) : nullptr;
    const auto item = groupItemOf(node);
    if (!item)
        return;
    item->setName(name);
    // Contacts still waiting under the old name would find no group on their tick, so they are
    // filed anew under the new name.
    const QString filed = m_queueNames.value(node);
    if (filed != name) {
        for (PendingAdd& entry : m_pendingAdds)
            if (entry.group == filed)
                entry.group = name;
        m_queueNames.insert(node, name);
    }
    // Moved to its place whole, its contact rows and their book with it: taken out and put in
    // again, the row would come back closed, and the user renaming the group they read from its
    // pinned header would find the list closed at its top. The view redraws the row's name.
    root->m_children.removeAt(row);
    // The place is sought with the row taken out, so that it is not compared with itself. The row
    // goes back at once, since beginMoveRows has to find the model in its old state.
    int to = groupInsertRow(name);
    if (to < 0 || to > root->childCount())
        to = root->childCount();
    root->m_children.insert(row, node);
    // Qt counts the target in the numbering before the move. For groups B D F with B renamed to E,
    // the place without the row is 1, and Qt is given 2, in front of F; the list itself is moved
    // from 0 to 1, giving D E F. A move to the row's own place would be refused, so that case is
    // left out.
    if (to != row && beginMoveRows(QModelIndex(), row, row, QModelIndex(), to > row ? to + 1 : to)) {
        root->m_children.move(row, to);
        endMoveRows();
    } else {
        to = row;
    }
    const QModelIndex moved = index(to, 0);
    emit dataChanged(moved, moved);
    updateGroupInfo(name);
}

bool KQ_Model_ContactModel::removeGroupRowAt(int row)
{
    KQ_Common_TreeNode* root = rootNode();
    if (!root || row < 0 || row >= root->childCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    KQ_Common_TreeNode* node = root->m_children.takeAt(row);
    endRemoveRows();
    // A later group node may get the same address, and must not find this one's book or queue
    // name.
    m_books.remove(node);
    m_queueNames.remove(node);
    // A group of tens of thousands of contacts takes a while to delete: its contact rows go a
    // slice per turn of the event loop, and the window answers in between.
    if (!node->m_children.isEmpty()) {
        // An empty list means that no deletion is under way, so one is started. Otherwise the
        // running chain of timers takes the new rows along.
        if (m_removedRows.isEmpty())
            QTimer::singleShot(0, this, &KQ_Model_ContactModel::deleteRemovedRows);
        // The children are taken out of the node first, so that deleting the node further down
        // does not take them with it.
        m_removedRows.append(std::exchange(node->m_children, {}));
    }
    delete node;
    return true;
}

void KQ_Model_ContactModel::deleteRemovedRows()
{
    constexpr int Slice = 2000;
    // Rows go from the end of the list, which leaves the rest in place. With 5000 rows keep is
    // 3000, then 1000, then 0, so three turns do it.
    const qsizetype keep = qMax<qsizetype>(0, m_removedRows.size() - Slice);
    qDeleteAll(m_removedRows.cbegin() + keep, m_removedRows.cend());
    m_removedRows.resize(keep);
    if (!m_removedRows.isEmpty())
        QTimer::singleShot(0, this, &KQ_Model_ContactModel::deleteRemovedRows);
}

void KQ_Model_ContactModel::slotDeleteGroup(QString name)
{
    if (name.isEmpty())
        return;
    int row = -1;
    if (!findGroupRow(name, row))
        return;
    // The group's contacts went with it: their queued entries would each end a tick of the queue
    // (a contact the service no longer knows), holding up the rest of the list.
    const QString filed = m_queueNames.value(rootNode()->child(row), name);
    m_pendingAdds.removeIf([&](const PendingAdd& entry) { return entry.group == filed || entry.group == name; });
    removeGroupRowAt(row);
}

void KQ_Model_ContactModel::slotContactGroupAdd(QString name)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    if (const XS_ContactGroupSP group = service->getGroup(name))
        slotCreateGroup(name, group);
}

void KQ_Model_ContactModel::slotCreateGroup(QString name, XS_ContactGroupSP group)
{
    // The result is ignored on purpose of the flow below: a group that is already shown still gets
    // its members queued, and those with a row are refused later.
    addGroupRow(name, group);
    queueMembers(name, group);
}

QModelIndex KQ_Model_ContactModel::indexGroup(QString name)
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return QModelIndex();
    for (int i = 0; i < root->childCount(); ++i) {
        const auto item = groupItemOf(root->child(i));
        if (!item)
            continue;
        const XS_ContactGroupSP group = item->group();
        // Compares the name held by the service's group object, where findGroupRow compares the
        // name kept in the row. The two can differ between a rename and the update of the row.
        if (group && group->getName() == name)
            return index(i, 0);
    }
    return QModelIndex();
}

void KQ_Model_ContactModel::slotSortGroups(QString name)
{
    if (name.isEmpty())
        return;
    // A renamed row keeps its contact rows, and its contacts still queued come to it.
    int row = -1;
    // Expects the new name. A row already bearing it is moved to its place with its contacts; if
    // there is none, the group is made from the service.
    if (findGroupRow(name, row)) {
        renameGroupRow(row, name);
        return;
    }
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    if (const XS_ContactGroupSP group = service->getGroup(name))
        slotCreateGroup(name, group);
}

// ---------------------------------------------------------------- counts and order

void KQ_Model_ContactModel::countGroupMembers(const QString& name, int& online, int& total)
{
    total = 0;
    int row = -1;
    if (!findGroupRow(name, row))
        return;
    KQ_Common_TreeNode* groupNode = rootNode()->child(row);
    total = groupNode->childCount();
    // The online number is added to what the caller passes, while the total is set, so callers
    // start online at 0.
    online += bookOf(groupNode).online;
}

void KQ_Model_ContactModel::updateGroupInfo(const QString& name)
{
    int online = 0;
    int total = 0;
    countGroupMembers(name, online, total);
    // A name without a row is announced as well, with both numbers 0.
    emit sigGroupInfoChanged(name, online, total);
}

KQ_Model_ContactModel::SortKey KQ_Model_ContactModel::rowKey(const KQ_Common_TreeNode* node)
{
    // Rows that are not contacts keep rank and name empty.
    SortKey key;
    if (const auto item = contactItemOf(node)) {
        key.rank = rankOf(*item);
        key.name = rowContactData(*item).name;
    }
    return key;
}

int KQ_Model_ContactModel::sortedRow(const KQ_Common_TreeNode* groupNode, const SortKey& key)
{
    int low = 0;
    int high = groupNode->childCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Finds the first row that does not sort before the key, in a group that must be sorted.
        // With (0, Ann), (0, Bob), (8, Al) and the key (0, Bob), Bob does not sort before itself
        // and Ann does, so the answer is row 1, ahead of the Bob already there.
        if (sortsBefore(rowKey(groupNode->m_children.at(middle)), key))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

KQ_Model_ContactModel::GroupBook& KQ_Model_ContactModel::bookOf(KQ_Common_TreeNode* groupNode)
{
    // The names' order follows the locale: one changed while signed in sorts the group again.
    const QString collation = QLocale().name();
    auto book = m_books.find(groupNode);
    if (book != m_books.end() && book->collation == collation)
        return *book;
    // Sorting may move rows, so a row number or index taken before a call of bookOf may be out of
    // date after it. Take rows after the call, as getInsertRow does.
    sortGroup(groupNode);
    GroupBook fresh;
    fresh.collation = collation;
    for (const KQ_Common_TreeNode* child : std::as_const(groupNode->m_children))
        noteRow(fresh, child);
    // Replaces the book made under an earlier locale, if there was one.
    book = m_books.insert(groupNode, fresh);
    return *book;
}

void KQ_Model_ContactModel::noteRow(GroupBook& book, const KQ_Common_TreeNode* node)
{
    const auto item = contactItemOf(node);
    if (!item)
        return;
    // The note keeps the values as they were counted. The contact may change before its row is
    // removed, and forgetRow must subtract exactly what was added here.
    RowNote note;
    note.id = item->contactId();
    const XS_ContactData data = rowContactData(*item);
    note.uri = data.uri;
    note.recordId = data.id;
    if (item->hasPresence()) {
        XS_PresData presence;
        item->presData(presence);
        note.online = countsAsOnline(presence.status);
    }
    // Counts, not plain sets: two rows may share a value, and when one goes the other must still
    // be found.
    ++book.ids[note.id];
    ++book.recordIds[note.recordId];
    // The first row noted for an id stays the one reached directly.
    if (!book.nodes.contains(note.id))
        book.nodes.insert(note.id, node);
    if (!note.uri.isEmpty())
        ++book.uris[note.uri];
    book.online += note.online ? 1 : 0;
    book.rows.insert(node, note);
}

void KQ_Model_ContactModel::forgetRow(KQ_Common_TreeNode* groupNode, const KQ_Common_TreeNode* node)
{
    const auto book = m_books.find(groupNode);
    // Without a book there is nothing to correct: the next bookOf builds it from the rows that are
    // left.
    if (book == m_books.end())
        return;
    const auto noted = book->rows.constFind(node);
    if (noted == book->rows.constEnd())
        return;
    // Copied, because the erase in the next line ends the life of the entry that the iterator
    // points to.
    const RowNote note = noted.value();
    book->rows.erase(noted);
    // A count that reaches 0 is removed altogether, since contactIdExists, showsRecord and
    // judgeIsDiffContact ask whether the key is there and not how high it counts.
    if (--book->ids[note.id] <= 0)
        book->ids.remove(note.id);
    if (--book->recordIds[note.recordId] <= 0)
        book->recordIds.remove(note.recordId);
    if (book->nodes.value(note.id) == node)
        book->nodes.remove(note.id);
    if (!note.uri.isEmpty() && --book->uris[note.uri] <= 0)
        book->uris.remove(note.uri);
    book->online -= note.online ? 1 : 0;
}

void KQ_Model_ContactModel::sortGroup(KQ_Common_TreeNode* groupNode)
{
    const DataCacheScope cache(this);
    // Each row's key is read once per sort.
    QList<QPair<SortKey, KQ_Common_TreeNode*>> keyed;
    keyed.reserve(groupNode->childCount());
    for (KQ_Common_TreeNode* child : std::as_const(groupNode->m_children))
        keyed.append({rowKey(child), child});
    const auto keyOrder = [](const auto& a, const auto& b) { return sortsBefore(a.first, b.first); };
    // A group that is in order already sends no layout signals, so building its book costs the
    // views nothing.
    if (std::is_sorted(keyed.cbegin(), keyed.cend(), keyOrder))
        return;

    emit layoutAboutToBeChanged();
    std::stable_sort(keyed.begin(), keyed.end(), keyOrder);
    for (int j = 0; j < keyed.size(); ++j)
        groupNode->m_children[j] = keyed.at(j).second;
    // Qt needs the persistent indexes moved between the two layout signals. Each is made again
    // from its node, so rows of other groups come out where they were.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        KQ_Common_TreeNode* node = static_cast<KQ_Common_TreeNode*>(old.internalPointer());
        after.append(node ? createIndex(node->row(), 0, node) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// ---------------------------------------------------------------- service and page events

void KQ_Model_ContactModel::slotContactDel(QString group, ZELQ_ULONG id)
{
    // The queue goes first. An entry left there would bring the row back if the service still
    // knows the contact, for example in another group.
    dropQueued(group, id);
    slotDeleteContact(group, id);
    updateGroupInfo(group);
}

void KQ_Model_ContactModel::slotContactGroupAddFailed(QString name, ZELQ_ULONG)
{
    // The dialog runs before the row is sought, so the search sees the tree as it is once the user
    // has closed it.
    showTips(tr("新建分组失败"));
    slotDeleteGroup(name);
}

void KQ_Model_ContactModel::slotContactGroupDelFailed(QString name, ZELQ_ULONG)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    if (const XS_ContactGroupSP group = service->getGroup(name))
        slotCreateGroup(name, group);
}

void KQ_Model_ContactModel::slotContactGroupModFailed(QString oldName, QString newName, ZELQ_ULONG)
{
    // The server kept the old name, which the service's group has again: so does the row.
    int row = -1;
    // Nothing to undo when the old name is on show already or no row bears the new one.
    if (oldName.isEmpty() || groupExists(oldName) || !findGroupRow(newName, row))
        return;
    renameGroupRow(row, oldName);
    showTips(tr("重命名分组失败"));
}

void KQ_Model_ContactModel::slotContactAddFailed(QString account, QString group, ZELQ_ULONG id, ZELQ_ULONG)
{
    // The row goes before the tip appears, so the user does not see the contact in the list while
    // reading that it failed.
    slotDeleteContact(group, id);
    updateGroupInfo(group);
    QString text = tr("添加联系人失败");
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService()) {
        XS_ContactData data;
        service->getContactInfo(account, data);
        if (!data.name.isEmpty())
            text = tr("添加联系人%1失败").arg(data.name);
    }
    showTips(text);
}

void KQ_Model_ContactModel::slotContactAddSuccessed(QString, ZELQ_ULONG id, ZELQ_ULONG)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(id) : XS_ContactSP();
    if (!contact)
        return;
    // Only the page is told; no row is touched here, as the add signals bring the row through the
    // queue.
    emit sigUpdateInfo(contact->getData().name, true, QString());
}

void KQ_Model_ContactModel::slotContactDelFailed(QString, QString group, ZELQ_ULONG id, ZELQ_ULONG, XS_ContactSP contact)
{
    // If the row is still there, getInsertRow refuses the second one, so this can run whether or
    // not the page had removed it.
    slotCreateContact(group, id, contact);
}

void KQ_Model_ContactModel::slotDelContactNetAnomaly(QString account, QString group, ZELQ_ULONG id, XS_ContactSP contact)
{
    slotCreateContact(group, id, contact);
    emit sigDelContactNetAnomaly(account, id);
}

void KQ_Model_ContactModel::slotAddAnomalyReported(QString account, ZELQ_ULONG id)
{
    m_anomalyOpen = true;
    m_anomalyAccount = account;
    m_anomalyId = id;
    m_anomalyGroup.clear();
    // The row that holds the contact passes the report on; the first group row when none does.
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return;
    // The group must be picked now: the relays that follow delete the contact's row, after which
    // nothing would show where it was.
    for (int i = 0; i < root->childCount() && m_anomalyGroup.isEmpty(); ++i) {
        QModelIndex groupIndex;
        int row = -1;
        const QString name = groupNameOf(root->child(i));
        if (!name.isEmpty() && findContactRow(name, id, groupIndex, row))
            m_anomalyGroup = name;
    }
    // A contact still in the queue has no row anywhere. The first named group then stands in, so
    // that the page is told even so.
    for (int i = 0; i < root->childCount() && m_anomalyGroup.isEmpty(); ++i)
        m_anomalyGroup = groupNameOf(root->child(i));
}

void KQ_Model_ContactModel::slotAddContactNetAnomaly(QString account, QString group, ZELQ_ULONG id)
{
    // Every group row relays the report: each takes the row from its group and refreshes its
    // counts; the page hears of it once.
    slotDeleteContact(group, id);
    updateGroupInfo(group);
    // With groups A, B and C and the contact in B, the relay of A does not match, that of B tells
    // the page and closes the report, and that of C finds it closed.
    if (m_anomalyOpen && account == m_anomalyAccount && id == m_anomalyId && group == m_anomalyGroup) {
        m_anomalyOpen = false;
        emit sigAddContactNetAnomaly(account, id);
    }
}

void KQ_Model_ContactModel::slotMoveContact(ZELQ_ULONG id, XS_ContactSP contact, QString oldGroup, QString newGroup)
{
    // An entry still queued for the old group would put the contact back there, since the queue
    // goes by the group name in the entry and not by the contact's present group.
    dropQueued(oldGroup, id);
    slotDeleteContact(oldGroup, id);
    updateGroupInfo(oldGroup);
    slotCreateContact(newGroup, id, contact);
}

void KQ_Model_ContactModel::slotContactInfoChanged(ZELQ_ULONG id)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(id) : XS_ContactSP();
    if (!contact)
        return;
    const QString group = contact->getGroupName();
    const XS_ContactData data = contact->getData();
    // A contact without a group or a name keeps the row it has, if any.
    if (!group.isEmpty() && !data.name.isEmpty())
        reinsertContact(group, id);
}

void KQ_Model_ContactModel::slotContactInfoChanged(XS_ContactData data)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    // With a number, the group is found through it, and there is no second try by id: an unknown
    // group or an empty name ends the matter.
    if (!data.number.isEmpty()) {
        const QString group = service->getGroupNameByAccount(data.number);
        if (!group.isEmpty() && !data.name.isEmpty())
            reinsertContact(group, data.id);
        return;
    }
    if (const XS_ContactSP contact = service->getContact(data.id))
        reinsertContact(contact->getGroupName(), data.id);
}

void KQ_Model_ContactModel::slotPresInfoChanged(QString group, ZELQ_ULONG id, XS_PresData)
{
    // The state is part of the sort key, so the row is taken out and put in again at its new
    // place, and the online count follows.
    reinsertContact(group, id);
}

void KQ_Model_ContactModel::slotPresInfoChanged(QString account)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    const QString group = service->getGroupNameByAccount(account);
    const ZELQ_ULONG id = service->findContactId(account);
    // No checks are needed here: reinsertContact refuses an empty group name and an id that the
    // service does not know.
    reinsertContact(group, id);
}

void KQ_Model_ContactModel::slotPresAddRst(QString account, ZELQ_ULONG result)
{
    if (result == 0)
        return;
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    const QString group = service->getGroupNameByAccount(account);
    const ZELQ_ULONG id = service->findContactId(account);
    const XS_ContactGroupSP object = service->getGroup(group);
    if (!object)
        return;
    // The service's group lets go of the contact first, then the row goes. If the removal is also
    // reported by signal, the later attempt finds no row and does nothing.
    object->removeContact(id);
    slotDeleteContact(group, id);
    updateGroupInfo(group);
    showTips(tr("添加联系人失败"));
}

void KQ_Model_ContactModel::slotContactRecvAddReq(QString account)
{
    emit sigContactRecvAddReq(account);
}

void KQ_Model_ContactModel::slotUpdateGroupInfo(QString name)
{
    updateGroupInfo(name);
}

// ---------------------------------------------------------------- helpers

bool KQ_Model_ContactModel::contactIdExists(const QString& group, ZELQ_ULONG id)
{
    int row = -1;
    return findGroupRow(group, row) && bookOf(rootNode()->child(row)).ids.contains(id);
}

bool KQ_Model_ContactModel::showsRecord(ZELQ_ULONG id)
{
    // Searches all groups by the id inside the contact's record, which is noted apart from the id
    // the row was made with.
    KQ_Common_TreeNode* root = rootNode();
    for (int i = 0; root && i < root->childCount(); ++i)
        if (groupItemOf(root->child(i)) && bookOf(root->child(i)).recordIds.contains(id))
            return true;
    return false;
}

bool KQ_Model_ContactModel::judgeIsDiffContact(const QString& group, const QString& uri)
{
    // No address means nothing to compare, so such a contact counts as different. So does any
    // contact of a group that has no row.
    if (uri.isEmpty())
        return true;
    int row = -1;
    return !findGroupRow(group, row) || !bookOf(rootNode()->child(row)).uris.contains(uri);
}

void KQ_Model_ContactModel::showTips(const QString& text)
{
    KQ_Common_TipsDialog dialog(settingBorderWidth(), text, nullptr);
    // exec() runs its own event loop, so the queue's timer and service signals go on changing the
    // tree while the tip is open. Callers must not keep a row number, index or node across this
    // call.
    dialog.exec();
}
