#include "kq_recent_menucontact.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_recent_rowactions.h"

namespace {

const char* const Property = "buttonValue";

} // namespace

KQ_Recent_MenuContact::KQ_Recent_MenuContact(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    setObjectName(QStringLiteral("this"));
}

KQ_Recent_MenuContact::~KQ_Recent_MenuContact() = default;

void KQ_Recent_MenuContact::initMenu(const XS_ContactData& data)
{
    m_data = data;
    const auto wire = [this](KQ_Common_Action* action) {
        connect(action, &QAction::triggered, this, &KQ_Recent_MenuContact::slotActionTriggered);
        return action;
    };
    const auto add = [this, &wire](const QString& text, int command, const QString& icon = QString()) {
        return wire(KQ_Recent_RowActions::addMenuEntry(this, text, command, Property, icon));
    };
    add(tr("发起即时消息"), 0, QStringLiteral(":/image/global/global-rightkey-chat.png"));
    m_callMenu = KQ_Recent_RowActions::addCallMenu(this, tr("发起呼叫"));
    add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    KQ_Common_Action* sms = add(tr("发送短信"), 3, QStringLiteral(":/image/global/global-rightkey-sms.png"));
    add(tr("发送邮件"), 4, QStringLiteral(":/image/global/global-rightkey-mail.png"));
    add(tr("发送文件"), 5, QStringLiteral(":/image/global/global-rightkey-sendfile.png"));
    addSeparator();
    add(tr("从对话列表删除"), 8);
    addSeparator();
    add(tr("历史记录管理器"), 10);
    add(tr("查看个人详情"), 11);
    const QList<QPair<QString, int>> numbers{
        {m_data.mobileNumber, 13}, {m_data.companyNumber, 14}, {m_data.homeNumber, 15}, {m_data.otherNumber, 16}};
    for (const auto& [number, command] : numbers)
        if (!number.isEmpty())
            wire(KQ_Recent_RowActions::addNumberEntry(m_callMenu, number, command, Property));
    sms->setVisible(imServiceFlag());
}

void KQ_Recent_MenuContact::slotActionTriggered()
{
    emit sigActionTriggered(qMax(0, KQ_Recent_RowActions::commandOf(sender(), Property)));
}
