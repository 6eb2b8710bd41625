#include "kq_model_immessagemodel.h"

#include "kq_common_abstractitemnode.h"
#include "kq_common_listnode.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_imfileoffers.h"
#include "kq_model_immsgcallitemdata.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_immsglocationitemdata.h"
#include "kq_model_immsgmoremsgitemdata.h"
#include "kq_model_immsgnotificationitemdata.h"
#include "kq_model_immsgrecordingitemdata.h"
#include "kq_model_immsgsmsitemdata.h"
#include "kq_model_immsgsysmsgitemdata.h"
#include "kq_model_immsgtextitemdata.h"
#include "kq_model_immsgvcarditemdata.h"
#include "kq_model_immsgvoiceitemdata.h"
#include "zelq.h"

#include <QHash>

#include <utility>

namespace {

constexpr const char* Tag = "Trelvane";

} // namespace

KQ_Model_ImMessageModel::KQ_Model_ImMessageModel(const QString& chatId, int chatType, QObject* parent)
    : KQ_Common_ListModel(parent)
    , m_chatType(chatType)
    , m_chatId(chatId)
    , m_offers(new KQ_Model_ImFileOffers(this))
{
}

KQ_Model_ImMessageModel::~KQ_Model_ImMessageModel() = default;

void KQ_Model_ImMessageModel::init()
{
    openChat();
    connectChatSignals();
}

void KQ_Model_ImMessageModel::openChat()
{
    const XS_ImServiceSP im = KQ_Common_ServiceAccess::imService();
    if (!im)
        return;
    switch (m_chatType) {
    case EN_CHAT_TYPE_SINGLE: m_chat = im->createSingleChat(m_chatId); break;
    case EN_CHAT_TYPE_GROUP: m_chat = im->getGroupChat(m_chatId); break;
    case EN_CHAT_TYPE_MULTI: m_chat = im->getUnifiedChat(m_chatId); break;
    case EN_CHAT_TYPE_SYSTEM: m_chat = im->getSystemChat(); break;
    default: return;
    }
    if (!m_chat)
        return;
    const QStringList unread = m_chat->getUnreadMsgs();
    markUnreadShown();
    appendMsgs(shownFromOldestUnread(unread));
    loadOlderPage();
}

QStringList KQ_Model_ImMessageModel::shownFromOldestUnread(const QStringList& unread)
{
    if (unread.isEmpty())
        return {};
    // Every message from the oldest unread one on: a read message among the unread ones (an
    // announcement read before a newer one arrived unread) would otherwise be above none of the
    // rows loaded and below the older page, shown nowhere. The unread ones are mostly the newest:
    // the first question asks for as many, and each further one for twice as many as the last.
    QStringList shown;
    QString anchor;
    int count = qMax(PageSize, int(unread.size()));
    for (;;) {
        const QStringList page = m_chat->getMsgs(anchor, count);
        if (page.isEmpty())
            return unread;
        shown = page + shown;
        const qsizetype oldest = page.indexOf(unread.first());
        if (oldest >= 0)
            return shown.mid(oldest);
        anchor = page.first();
        if (count < (1 << 20))
            count *= 2;
    }
}

void KQ_Model_ImMessageModel::appendMsgs(const QStringList& ids)
{
    // One insertion for them all, and no trimming: every unread message stays listed however many
    // there are, and the list lays itself out once.
    QList<KQ_Common_AbstractItemNode*> nodes;
    nodes.reserve(ids.size());
    for (const QString& id : ids) {
        if (KQ_Common_ListNode* node = newNode(id))
            nodes.append(node);
    }
    appendRows(nodes);
}

void KQ_Model_ImMessageModel::appendRows(const QList<KQ_Common_AbstractItemNode*>& nodes)
{
    if (nodes.isEmpty())
        return;
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at + int(nodes.size()) - 1);
    m_rows.append(nodes);
    endInsertRows();
}

