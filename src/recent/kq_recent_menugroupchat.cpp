/*
 * Builds the group chat menu in its constructor and forwards the chosen command through
 * sigGroupAction. setMessageFilter marks the current message setting and can be called at any time
 * afterwards, as both of its entries exist from construction on.
 */
#include "kq_recent_menugroupchat.h"

#include "kq_common_action.h"
#include "kq_recent_menubuilder.h"

#include <QIcon>

namespace {

const char* const kGroupChatMenuProperty = "actionValue";
const QString checkIcon = QStringLiteral(":/image/global/global-rightkey-check.png");

} // namespace

KQ_Recent_MenuGroupChat::KQ_Recent_MenuGroupChat(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    KQ_Recent_MenuBuilder build(this, kGroupChatMenuProperty, SLOT(slotMenuAction()));
    build.add(tr("发起即时消息"), 0, QStringLiteral(":/image/global/global-rightkey-chat.png"));
    build.add(tr("发起呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-calls.png"));
    build.add(tr("发起视频呼叫"), 2, QStringLiteral(":/image/global/global-rightkey-video.png"));
    build.add(tr("发起数据共享"), 3, QStringLiteral(":/image/global/global-rightkey-share.png"));
    build.add(tr("发送邮件"), 4, QStringLiteral(":/image/global/global-rightkey-mail.png"));
    addSeparator();
    m_settingMenu = new KQ_Common_Menu(this);
    m_settingMenu->setTitle(tr("群消息设置"));
    // Kept in members, unlike the other entries, because setMessageFilter changes their marks
    // later.
    m_promptAction = build.addTo(m_settingMenu, tr("接收并提示"), 8);
    m_silentAction = build.addTo(m_settingMenu, tr("接收不提示"), 9);
    m_promptAction->setCheckable(true);
    m_silentAction->setCheckable(true);
    addMenu(m_settingMenu);
    addSeparator();
    build.add(tr("从对话列表删除"), 5);
    addSeparator();
    build.add(tr("历史记录管理器"), 6);
    build.add(tr("查看群组详情"), 7);
}

KQ_Recent_MenuGroupChat::~KQ_Recent_MenuGroupChat() = default;

void KQ_Recent_MenuGroupChat::setMessageFilter(int mask)
{
    // 0 marks the prompting entry and 1 the silent one; any other value leaves the marks
    // unchanged.
    KQ_Common_Action* marked = mask == 0 ? m_promptAction : mask == 1 ? m_silentAction : nullptr;
    if (!marked)
        return;
    KQ_Common_Action* other = marked == m_promptAction ? m_silentAction : m_promptAction;
    // No action group ties the two entries, so the other is cleared by hand. setChecked does not
    // emit triggered, so marking sends no command.
    marked->setChecked(true);
    marked->setIcon(QIcon(checkIcon));
    other->setChecked(false);
    other->setIcon(QIcon());
}

void KQ_Recent_MenuGroupChat::slotMenuAction()
{
    // A missing command is passed on as -1.
    emit sigGroupAction(KQ_Recent_MenuBuilder::commandOf(sender(), kGroupChatMenuProperty));
}
