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
            filled = fillContactGroups(node.get(), contacts, presence);
        } else if (name == strangersName) {
            QStringList accounts;
            query->getHistoryChats(accounts);
            filled = fillStrangers(node.get(), accounts, contacts, presence);
        } else if (name == multiName) {
            filled = fillChatGroups(node.get(), multiChats, ITEM_TYPE_HISTORY_MULTI_CHAT);
        } else if (name == groupsName) {
            filled = fillChatGroups(node.get(), fixedGroups, ITEM_TYPE_HISTORY_FIXED_GROUP);
        }
        if (!filled)
            return false;
        root->appendChild(node.release());
    }
    return true;
}

bool KQ_Model_HistoryContactmodel::fillContactGroups(KQ_Common_TreeNode* top, const XS_ContactServiceSP& contacts,
                                                     const XS_PresenceServiceSP& presence)
{
    QStringList names = contacts->getGroupNames();
    // Character code order, not the locale's: "A" before "B", upper case before lower case.
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        auto item = QSharedPointer<KQ_Model_ContactGroupItemData>::create();
        item->setName(name);
        const XS_ContactGroupSP group = contacts->getGroup(name);
        if (!group)
            return false;
        item->setGroup(group);
        std::unique_ptr<KQ_Common_TreeNode> node = makeNode(top, item);
        if (!fillGroupContacts(node.get(), group, presence))
            return false;
        top->appendChild(node.release());
    }
    return true;
}

bool KQ_Model_HistoryContactmodel::fillGroupContacts(KQ_Common_TreeNode* groupNode, const XS_ContactGroupSP& group,
                                                     const XS_PresenceServiceSP& presence)
{
    QList<ZELQ_ULONG> ids;
    group->getMemberIds(ids);
    for (const ZELQ_ULONG id : std::as_const(ids)) {
        auto item = QSharedPointer<KQ_Model_ContactItemData>::create();
        item->setContactId(id);
        XS_ContactSP contact;
        group->getContact(contact, id);
        if (!contact)
            return false;
        item->setContact(contact);
        XS_ContactData data;
        contact->getData(data);
        if (!data.number.isEmpty()) {
            XS_PresContactPresenceSP person;
            presence->getPresence(person, data.number);
            if (person)
                item->setPresence(person);
        }
        if (!data.name.isEmpty())
            groupNode->appendChild(makeNode(groupNode, item).release());
    }
    return true;
}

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

bool KQ_Model_HistoryContactmodel::fillChatGroups(KQ_Common_TreeNode* top, const QVector<XS_ImGroup>& chats, int itemType)
{
    for (const XS_ImGroup& chat : chats) {
        auto item = QSharedPointer<KQ_Model_HistoryGroupGroupItemData>::create(itemType);
        item->setGroup(chat);
        top->appendChild(makeNode(top, item).release());
    }
    return true;
}