void KQ_Model_ImMessageModel::connectChatSignals()
{
    if (!m_chat)
        return;
    XS_ImUnifiedChat* chat = m_chat.data();
    connect(chat, &XS_ImUnifiedChat::sigTextArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigFileArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigImageArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigLocationArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigVoiceArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigVcardArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigNotificationArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigCallArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigRecordArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    if (m_chatType == EN_CHAT_TYPE_SINGLE)
        connect(chat, &XS_ImUnifiedChat::sigSmsArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    if (m_chatType == EN_CHAT_TYPE_SYSTEM)
        connect(chat, &XS_ImUnifiedChat::sigSystemArrived, this, &KQ_Model_ImMessageModel::slotMsgArrived);
    connect(chat, &XS_ImUnifiedChat::sigMsgSendOut, this, &KQ_Model_ImMessageModel::slotMsgSendOut);
}

QString KQ_Model_ImMessageModel::msgIdAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    const auto item = qSharedPointerObjectCast<KQ_Model_ImMsgAbstractData>(m_rows.at(row)->itemData());
    return item ? item->msgId() : QString();
}

int KQ_Model_ImMessageModel::itemTypeAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return -1;
    const QSharedPointer<KQ_Common_AbstractItemData> item = m_rows.at(row)->itemData();
    return item ? item->type() : -1;
}

bool KQ_Model_ImMessageModel::fetchOlderMsgIds(QStringList& ids)
{
    const QStringList older = m_chat->getMsgs(msgIdAt(0), PageSize);
    if (older.isEmpty())
        return false;
    ids.append(older);
    return true;
}

void KQ_Model_ImMessageModel::prependMsgs(const QStringList& ids)
{
    for (auto it = ids.crbegin(); it != ids.crend(); ++it)
        insertMsg(*it, false);
}

void KQ_Model_ImMessageModel::insertMoreRow()
{
    auto* node = new KQ_Common_ListNode;
    node->setItemData(QSharedPointer<KQ_Model_ImMsgMoreMsgItemData>::create(nullptr));
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.prepend(node);
    endInsertRows();
}

void KQ_Model_ImMessageModel::loadOlderPage()
{
    if (!m_chat)
        return;
    QStringList ids;
    if (!fetchOlderMsgIds(ids))
        return;
    prependMsgs(ids);
    // "查看更多" only where something older is left to show: a page that was the whole history
    // (a new chat's few messages) offers nothing more.
    if (!m_chat->getMsgs(msgIdAt(0), 1).isEmpty())
        insertMoreRow();
}

void KQ_Model_ImMessageModel::loadMoreMessages()
{
    if (!m_chat)
        return;
    removeMoreRow();
    const QStringList ids = m_chat->getMsgs(msgIdAt(0), PageSize);
    prependMsgs(ids);
    // A full page suggests more: one more page comes with it, and the view-more row when it was
    // not empty.
    if (ids.size() >= PageSize)
        loadOlderPage();
}

