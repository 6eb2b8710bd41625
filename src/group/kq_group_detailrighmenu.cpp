/*
 * Builds a context menu whose entries depend on the kind given at construction, and reports the
 * choice through two signals. initMenu creates the entries and must run before retranslateUi,
 * which gives them their texts. The main entries carry a number that slotMenuAction sends on;
 * those of the submenu stand for contact groups, which slotAddContactAction reports by name.
 */
#include "kq_group_detailrighmenu.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"

#include <QAction>
#include <QIcon>

namespace {

const char* const kActionValue = "actionValue";

// The second kind of a pair is the first plus 5: the same question about a person who is a contact
// already.
bool ownerAboutJoined(int kind)
{
    return kind == 0 || kind == 5;
}

bool ownerAboutInvited(int kind)
{
    return kind == 1 || kind == 6;
}

} // namespace

KQ_Group_DetailRighMenu::KQ_Group_DetailRighMenu(int kind, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_actRemove(nullptr)
    , m_actMakeAdmin(nullptr)
    , m_actCancelInvitation(nullptr)
    , m_actInviteAgain(nullptr)
    , m_actChat(nullptr)
    , m_addContactMenu(nullptr)
    , m_actPersonDetails(nullptr)
    , m_kind(kind)
{
    initMenu();
    retranslateUi();
}

KQ_Group_DetailRighMenu::~KQ_Group_DetailRighMenu() = default;

QAction* KQ_Group_DetailRighMenu::newAction(int code)
{
    auto* action = new QAction(this);
    action->setProperty(kActionValue, code);
    connect(action, &QAction::triggered, this, &KQ_Group_DetailRighMenu::slotMenuAction);
    return action;
}

void KQ_Group_DetailRighMenu::initMenu()
{
    if (ownerAboutJoined(m_kind)) {
        m_actRemove = newAction(Remove);
        m_actMakeAdmin = newAction(MakeAdmin);
        addAction(m_actRemove);
        addAction(m_actMakeAdmin);
        addSeparator();
    } else if (ownerAboutInvited(m_kind)) {
        m_actCancelInvitation = newAction(CancelInvitation);
        m_actInviteAgain = newAction(InviteAgain);
        addAction(m_actCancelInvitation);
        addAction(m_actInviteAgain);
        addSeparator();
    }
    m_actChat = newAction(Chat);
    m_actChat->setIcon(QIcon(QStringLiteral(":/image/global/global-rightkey-chat.png")));
    addAction(m_actChat);
    addSeparator();
    m_addContactMenu = new KQ_Common_Menu(this);
    addMenu(m_addContactMenu);
    m_actPersonDetails = newAction(PersonDetails);
    addAction(m_actPersonDetails);
    // Kind 3 fills the submenu; kind 8, the same for a contact, leaves it empty and disabled.
    if (m_kind >= 5 && m_kind <= 9)
        m_addContactMenu->setEnabled(false);
    else
        fillAddContactMenu();
}

void KQ_Group_DetailRighMenu::fillAddContactMenu()
{
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    for (const QString& name : contactGroupNamesInListOrder())
        m_addContactMenu->addAction(name);
    connect(m_addContactMenu, &QMenu::triggered, this, &KQ_Group_DetailRighMenu::slotAddContactAction);
    m_addContactMenu->addSeparator();
    QAction* fresh = m_addContactMenu->addAction(tr("添加至新建分组"));
    // The entry is recognised by this object name, since its text is translated and a contact
    // group could bear the same one.
    fresh->setObjectName(QStringLiteral("new"));
}

void KQ_Group_DetailRighMenu::retranslateUi()
{
    // Owner entries not made for this kind are null; the three set without a check exist for every
    // kind.
    if (m_actRemove)
        m_actRemove->setText(tr("移出群组"));
    if (m_actMakeAdmin)
        m_actMakeAdmin->setText(tr("设置为管理员"));
    if (m_actCancelInvitation)
        m_actCancelInvitation->setText(tr("取消邀请"));
    if (m_actInviteAgain)
        m_actInviteAgain->setText(tr("重新邀请"));
    m_actChat->setText(tr("发送即时消息"));
    m_addContactMenu->setTitle(tr("加为联系人"));
    m_actPersonDetails->setText(tr("查看个人详情"));
}

void KQ_Group_DetailRighMenu::slotMenuAction()
{
    // newAction must have set the code: a missing property would read as 0, which is Remove.
    if (const QObject* action = sender())
        emit sigGroupDetailAction(action->property(kActionValue).toInt());
}

void KQ_Group_DetailRighMenu::slotAddContactAction(QAction* action)
{
    if (!action)
        return;
    // An empty name tells the receiver that a new contact group is wanted.
    emit sigAddContact(action->objectName() == QLatin1String("new") ? QString() : action->text());
}
