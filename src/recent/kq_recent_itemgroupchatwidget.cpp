/*
 * Draws the recent row of a fixed chat group and carries out what the user does with it.
 * refreshItem copies the group's data from the model item into members and labels, and the
 * handlers then use those members. Two delayed calls, one on entering the avatar and one on
 * leaving it, show and hide a shared card that is looked up by name, with m_hovering deciding
 * whether the show still applies. Chat and call requests go out through sigShowIM to KQ_Recent,
 * while the other commands go straight to KQ_Recent_RowActions or the group object.
 */
#include "kq_recent_itemgroupchatwidget.h"
#include "kq_common_elidedlabel.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_widgetmgr.h"
#include "kq_model_recentgroupitemdata.h"
#include "kq_recent.h"
#include "kq_recent_menugroupchat.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowlayout.h"
#include "kq_recent_rowtext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Looks the card up on each use instead of keeping a pointer, and gives null when none is
// registered, so callers must check the result.
QObject* groupCard()
{
    return KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("groupCard")).data();
}

} // namespace

KQ_Recent_ItemGroupChatWidget::KQ_Recent_ItemGroupChatWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_emoticonCodes(KQ_Recent_RowText::emoticonCodes())
    , m_ui(KQ_Recent_RowLayout::setUp(this, true))
{
    m_ui.headPicBtn->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter see avatar presses before the button does.
    m_ui.headPicBtn->installEventFilter(this);

    connect(m_ui.headPicBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Recent_ItemGroupChatWidget::slotEnterEvent);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Recent_ItemGroupChatWidget::slotLeaveEvent);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigDoubleClicked, this, &KQ_Recent_ItemGroupChatWidget::slotShowGroupDetails);
    connect(this, &KQ_Recent_ItemGroupChatWidget::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
}

KQ_Recent_ItemGroupChatWidget::~KQ_Recent_ItemGroupChatWidget() = default;

// buttons() is the full set of buttons held down, so a left press counts only when no other button
// is down. Any other press keeps its accepted flag and stops here, without reaching the row.
bool KQ_Recent_ItemGroupChatWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.headPicBtn && event->type() == QEvent::MouseButtonPress) {
        // Every press on the avatar is taken here; the left one opens the details and goes on to
        // the list, which selects the row.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton) {
            // Closes the hover card before the details open.
            slotHideGroupCard();
            event->setAccepted(false);
            slotShowGroupDetails();
        }
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Recent_ItemGroupChatWidget::refreshItem()
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    // Without an item of the expected type, the row keeps what it showed before.
    if (!item)
        return;
    // Must run before the getters below, which read the refreshed conversation.
    item->refreshConversation();
    m_conversationId = item->conversationId();
    m_groupInfo = item->groupInfo();
    // Kept for the message filter commands; it may be null, which slotActionTriggered checks.
    m_group = item->groupObject();
    m_timeText = item->timeText();
    m_unreadCount = item->unreadCount();
    m_missedCallCount = item->missedCallCount();
    m_nameText = m_groupInfo.name;
    m_lastMessageText = KQ_Recent_RowText::shownLastMessage(item->lastMessageText(), item->lastMessageType(), m_emoticonCodes);

    m_ui.lastMsgLab->setFullText(m_lastMessageText);
    m_ui.lastMsgLab->setToolTip(KQ_Recent_RowText::toolTip(m_lastMessageText));
    m_ui.nameLab->setText(m_nameText);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_nameText));
    m_ui.timeLab->setText(m_timeText);
    KQ_Recent_RowText::setBadge(m_ui.callLab, m_missedCallCount);
    KQ_Recent_RowText::setBadge(m_ui.msgLab, m_unreadCount);
}

