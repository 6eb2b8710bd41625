/*
 * Fills the menu of a multi-party chat row once, in the constructor, and reports a click as a
 * number. Each entry gets a command from 0 to 7 through KQ_Recent_MenuBuilder, along with the name
 * of the slot that answers it. That slot asks the builder for the sender's command, under the same
 * property name, and emits it, so the meaning of each number is left to whoever receives the
 * signal.
 */
#include "kq_recent_menumultichat.h"

#include "kq_common_action.h"
#include "kq_model_uisetting.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kMultiChatMenuProperty = "actionValue";

} // namespace

KQ_Recent_MenuMultiChat::KQ_Recent_MenuMultiChat(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    KQ_Recent_MenuBuilder build(this, kMultiChatMenuProperty, SLOT(slotActionClicked()));
    const auto entry = [&build](const QString& text, int command, const QString& icon, const char* name) {
        return build.add(text, command, icon, QLatin1String(name));
    };
    entry(tr("发起即时消息"), 0, QStringLiteral(":/image/global/global-rightkey-chat.png"), "m_sendMsg");
    KQ_Common_Action* call = entry(tr("发起呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-calls.png"), "m_sendCall");
    KQ_Common_Action* video = entry(tr("发起视频呼叫"), 2, QStringLiteral(":/image/global/global-rightkey-video.png"), "m_videoCall");
    KQ_Common_Action* share = entry(tr("发起数据共享"), 3, QStringLiteral(":/image/global/global-rightkey-share.png"), "m_dataShare");
    entry(tr("发送邮件"), 4, QStringLiteral(":/image/global/global-rightkey-mail.png"), "m_sendEmail");
    addSeparator();
    entry(tr("从对话列表删除"), 5, QString(), "m_remove");
    addSeparator();
    entry(tr("历史记录管理器"), 6, QString(), "m_historyManager");
    addSeparator();
    entry(tr("退出多人会话"), 7, QString(), "m_exit");
    // The three entries exist in both editions and are merely hidden here, so the remaining
    // commands keep their numbers.
    if (KQ_Model_UISetting::getInstance()->isRcsVersion()) {
        call->setVisible(false);
        video->setVisible(false);
        share->setVisible(false);
    }
}

KQ_Recent_MenuMultiChat::~KQ_Recent_MenuMultiChat() = default;

void KQ_Recent_MenuMultiChat::slotActionClicked()
{
    // sender() names the clicked entry only while a signal is being delivered; in a direct call of
    // this slot it would be null.
    emit sigActionTriggered(KQ_Recent_MenuBuilder::commandOf(sender(), kMultiChatMenuProperty));
}
