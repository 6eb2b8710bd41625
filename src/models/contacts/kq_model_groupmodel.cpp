/*
 * Keeps the group rows in step with the group service. init fetches the service, connects its
 * signals and appends a row for the groups the user already has; from then on the slots turn a
 * group id and a result code into an append, a removal or a refresh. Those three helpers find the
 * row through rowOfGroup, which makes them harmless when an event repeats or names an unlisted
 * group. The rows hold the group object itself, so a refresh only announces the change and copies
 * nothing.
 */
#include "kq_model_groupmodel.h"

#include "kq_common_listnode.h"
#include "kq_common_wmessagebox.h"
#include "kq_model_groupgroupitemdata.h"

namespace {

// The one creation result that is shown to the user; slotCreateGroupRst ignores the others.
constexpr ZELQ_INT kCreateLimitReached = 9;
// The only answer to the user's own join request that adds a row; with another result, 0 included,
// the list stays as it is.
constexpr ZELQ_INT kRequestJoined = 37;

} // namespace

KQ_Model_GroupModel::KQ_Model_GroupModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
}

KQ_Model_GroupModel::~KQ_Model_GroupModel() = default;

// Signals are connected before the groups are listed, so a group announced in between is not lost;
// if it arrives both ways, appendGroupRow keeps it to one row.
bool KQ_Model_GroupModel::init()
{
    m_groupService = XS_GroupFactory::getService();
    if (!m_groupService)
        return false;
    XS_GroupService* s = m_groupService.data();
    connect(s, &XS_GroupService::sigCreateGroupRst, this, &KQ_Model_GroupModel::slotCreateGroupRst);
    connect(s, &XS_GroupService::sigGroupCreated, this, &KQ_Model_GroupModel::slotGroupCreated);
    connect(s, &XS_GroupService::sigDismissGroupRst, this, &KQ_Model_GroupModel::slotDismissGroupRst);
    connect(s, &XS_GroupService::sigGroupDismissed, this, &KQ_Model_GroupModel::slotGroupDismissed);
    connect(s, &XS_GroupService::sigGroupChanged, this, &KQ_Model_GroupModel::slotGroupChanged);
    connect(s, &XS_GroupService::sigAcceptInvitationRst, this, &KQ_Model_GroupModel::slotAcceptInvitationRst);
    connect(s, &XS_GroupService::sigInvitationRst, this, &KQ_Model_GroupModel::slotInvitationRst);
    connect(s, &XS_GroupService::sigRequestRst, this, &KQ_Model_GroupModel::slotRequestRst);
    connect(s, &XS_GroupService::sigMemberRemoved, this, &KQ_Model_GroupModel::slotMemberRemoved);
    connect(s, &XS_GroupService::sigMemberLeft, this, &KQ_Model_GroupModel::slotMemberLeft);
    connect(s, &XS_GroupService::sigRequestGroupRst, this, &KQ_Model_GroupModel::slotRequestGroupRst);
    connect(s, &XS_GroupService::sigGroupAdminChanged, this, &KQ_Model_GroupModel::slotGroupAdminChanged);
    // Queued, so the refresh runs from the event loop and not inside the service's emit.
    connect(s, &XS_GroupService::sigStatusChanged, this, &KQ_Model_GroupModel::slotGroupMemberStatusChanged, Qt::QueuedConnection);
    for (const QString& id : m_groupService->getMyGroupIds())
        appendGroupRow(id);
    return true;
}

// Linear search; a row with another kind of item data fails the cast and is skipped. Gives -1 when
// the group has no row.
int KQ_Model_GroupModel::rowOfGroup(const QString& groupId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_GroupGroupItemData>(m_rows.at(row)->itemData());
        if (item && item->groupId() == groupId)
            return row;
    }
    return -1;
}