QSharedPointer<KQ_Model_ImMsgAbstractData> KQ_Model_ImMessageModel::createRow(const XS_ImMessageSP& message)
{
    XS_ImMessage* m = message.data();
    switch (message->getMsgType()) {
    case EN_IM_MSG_TEXT: {
        auto row = QSharedPointer<KQ_Model_ImMsgTextItemData>::create(nullptr);
        if (auto* text = qobject_cast<XS_ImText*>(m))
            connect(text, &XS_ImText::sigTextSendFailed, row.data(), &KQ_Model_ImMsgTextItemData::sigTextSendFailed);
        return row;
    }
    case EN_IM_MSG_LOCATION: return QSharedPointer<KQ_Model_ImMsgLocationItemData>::create(nullptr);
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3: {
        auto* file = qobject_cast<XS_ImFile*>(m);
        if (message->isSend()) {
            auto row = QSharedPointer<KQ_Model_ImMsgFileSendItemData>::create(nullptr);
            if (file) {
                KQ_Model_ImMsgFileSendItemData* r = row.data();
                connect(file, &XS_ImFile::sigFileProgress, r, &KQ_Model_ImMsgFileSendItemData::slotFileProgress, Qt::QueuedConnection);
                connect(file, &XS_ImFile::sigFileSendOK, r, &KQ_Model_ImMsgFileSendItemData::slotFileSendOK, Qt::QueuedConnection);
                connect(file, &XS_ImFile::sigFileSendFailed, r, &KQ_Model_ImMsgFileSendItemData::slotFileSendFailed, Qt::QueuedConnection);
                connect(file, &XS_ImFile::sigFileRejected, r, &KQ_Model_ImMsgFileSendItemData::slotFileRejected, Qt::QueuedConnection);
                connect(file, &XS_ImFile::sigFileDeliverOK, r, &KQ_Model_ImMsgFileSendItemData::slotFileDeliverOK, Qt::QueuedConnection);
            }
            return row;
        }
        // An offer is shown once: a repeated report replaces its row.
        removeMsgRows(message->getMsgId());
        auto row = QSharedPointer<KQ_Model_ImMsgFileRcvItemData>::create(nullptr);
        if (file) {
            KQ_Model_ImMsgFileRcvItemData* r = row.data();
            connect(file, &XS_ImFile::sigFileProgress, r, &KQ_Model_ImMsgFileRcvItemData::slotFileProgress, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileReceiveOK, r, &KQ_Model_ImMsgFileRcvItemData::slotFileReceiveOK, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileReceiveFailed, r, &KQ_Model_ImMsgFileRcvItemData::slotFileReceiveFailed, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileCanceled, r, &KQ_Model_ImMsgFileRcvItemData::slotFileCanceled, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileRejected, r, &KQ_Model_ImMsgFileRcvItemData::slotFileRejected, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileReject, r, &KQ_Model_ImMsgFileRcvItemData::slotFileReject, Qt::QueuedConnection);
            connect(file, &XS_ImFile::sigFileReceivedTimeOut, r, &KQ_Model_ImMsgFileRcvItemData::slotFileReceiveTimeOut, Qt::QueuedConnection);
        }
        // The offer's life is the chat's: it outlives the row.
        row->setOfferLife(m_offers->hold(qSharedPointerObjectCast<XS_ImFile>(message)));
        return row;
    }
    case EN_IM_MSG_IMAGE: {
        auto row = QSharedPointer<KQ_Model_ImMsgImageItemData>::create(nullptr);
        if (auto* image = qobject_cast<XS_ImImage*>(m)) {
            KQ_Model_ImMsgImageItemData* r = row.data();
            connect(image, &XS_ImImage::sigImageProgress, r, &KQ_Model_ImMsgImageItemData::sigImageProgress);
            connect(image, &XS_ImImage::sigImageSendOK, r, &KQ_Model_ImMsgImageItemData::sigImageSendOK);
            connect(image, &XS_ImImage::sigImageSendFailed, r, &KQ_Model_ImMsgImageItemData::sigImageSendFailed);
            connect(image, &XS_ImImage::sigImageReceiveOK, r, &KQ_Model_ImMsgImageItemData::sigImageReceiveOK);
            connect(image, &XS_ImImage::sigImageReceiveFailed, r, &KQ_Model_ImMsgImageItemData::sigImageReceiveFailed);
            connect(image, &XS_ImImage::sigImageRejected, r, &KQ_Model_ImMsgImageItemData::sigImageRejected);
            connect(image, &XS_ImImage::sigImageCanceled, r, &KQ_Model_ImMsgImageItemData::sigImageCanceled);
        }
        return row;
    }
    case EN_IM_MSG_VOICE: {
        auto row = QSharedPointer<KQ_Model_ImMsgVoiceItemData>::create(nullptr);
        if (auto* voice = qobject_cast<XS_ImVoice*>(m)) {
            KQ_Model_ImMsgVoiceItemData* r = row.data();
            connect(voice, &XS_ImVoice::sigVoiceSendOK, r, &KQ_Model_ImMsgVoiceItemData::sigVoiceSendOK);
            connect(voice, &XS_ImVoice::sigVoiceSendFailed, r, &KQ_Model_ImMsgVoiceItemData::sigVoiceSendFailed);
            connect(voice, &XS_ImVoice::sigVoiceReceiveOK, r, &KQ_Model_ImMsgVoiceItemData::sigVoiceReceiveOK);
            connect(voice, &XS_ImVoice::sigVoiceReceiveFailed, r, &KQ_Model_ImMsgVoiceItemData::sigVoiceReceiveFailed);
        }
        return row;
    }
    case EN_IM_MSG_IPSMS: {
        auto row = QSharedPointer<KQ_Model_ImMsgSmsItemData>::create(nullptr);
        if (auto* sms = qobject_cast<XS_ImIpSMS*>(m)) {
            connect(sms, &XS_ImIpSMS::sigIpSMSSendOK, row.data(), &KQ_Model_ImMsgSmsItemData::sigIpSMSSendOK);
            connect(sms, &XS_ImIpSMS::sigIpSMSSendFailed, row.data(), &KQ_Model_ImMsgSmsItemData::sigIpSMSSendFailed);
        }
        return row;
    }
    case EN_IM_MSG_SYSTEM: return QSharedPointer<KQ_Model_ImMsgSysMsgItemData>::create(nullptr);
    case EN_IM_MSG_VCARD: {
        auto row = QSharedPointer<KQ_Model_ImMsgVcardItemData>::create(nullptr);
        if (auto* card = qobject_cast<XS_ImVcard*>(m)) {
            connect(card, &XS_ImVcard::sigVcardReceiveOK, row.data(), &KQ_Model_ImMsgVcardItemData::sigVcardReceiveOK);
            connect(card, &XS_ImVcard::sigVcardReceiveFailed, row.data(), &KQ_Model_ImMsgVcardItemData::sigVcardReceiveFailed);
        }
        return row;
    }
    case EN_IM_MSG_NOTIFICATION: return QSharedPointer<KQ_Model_ImMsgNotificationItemData>::create(nullptr);
    case EN_IM_MSG_CALL: return QSharedPointer<KQ_Model_ImMsgCallItemData>::create(nullptr);
    case EN_IM_MSG_RECORD: return QSharedPointer<KQ_Model_ImMsgRecordingItemData>::create(nullptr);
    default: return {};
    }
}

