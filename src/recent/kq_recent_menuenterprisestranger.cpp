/*
 * Builds the menu for an enterprise member from the record given at construction and the numbers
 * given to initMenu, and reports the choice as a command number. The record has to be complete at
 * construction, because initMenu reads the further numbers from it.
 */
#include "kq_recent_menuenterprisestranger.h"

#include "kq_common_action.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kEnterpriseStrangerMenuProperty = "buttonValue";

} // namespace

KQ_Recent_MenuEnterpriseStranger::KQ_Recent_MenuEnterpriseStranger(const XS_ContactData& data, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_data(data)
{
    setObjectName(QStringLiteral("this"));
}

KQ_Recent_MenuEnterpriseStranger::~KQ_Recent_MenuEnterpriseStranger() = default;

// Call once per menu, since the entries are appended to those already there.
void KQ_Recent_MenuEnterpriseStranger::initMenu(const QString& serviceNumber, const QString& mobileNumber)
{
    m_serviceNumber = serviceNumber;
    m_mobileNumber = mobileNumber;
    KQ_Recent_MenuBuilder build(this, kEnterpriseStrangerMenuProperty, SLOT(slotActionTriggered()));
    build.add(tr("发起即时消息"), 0, QStringLiteral(":/image/global/global-rightkey-chat.png"));
    m_callMenu = build.addCallMenu(tr("发起呼叫"));
    build.add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    build.add(tr("发送邮件"), 4, QStringLiteral(":/image/global/global-rightkey-mail.png"));
    build.add(tr("发送文件"), 5, QStringLiteral(":/image/global/global-rightkey-sendfile.png"));
    addSeparator();
    build.add(tr("从对话列表删除"), 8);
    addSeparator();
    build.add(tr("历史记录管理器"), 10);
    build.add(tr("加为联系人"), 9);
    build.add(tr("查看个人详情"), 11);
    // Empty numbers get no entry, and the codes do not move up: with only extraNumber2 set, the
    // sub-menu holds just 18.
    if (!m_mobileNumber.isEmpty())
        build.addNumber(m_callMenu, m_mobileNumber, 13);
    if (!m_data.extraNumber1.isEmpty())
        build.addNumber(m_callMenu, m_data.extraNumber1, ExtraNumber1Command, false);
    if (!m_data.extraNumber2.isEmpty())
        build.addNumber(m_callMenu, m_data.extraNumber2, ExtraNumber2Command, false);
}

void KQ_Recent_MenuEnterpriseStranger::slotActionTriggered()
{
    // Raises the -1 of a missing command to 0, so receivers get no negative number.
    emit sigActionTriggered(qMax(0, KQ_Recent_MenuBuilder::commandOf(sender(), kEnterpriseStrangerMenuProperty)));
}