// Carries out a command number from the group menu. The numbers must match those sent by
// KQ_Recent_MenuGroupChat, and unknown ones are ignored.
void KQ_Recent_ItemGroupChatWidget::slotActionTriggered(int command)
{
    switch (command) {
    case 0: emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_GROUP, EN_MEDIA_MODE_NONE, m_conversationId)); break;
    case 1:
        emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_GROUP, EN_MEDIA_MODE_AUDIO, m_conversationId, m_conversationId));
        break;
    // The right held in the meeting service selects the first argument, 1 with it and 2 without;
    // command 3 passes 4 whatever the right.
    case 2: KQ_Recent_RowActions::scheduleConference(meetingServiceHasRight1() ? 1 : 2, m_conversationId, EN_CHAT_KIND_GROUP); break;
    case 3: KQ_Recent_RowActions::scheduleConference(4, m_conversationId, EN_CHAT_KIND_GROUP); break;
    case 4: KQ_Recent_RowActions::mailMembers(m_groupInfo.groupId, true); break;
    case 5: KQ_Recent_RowActions::removeConversation(m_conversationId); break;
    case 6: KQ_Recent_RowActions::showHistory(m_conversationId); break;
    case 7: KQ_Recent_RowActions::showGroupDetail(m_conversationId); break;
    case 8:
    case 9:
        // Command 8 sets the mask to 0 and command 9 sets it to 1.
        if (m_group)
            m_group->setMsgFilterMask(command == 8 ? 0 : 1);
        break;
    default: break;
    }
}

void KQ_Recent_ItemGroupChatWidget::slotShowGroupDetails()
{
    KQ_Recent_RowActions::showGroupDetail(m_conversationId);
}

// Runs when the enter delay is over, and does nothing if the pointer has left the avatar by then.
void KQ_Recent_ItemGroupChatWidget::slotShowGroupCard()
{
    if (!m_hovering)
        return;
    QObject* card = groupCard();
    if (!card)
        return;
    const QPoint at = mapToGlobal(QPoint(0, 0));
    // The lookup returns a plain QObject, so the cast is made only after isWidgetType confirms a
    // widget. Otherwise an invalid size is passed.
    const QSize size = card->isWidgetType() ? static_cast<QWidget*>(card)->size() : QSize();
    // Called by name, so the card needs a slot with exactly this name and these argument types.
    // For a row at (100, 300) the position is (118, 260).
    QMetaObject::invokeMethod(card, "slotShowGroupCard", Qt::DirectConnection, Q_ARG(XS_GroupInfo, m_groupInfo),
                              Q_ARG(int, at.x() + 18), Q_ARG(int, at.y() - 40), Q_ARG(QSize, size));
}

void KQ_Recent_ItemGroupChatWidget::slotHideGroupCard()
{
    if (QObject* card = groupCard())
        QMetaObject::invokeMethod(card, "slotHideGroupCard", Qt::DirectConnection);
}

void KQ_Recent_ItemGroupChatWidget::slotEnterEvent()
{
    // An empty id means no group has been read into the row, so there is nothing to show.
    if (m_groupInfo.groupId.isEmpty())
        return;
    m_hovering = true;
    QTimer::singleShot(CardDelayMs, this, &KQ_Recent_ItemGroupChatWidget::slotShowGroupCard);
}

void KQ_Recent_ItemGroupChatWidget::slotLeaveEvent()
{
    // Cleared at once, so a show still waiting finds it false, while the hiding itself comes after
    // the delay.
    m_hovering = false;
    QTimer::singleShot(CardDelayMs, this, &KQ_Recent_ItemGroupChatWidget::slotHideGroupCard);
}

void KQ_Recent_ItemGroupChatWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void KQ_Recent_ItemGroupChatWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Uses the id from the group record, and an empty one opens nothing.
    if (event->button() == Qt::LeftButton && !m_groupInfo.groupId.isEmpty())
        emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_GROUP, EN_MEDIA_MODE_NONE, m_groupInfo.groupId));
}

void KQ_Recent_ItemGroupChatWidget::contextMenuEvent(QContextMenuEvent*)
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    if (!item)
        return;
    auto* menu = new KQ_Recent_MenuGroupChat(nullptr);
    // The filter is read from the item each time the menu opens, not from a copy made at the last
    // refresh.
    menu->setMessageFilter(item->messageFilter());
    connect(menu, &KQ_Recent_MenuGroupChat::sigGroupAction, this, &KQ_Recent_ItemGroupChatWidget::slotActionTriggered);
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    // The parentless menu is released by the event loop after the handler is done with it.
    menu->deleteLater();
}