KQ_Common_ListNode* KQ_Model_ImMessageModel::newNode(const QString& msgId)
{
    if (!m_chat)
        return nullptr;
    const XS_ImMessageSP message = m_chat->getMsg(msgId);
    if (!message) {
        ZELQ_LogErrStr(Tag, "%s get XS_ImMessageSP fail msgid:%s", "KQ_Model_ImMessageModel::insertMsg", msgId.toLocal8Bit().constData());
        return nullptr;
    }
    const QSharedPointer<KQ_Model_ImMsgAbstractData> row = createRow(message);
    if (!row) {
        ZELQ_LogErrStr(Tag, "%s new datasp fail msgtype:%d", "KQ_Model_ImMessageModel::insertMsg", message->getMsgType());
        return nullptr;
    }
    row->setMessage(message);
    auto* node = new KQ_Common_ListNode;
    node->setItemData(row);
    return node;
}

bool KQ_Model_ImMessageModel::insertMsg(const QString& msgId, bool append)
{
    KQ_Common_ListNode* node = newNode(msgId);
    if (!node)
        return false;
    if (append) {
        // Where the chat's order puts it, which for a notice on time is the bottom; a message
        // older than every listed one is left to the view-more row.
        const int at = arrivalRow(msgId);
        if (at < 0) {
            delete node;
            return false;
        }
        beginInsertRows(QModelIndex(), at, at);
        m_rows.insert(at, node);
        endInsertRows();
        if (!holdsRowsFor(1))
            trimRows(MaxRows);
    } else {
        beginInsertRows(QModelIndex(), 0, 0);
        m_rows.prepend(node);
        endInsertRows();
    }
    return true;
}

