/*
 * Builds a fixed set of entries once, in the constructor, and turns clicks on them into signals of
 * the menu. initUi adds the entries, hides or adds some by partStatus, sets the texts and only
 * then connects. The group entries carry an index into m_groupNames, so that list must stay as
 * fillGroups read it for as long as the menu lives.
 */
#include "kq_im_attendeemenu.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "xs_contact.h"

KQ_IM_AttendeeMenu::KQ_IM_AttendeeMenu(int partStatus, bool canManage, QWidget* parent)
    : KQ_Common_Menu(parent)
{
    initUi(partStatus, canManage);
}

KQ_IM_AttendeeMenu::~KQ_IM_AttendeeMenu() = default;

void KQ_IM_AttendeeMenu::initUi(int partStatus, bool canManage)
{
    setObjectName(QStringLiteral("KQ_IM_AttendeeMenu"));
    m_sendMsg = new KQ_Common_Action(this);
    m_sendMsg->setObjectName(QStringLiteral("m_sendMsg"));
    m_sendSms = new KQ_Common_Action(this);
    m_sendSms->setObjectName(QStringLiteral("m_sendSms"));
    m_lookPerInfo = new KQ_Common_Action(this);
    m_lookPerInfo->setObjectName(QStringLiteral("m_lookPerInfo"));
    addAction(m_sendMsg);
    addAction(m_sendSms);
    addSeparator();
    addAction(m_lookPerInfo);
    addSeparator();
    if (canManage) {
        m_delContact = new KQ_Common_Action(this);
        m_delContact->setObjectName(QStringLiteral("m_delContact"));
        addAction(m_delContact);
    }
    // Status 0 offers a message and the add-contact submenu, 1 only a message, 2 and 3 only an
    // SMS; any other value leaves both sending entries visible. insertMenu needs m_lookPerInfo in
    // the menu already, since it places the submenu before it.
    switch (partStatus) {
    case 0:
        m_sendSms->setVisible(false);
        m_addContactMenu = new KQ_Common_Menu(this);
        m_addContactMenu->setObjectName(QStringLiteral("m_addContactMenu"));
        insertMenu(m_lookPerInfo, m_addContactMenu);
        fillGroups();
        break;
    case 1:
        m_sendSms->setVisible(false);
        break;
    case 2:
    case 3:
        m_sendMsg->setVisible(false);
        break;
    default:
        break;
    }
    retranslateUi();
    connect(m_sendMsg, &QAction::triggered, this, &KQ_IM_AttendeeMenu::sigSendMsg);
    connect(m_sendSms, &QAction::triggered, this, &KQ_IM_AttendeeMenu::sigSendSms);
    connect(m_lookPerInfo, &QAction::triggered, this, &KQ_IM_AttendeeMenu::sigLookPersonInfo);
    // m_delContact stays null without the management right, so later uses of it are guarded.
    if (m_delContact)
        connect(m_delContact, &QAction::triggered, this, &KQ_IM_AttendeeMenu::sigDelContact);
}

void KQ_IM_AttendeeMenu::fillGroups()
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    m_groupNames = contactGroupNamesInListOrder();
    for (int i = 0; i < m_groupNames.size(); ++i) {
        auto* entry = new KQ_Common_Action(m_groupNames.at(i), this);
        entry->setProperty("AddContactValue", i);
        connect(entry, &QAction::triggered, this, &KQ_IM_AttendeeMenu::slotAddContactAction);
        m_addContactMenu->addAction(entry);
    }
}

void KQ_IM_AttendeeMenu::retranslateUi()
{
    m_sendMsg->setText(tr("发起即时消息"));
    m_sendSms->setText(tr("发送短信"));
    m_lookPerInfo->setText(tr("查看个人详情"));
    if (m_addContactMenu)
        m_addContactMenu->setTitle(tr("加为联系人"));
    if (m_delContact)
        m_delContact->setText(tr("移除群成员"));
}

// Reads the index back from the entry that fired. Without a sender, or with a missing or
// out-of-range index, nothing is emitted.
void KQ_IM_AttendeeMenu::slotAddContactAction()
{
    const QObject* entry = sender();
    bool ok = false;
    const int index = entry ? entry->property("AddContactValue").toInt(&ok) : -1;
    if (ok && index >= 0 && index < m_groupNames.size())
        emit sigAddContact(m_groupNames.at(index));
}