// All checks come before beginInsertRows, so an early return cannot leave an insertion open. False
// means the group was already listed or the service has no object for it.
bool KQ_Model_GroupModel::appendGroupRow(const QString& groupId)
{
    if (!m_groupService || rowOfGroup(groupId) >= 0)
        return false;
    const XS_GroupSP group = m_groupService->getGroup(groupId);
    if (!group)
        return false;
    // Created without a parent because the shared pointer owns the item; a QObject parent would
    // delete it a second time.
    auto item = QSharedPointer<KQ_Model_GroupGroupItemData>::create(nullptr);
    item->setGroup(group);
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    appendItemData(item);
    endInsertRows();
    return true;
}

// False when there is no such row. A dismissal may be reported by both slotDismissGroupRst and
// slotGroupDismissed, and the second call then does nothing.
bool KQ_Model_GroupModel::removeGroupRow(const QString& groupId)
{
    const int row = rowOfGroup(groupId);
    if (row < 0)
        return false;
    removeRowAt(row);
    return true;
}

bool KQ_Model_GroupModel::refreshGroupRow(const QString& groupId)
{
    const int row = rowOfGroup(groupId);
    if (row < 0)
        return false;
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at);
    return true;
}

void KQ_Model_GroupModel::slotCreateGroupRst(QString, ZELQ_INT result)
{
    // The row of a new group comes with sigGroupCreated.
    if (result != kCreateLimitReached)
        return;
    // exec runs its own event loop, so other slots of this model may change the rows while the box
    // is open.
    KQ_Common_WMessageBox box(nullptr);
    box.setText(tr("您创建的群组已达到最大数量，无法再创建"));
    box.exec();
}

void KQ_Model_GroupModel::slotGroupCreated(QString groupId)
{
    if (!groupId.isEmpty())
        appendGroupRow(groupId);
}

void KQ_Model_GroupModel::slotDismissGroupRst(QString groupId, QString, QString, ZELQ_INT result)
{
    if (result == 0)
        removeGroupRow(groupId);
}

void KQ_Model_GroupModel::slotGroupDismissed(QString groupId, QString, QString)
{
    removeGroupRow(groupId);
}

// Kind 0 adds the group, 1 redraws its row and 2 removes it; other kinds are ignored.
void KQ_Model_GroupModel::slotGroupChanged(QString groupId, ZELQ_INT kind)
{
    switch (kind) {
    case 0:
        appendGroupRow(groupId);
        break;
    case 1:
        refreshGroupRow(groupId);
        break;
    case 2:
        removeGroupRow(groupId);
        break;
    default:
        break;
    }
}

void KQ_Model_GroupModel::slotAcceptInvitationRst(QString groupId, ZELQ_INT result)
{
    if (result == 0)
        appendGroupRow(groupId);
}

// The result is not looked at: the row is redrawn whatever the answer to the invitation was.
void KQ_Model_GroupModel::slotInvitationRst(QString groupId, QString, QString, ZELQ_INT)
{
    refreshGroupRow(groupId);
}

void KQ_Model_GroupModel::slotRequestRst(QString groupId, QString, QString, ZELQ_INT result)
{
    // Here 1 is the value that adds the row, unlike the accepted invitation above, where it is 0.
    if (result == 1)
        appendGroupRow(groupId);
}

// Takes the whole group off the list, whereas slotMemberLeft only redraws its row.
void KQ_Model_GroupModel::slotMemberRemoved(QString groupId, QString, QString)
{
    removeGroupRow(groupId);
}

void KQ_Model_GroupModel::slotMemberLeft(QString groupId, QString)
{
    refreshGroupRow(groupId);
}

void KQ_Model_GroupModel::slotRequestGroupRst(QString groupId, ZELQ_INT result)
{
    if (result == kRequestJoined)
        appendGroupRow(groupId);
}

void KQ_Model_GroupModel::slotGroupAdminChanged(QString groupId, QString)
{
    refreshGroupRow(groupId);
}

void KQ_Model_GroupModel::slotGroupMemberStatusChanged(QString groupId, QString, ZELQ_INT)
{
    refreshGroupRow(groupId);
}
