/*
 * Shows one row of a group's member list and carries out what the user does with it. The
 * constructor takes the group from the index's model and builds the widgets. refreshItem copies
 * the row's record into the fields, and loadContactInfo fills gaps from the contact and presence
 * services, whose later answers arrive in slots that renew the name. A right click goes through
 * menuKind to a KQ_Group_DetailRighMenu, whose codes come back to slotGroupDetailAction. Without a
 * group no widgets are made and the row stays blank.
 */
#include "kq_group_detaimemberlistitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_wspacer.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_group.h"
#include "kq_group_detailrighmenu.h"
#include "kq_group_functions.h"
#include "kq_group_wprompt.h"
#include "kq_model_groupmembercontactitemdata.h"
#include "kq_model_groupmembermodel.h"

#include <QCursor>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kNameWidth = 222;
constexpr int kNamePixelSize = 12;

// The few default pictures are shared by every row: a group of a thousand members would otherwise
// hold a thousand decoded copies of them.
QIcon defaultAvatar(const QString& path)
{
    // Kept on the heap and not freed, so no icon is destroyed at exit after the application
    // object. Nothing locks the table: use it from the GUI thread only.
    static auto* icons = new QHash<QString, QIcon>;
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, QIcon(path));
    return *it;
}

// 0 is the owner, 1 someone whose group state is not 0, 2 the rest. The owner test comes first, so
// an owner is 0 whatever the state. menuKind offers a menu to 0 and 1 only. The group must not be
// null.
int roleOf(const XS_GroupSP& group)
{
    if (group->isOwner())
        return 0;
    return group->getGroupState() != 0 ? 1 : 2;
}

} // namespace

