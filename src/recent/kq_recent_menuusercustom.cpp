/*
 * Builds the menu of a user-defined contact's row from that contact's data, with one call entry
 * for each number present. The constructor leaves the menu empty, so initMenu has to run before
 * the menu is shown and before setVideoVisible can have an effect. Commands 1 to 4 stand for the
 * numbers, 6 and above for the other entries.
 */
#include "kq_recent_menuusercustom.h"

#include "kq_common_action.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kUserCustomMenuProperty = "actionValue";

} // namespace

KQ_Recent_MenuUserCustom::KQ_Recent_MenuUserCustom(QWidget* parent)
    : KQ_Common_Menu(parent)
{
}

KQ_Recent_MenuUserCustom::~KQ_Recent_MenuUserCustom() = default;

void KQ_Recent_MenuUserCustom::initMenu(const XS_ContactData& data)
{
    KQ_Recent_MenuBuilder build(this, kUserCustomMenuProperty, SLOT(slotMenuAction()));
    m_callMenu = build.addCallMenu(tr("发起呼叫"));
    m_callMenu->setObjectName(QString());
    m_video = build.add(tr("发起视频呼叫"), 6, QStringLiteral(":/image/global/global-rightkey-video.png"));
    addSeparator();
    m_remove = build.add(tr("从对话列表删除"), 8);
    addSeparator();
    m_history = build.add(tr("历史记录管理器"), 9);
    m_detail = build.add(tr("查看个人详情"), 10);
    addNumberActions(build, data);
}

void KQ_Recent_MenuUserCustom::addNumberActions(KQ_Recent_MenuBuilder& build, const XS_ContactData& data)
{
    // The command follows the kind of number, not its position in the menu: a contact with just a
    // mobile and a home number gets entries with 1 and 3.
    const QList<QPair<QString, int>> numbers{{data.mobileNumber, 1}, {data.companyNumber, 2}, {data.homeNumber, 3}, {data.otherNumber, 4}};
    for (const auto& [number, command] : numbers) {
        if (number.isEmpty())
            continue;
        build.addNumber(m_callMenu, number, command, false);
    }
}

void KQ_Recent_MenuUserCustom::setVideoVisible(bool visible)
{
    // Null until initMenu has run; an earlier call changes nothing and is not remembered.
    if (m_video)
        m_video->setVisible(visible);
}

void KQ_Recent_MenuUserCustom::slotMenuAction()
{
    emit sigUserCustomAction(KQ_Recent_MenuBuilder::commandOf(sender(), kUserCustomMenuProperty));
}
