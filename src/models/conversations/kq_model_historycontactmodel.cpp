/*
 * Builds, at construction, a tree of everyone the user may have history with: contacts by group,
 * strangers, multi-party chats and fixed groups. The levels down to the contact groups, and the
 * entries of the other three branches, are real tree nodes handled by the base model. The contacts
 * inside a group have no nodes: their indexes carry a pointer to the group's Members record, and
 * the row picks an id from it. The overrides therefore first look up which kind of pointer an
 * index holds, answer for contact rows themselves and pass the rest to the base class. A contact's
 * item is made when it is asked for.
 */
#include "kq_model_historycontactmodel.h"

#include "kq_common_treenode.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_historygroupgroupitemdata.h"
#include "kq_model_historygroupitemdata.h"
#include "kq_model_rootitemdata.h"
#include "kq_model_strangercontactitemdata.h"

#include <algorithm>
#include <memory>

namespace {

// A node holding the item, whose parent is set; the caller appends it once it is filled.
std::unique_ptr<KQ_Common_TreeNode> makeNode(KQ_Common_TreeNode* parent, QSharedPointer<KQ_Common_AbstractItemData> item)
{
    // The parent does not list the node yet, so a node dropped before appendChild is simply freed
    // by the unique_ptr.
    auto node = std::make_unique<KQ_Common_TreeNode>();
    node->m_parentNode = parent;
    node->setItemData(std::move(item));
    return node;
}

} // namespace

KQ_Model_HistoryContactmodel::KQ_Model_HistoryContactmodel(QObject* parent)
    : KQ_Common_TreeModel(parent)
{
    initTree();
}

KQ_Model_HistoryContactmodel::~KQ_Model_HistoryContactmodel() = default;

// For a group with 3 ids, row 2 gives an index whose pointer is the Members record, and row 3
// gives an invalid index. All rows of one group share that pointer and differ by row alone.
QModelIndex KQ_Model_HistoryContactmodel::index(int row, int column, const QModelIndex& parent) const
{
    if (const Members* members = membersUnder(parent)) {
        if (row < 0 || column != 0 || row >= members->ids.size())
            return QModelIndex();
        // A contact row carries its group's members: it has no node of its own.
        return createIndex(row, column, const_cast<Members*>(members));
    }
    return KQ_Common_TreeModel::index(row, column, parent);
}

// The group's row is asked of its node at each call, so it is not stored in Members. The index
// made here carries the node pointer, as membersUnder expects of a group.
QModelIndex KQ_Model_HistoryContactmodel::parent(const QModelIndex& index) const
{
    if (const Members* members = membersOfRow(index))
        return createIndex(members->groupNode->row(), 0, members->groupNode);
    return KQ_Common_TreeModel::parent(index);
}

// Contact rows are leaves. A group answers with the size of its id list, because its node has no
// children that the base class could count.
int KQ_Model_HistoryContactmodel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0 || membersOfRow(parent))
        return 0;
    if (const Members* members = membersUnder(parent))
        return int(members->ids.size());
    return KQ_Common_TreeModel::rowCount(parent);
}