KQ_Group_DetaiMemberListItem::KQ_Group_DetaiMemberListItem(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_role(2)
    , m_btnGroupAdmPic(nullptr)
    , m_btnHeadPic(nullptr)
    , m_lableMemberName(nullptr)
    , m_lableStatus(nullptr)
    , m_index(index)
    , m_admin(false)
    , m_inviting(false)
    , m_contact(false)
{
    setObjectName(QStringLiteral("KQ_Group_DetaiMemberListItem"));
    // The index must come straight from a KQ_Model_GroupMemberModel. With a proxy model in between
    // the cast gives null, and the row gets neither group nor widgets.
    if (const auto* model = qobject_cast<const KQ_Model_GroupMemberModel*>(index.model()))
        m_group = model->group();
    if (m_group)
        initUi();
}

KQ_Group_DetaiMemberListItem::~KQ_Group_DetaiMemberListItem() = default;

void KQ_Group_DetaiMemberListItem::initUi()
{
    m_btnGroupAdmPic = new KQ_Common_Button(this);
    m_btnHeadPic = new KQ_Common_Button(this);
    m_lableMemberName = new QLabel(this);
    m_lableStatus = new QLabel(this);
    m_btnGroupAdmPic->setObjectName(QStringLiteral("m_btnGroupAdmPic"));
    m_btnHeadPic->setObjectName(QStringLiteral("m_btnHeadPic"));
    m_lableMemberName->setObjectName(QStringLiteral("m_lableMemberName"));
    m_lableStatus->setObjectName(QStringLiteral("m_lableStatus"));
    m_btnGroupAdmPic->setFlat(true);
    m_btnGroupAdmPic->setFocusPolicy(Qt::NoFocus);
    m_btnHeadPic->setFocusPolicy(Qt::NoFocus);
    for (QLabel* label : {m_lableMemberName, m_lableStatus}) {
        // Names are chosen by other people; as plain text, one that contains markup is shown
        // literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    auto* adminColumn = new QVBoxLayout();
    adminColumn->setContentsMargins(2, 0, 2, 0);
    adminColumn->setAlignment(Qt::AlignCenter);
    auto* spacer = new KQ_Common_WSpacer(this);
    // A hidden button takes no room in a layout. This spacer holds the column at 20 pixels, which
    // lessens the shift of picture and name when the button appears on hover.
    spacer->setMinimumWidth(20);
    spacer->setMaximumHeight(1);
    adminColumn->addWidget(spacer);
    adminColumn->addWidget(m_btnGroupAdmPic);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(adminColumn);
    layout->addWidget(m_btnHeadPic);
    layout->addSpacing(10);
    layout->addWidget(m_lableMemberName);
    auto* stretch = new KQ_Common_WSpacer(this);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(stretch);
    layout->addWidget(m_lableStatus);
    layout->addSpacing(4);
    m_lableStatus->hide();
    connect(m_btnGroupAdmPic, &QPushButton::clicked, this, &KQ_Group_DetaiMemberListItem::slotSetAdm);
}

void KQ_Group_DetaiMemberListItem::refreshItem()
{
    if (!m_group)
        return;
    // Read again at each refresh, since the group may have changed hands.
    m_role = roleOf(m_group);
    // Without a record of this type the fields keep the values of the previous refresh.
    const auto item = qSharedPointerDynamicCast<KQ_Model_GroupMemberContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    if (item) {
        m_admin = item->isAdmin();
        m_inviting = item->isInviting();
        m_avatarPath = item->avatarPath();
        m_name = item->name();
        m_secondName = item->serviceNumber();
        m_account = item->account();
        // The record's presence text serves as the remark name. When it is not empty,
        // loadContactInfo leaves the presence service alone.
        m_remarkName = item->presenceText();
        m_contactText = item->contactText();
        m_contactData = item->contactDataOf(m_account);
    }
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    loadContactInfo();
    // A hidden hand-over button gets its look when the pointer first brings it.
    if (m_admin)
        showMark(QStringLiteral("isAdmin"));
    // Only the admin's row shows the button permanently. On other rows a refresh hides it, even if
    // the pointer had just brought it up.
    m_btnGroupAdmPic->setVisible(m_admin);
    m_btnGroupAdmPic->setToolTip(m_admin ? QString() : tr("设置为管理员"));
    m_lableStatus->setVisible(m_inviting);
    const QPixmap picture(m_avatarPath);
    // An empty path and an unreadable picture both give a null pixmap; the row then takes a shared
    // default picture chosen by the contact's uri.
    if (!picture.isNull()) {
        m_btnHeadPic->setIcon(QIcon(makeRoundPixmap(picture)));
    } else {
        KQ_Common_Icon icon;
        m_btnHeadPic->setIcon(defaultAvatar(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(m_contactData.uri), 0)));
    }
    m_btnHeadPic->setIconSize(QSize(20, 20));
    updateNameText();
}

void KQ_Group_DetaiMemberListItem::loadContactInfo()
{
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (m_name.isEmpty() && contacts) {
        // Connected before the request, so an answer given during the call is not missed.
        // refreshItem may come here repeatedly while the name is empty; without the unique
        // connection the slot would then run several times per answer.
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Group_DetaiMemberListItem::slotContactInfoGetRst,
                Qt::UniqueConnection);
        XS_ContactData data;
        contacts->getContactInfo(m_account, data);
        // What the service knows already is shown at once; the rest follows through
        // slotContactInfoGetRst.
        m_name = data.name;
        m_secondName = data.serviceNumber;
        m_contactText = data.jobNumber;
    }
    // Once obtained, the presence object is kept, so its signal is connected only once however
    // often the row is refreshed.
    if (!m_remarkName.isEmpty() || m_presence)
        return;
    if (const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService()) {
        m_presence = presence->getPresence(m_account);
        if (m_presence) {
            connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Group_DetaiMemberListItem::slotPresInfoChanged);
            m_remarkName = m_presence->getData().remarkName;
        }
    }
}

void KQ_Group_DetaiMemberListItem::updateNameText()
{
    if (!m_lableMemberName)
        return;
    // Replaces the field and not just the shown text, so the hand-over question and a repeated
    // invitation use the remark name too.
    if (!m_remarkName.isEmpty())
        m_name = m_remarkName;
    // Name "Li" with contact text "1001" gives "Li 1001". The tooltip holds it whole, the label
    // cut to kNameWidth.
    const QString text = m_name + QLatin1Char(' ') + m_contactText;
    m_lableMemberName->setToolTip(htmlToolTip(text));
    m_lableMemberName->setText(elideTitleTextAtSize(text, kNameWidth, kNamePixelSize));
    m_lableStatus->setText(tr("邀请中"));
}

