#include "kq_model_recentmodel.h"

#include "kq_common_abstractitemnode.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_recentcontactitemdata.h"
#include "kq_model_recentcustomitemdata.h"
#include "kq_model_recentgroupitemdata.h"
#include "kq_model_recentmultichatitemdata.h"
#include "kq_model_recentstrangeritemdata.h"
#include "kq_model_recentsystemitemdata.h"
#include "zelq.h"


#include <algorithm>

KQ_Model_RecentModel::KQ_Model_RecentModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
}

KQ_Model_RecentModel::~KQ_Model_RecentModel() = default;

bool KQ_Model_RecentModel::init()
{
    // Without the conversation service the page stays empty and follows nothing.
    m_conversationService = XS_ConversationFactory::getService();
    if (!m_conversationService)
        return false;
    if (const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService()) {
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Model_RecentModel::slotContactInfoGetRst,
                Qt::QueuedConnection);
        connect(contacts.data(), &XS_ContactService::sigContactUpdate, this, &KQ_Model_RecentModel::slotContactUpdate, Qt::QueuedConnection);
    }
    XS_ConversationService* service = m_conversationService.data();
    connect(service, &XS_ConversationService::sigConversationArrived, this, &KQ_Model_RecentModel::slotConversationArrived);
    connect(service, &XS_ConversationService::sigConversationRemoved, this, &KQ_Model_RecentModel::slotConversationRemoved);
    connect(service, &XS_ConversationService::sigConversationUpdated, this, &KQ_Model_RecentModel::slotConversationUpdated);
    for (const QString& id : m_conversationService->getConversations())
        slotConversationArrived(id);
    return true;
}

QSharedPointer<KQ_Model_RecentAbstractItemData> KQ_Model_RecentModel::recentItemAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(m_rows.at(row)->itemData());
}

void KQ_Model_RecentModel::emitRowChanged(int row)
{
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at);
}

void KQ_Model_RecentModel::slotConversationArrived(QString id)
{
    if (id.isEmpty())
        return;
    ZELQ_LogInfoStr("TRELVEN", "%s id:%s", "KQ_Model_RecentModel::slotConversationArrived", id.toUtf8().constData());
    // A conversation keeps one row: a repeated arrival refreshes it.
    const int row = rowOfConversationId(id);
    if (row >= 0) {
        emitRowChanged(row);
        sort();
        return;
    }
    insertConversation(id);
    sort();
    trimToLimit();
}

bool KQ_Model_RecentModel::insertConversation(const QString& id)
{
    if (id.isEmpty() || !m_conversationService)
        return false;
    const XS_ConversationConverSP conversation = m_conversationService->getConversation(id);
    if (!conversation)
        return false;
    QSharedPointer<KQ_Model_RecentAbstractItemData> item;
    switch (conversation->getKind()) {
    case 0: item = QSharedPointer<KQ_Model_RecentContactItemData>::create(nullptr); break;
    case 1: item = QSharedPointer<KQ_Model_RecentCustomItemData>::create(nullptr); break;
    case 2: item = QSharedPointer<KQ_Model_RecentStrangerItemData>::create(nullptr); break;
    case 3: item = QSharedPointer<KQ_Model_RecentGroupItemData>::create(nullptr); break;
    case 4: item = QSharedPointer<KQ_Model_RecentSystemItemData>::create(nullptr); break;
    case 5: item = QSharedPointer<KQ_Model_RecentMultiChatItemData>::create(nullptr); break;
    default: return false;
    }
    item->setConversation(conversation);
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    appendItemData(item);
    endInsertRows();
    return true;
}

void KQ_Model_RecentModel::slotConversationRemoved(QString id)
{
    if (id.isEmpty())
        return;
    m_removalAsked.remove(id);
    const int row = rowOfConversationId(id);
    if (row >= 0)
        removeRowAt(row);
}

