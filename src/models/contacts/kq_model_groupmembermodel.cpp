/*
 * Keeps the rows of a group member list in step with the group service. Picked people come in
 * through addContacts() and have no member object yet; members come in through setGroup() and the
 * group's signals. The account is the key: each way of adding looks for it first, so nobody is
 * listed twice. Rows read their texts and roles when asked, so an existing row is refreshed by
 * dataChanged alone, and sort() then puts it where its new rank belongs.
 */
#include "kq_model_groupmembermodel.h"

#include "kq_common_abstractitemnode.h"
#include "kq_model_groupmembercontactitemdata.h"

#include <QSet>

#include <algorithm>

namespace {

// The two failures of an invitation that are passed on through sigInviteMemberRst; after any other
// failure the rows just disappear.
constexpr ZELQ_INT kInviteGroupFull = 10;
constexpr ZELQ_INT kInviteGroupFullWithInvitations = 18;

} // namespace

KQ_Model_GroupMemberModel::KQ_Model_GroupMemberModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
}

KQ_Model_GroupMemberModel::~KQ_Model_GroupMemberModel() = default;

QSharedPointer<KQ_Model_GroupMemberContactItemData> KQ_Model_GroupMemberModel::memberRowAt(int row) const
{
    // Null stands for a row out of range and for a row of another type, so loops over the list can
    // skip both with one check.
    if (row < 0 || row >= m_rows.size())
        return {};
    const QSharedPointer<KQ_Common_AbstractItemData> data = m_rows.at(row)->itemData();
    if (!data || data->type() != ITEM_TYPE_GROUP_MEMBER)
        return {};
    return qSharedPointerObjectCast<KQ_Model_GroupMemberContactItemData>(data);
}

void KQ_Model_GroupMemberModel::setGroup(const QString& groupId)
{
    // Stored ahead of the early returns, as slotGroupAdminChanged() compares against it. Without a
    // service or group object, the rows already there stay untouched.
    m_groupId = groupId;
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    if (!service)
        return;
    connect(service.data(), &XS_GroupService::sigGroupAdminChanged, this, &KQ_Model_GroupMemberModel::slotGroupAdminChanged);
    m_group = service->getGroup(groupId);
    if (!m_group)
        return;
    XS_Group* g = m_group.data();
    connect(g, &XS_Group::sigInviteMemberRst, this, &KQ_Model_GroupMemberModel::slotInviteMemberRst);
    connect(g, &XS_Group::sigRmvMemberRst, this, &KQ_Model_GroupMemberModel::slotRmvMemberRst);
    connect(g, &XS_Group::sigModifyGroupRst, this, &KQ_Model_GroupMemberModel::slotModifyGroupRst);
    connect(g, &XS_Group::sigAcceptRequestRst, this, &KQ_Model_GroupMemberModel::slotAcceptRequestRst);
    connect(g, &XS_Group::sigRejectRequestRst, this, &KQ_Model_GroupMemberModel::slotRejectRequestRst);
    connect(g, &XS_Group::sigMemberEntered, this, &KQ_Model_GroupMemberModel::slotMemberEntered);
    connect(g, &XS_Group::sigInvitationRst, this, &KQ_Model_GroupMemberModel::slotInvitationRst);
    connect(g, &XS_Group::sigMemberLeft, this, &KQ_Model_GroupMemberModel::slotMemberLeft);
    connect(g, &XS_Group::sigGroupChanged, this, &KQ_Model_GroupMemberModel::slotGroupChanged);
    // One pass over the member list: the accounts already listed and the user's role are read
    // once, not once per member (a thousand members made that a million account reads).
    QSet<QString> listed;
    for (int row = 0; row < m_rows.size(); ++row) {
        // Rows may exist before the group is set, from addContacts(); their accounts must not get
        // a second row.
        if (const auto item = memberRowAt(row))
            listed.insert(item->account());
    }
    const bool owner = m_group->isOwner() != 0;
    for (const QString& account : m_group->getMemberIds()) {
        if (listed.contains(account))
            continue;
        if (const auto item = memberItem(account, owner)) {
            listed.insert(account);
            appendRow(item);
        }
    }
    sort();
    emitMemberNum();
}

void KQ_Model_GroupMemberModel::addContacts(const QList<KQ_Model_EtpContactData>& contacts)
{
    for (const KQ_Model_EtpContactData& contact : contacts)
        addContact(contact);
}

