/*
 * Draws the recent row of a multi-person chat and runs its menu commands. refreshItem copies the
 * model item into members and labels, and the full subject is kept so that the title can be
 * shortened again when the row changes size. The row knows the chat by its conversation id, while
 * chat, call and conference requests need the chat id, which is asked from the IM service at the
 * moment of the command.
 */
#include "kq_recent_itemmultichatwidget.h"
#include "kq_common_elidedlabel.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_model_recentmultichatitemdata.h"
#include "kq_recent.h"
#include "kq_recent_menumultichat.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowlayout.h"
#include "kq_recent_rowtext.h"
#include "xs_im.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

KQ_Recent_ItemMultiChatWidget::KQ_Recent_ItemMultiChatWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_emoticonCodes(KQ_Recent_RowText::emoticonCodes())
    , m_ui(KQ_Recent_RowLayout::setUp(this, false))
{
    connect(this, &KQ_Recent_ItemMultiChatWidget::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
}

KQ_Recent_ItemMultiChatWidget::~KQ_Recent_ItemMultiChatWidget() = default;

// Leaves the row as it was when the index gives no matching item. The conversation is refreshed
// first, because the values below are read from it.
void KQ_Recent_ItemMultiChatWidget::refreshItem()
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentMultiChatItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    if (!item)
        return;
    item->refreshConversation();
    m_conversationId = item->conversationId();
    m_timeText = item->timeText();
    m_unreadCount = item->unreadCount();
    m_missedCallCount = item->missedCallCount();
    m_subject = item->chatSubject();
    // Only the shown title is shortened to the fixed width; the tooltip below is built from the
    // whole subject.
    m_title = elideTitleText(m_subject, TitleWidth);
    m_lastMessageText = KQ_Recent_RowText::shownLastMessage(item->lastMessageText(), item->lastMessageType(), m_emoticonCodes);

    m_ui.lastMsgLab->setFullText(m_lastMessageText);
    m_ui.lastMsgLab->setToolTip(KQ_Recent_RowText::toolTip(m_lastMessageText));
    m_ui.nameLab->setText(m_title);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_subject));
    m_ui.timeLab->setText(m_timeText);
    KQ_Recent_RowText::setBadge(m_ui.callLab, m_missedCallCount);
    KQ_Recent_RowText::setBadge(m_ui.msgLab, m_unreadCount);
}

void KQ_Recent_ItemMultiChatWidget::resizeEvent(QResizeEvent* event)
{
    // Shortens from the stored subject, not from the label's text. Starting from text that was
    // already cut, a wider row could never bring the lost characters back.
    if (event->size() != event->oldSize() && !m_subject.isEmpty())
        m_ui.nameLab->setText(elideTitleText(m_subject, m_ui.nameLab->width()));
    QWidget::resizeEvent(event);
}

// Gives an empty string when the service is not there or does not know the conversation;
// slotActionTriggered takes that as a reason to stop.
QString KQ_Recent_ItemMultiChatWidget::chatIdOfConversation() const
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return QString();
    const XS_ImUnifiedChatSP chat = im->getMultiChat(m_conversationId);
    return chat ? chat->getChatId() : QString();
}

// Handles the menu's commands and also the double click, which arrives as command 0.
void KQ_Recent_ItemMultiChatWidget::slotActionTriggered(int command)
{
    QString chatId;
    // Commands 0 to 3 need the chat id and end here without one. The rest work with the
    // conversation id, so removing the conversation or showing its history does not depend on the
    // chat being found.
    if (command >= 0 && command <= 3) {
        chatId = chatIdOfConversation();
        if (chatId.isEmpty())
            return;
    }
    switch (command) {
    case 0:
        emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_MULTI, EN_MEDIA_MODE_NONE, chatId));
        break;
    // An audio call passes both ids, first the chat id and then the conversation id.
    case 1: emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_MULTI, EN_MEDIA_MODE_AUDIO, chatId, m_conversationId)); break;
    case 2: KQ_Recent_RowActions::scheduleConference(meetingServiceHasRight1() ? 1 : 2, chatId, EN_CHAT_KIND_MULTI); break;
    case 3: KQ_Recent_RowActions::scheduleConference(4, chatId, EN_CHAT_KIND_MULTI); break;
    case 4: KQ_Recent_RowActions::mailMembers(m_conversationId, false); break;
    case 5: KQ_Recent_RowActions::removeConversation(m_conversationId); break;
    case 6: KQ_Recent_RowActions::showHistory(m_conversationId); break;
    case 7:
        if (const XS_ImServiceSP im = XS_ImFactory::getService())
            im->exitMultiChat(m_conversationId);
        break;
    default: break;
    }
}

void KQ_Recent_ItemMultiChatWidget::mousePressEvent(QMouseEvent* event)
{
    // Passes the press on to the parent widget.
    event->ignore();
}

void KQ_Recent_ItemMultiChatWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Takes the same path as the menu's chat command, including its stop when no chat id is found.
    if (event->button() == Qt::LeftButton)
        slotActionTriggered(0);
}

void KQ_Recent_ItemMultiChatWidget::contextMenuEvent(QContextMenuEvent*)
{
    auto* menu = new KQ_Recent_MenuMultiChat(nullptr);
    connect(menu, &KQ_Recent_MenuMultiChat::sigActionTriggered, this, &KQ_Recent_ItemMultiChatWidget::slotActionTriggered);
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    // Nothing owns the menu, so it is handed to the event loop for deletion.
    menu->deleteLater();
}