void KQ_Model_ImMessageModel::queueArrival(const QString& msgId)
{
    // However many come in one turn of the event loop, they are inserted once, after it.
    if (m_arrivals.isEmpty())
        QMetaObject::invokeMethod(this, &KQ_Model_ImMessageModel::insertArrivals, Qt::QueuedConnection);
    m_arrivals.append(msgId);
}

void KQ_Model_ImMessageModel::insertArrivals()
{
    const QStringList ids = std::exchange(m_arrivals, {});
    if (ids.isEmpty() || !m_chat)
        return;
    // The kind of row each listed message has (the newest row's for an id listed twice). A notice
    // is queued after its message is stored, so a list loaded in between holds the message
    // already; a file offered again is not skipped but replaces its row, and a sent file is never
    // merged with another row.
    QHash<QString, int> listed;
    for (int row = 0; row < m_rows.size(); ++row) {
        const int type = itemTypeAt(row);
        if (type != ITEM_TYPE_IM_MORE_MSG)
            listed.insert(msgIdAt(row), type);
    }
    // Arrivals that follow the newest row, one after the other in the chat's order, go in with one
    // insertion at the bottom; a late one goes in alone where the chat's order puts it.
    QList<KQ_Common_AbstractItemNode*> tail;
    QStringList tailIds;
    const auto insertTail = [&] {
        appendRows(std::exchange(tail, {}));
        tailIds.clear();
    };
    int inserted = 0;
    for (const QString& id : ids) {
        const auto known = listed.constFind(id);
        if (known != listed.constEnd() && *known != ITEM_TYPE_IM_FILE_RCV && *known != ITEM_TYPE_IM_FILE_SEND)
            continue;
        // An offer told again while its first report still waits here: the later one stands.
        const qsizetype waiting = known != listed.constEnd() && *known == ITEM_TYPE_IM_FILE_RCV ? tailIds.indexOf(id) : -1;
        if (waiting >= 0) {
            delete tail.takeAt(waiting);
            tailIds.removeAt(waiting);
            --inserted;
        }
        KQ_Common_ListNode* node = newNode(id);
        if (!node)
            continue;
        listed.insert(id, node->itemData()->type());
        if (!tail.isEmpty()) {
            if (m_chat->getMsgs(id, 1).value(0) == tailIds.constLast()) {
                tail.append(node);
                tailIds.append(id);
                ++inserted;
                continue;
            }
            insertTail();
        }
        const int at = arrivalRow(id);
        if (at < 0) {
            delete node;
            continue;
        }
        ++inserted;
        if (at == rowCount()) {
            tail.append(node);
            tailIds.append(id);
            continue;
        }
        beginInsertRows(QModelIndex(), at, at);
        m_rows.insert(at, node);
        endInsertRows();
    }
    if (inserted <= 0)
        return;
    // Room is made before the bottom rows come, so that the views lay the list out once, at the
    // length it keeps.
    const bool held = holdsRowsFor(inserted);
    if (!held)
        trimRows(qMax(2, int(MaxRows) - int(tail.size())));
    insertTail();
    if (!held)
        trimRows(MaxRows);
}

bool KQ_Model_ImMessageModel::holdsRowsFor(int arrivals)
{
    if (!m_readFrom.isValid())
        return false;
    m_heldArrivals += arrivals;
    if (m_heldArrivals <= HeldArrivals)
        return true;
    m_heldArrivals = 0;
    return false;
}

