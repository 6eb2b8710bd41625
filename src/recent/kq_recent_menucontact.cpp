/*
 * Builds a personal contact's menu from its record and reports the chosen entry as a command
 * number. The numbers are attached in initMenu and read back in slotActionTriggered, so both use
 * the same property name.
 */
#include "kq_recent_menucontact.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kContactMenuProperty = "buttonValue";

} // namespace

KQ_Recent_MenuContact::KQ_Recent_MenuContact(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    setObjectName(QStringLiteral("this"));
}

KQ_Recent_MenuContact::~KQ_Recent_MenuContact() = default;

// Entries are appended, so a second call on the same menu would double them.
void KQ_Recent_MenuContact::initMenu(const XS_ContactData& data)
{
    m_data = data;
    KQ_Recent_MenuBuilder build(this, kContactMenuProperty, SLOT(slotActionTriggered()));
    build.add(tr("发起即时消息"), 0, QStringLiteral(":/image/global/global-rightkey-chat.png"));
    m_callMenu = build.addCallMenu(tr("发起呼叫"));
    build.add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    KQ_Common_Action* sms = build.add(tr("发送短信"), 3, QStringLiteral(":/image/global/global-rightkey-sms.png"));
    build.add(tr("发送邮件"), 4, QStringLiteral(":/image/global/global-rightkey-mail.png"));
    build.add(tr("发送文件"), 5, QStringLiteral(":/image/global/global-rightkey-sendfile.png"));
    addSeparator();
    build.add(tr("从对话列表删除"), 8);
    addSeparator();
    build.add(tr("历史记录管理器"), 10);
    build.add(tr("查看个人详情"), 11);
    // Each number has its fixed code and empty ones are left out: with only mobile and home set,
    // the sub-menu offers 13 and 15.
    const QList<QPair<QString, int>> numbers{
        {m_data.mobileNumber, 13}, {m_data.companyNumber, 14}, {m_data.homeNumber, 15}, {m_data.otherNumber, 16}};
    for (const auto& [number, command] : numbers)
        if (!number.isEmpty())
            build.addNumber(m_callMenu, number, command);
    sms->setVisible(imServiceFlag());
}

void KQ_Recent_MenuContact::slotActionTriggered()
{
    // An entry without a command reads as -1 and is raised to 0, the chat command.
    emit sigActionTriggered(qMax(0, KQ_Recent_MenuBuilder::commandOf(sender(), kContactMenuProperty)));
}