Qt::ItemFlags KQ_Model_HistoryContactmodel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = KQ_Common_TreeModel::flags(index);
    // The tree lays out an open group of tens of thousands without asking each row for children.
    if (membersOfRow(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// A contact row gets a new item at each call, with the contact and presence as they are at that
// moment, so changes made to a returned item are not kept. The result is null when the group no
// longer knows the id.
QSharedPointer<KQ_Common_AbstractItemData> KQ_Model_HistoryContactmodel::itemData(const QModelIndex& index)
{
    const Members* members = membersOfRow(index);
    if (!members)
        return KQ_Common_TreeModel::itemData(index);
    // The ids were copied when the tree was built, so the row still maps to the same id even if
    // the contact has since left the group.
    const ZELQ_ULONG id = members->ids.at(index.row());
    const XS_ContactSP contact = members->group->getContact(id);
    if (!contact)
        return QSharedPointer<KQ_Common_AbstractItemData>();
    auto item = QSharedPointer<KQ_Model_ContactItemData>::create();
    item->setContactId(id);
    item->setContact(contact);
    const QString number = contact->getData().number;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (presence && !number.isEmpty())
        item->setPresence(presence->getPresence(number));
    return item;
}

// Null for a contact row: its pointer is a Members record and must not be used as a tree node.
KQ_Common_TreeNode* KQ_Model_HistoryContactmodel::nodeFromIndex(const QModelIndex& index) const
{
    if (membersOfRow(index))
        return nullptr;
    return KQ_Common_TreeModel::nodeFromIndex(index);
}

// Searches the groups in the order they were added, which is by sorted name. A contact in both "A"
// and "B" is found under "A", and an id in no group gives an invalid index.
QModelIndex KQ_Model_HistoryContactmodel::contactIndex(ZELQ_ULONG contactId) const
{
    for (const std::unique_ptr<Members>& members : m_members) {
        const qsizetype row = members->ids.indexOf(contactId);
        if (row >= 0)
            return createIndex(int(row), 0, members.get());
    }
    return QModelIndex();
}

// Tells contact rows from node rows by looking up the pointer's address without dereferencing it,
// since its type is unknown until the lookup succeeds. Null means that the index is not a contact
// row of this model.
const KQ_Model_HistoryContactmodel::Members* KQ_Model_HistoryContactmodel::membersOfRow(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return m_membersByAnchor.value(index.internalPointer());
}

// The counterpart of membersOfRow: null unless the index is itself a contact group. The cast
// serves only as a lookup key, so a contact row's pointer does no harm here; it just isn't found.
const KQ_Model_HistoryContactmodel::Members* KQ_Model_HistoryContactmodel::membersUnder(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0)
        return nullptr;
    return m_membersByGroup.value(static_cast<const KQ_Common_TreeNode*>(index.internalPointer()));
}

void KQ_Model_HistoryContactmodel::initTree()
{
    auto rootItem = QSharedPointer<KQ_Model_RootItemData>::create();
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    rootItem->setObject(contacts);
    auto root = std::make_unique<KQ_Common_TreeNode>();
    root->setItemData(rootItem);
    // The root is handed over only once all four branches are filled. If a service is missing or a
    // branch fails, setRootNode is not called.
    if (fillTopNodes(root.get(), contacts, presence))
        setRootNode(root.release());
}

bool KQ_Model_HistoryContactmodel::fillTopNodes(KQ_Common_TreeNode* root, const XS_ContactServiceSP& contacts,
                                                const XS_PresenceServiceSP& presence)
{
    const QString contactsName = tr("联系人");
    const QString strangersName = tr("陌生人");
    const QString multiName = tr("多人会话");
    const QString groupsName = tr("群组");
    // The history window expects the fixed groups as the fourth top node.
    const QStringList topNames{contactsName, strangersName, multiName, groupsName};

    const XS_ImServiceSP im = XS_ImFactory::getService();
    XS_ImHistoryQuerySP query;
    if (im)
        im->getHistoryQuery(query);
    // Without the query neither strangers nor chats can be listed, so the build stops before any
    // top node is made.
    if (!query)
        return false;
    QVector<XS_ImGroup> multiChats;
    QVector<XS_ImGroup> fixedGroups;
    query->getHistoryPeers(multiChats, fixedGroups);

    for (const QString& name : topNames) {
        auto item = QSharedPointer<KQ_Model_HistoryGroupItemData>::create();
        item->setName(name);
        std::unique_ptr<KQ_Common_TreeNode> node = makeNode(root, item);
        bool filled = true;
        if (name == contactsName) {
            filled = fillContactGroups(node.get(), contacts);
        } else if (name == strangersName) {
            QStringList accounts;
            query->getHistoryChats(accounts);
            filled = fillStrangers(node.get(), accounts, contacts, presence);
        } else if (name == multiName) {
            filled = fillChatGroups(node.get(), multiChats, ITEM_TYPE_HISTORY_MULTI_CHAT);
        } else if (name == groupsName) {
            filled = fillChatGroups(node.get(), fixedGroups, ITEM_TYPE_HISTORY_FIXED_GROUP);
        }
        // One failed branch ends the whole build; skipping it instead would shift the positions of
        // the top nodes after it.
        if (!filled)
            return false;
        root->appendChild(node.release());
    }
    return true;
}

bool KQ_Model_HistoryContactmodel::fillContactGroups(KQ_Common_TreeNode* top, const XS_ContactServiceSP& contacts)
{
    QStringList names = contacts->getGroupNames();
    // Character code order, not the locale's: "A" before "B", upper case before lower case.
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        auto item = QSharedPointer<KQ_Model_ContactGroupItemData>::create();
        item->setName(name);
        const XS_ContactGroupSP group = contacts->getGroup(name);
        // A name whose group cannot be fetched fails the whole tree, not just this group.
        if (!group)
            return false;
        item->setGroup(group);
        std::unique_ptr<KQ_Common_TreeNode> node = makeNode(top, item);
        auto members = std::make_unique<Members>();
        members->groupNode = node.get();
        members->group = group;
        members->ids = group->getMemberIds();
        // Both maps keep raw pointers, taken before the moves below empty the unique_ptrs. The
        // addresses stay good because moving a unique_ptr does not move the object it owns.
        m_membersByGroup.insert(node.get(), members.get());
        m_membersByAnchor.insert(members.get(), members.get());
        m_members.push_back(std::move(members));
        top->appendChild(node.release());
    }
    return true;
}

// Adds one node for each account that ends up with a name. A record with a number but no name is
// left out, and so is an empty account for which nothing was found.
bool KQ_Model_HistoryContactmodel::fillStrangers(KQ_Common_TreeNode* top, const QStringList& accounts, const XS_ContactServiceSP& contacts,
                                                 const XS_PresenceServiceSP& presence)
{
    for (const QString& account : accounts) {
        auto item = QSharedPointer<KQ_Model_StrangerContactItemData>::create();
        XS_ContactData data;
        contacts->getContactInfo(account, data);
        // A number nobody has (an outside number met by SMS or a call) is listed by the number, so
        // that what was said with it can still be read.
        if (data.name.isEmpty() && data.number.isEmpty() && !account.isEmpty()) {
            // With nothing found for account "555", both number and name become "555". This has to
            // come before the presence lookup and the name check, which then treat the entry like
            // any other.
            data.number = account;
            data.name = account;
        }
        item->setContactData(data);
        if (!data.number.isEmpty()) {
            XS_PresContactPresenceSP person;
            presence->getPresence(person, data.number);
            if (person)
                item->setPresData(person->getData());
        }
        if (!data.name.isEmpty())
            top->appendChild(makeNode(top, item).release());
    }
    return true;
}

// Serves both chat branches, in the order the query returned them; itemType is what tells their
// items apart. An empty list leaves the top node without children and still counts as success.
bool KQ_Model_HistoryContactmodel::fillChatGroups(KQ_Common_TreeNode* top, const QVector<XS_ImGroup>& chats, int itemType)
{
    for (const XS_ImGroup& chat : chats) {
        auto item = QSharedPointer<KQ_Model_HistoryGroupGroupItemData>::create(itemType);
        item->setGroup(chat);
        top->appendChild(makeNode(top, item).release());
    }
    return true;
}
