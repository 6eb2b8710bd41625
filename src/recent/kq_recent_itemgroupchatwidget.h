#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_recent_rowlayout.h"
#include "xs_group.h"

#include <QPersistentModelIndex>
#include <QStringList>

// The recent row of a fixed chat group (item type 22): name, last message, time, missed-call and
// unread badges. Hovering the avatar shows the group's card, pressing it opens the group's
// details, a double click opens the group chat; the menu starts chats, calls, conferences and
// mail, sets how the group's messages arrive, and shows history and details.
class KQ_Recent_ItemGroupChatWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemGroupChatWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemGroupChatWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshItem() override;

    // The hover card waits this long after the pointer enters or leaves the avatar.
    static constexpr int CardDelayMs = 500;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotActionTriggered(int command);
    void slotShowGroupDetails();
    void slotShowGroupCard();
    void slotHideGroupCard();
    void slotEnterEvent();
    void slotLeaveEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPersistentModelIndex m_index;
    XS_GroupInfo m_groupInfo;
    XS_GroupSP m_group;
    QString m_nameText;
    QString m_timeText;
    QString m_lastMessageText;
    int m_unreadCount = 0;
    int m_missedCallCount = 0;
    QString m_conversationId;
    QStringList m_emoticonCodes;
    // The avatar, name, badges, last message and time.
    KQ_Recent_RowLayout m_ui;
    bool m_hovering = false;
};