void KQ_Model_RecentModel::slotConversationUpdated(QString id)
{
    if (id.isEmpty())
        return;
    const int row = rowOfConversationId(id);
    if (row < 0)
        return;
    emitRowChanged(row);
    sort();
}

void KQ_Model_RecentModel::slotContactInfoGetRst(QString, XS_ContactData data)
{
    slotContactUpdate(data);
}

void KQ_Model_RecentModel::slotContactUpdate(XS_ContactData data)
{
    bool matched = false;
    for (const QString& number : {data.mobileNumber, data.companyNumber, data.homeNumber, data.otherNumber}) {
        if (!number.isEmpty())
            matched = refreshRowOf(number) || matched;
    }
    // A person with no conversation here changes nothing: no new layout for the views.
    if (matched)
        sort();
}

bool KQ_Model_RecentModel::refreshRowOf(const QString& number)
{
    const int row = rowOfConversation(number);
    if (row < 0)
        return false;
    emitRowChanged(row);
    return true;
}

int KQ_Model_RecentModel::rowOfConversationId(const QString& id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = recentItemAt(row);
        if (item && item->conversationId() == id)
            return row;
    }
    return -1;
}

int KQ_Model_RecentModel::rowOfConversation(const QString& id) const
{
    // An exact id wins over a row that merely contains the number in another form.
    const int exact = rowOfConversationId(id);
    if (exact >= 0)
        return exact;
    // A number the contact service cannot convert matches nothing by containment.
    if (normalizeNumber(id).isEmpty())
        return -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = recentItemAt(row);
        if (item && numberContainsNumber(item->conversationId(), id))
            return row;
    }
    return -1;
}

void KQ_Model_RecentModel::sort(int, Qt::SortOrder)
{
    emit layoutAboutToBeChanged();
    struct Entry
    {
        QDateTime time;
        KQ_Common_AbstractItemNode* node;
    };
    // Each row's time is read once per sort, so that the order is consistent while sorting. A row
    // on its way out keeps the time it had: reading the store again for it would only cost.
    QList<Entry> entries;
    entries.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        QDateTime time;
        if (const auto item = recentItemAt(row)) {
            if (m_removalAsked.isEmpty() || !m_removalAsked.contains(item->conversationId()))
                item->refreshConversation();
            time = item->lastTime();
        }
        entries.append({time, m_rows.at(row)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (!b.time.isValid())
            return a.time.isValid();
        return a.time.isValid() && b.time < a.time;
    });
    QList<KQ_Common_AbstractItemNode*> order;
    order.reserve(entries.size());
    for (const auto& entry : std::as_const(entries))
        order.append(entry.node);
    applyRowOrder(order);
}

void KQ_Model_RecentModel::trimToLimit()
{
    // The service reports a removal later: a conversation already asked for still has its row,
    // and counting it again would ask for the same conversation at every arrival.
    QString oldest;
    int kept = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = recentItemAt(row);
        const QString id = item ? item->conversationId() : QString();
        if (m_removalAsked.contains(id))
            continue;
        if (++kept == Limit + 1) {
            oldest = id;
            break;
        }
    }
    if (oldest.isEmpty())
        return;
    const XS_ConversationServiceSP service = XS_ConversationFactory::getService();
    if (!service)
        return;
    m_removalAsked.insert(oldest);
    service->removeConversation(oldest);
}

QStringList KQ_Model_RecentModel::memberEmails(const QString& chatId, bool fixedGroup)
{
    QStringList emails;
    const XS_ImServiceSP im = KQ_Common_ServiceAccess::imService();
    if (!im)
        return emails;
    const XS_ImUnifiedChatSP chat = fixedGroup ? im->getGroupChat(chatId) : im->getMultiChat(chatId);
    if (!chat)
        return emails;
    const QStringList members = chat->getMembers();
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (!contacts)
        return emails;
    for (const QString& account : members) {
        if (account.isEmpty())
            continue;
        XS_ContactData data;
        contacts->getContactInfo(account, data);
        if (!data.email.isEmpty())
            emails.append(data.email);
    }
    return emails;
}
