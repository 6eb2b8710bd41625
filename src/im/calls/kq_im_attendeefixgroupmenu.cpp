/*
 * Builds the right-click menu of a group member and turns its entries into signals; it carries out
 * nothing itself. Which entries exist is settled once, in initUi, from the three constructor
 * arguments, so a menu serves one opening. The optional entries stay null when left out, and the
 * later steps test for that.
 */
#include "kq_im_attendeefixgroupmenu.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "xs_contact.h"


KQ_IM_AttendeeFixGroupMenu::KQ_IM_AttendeeFixGroupMenu(int partStatus, bool canManage, bool inCall, QWidget* parent)
    : QMenu(parent)
{
    // A virtual call from a constructor runs this class's initUi, not an override in a derived
    // class.
    initUi(partStatus, canManage, inCall);
}

KQ_IM_AttendeeFixGroupMenu::~KQ_IM_AttendeeFixGroupMenu() = default;

void KQ_IM_AttendeeFixGroupMenu::initUi(int partStatus, bool canManage, bool inCall)
{
    setObjectName(QStringLiteral("KQ_IM_AttendeeFixGroupMenu"));
    m_sendMsg = new QAction(this);
    m_sendMsg->setObjectName(QStringLiteral("m_sendMsg"));
    m_lookPerInfo = new QAction(this);
    m_lookPerInfo->setObjectName(QStringLiteral("m_lookPerInfo"));
    addAction(m_sendMsg);
    addSeparator();
    // For status 1 and 2 the submenu for adding a contact is left out and m_addContactMenu stays
    // null.
    if (partStatus != 1 && partStatus != 2)
        buildAddContactMenu();
    addAction(m_lookPerInfo);
    // Both conditions are needed: one who may manage gets no hang-up entry for a member outside
    // the call.
    if (canManage && inCall) {
        m_hangUp = new KQ_Common_Action(this);
        m_hangUp->setObjectName(QStringLiteral("m_hangUp"));
        addSeparator();
        addAction(m_hangUp);
    }
    // The texts are set after the optional entries are built, because retranslateUi skips those
    // that are still null.
    retranslateUi();
    connect(m_sendMsg, &QAction::triggered, this, &KQ_IM_AttendeeFixGroupMenu::sigSendMsg);
    connect(m_lookPerInfo, &QAction::triggered, this, &KQ_IM_AttendeeFixGroupMenu::sigLookPersonInfo);
    if (m_setAdmin)
        connect(m_setAdmin, &QAction::triggered, this, &KQ_IM_AttendeeFixGroupMenu::sigSetAdmin);
    if (m_addContactMenu)
        connect(m_addContactMenu, &QMenu::triggered, this, &KQ_IM_AttendeeFixGroupMenu::slotAddMenu);
    if (m_hangUp)
        connect(m_hangUp, &QAction::triggered, this, &KQ_IM_AttendeeFixGroupMenu::sigDelContact);
}

void KQ_IM_AttendeeFixGroupMenu::buildAddContactMenu()
{
    m_addContactMenu = new KQ_Common_Menu(this);
    m_addContactMenu->setObjectName(QStringLiteral("m_addContactMenu"));
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    // Without the contact service the submenu object exists but is never added, so the user does
    // not see it; addMenu at the end is what makes it appear.
    if (!contacts)
        return;
    const QStringList names = contactGroupNamesInListOrder();
    for (int i = 0; i < names.size(); ++i) {
        auto* entry = new KQ_Common_Action(names.at(i), this, 14, 120);
        // Object names tell the entries apart: "group0", "group1" and so on for the user's groups,
        // "new" for the last one. A group that the user titled "new" is thus still taken as a
        // group.
        entry->setObjectName(QStringLiteral("group") + QString::number(i));
        m_addContactMenu->addAction(entry);
    }
    m_addContactMenu->addSeparator();
    auto* newGroup = new KQ_Common_Action(tr("添加至新建分组"), this, 14, 120);
    newGroup->setObjectName(QStringLiteral("new"));
    m_addContactMenu->addAction(newGroup);
    addMenu(m_addContactMenu);
}

void KQ_IM_AttendeeFixGroupMenu::retranslateUi()
{
    m_sendMsg->setText(tr("发起即时消息"));
    m_lookPerInfo->setText(tr("查看个人详情"));
    if (m_addContactMenu)
        m_addContactMenu->setTitle(tr("加为联系人"));
    if (m_setAdmin)
        m_setAdmin->setText(tr("设置为群管理员"));
    if (m_hangUp)
        m_hangUp->setText(tr("挂断"));
}

void KQ_IM_AttendeeFixGroupMenu::slotAddMenu(QAction* entry)
{
    auto* action = qobject_cast<KQ_Common_Action*>(entry);
    if (!action)
        return;
    // An empty group name stands for a new group. For the others fullText is sent, as the receiver
    // needs the group's name itself.
    emit sigAddToContact(action->objectName() == QLatin1String("new") ? QString() : action->fullText());
}
