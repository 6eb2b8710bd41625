/*
 * Builds and keeps the member rows of a single chat. init() opens the chat, adds a row per
 * account, sorts, and only then connects to the chat, whose reports drive every later change
 * through the slots. Rows are found by account text in a linear search. addMemberRow() puts a row
 * at the top whatever its place, so the code that adds rows calls sort() afterwards. Failure
 * reports from the chat end in a tip dialog.
 */
#include "kq_model_imgroupchatmembermodel.h"

#include "kq_common_abstractitemnode.h"
#include "kq_common_functions.h"
#include "kq_common_listnode.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_imgroupchatmemberitemdata.h"
#include "kq_model_uisetting.h"


#include <algorithm>

KQ_Model_ImGroupChatMemberModel::KQ_Model_ImGroupChatMemberModel(const QString& chatId, int chatType, QObject* parent)
    : KQ_Common_ListModel(parent)
    , m_chatId(chatId)
    , m_chatType(chatType)
{
}

KQ_Model_ImGroupChatMemberModel::~KQ_Model_ImGroupChatMemberModel() = default;

// Meant to run once per model: a second run would add the rows and the connections again. Whoever
// wants sigNotifyAdmAccount must connect before it, since the signal is already sent while the
// rows are filled.
bool KQ_Model_ImGroupChatMemberModel::init()
{
    if (m_chatId.isEmpty())
        return false;
    const XS_ImServiceSP im = KQ_Common_ServiceAccess::imService();
    if (!im)
        return false;
    if (m_chatType == 0)
        m_chat = im->getUnifiedChat(m_chatId);
    else if (m_chatType == 1)
        m_chat = im->getGroupChat(m_chatId);
    // Also the way out for a chat type other than 0 and 1, which opens nothing.
    if (!m_chat)
        return false;
    QStringList accounts;
    for (const QString& account : m_chat->getMembers()) {
        // addMemberRow() does not look for an existing row, so an account listed twice must be
        // dropped here.
        if (!accounts.contains(account))
            accounts.append(account);
    }
    for (const QString& account : accounts) {
        // Without the contact service no rows are made, yet init() goes on to connect and returns
        // true.
        if (!KQ_Common_ServiceAccess::contactService())
            break;
        addMemberRow(m_chat->getMember(account));
    }
    sort();
    XS_ImUnifiedChat* chat = m_chat.data();
    connect(chat, &XS_ImUnifiedChat::sigMembersUpdated, this, &KQ_Model_ImGroupChatMemberModel::slotMembersUpdated);
    connect(chat, &XS_ImUnifiedChat::sigGroupAdminChanged, this, &KQ_Model_ImGroupChatMemberModel::slotGroupAdminChanged);
    connect(chat, &XS_ImUnifiedChat::sigRmvMemberRst, this, &KQ_Model_ImGroupChatMemberModel::slotRmvMemberRst);
    connect(chat, &XS_ImUnifiedChat::sigAddMemberRst, this, &KQ_Model_ImGroupChatMemberModel::slotAddMemberRst);
    return true;
}

bool KQ_Model_ImGroupChatMemberModel::isChairman() const
{
    return m_chat && m_chat->isInConference();
}

QString KQ_Model_ImGroupChatMemberModel::chairmanAccount() const
{
    return m_chat ? m_chat->getConfId() : QString();
}

void KQ_Model_ImGroupChatMemberModel::removeParticipant(const QString& account)
{
    if (!m_chat)
        return;
    if (const XS_ImChatMemberSP member = m_chat->getMember(account))
        member->remove();
}

QSharedPointer<KQ_Model_ImGroupChatMemberItemData> KQ_Model_ImGroupChatMemberModel::memberRowAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // The cast gives null for a row holding another kind of item, so callers test the result.
    return qSharedPointerObjectCast<KQ_Model_ImGroupChatMemberItemData>(m_rows.at(row)->itemData());
}

QStringList KQ_Model_ImGroupChatMemberModel::memberAccounts() const
{
    QStringList accounts;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (const auto item = memberRowAt(row))
            accounts.append(item->account());
    }
    return accounts;
}

