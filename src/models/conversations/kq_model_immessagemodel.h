#pragma once

#include "kq_common_listmodel.h"
#include "xs_im.h"

#include <QString>
#include <QStringList>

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
// has at most one row. The offers the chat lists live here, not in their rows (see fileOffers()).
class KQ_Model_ImMessageModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    // Rows kept after an append (a list first loaded longer keeps its length).
    static constexpr int MaxRows = 150;
    // Message ids asked for per page.
    static constexpr int PageSize = 10;

    KQ_Model_ImMessageModel(const QString& chatId, int chatType, QObject* parent = nullptr);
    ~KQ_Model_ImMessageModel() override;

    // Opens the chat and loads the first rows, then follows the chat.
    void init();
    // Creates and inserts the row of one message: arrived (in the chat's order, at the bottom for
    // the newest) or at the top; true when inserted.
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
    // The node of a message's row, not yet inserted; null (and a log line) for an id the chat does
    // not have or a type without a row.
    KQ_Common_ListNode* newNode(const QString& msgId);
    void connectChatSignals();
    void loadOlderPage();
    bool fetchOlderMsgIds(QStringList& ids);
    void removeMsgRows(const QString& msgId);
    bool isListedAlready(const QString& msgId) const;
    void removeMoreRow();
    // Drops the oldest messages beyond keep rows, behind the view-more row.
    void trimRows(int keep);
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
};
