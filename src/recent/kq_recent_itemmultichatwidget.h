#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_recent_rowlayout.h"

#include <QPersistentModelIndex>
#include <QStringList>

// The recent row of a multi-party chat (item type 24): the subject elided to its label, the last
// message, the time and the badges. A double click opens the chat; the menu starts chats, calls,
// conferences and mail with the members, shows history, deletes the row or leaves the chat.
class KQ_Recent_ItemMultiChatWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemMultiChatWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemMultiChatWidget() override;

    void refreshItem() override;

    // The title's width at a refresh.
    static constexpr int TitleWidth = 220;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotActionTriggered(int command);
    void resizeEvent(QResizeEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The chat id of the IM service's multi-party chat of the conversation; empty without one.
    QString chatIdOfConversation() const;

    QPersistentModelIndex m_index;
    QString m_title;
    QString m_subject;
    QString m_timeText;
    QString m_lastMessageText;
    int m_unreadCount = 0;
    int m_missedCallCount = 0;
    QString m_conversationId;
    QStringList m_emoticonCodes;
    // The avatar, name, badges, last message and time.
    KQ_Recent_RowLayout m_ui;
};