int KQ_Model_ImGroupChatMemberModel::rowOfAccount(const QString& account) const
{
    if (account.isEmpty())
        return -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberRowAt(row);
        if (item && item->account() == account)
            return row;
    }
    return -1;
}

bool KQ_Model_ImGroupChatMemberModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    // The qualified name matters: this method hides the base one of the same name, and a plain
    // call would recurse without end.
    KQ_Common_ListModel::removeRowAt(row);
    return true;
}

bool KQ_Model_ImGroupChatMemberModel::addMemberRow(XS_ImChatMemberSP member)
{
    if (!member)
        return false;
    auto item = QSharedPointer<KQ_Model_ImGroupChatMemberItemData>::create(nullptr);
    beginInsertRows(QModelIndex(), 0, 0);
    item->setParticipant(member);
    auto* node = new KQ_Common_ListNode;
    node->setItemData(item);
    m_rows.prepend(node);
    endInsertRows();
    // Sent after endInsertRows(), so a listener that looks at the model finds the row in place.
    if (item->memberRole() == 2)
        emit sigNotifyAdmAccount(item->adminNumber());
    return true;
}

void KQ_Model_ImGroupChatMemberModel::sort(int, Qt::SortOrder)
{
    emit layoutAboutToBeChanged();
    struct Entry
    {
        bool member;
        bool chair;
        QString account;
        KQ_Common_AbstractItemNode* node;
    };
    // The member state is read once per sort, so that the order is consistent while sorting.
    QList<Entry> entries;
    entries.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberRowAt(row);
        // The node pointer travels with its sort keys, so rows are moved and not rebuilt.
        entries.append({bool(item), item && item->isChairman() != 0, item ? item->account() : QString(), m_rows.at(row)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (!a.member || !b.member)
            return false;
        if (a.chair != b.chair)
            return a.chair;
        // Code unit by code unit.
        return a.account < b.account;
    });
    QList<KQ_Common_AbstractItemNode*> order;
    order.reserve(entries.size());
    for (const auto& entry : std::as_const(entries))
        order.append(entry.node);
    applyRowOrder(order);
}

// Uses m_chat unchecked, so the caller must have made sure that a chat is open.
void KQ_Model_ImGroupChatMemberModel::addOrRefreshMember(const QString& account)
{
    const int row = rowOfAccount(account);
    if (row >= 0) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at);
        return;
    }
    addMemberRow(m_chat->getMember(account));
}

void KQ_Model_ImGroupChatMemberModel::slotMembersUpdated(QStringList joined, QStringList left)
{
    if (!m_chat)
        return;
    // Joined accounts go first, so one named in both lists ends without a row. A missing contact
    // service stops only the additions; the removals below still run.
    for (const QString& account : joined) {
        if (!KQ_Common_ServiceAccess::contactService())
            break;
        addOrRefreshMember(account);
    }
    for (const QString& account : left) {
        const int row = rowOfAccount(account);
        // An account without a row is passed over entirely, its member object not refreshed
        // either.
        if (row < 0)
            continue;
        removeRowAt(row);
        m_chat->refreshMember(account);
    }
    sort();
}

void KQ_Model_ImGroupChatMemberModel::slotGroupAdminChanged()
{
    // Every row is repainted because the signal does not say whose role changed.
    for (int row = 0; row < m_rows.size(); ++row) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at);
    }
    // The new administrator leads the list, as after any members update.
    sort();
}

void KQ_Model_ImGroupChatMemberModel::slotRmvMemberRst(QString account)
{
    // The member's row was never taken away: it comes back only when it is really missing.
    if (m_chat && rowOfAccount(account) < 0) {
        // Sorting is needed only when a row was really added; a null member adds none.
        if (addMemberRow(m_chat->getMember(account)))
            sort();
    }
    // Shown on each failed removal, whether or not a row had to be restored.
    showTipsDialog(settingBorderWidth(), tr("删除联系人失败。"));
}

void KQ_Model_ImGroupChatMemberModel::slotAddMemberRst()
{
    // No row to take back: joined members get theirs in slotMembersUpdated(), once the chat
    // reports them.
    showTipsDialog(settingBorderWidth(), tr("添加联系人失败。"));
}
