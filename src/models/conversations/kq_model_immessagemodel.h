#pragma once

#include "kq_common_listmodel.h"
#include "xs_im.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

class KQ_Common_AbstractItemNode;
class KQ_Common_ListNode;
class KQ_Model_ImFileOffers;
class KQ_Model_ImMsgAbstractData;

// The chat types of the message model (they differ from the IM service's chat kinds).
enum EnChatType : int {
    EN_CHAT_TYPE_SINGLE = 0,     // one-to-one; the chat id is the peer's account
    EN_CHAT_TYPE_GROUP = 1,      // fixed group; the chat id is the group id
    EN_CHAT_TYPE_MULTI = 2,      // multi-party; the chat id is the multi-party chat id
    EN_CHAT_TYPE_SYSTEM = 3,     // the system messages; no chat id
};

// The message list of one chat: every unread message and a page of older ones at first, then each
// message that arrives or that the user sends, in its place in the chat's order however late its
// notice comes; older pages come on request behind the view-more row at the top. Rows run from the
// oldest message to the newest, one row object per message (item types 5 to 17); a received file
// has at most one row. Arrivals are inserted together once per turn of the event loop (a flood is
// laid out once per turn, not once per message), and an insertion of arrivals brings the list back
// to MaxRows rows, however long it was opened with: what goes stays behind the view-more row. The
// offers the chat lists live here, not in their rows (see fileOffers()).
class KQ_Model_ImMessageModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    // Rows kept after an append, the view-more row among them.
    static constexpr int MaxRows = 150;
    // While the user reads above the newest rows, arrivals drop no row from under the reader until
    // this many came; the list is then trimmed to MaxRows as at the bottom (the rows read go then,
    // behind the view-more row), so that a chat read for days while busy stays bounded.
    static constexpr int HeldArrivals = MaxRows;
    // Message ids asked for per page.
    static constexpr int PageSize = 10;

    KQ_Model_ImMessageModel(const QString& chatId, int chatType, QObject* parent = nullptr);
    ~KQ_Model_ImMessageModel() override;

    // Opens the chat and loads the first rows, then follows the chat.
    void init();
    // Creates and inserts the row of one message now: arrived (in the chat's order, at the bottom
    // for the newest, the list then trimmed) or at the top; true when inserted.
    bool insertMsg(const QString& msgId, bool append);
    // Loads older messages above the current top (the view-more row was activated).
    void loadMoreMessages();
    // The chat's unread messages are shown to the user at once (a list that was hidden shows):
    // they are read, as at the first load.
    void markUnreadShown();
    // The lives of the files offered in this chat: their waits run from their listing, whether or
    // not a row of theirs is drawn or still listed, and the offers still open are refused when
    // the list goes.
    const KQ_Model_ImFileOffers* fileOffers() const { return m_offers; }
    // The row the user reads from, scrolled up from the newest message (the top row in view), or
    // an invalid index while the list follows the newest: see HeldArrivals.
    void setReadFrom(const QModelIndex& row);
    // Whether the user reads above the newest rows (a row to read from is set and still listed).
    bool isHeld() const { return m_readFrom.isValid(); }

public slots:
    void slotRemoveAllMsg();
    void slotMsgArrived(QString msgId);
    void slotMsgSendOut(QString msgId);

private:
    void openChat();
    // The ids the first load shows: from the oldest unread message to the newest.
    QStringList shownFromOldestUnread(const QStringList& unread);
    // Appends the rows of the messages at once, untrimmed.
    void appendMsgs(const QStringList& ids);
    // Appends the nodes as rows with one insertion.
    void appendRows(const QList<KQ_Common_AbstractItemNode*>& nodes);
    // The node of a message's row, not yet inserted; null (and a log line) for an id the chat does
    // not have or a type without a row.
    KQ_Common_ListNode* newNode(const QString& msgId);
    void connectChatSignals();
    void loadOlderPage();
    bool fetchOlderMsgIds(QStringList& ids);
    void removeMsgRows(const QString& msgId);
    // Notes an arrived or sent message for the next insertion of arrivals.
    void queueArrival(const QString& msgId);
    // Inserts the messages queued since the last time, in the chat's order: those that follow the
    // newest row with one insertion, a late one in its place; the list trimmed to MaxRows, room
    // made before the bottom insertion, unless the reader holds its rows.
    void insertArrivals();
    void removeMoreRow();
    // Drops the oldest messages beyond keep rows, behind the view-more row, with one removal.
    void trimRows(int keep);
    // Counts arrivals against the reader's hold: true while the user reads above the newest rows
    // and no more than HeldArrivals came meanwhile (every row stays then), false when the list is
    // to be trimmed to MaxRows (a new count begins).
    bool holdsRowsFor(int arrivals);
    // The row an arriving message is inserted at so that the rows keep the chat's order; -1 when
    // it is older than every listed message (the view-more row leads to it).
    int arrivalRow(const QString& msgId);

    // Prepends the ids so that the list's first element ends at the top.
    void prependMsgs(const QStringList& ids);
    void insertMoreRow();
    // The message id of a row; empty for the view-more row and outside the list.
    QString msgIdAt(int row) const;
    int itemTypeAt(int row) const;
    // The row object of a message by its type, connected to the message's signals; null for a
    // type without a row.
    QSharedPointer<KQ_Model_ImMsgAbstractData> createRow(const XS_ImMessageSP& message);

    int m_chatType;
    QString m_chatId;
    XS_ImUnifiedChatSP m_chat;
    KQ_Model_ImFileOffers* m_offers;
    // Arrived and sent messages not inserted yet (see insertArrivals).
    QStringList m_arrivals;
    QPersistentModelIndex m_readFrom;
    // Arrivals appended since the user began reading above the newest rows.
    int m_heldArrivals = 0;
};
