#include "kq_recent_menuotherenterprisestranger.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_recent_rowactions.h"

namespace {

const char* const Property = "buttonValue";

} // namespace

KQ_Recent_MenuOtherEnterpriseStranger::KQ_Recent_MenuOtherEnterpriseStranger(const XS_ContactData& data, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_data(data)
{
    setObjectName(QStringLiteral("this"));
}

KQ_Recent_MenuOtherEnterpriseStranger::~KQ_Recent_MenuOtherEnterpriseStranger() = default;

void KQ_Recent_MenuOtherEnterpriseStranger::initMenu(const QString& serviceNumber, const QString& mobileNumber)
{
    m_serviceNumber = serviceNumber;
    m_mobileNumber = mobileNumber;
    const auto wire = [this](KQ_Common_Action* action) {
        connect(action, &QAction::triggered, this, &KQ_Recent_MenuOtherEnterpriseStranger::slotActionTriggered);
        return action;
    };
    const auto add = [this, &wire](const QString& text, int command, const QString& icon = QString()) {
        return wire(KQ_Recent_RowActions::addMenuEntry(this, text, command, Property, icon));
    };
    m_callMenu = KQ_Recent_RowActions::addCallMenu(this, tr("发起呼叫"));
    add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    KQ_Common_Action* sms = add(tr("发送短信"), 3, QStringLiteral(":/image/global/global-rightkey-sms.png"));
    addSeparator();
    add(tr("从对话列表删除"), 8);
    addSeparator();
    add(tr("历史记录管理器"), 10);
    add(tr("加为联系人"), 9);
    add(tr("查看个人详情"), 11);
    if (!m_mobileNumber.isEmpty())
        wire(KQ_Recent_RowActions::addNumberEntry(m_callMenu, m_mobileNumber, 13, Property));
    sms->setVisible(imServiceFlag());
}

void KQ_Recent_MenuOtherEnterpriseStranger::slotActionTriggered()
{
    emit sigActionTriggered(qMax(0, KQ_Recent_RowActions::commandOf(sender(), Property)));
}
