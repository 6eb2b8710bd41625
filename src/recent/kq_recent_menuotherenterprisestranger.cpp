/*
 * Builds the menu of a contact row from another enterprise in two steps: the constructor keeps the
 * contact, and initMenu adds the entries once the numbers are known. Clicks come back through one
 * slot, which reads the sender's command and emits it.
 */
#include "kq_recent_menuotherenterprisestranger.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kOtherEnterpriseStrangerMenuProperty = "buttonValue";

} // namespace

KQ_Recent_MenuOtherEnterpriseStranger::KQ_Recent_MenuOtherEnterpriseStranger(const XS_ContactData& data, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_data(data)
{
    setObjectName(QStringLiteral("this"));
}

KQ_Recent_MenuOtherEnterpriseStranger::~KQ_Recent_MenuOtherEnterpriseStranger() = default;

// Entries are appended and nothing is cleared first, so call this once for each menu; a second
// call would add to what is already there.
void KQ_Recent_MenuOtherEnterpriseStranger::initMenu(const QString& serviceNumber, const QString& mobileNumber)
{
    m_serviceNumber = serviceNumber;
    m_mobileNumber = mobileNumber;
    KQ_Recent_MenuBuilder build(this, kOtherEnterpriseStrangerMenuProperty, SLOT(slotActionTriggered()));
    m_callMenu = build.addCallMenu(tr("发起呼叫"));
    build.add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    KQ_Common_Action* sms = build.add(tr("发送短信"), 3, QStringLiteral(":/image/global/global-rightkey-sms.png"));
    addSeparator();
    build.add(tr("从对话列表删除"), 8);
    addSeparator();
    build.add(tr("历史记录管理器"), 10);
    build.add(tr("加为联系人"), 9);
    build.add(tr("查看个人详情"), 11);
    // Without a mobile number the call entry stays in the menu, but its sub-menu gets no number
    // from here.
    if (!m_mobileNumber.isEmpty())
        build.addNumber(m_callMenu, m_mobileNumber, 13);
    sms->setVisible(imServiceFlag());
}

void KQ_Recent_MenuOtherEnterpriseStranger::slotActionTriggered()
{
    // The result is never negative: a command of -1 would go out as 0, while 13 passes unchanged.
    emit sigActionTriggered(qMax(0, KQ_Recent_MenuBuilder::commandOf(sender(), kOtherEnterpriseStrangerMenuProperty)));
}