void KQ_Group_DetaiMemberListItem::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    // The signal reports any account looked up, and every waiting row receives it; each takes only
    // its own.
    if (account != m_account)
        return;
    m_name = data.name;
    m_secondName = data.serviceNumber;
    m_contactText = data.jobNumber;
    // A remark name takes precedence, so the label is left as it is.
    if (m_remarkName.isEmpty())
        updateNameText();
}

void KQ_Group_DetaiMemberListItem::slotPresInfoChanged(XS_PresData data)
{
    if (data.remarkName.isEmpty())
        return;
    m_remarkName = data.remarkName;
    updateNameText();
}

// True only for the owner looking at a joined member who is not the admin. The button is tested
// first because it is null in a row without a group. The fields date from the last refresh, so
// slotSetAdm asks the group again.
bool KQ_Group_DetaiMemberListItem::showsHandOver() const
{
    return m_btnGroupAdmPic && !m_admin && m_role == 0 && !m_inviting;
}

void KQ_Group_DetaiMemberListItem::showHoverControls(bool shown)
{
    // On the admin's row this returns early, so the mark stays when the pointer leaves.
    if (!showsHandOver())
        return;
    if (shown)
        showMark(QStringLiteral("isNotAdmin"));
    m_btnGroupAdmPic->setVisible(shown);
}

void KQ_Group_DetaiMemberListItem::showMark(const QString& look)
{
    // The mark's picture comes from the sheet by its "ADMIN" value. A button not yet polished
    // reads it when it is; one polished already is polished again (the row's own polish leaves
    // its children's styles as they were).
    if (m_btnGroupAdmPic->property("ADMIN").toString() == look)
        return;
    m_btnGroupAdmPic->setProperty("ADMIN", look);
    if (m_btnGroupAdmPic->testAttribute(Qt::WA_WState_Polished))
        repolishWidget(m_btnGroupAdmPic);
}

// Gives the kind for KQ_Group_DetailRighMenu, or -1 for no menu: on the user's own row, for role
// 2, or when a mere member asks about an invited person. An owner asking about an invited person
// who is a contact gets 6; a member asking about a joined non-contact gets 3. It also renews
// m_contact, which showOwnerMenu and showMemberMenu read, so it has to run before them.
int KQ_Group_DetaiMemberListItem::menuKind()
{
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (!contacts || !m_group)
        return -1;
    XS_ContactData own;
    contacts->getMyContactData(own);
    // -1 converted to the unsigned type, its largest value, means that no contact was found.
    m_contact = contacts->findContactId(m_account) != ZELQ_ULONG(-1);
    if (m_account == own.number)
        return -1;
    if (m_role == 0) {
        if (m_inviting)
            return m_contact ? 6 : 1;
        return m_contact ? 5 : 0;
    }
    if (m_role == 1 && !m_inviting)
        return m_contact ? 8 : 3;
    return -1;
}