void KQ_Model_ImMessageModel::setReadFrom(const QModelIndex& row)
{
    if (!row.isValid() || row.model() != this) {
        m_readFrom = QPersistentModelIndex();
        m_heldArrivals = 0;
        return;
    }
    // The arrivals counted since the reading began stay counted as the reader moves on.
    m_readFrom = row;
}

int KQ_Model_ImMessageModel::arrivalRow(const QString& msgId)
{
    const int first = itemTypeAt(0) == ITEM_TYPE_IM_MORE_MSG ? 1 : 0;
    const int last = int(m_rows.size()) - 1;
    if (last < first)
        return int(m_rows.size());
    // A notice can come late (a busy service, a reply stored before the user's next message):
    // the row goes below the newest listed message older than it. The usual one is of a message
    // right after the last row.
    QStringList older = m_chat->getMsgs(msgId, 1);
    if (!older.isEmpty() && older.constFirst() == msgIdAt(last))
        return last + 1;
    QHash<QString, int> listed;
    for (int row = first; row <= last; ++row)
        listed.insert(msgIdAt(row), row);
    const QString top = msgIdAt(first);
    for (int span = PageSize;; span = qMin(span * 2, 1 << 20)) {
        older = m_chat->getMsgs(msgId, span);
        for (auto it = older.crbegin(); it != older.crend(); ++it) {
            const auto row = listed.constFind(*it);
            if (row != listed.constEnd())
                return *row + 1;
        }
        // Older than every listed message: above the top, where "查看更多" leads, unless the
        // chat holds nothing older than it (a list the user cleared, or a chat's first message).
        if (older.size() < span)
            return older.isEmpty() && first == 0 ? 0 : -1;
        if (m_chat->getMsgs(top, span).contains(msgId))
            return -1;
    }
}

void KQ_Model_ImMessageModel::markUnreadShown()
{
    if (m_chat)
        m_chat->markUnreadTaken();
}

void KQ_Model_ImMessageModel::removeMsgRows(const QString& msgId)
{
    for (int row = 0; row < m_rows.size();) {
        if (itemTypeAt(row) != ITEM_TYPE_IM_MORE_MSG && msgIdAt(row) == msgId)
            removeRowAt(row);
        else
            ++row;
    }
}

void KQ_Model_ImMessageModel::removeMoreRow()
{
    if (!m_rows.isEmpty() && itemTypeAt(0) == ITEM_TYPE_IM_MORE_MSG)
        removeRowAt(0);
}

void KQ_Model_ImMessageModel::trimRows(int keep)
{
    if (m_rows.size() <= keep)
        return;
    // The oldest messages go, never the view-more row, which then leads back to them: a chat that
    // began with its whole history listed has none yet.
    if (itemTypeAt(0) != ITEM_TYPE_IM_MORE_MSG)
        insertMoreRow();
    const int last = int(m_rows.size()) - qMax(keep, 1);
    if (last < 1)
        return;
    beginRemoveRows(QModelIndex(), 1, last);
    const QList<KQ_Common_AbstractItemNode*> gone = m_rows.mid(1, last);
    m_rows.remove(1, last);
    endRemoveRows();
    // Views may still read the rows while they handle the removal.
    qDeleteAll(gone);
}

void KQ_Model_ImMessageModel::slotMsgArrived(QString msgId)
{
    if (msgId.isEmpty()) {
        ZELQ_LogErrStr(Tag, "%s msgid is null", "KQ_Model_ImMessageModel::slotMsgArrived");
        return;
    }
    queueArrival(msgId);
}

void KQ_Model_ImMessageModel::slotMsgSendOut(QString msgId)
{
    if (!msgId.isEmpty())
        queueArrival(msgId);
}

void KQ_Model_ImMessageModel::slotRemoveAllMsg()
{
    // What came before the list was emptied goes with it.
    m_arrivals.clear();
    while (!m_rows.isEmpty())
        removeRowAt(m_rows.size() - 1);
}