// Appends in row order without clearing the caller's list. People still being invited are
// included, as the join state is not looked at.
void KQ_Model_GroupMemberModel::memberAccounts(QStringList& accounts)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const QSharedPointer<KQ_Common_AbstractItemData> data = m_rows.at(row)->itemData();
        if (!data || data->type() != ITEM_TYPE_GROUP_MEMBER)
            continue;
        const auto item = qSharedPointerObjectCast<KQ_Model_GroupMemberContactItemData>(data);
        if (!item)
            break;
        accounts.append(item->account());
    }
}

// Appends like memberAccounts(), with the name the row shows at this moment.
void KQ_Model_GroupMemberModel::memberInfos(QList<XS_MemberInfo>& infos)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const QSharedPointer<KQ_Common_AbstractItemData> data = m_rows.at(row)->itemData();
        if (!data || data->type() != ITEM_TYPE_GROUP_MEMBER)
            continue;
        const auto item = qSharedPointerObjectCast<KQ_Model_GroupMemberContactItemData>(data);
        if (!item)
            break;
        infos.append(XS_MemberInfo{item->account(), item->name()});
    }
}

void KQ_Model_GroupMemberModel::removeMemberByServiceNumber(const QString& serviceNumber)
{
    const int row = rowOfServiceNumber(serviceNumber);
    if (row >= 0)
        removeRowAt(row);
}

void KQ_Model_GroupMemberModel::sort(int, Qt::SortOrder)
{
    // Both arguments are ignored; the order is by rank alone. Ranks are read once up front,
    // because isAdmin() asks the member object and the comparison needs values that hold still
    // while sorting.
    emit layoutAboutToBeChanged();
    QList<QPair<int, KQ_Common_AbstractItemNode*>> ranked;
    ranked.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        int rank = 0;
        // Admin is tested before inviting: the user's own picked row has no member object and so
        // counts as inviting, yet belongs on top. Rows invited A, admin B, joined C and joined D
        // get ranks 1, 3, 2 and 2 and end up as B, C, D, A. Rows of other types keep 0 and go
        // last.
        if (const auto item = memberRowAt(row))
            rank = item->isAdmin() ? 3 : (item->isInviting() ? 1 : 2);
        ranked.append({rank, m_rows.at(row)});
    }
    // Rows of equal rank keep their order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<KQ_Common_AbstractItemNode*> order;
    order.reserve(ranked.size());
    for (const auto& entry : std::as_const(ranked))
        order.append(entry.second);
    applyRowOrder(order);
}

// Walks the rows and asks each for its account, so calling it once per member of a large group is
// costly. Answers -1 when the account is not listed.
int KQ_Model_GroupMemberModel::findAccountRow(const QString& account) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberRowAt(row);
        if (item && item->account() == account)
            return row;
    }
    return -1;
}

// The first match wins. Pass a number that is not empty, since an empty one matches the first
// person without a service number.
int KQ_Model_GroupMemberModel::rowOfServiceNumber(const QString& serviceNumber) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberRowAt(row);
        if (item && item->serviceNumber() == serviceNumber)
            return row;
    }
    return -1;
}

void KQ_Model_GroupMemberModel::appendRow(QSharedPointer<KQ_Model_GroupMemberContactItemData> item)
{
    // Taken before the item is appended: with five rows, the new one is announced as row 5.
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    appendItemData(item);
    endInsertRows();
}

void KQ_Model_GroupMemberModel::addMember(const QString& account)
{
    if (!m_group || findAccountRow(account) >= 0)
        return;
    // No row appears when memberItem() gives null: the account has no member object, or is still
    // invited and the user is not the owner.
    if (const auto item = memberItem(account, m_group->isOwner() != 0))
        appendRow(item);
}

QSharedPointer<KQ_Model_GroupMemberContactItemData> KQ_Model_GroupMemberModel::memberItem(const QString& account, bool owner)
{
    // Needs m_group; both callers check it first.
    const XS_GroupMemberSP member = m_group->getMember(account);
    if (!member)
        return {};
    // No QObject parent: the shared pointer owns the item, and a parent would delete it a second
    // time.
    auto item = QSharedPointer<KQ_Model_GroupMemberContactItemData>::create(nullptr);
    item->setMember(member);
    // Only the owner sees the people still being invited.
    if (!owner && item->isInviting())
        return {};
    return item;
}

void KQ_Model_GroupMemberModel::addContact(const KQ_Model_EtpContactData& contact)
{
    // Needs no group, so people can be collected before one is set. Someone picked twice, or
    // already a member, keeps the existing row.
    if (findAccountRow(contact.contactData.number) >= 0)
        return;
    auto item = QSharedPointer<KQ_Model_GroupMemberContactItemData>::create(nullptr);
    item->setContact(contact);
    appendRow(item);
}