void KQ_Group_DetaiMemberListItem::mousePressEvent(QMouseEvent* event)
{
    // buttons() holds every button currently down, so a right click with the left one held opens
    // no menu. Neither does a click at or left of MenuMinX.
    if (event->buttons() == Qt::RightButton && event->position().x() > MenuMinX) {
        const int kind = menuKind();
        if (kind < 0)
            return;
        if (m_role == 0)
            showOwnerMenu();
        else
            showMemberMenu();
        return;
    }
    // Only a plain left press reaches the base class; other combinations end here.
    if (event->buttons() == Qt::LeftButton)
        KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Group_DetaiMemberListItem::showOwnerMenu()
{
    // Repeats the choice of menuKind from the fields it has just set. An existing contact needs no
    // add-contact connection, since that submenu is disabled.
    if (m_inviting)
        runMenu(m_contact ? 6 : 1, !m_contact);
    else
        runMenu(m_contact ? 5 : 0, !m_contact);
}

void KQ_Group_DetaiMemberListItem::showMemberMenu()
{
    if (!m_inviting)
        runMenu(m_contact ? 8 : 3, !m_contact);
}

void KQ_Group_DetaiMemberListItem::runMenu(int kind, bool addContact)
{
    auto* menu = new KQ_Group_DetailRighMenu(kind, nullptr);
    connect(menu, &KQ_Group_DetailRighMenu::sigGroupDetailAction, this, &KQ_Group_DetaiMemberListItem::slotGroupDetailAction);
    if (addContact)
        connect(menu, &KQ_Group_DetailRighMenu::sigAddContact, this, &KQ_Group_DetaiMemberListItem::slotAddContact);
    KQ_EtpContact_ModalRunner::runMenu(menu, QCursor::pos());
    // The menu has no parent, so it is freed here. The choice must have reached the slots by the
    // time runMenu returns.
    delete menu;
}

void KQ_Group_DetaiMemberListItem::slotGroupDetailAction(int code)
{
    switch (code) {
    // Both entries end in the same call, for a joined member and for an invited person alike.
    case KQ_Group_DetailRighMenu::Remove:
    case KQ_Group_DetailRighMenu::CancelInvitation:
        // Only the owner is offered these; a stale menu of a former owner does nothing.
        if (m_group && m_group->isOwner())
            m_group->removeMembers({m_account});
        break;
    case KQ_Group_DetailRighMenu::MakeAdmin:
        slotSetAdm();
        break;
    case KQ_Group_DetailRighMenu::InviteAgain:
        if (m_group && m_group->isOwner())
            m_group->inviteMembers({XS_MemberInfo{m_account, m_name}});
        break;
    case KQ_Group_DetailRighMenu::Chat: {
        // Asks for a one-to-one chat with this member, without media. The controller's sigShowIM
        // is invoked directly, so directly connected receivers have run when the call returns.
        QSharedPointer<IMParam> param(new IMParam);
        param->chatKind = EN_CHAT_KIND_SINGLE;
        param->windowMode = EN_WINDOW_MODE_IM;
        param->mediaRequest = EN_MEDIA_MODE_NONE;
        param->id = m_account;
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            QMetaObject::invokeMethod(controller.data(), "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
        break;
    }
    case KQ_Group_DetailRighMenu::PersonDetails:
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            QMetaObject::invokeMethod(controller.data(), "sigLookPersonInfo", Qt::DirectConnection, Q_ARG(QString, m_account));
        break;
    default:
        break;
    }
}

void KQ_Group_DetaiMemberListItem::slotSetAdm()
{
    // Reached from the button and from the menu. The group is asked for the ownership because
    // m_role may be out of date. On the admin's row the button is only a mark, and a click ends
    // here.
    if (m_admin || !m_group || !m_group->isOwner())
        return;
    auto* prompt = new KQ_Group_WPrompt(nullptr);
    prompt->setText(tr("确定将管理员权限移交给%1？").arg(m_name));
    // 1 is QDialog::Accepted; any other result, closing the dialog included, leaves the admin as
    // is.
    if (KQ_EtpContact_ModalRunner::runDialog(prompt) == 1)
        m_group->transferAdmin(m_account);
    delete prompt;
}

void KQ_Group_DetaiMemberListItem::slotAddContact(QString groupName)
{
    // Controller and signal are both addressed by name, so a rename on the other side shows up
    // only at run time. Without the controller or the contact service the choice has no effect.
    const QSharedPointer<QObject> contactController = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Contact"));
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (!contactController || !contacts)
        return;
    XS_ContactData record;
    contacts->getContactInfo(m_account, record);
    // An empty groupName is passed on unchanged; it is the menu's sign for a new contact group.
    QMetaObject::invokeMethod(contactController.data(), "sigAddContact", Qt::DirectConnection, Q_ARG(XS_ContactData, record),
                              Q_ARG(QString, groupName));
}