void KQ_Model_GroupMemberModel::refreshOrAddMember(const QString& account)
{
    const int row = findAccountRow(account);
    if (row < 0) {
        addMember(account);
        return;
    }
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at);
}

void KQ_Model_GroupMemberModel::removeAccountRow(const QString& account)
{
    const int row = findAccountRow(account);
    if (row >= 0)
        removeRowAt(row);
}

int KQ_Model_GroupMemberModel::joinedCount() const
{
    int joined = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberRowAt(row);
        // Rows without a member object count as inviting, so picked people are left out. Five
        // rows, one with a pending invitation and one just picked, give 3.
        if (item && !item->isInviting())
            ++joined;
    }
    return joined;
}

void KQ_Model_GroupMemberModel::emitMemberNum()
{
    const int joined = joinedCount();
    emit sigMemberNumChanged(joined, joined);
}

void KQ_Model_GroupMemberModel::slotInviteMemberRst(QStringList accounts, ZELQ_INT result)
{
    if (result != 0) {
        // A refused invitation takes the rows of all its accounts away. The list is not sorted
        // again, as removing rows leaves the others in order.
        for (const QString& account : accounts)
            removeAccountRow(account);
        if (result == kInviteGroupFull || result == kInviteGroupFullWithInvitations)
            emit sigInviteMemberRst(result);
        return;
    }
    for (const QString& account : accounts) {
        // An account the group has no member object for keeps its row as it is.
        const XS_GroupMemberSP member = m_group ? m_group->getMember(account) : XS_GroupMemberSP();
        if (!member)
            continue;
        for (int row = 0; row < m_rows.size(); ++row) {
            const auto item = memberRowAt(row);
            if (item && item->account() == account) {
                // Here a picked row gets its member object; from now on its role and join state
                // come from the group service.
                item->setMember(member);
                break;
            }
        }
        // Serves both cases: a row found above is repainted, a missing one is added.
        refreshOrAddMember(account);
    }
    sort();
    emitMemberNum();
}

void KQ_Model_GroupMemberModel::slotRmvMemberRst(QStringList accounts, ZELQ_INT result)
{
    // A failed removal leaves the rows standing, as these people are still in the group.
    if (result != 0)
        return;
    for (const QString& account : accounts)
        removeAccountRow(account);
    emitMemberNum();
}

void KQ_Model_GroupMemberModel::slotModifyGroupRst(ZELQ_INT)
{
}

void KQ_Model_GroupMemberModel::slotAcceptRequestRst(ZELQ_INT)
{
}

void KQ_Model_GroupMemberModel::slotRejectRequestRst(ZELQ_INT)
{
}

void KQ_Model_GroupMemberModel::slotMemberEntered(QString account)
{
    if (account.isEmpty())
        return;
    refreshOrAddMember(account);
    // A joined person ranks above those still invited, so the row may have to move up.
    sort();
    emitMemberNum();
}

void KQ_Model_GroupMemberModel::slotGroupAdminChanged(QString groupId, QString)
{
    // The signal comes from the service, not from one group, and so has to be filtered by id.
    if (groupId != m_groupId)
        return;
    // Every row is repainted, because the former admin's row changes as well as the new one's. The
    // sort afterwards brings the new admin to the top.
    for (int row = 0; row < m_rows.size(); ++row) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at);
    }
    sort();
}

void KQ_Model_GroupMemberModel::slotInvitationRst(QString account, ZELQ_INT result)
{
    // Here 1 is the result that keeps the row; any other, 0 included, removes it. The slots for
    // inviting and removing take 0 as success instead.
    if (result != 1) {
        removeAccountRow(account);
        return;
    }
    const int row = findAccountRow(account);
    if (row >= 0) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at);
    }
}

void KQ_Model_GroupMemberModel::slotMemberLeft(QString account)
{
    // Does nothing for an account that is not listed.
    removeAccountRow(account);
}

void KQ_Model_GroupMemberModel::slotGroupChanged()
{
    if (!m_group)
        return;
    for (const QString& account : m_group->getMemberIds()) {
        // An account without a member object is skipped; the ones after it are still listed.
        const XS_GroupMemberSP member = m_group->getMember(account);
        // Joined accounts (state 0) without a row get one at the end; addMember() passes over
        // those already listed. Rows are not removed here, even if their account is gone from the
        // member list.
        if (member && member->getJoinState() == 0)
            addMember(account);
    }
}
