/*
 * Draws one group row and carries out what the user does on it. refreshItem() copies the group's
 * data out of the model row, picks the menu for the user's role, recounts the members and then
 * writes the labels. Between refreshes, presence signals adjust only the online set and the
 * labels. Avatar hover drives the shared group card through delayed timers, while clicks and menu
 * entries end in signals to the group controller, calls on the group object or the shared group
 * actions.
 */
#include "kq_group_groupitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_widgetmgr.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_group.h"
#include "kq_group_functions.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wprompt.h"
#include "kq_model_groupgroupitemdata.h"
#include "kq_platform_plaintext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Pixels available to both text lines; longer text is elided at the right, and the tool tip has it
// whole.
constexpr int kTextWidth = 222;

// Status 4 and 8 count as not online; every other value, 0 for example, counts as online.
bool isOnlineStatus(int status)
{
    return status != 4 && status != 8;
}

// Null when the index holds another kind of row data, so callers must check the result.
QSharedPointer<KQ_Model_GroupGroupItemData> groupRow(const QModelIndex& index)
{
    return qSharedPointerDynamicCast<KQ_Model_GroupGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
}

} // namespace

KQ_Group_GroupItemWidget::KQ_Group_GroupItemWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_msgFilterMask(0)
    , m_owner(false)
    , m_btnHeadPic(new KQ_Common_Button(this))
    , m_labGroupName(new QLabel(this))
    , m_labGroupInfo(new QLabel(this))
    , m_menu(nullptr)
    , m_hovering(false)
{
    // loadMembers() compares accounts with this one to recognise the user; without the contact
    // service it stays empty.
    if (const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        m_ownAccount = own.number;
    }
    m_btnHeadPic->setObjectName(QStringLiteral("m_btnHeadPic"));
    m_btnHeadPic->setFlat(true);
    m_btnHeadPic->setFocusPolicy(Qt::NoFocus);
    m_btnHeadPic->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter() see presses on the avatar before the button does.
    m_btnHeadPic->installEventFilter(this);
    m_labGroupName->setObjectName(QStringLiteral("m_labGroupName"));
    m_labGroupInfo->setObjectName(QStringLiteral("m_labGroupInfo"));
    for (QLabel* label : {m_labGroupName, m_labGroupInfo}) {
        // Names and announcements are written by other people, so markup in them must appear as
        // typed and not be rendered.
        label->setTextFormat(Qt::PlainText);
        // 0x41 is Qt::AlignLeft (0x01) together with Qt::AlignBottom (0x40).
        label->setAlignment(Qt::Alignment(0x41));
    }
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addSpacing(11);
    texts->addWidget(m_labGroupName);
    texts->addWidget(m_labGroupInfo);
    texts->addSpacing(8);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(13);
    layout->addWidget(m_btnHeadPic);
    layout->addSpacing(13);
    layout->addLayout(texts);
    layout->addStretch();

    m_menu = new KQ_Group_GroupRightMenu(this);
    connect(m_menu, &KQ_Group_GroupRightMenu::sigActionTriggered, this, &KQ_Group_GroupItemWidget::slotActionTriggered);
    connect(m_btnHeadPic, &KQ_Common_Button::sigEnterEvent, this, &KQ_Group_GroupItemWidget::slotEnterEvent);
    connect(m_btnHeadPic, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Group_GroupItemWidget::slotLeaveEvent);
    setObjectName(QStringLiteral("KQ_Group_GroupItemWidget"));
    if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance()) {
        // Signal to signal: the row's requests are emitted again by the controller, so listeners
        // connect to the controller and not to each row.
        connect(this, &KQ_Group_GroupItemWidget::sigShowIM, controller.data(), &KQ_Group::sigShowIM);
        connect(this, &KQ_Group_GroupItemWidget::sigShowHistory, controller.data(), &KQ_Group::sigShowHistory);
    }
    if (const QSharedPointer<KQ_Model_GroupGroupItemData> row = groupRow(m_index)) {
        m_group = row->group();
        if (m_group)
            connect(m_group.data(), &XS_Group::sigMsgFilterMaskChanged, this, &KQ_Group_GroupItemWidget::slotMsgFilterMaskChanged);
    }
}

KQ_Group_GroupItemWidget::~KQ_Group_GroupItemWidget()
{
    // The prompt has no parent widget, so the row deletes it; the QPointer is null if it is
    // already gone.
    delete m_prompt.data();
}

// Copies the row's data first, since the menu and the labels are built from those copies. Members
// must be loaded before the labels are written, because the counts are the sizes of the two sets.
// Without row data the row keeps what it showed before.
void KQ_Group_GroupItemWidget::refreshItem()
{
    const QSharedPointer<KQ_Model_GroupGroupItemData> row = groupRow(m_index);
    if (!row)
        return;
    m_groupInfo = row->groupInfo();
    m_group = row->group();
    m_msgFilterMask = row->msgFilterMask();
    m_owner = row->isOwner() != 0;
    // Every member's status change refreshes the row: the menu is built again only when the
    // user's role in the group changed, its video entry follows the meeting service each time.
    const int role = m_owner ? 1 : 0;
    // m_menuRole starts at -1, which matches neither role, so the first refresh builds the menu in
    // any case.
    if (role != m_menuRole) {
        if (m_owner)
            m_menu->initOwnerMenu();
        else
            m_menu->initMemberMenu();
        m_menuRole = role;
    } else {
        m_menu->updateVideoEntry();
    }
    loadMembers();
    updateLabels();
}

// Rebuilds both account sets from the model row, while the presence records and their connections
// are carried over where possible. The new ones are gathered in local hashes and replace the
// members at the end, so the old ones can be compared during the loop.
void KQ_Group_GroupItemWidget::loadMembers()
{
    m_memberAccounts.clear();
    m_onlineAccounts.clear();
    QHash<QString, XS_PresContactPresenceSP> presences;
    QHash<QString, QMetaObject::Connection> links;
    // Runs on every way out. After an early return the local hashes are empty, so all old
    // connections are dropped and no records stay held.
    const auto keepLinks = qScopeGuard([&] {
        // Connections of people no longer counted go; the others stay as they were.
        for (auto it = m_presenceLinks.cbegin(); it != m_presenceLinks.cend(); ++it) {
            if (!links.contains(it.key()))
                disconnect(it.value());
        }
        m_presences.swap(presences);
        m_presenceLinks.swap(links);
    });
    if (!m_index.isValid())
        return;
    const QSharedPointer<KQ_Model_GroupGroupItemData> row = groupRow(m_index);
    if (!row)
        return;
    const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService();
    for (const QString& account : row->memberIds()) {
        const XS_GroupMemberSP member = row->member(account);
        if (!member)
            continue;
        // The user counts as a member and as online without a presence lookup, so the online count
        // is at least 1 whenever the user's own entry is found.
        if (account == m_ownAccount) {
            m_memberAccounts.insert(account);
            m_onlineAccounts.insert(account);
            continue;
        }
        // Still invited: counted nowhere.
        if (member->isInGroup())
            continue;
        m_memberAccounts.insert(account);
        // The member's own state is the fallback; a presence record, where there is one, overrides
        // it.
        int status = member->getState();
        if (presence) {
            if (const XS_PresContactPresenceSP found = presence->getPresence(account)) {
                status = found->getData().status;
                const auto held = m_presenceLinks.constFind(account);
                // The connection is reused only if the service still returns the same record
                // object for the account.
                if (held != m_presenceLinks.cend() && m_presences.value(account) == found) {
                    links.insert(account, *held);
                } else {
                    // A replaced record must be disconnected here: the guard drops only accounts
                    // missing from the new hash, and this account is about to be in it.
                    if (held != m_presenceLinks.cend())
                        disconnect(*held);
                    links.insert(account, connect(found.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                                                  &KQ_Group_GroupItemWidget::slotPresInfoChanged));
                }
                presences.insert(account, found);
            }
        }
        if (isOnlineStatus(status))
            m_onlineAccounts.insert(account);
    }
}

void KQ_Group_GroupItemWidget::updateLabels()
{
    // The group's administrator, on any client, writes its name and announcement: a direction
    // override in the name would turn the counts after it around, one in the announcement its line.
    const QString line = KQ_Platform_PlainText::withoutControls(m_groupInfo.name)
        + QStringLiteral(" (%1/%2)").arg(m_onlineAccounts.size()).arg(m_memberAccounts.size());
    // Keeps the whole line for nameToolTip(), because the label holds the elided text and the tool
    // tip is passed through htmlToolTip(). The counts are formatted apart from the name, so a "%1"
    // in a name is not taken for a placeholder. With 3 of 12 members online, the line ends in "
    // (3/12)".
    m_labGroupName->setProperty("fullText", line);
    m_labGroupName->setToolTip(htmlToolTip(line));
    m_labGroupName->setText(elideTitleTextAtSize(line, kTextWidth, 14));
    const QString announcement = KQ_Platform_PlainText::oneLine(m_groupInfo.announcement);
    m_labGroupInfo->setToolTip(htmlToolTip(announcement));
    m_labGroupInfo->setText(elideTitleTextAtSize(announcement, kTextWidth, 12));
}

QString KQ_Group_GroupItemWidget::nameLine() const
{
    return m_labGroupName->text();
}

QString KQ_Group_GroupItemWidget::nameToolTip() const
{
    return m_labGroupName->property("fullText").toString();
}

QString KQ_Group_GroupItemWidget::announcementLine() const
{
    return m_labGroupInfo->text();
}

// Moves one person in or out of the online set; the member count stays as loadMembers() left it.
// Sets ignore a repeated insert or a missing removal, so the same status may arrive twice without
// upsetting the count.
void KQ_Group_GroupItemWidget::slotPresInfoChanged(XS_PresData data)
{
    // The presence record names its person by address ("sip:" account "@" domain).
    const QString account = extractNumberFromUri(data.uri);
    if (isOnlineStatus(data.status))
        m_onlineAccounts.insert(account);
    else
        m_onlineAccounts.remove(account);
    updateLabels();
}

void KQ_Group_GroupItemWidget::slotEnterEvent()
{
    m_hovering = true;
    // The timer is not cancelled when the pointer leaves; slotShowGroupCard() checks m_hovering
    // instead. If the pointer leaves after 200 ms, the timer still fires at 500 ms but shows
    // nothing. Since the row is the timer's context object, a row deleted in the meantime is not
    // called.
    QTimer::singleShot(CardDelayMs, this, &KQ_Group_GroupItemWidget::slotShowGroupCard);
}

void KQ_Group_GroupItemWidget::slotLeaveEvent()
{
    m_hovering = false;
    QTimer::singleShot(CardDelayMs, this, &KQ_Group_GroupItemWidget::slotHideGroupCard);
}

void KQ_Group_GroupItemWidget::slotShowGroupCard()
{
    if (!m_hovering)
        return;
    // The card is looked up by name and called through the meta-object, so the slot's name and
    // argument types here must match its declaration exactly; a mismatch shows up only at run
    // time.
    QObject* card = KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("groupCard")).data();
    auto* cardWidget = qobject_cast<QWidget*>(card);
    if (!cardWidget)
        return;
    // Screen position of the row's top left corner. A row at (100, 300) asks for the card at (118,
    // 260).
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    QMetaObject::invokeMethod(card, "slotShowGroupCard", Qt::DirectConnection, Q_ARG(XS_GroupInfo, m_groupInfo), Q_ARG(int, topLeft.x() + 18),
                              Q_ARG(int, topLeft.y() - 40), Q_ARG(QSize, cardWidget->size()));
}

void KQ_Group_GroupItemWidget::slotHideGroupCard()
{
    if (const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance())
        QMetaObject::invokeMethod(card.data(), "slotHideGroupCard", Qt::DirectConnection);
}

bool KQ_Group_GroupItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_btnHeadPic && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // buttons() is the set of all buttons held, so a left press while another button is down
        // does not open the details.
        if (press->buttons() == Qt::LeftButton && m_group) {
            if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
                controller->slotShowGroupDetail(m_groupInfo.groupId);
        }
        // Returning true keeps the press from the button, while ignoring it lets Qt pass it on to
        // the row and its parents.
        event->ignore();
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Group_GroupItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        openGroupChat();
}

void KQ_Group_GroupItemWidget::contextMenuEvent(QContextMenuEvent*)
{
    // The check mark is set just before opening, as the menu may have been rebuilt since the mask
    // was last applied.
    m_menu->setMsgFilterChecked(m_msgFilterMask);
    KQ_EtpContact_ModalRunner::runMenu(m_menu->mainMenu(), QCursor::pos());
}

// Waits for the answer; result 1 is OK. The prompt stays alive after closing and is deleted by the
// next question or by the destructor.
bool KQ_Group_GroupItemWidget::confirm(const QString& text)
{
    delete m_prompt.data();
    m_prompt = new KQ_Group_WPrompt(nullptr);
    m_prompt->setText(text);
    return KQ_EtpContact_ModalRunner::runDialog(m_prompt) == 1;
}

// Carries out a menu entry. Without a group object no entry does anything, even those that need
// only the id.
void KQ_Group_GroupItemWidget::slotActionTriggered(int action)
{
    if (!m_group)
        return;
    const QString id = m_groupInfo.groupId;
    switch (action) {
    case KQ_Group_GroupRightMenu::GroupVoice:
        startGroupVoice();
        break;
    case KQ_Group_GroupRightMenu::GroupChat:
        openGroupChat();
        break;
    case KQ_Group_GroupRightMenu::VideoConference:
        startVideoConference();
        break;
    case KQ_Group_GroupRightMenu::DataShare:
        startDataShare();
        break;
    case KQ_Group_GroupRightMenu::Mail:
        KQ_Group_Actions::mailMembers(id);
        break;
    case KQ_Group_GroupRightMenu::History:
        emit sigShowHistory(id);
        break;
    case KQ_Group_GroupRightMenu::Details:
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            controller->slotShowGroupDetail(id);
        break;
    // The question comes first and isOwner() is asked after it, so for leaving and dismissing
    // alike the role at the moment of the answer decides, not the m_owner copied at the last
    // refresh.
    case KQ_Group_GroupRightMenu::Leave:
        // The owner has no "退出群组": only members leave.
        if (confirm(tr("确定退出群组") + m_groupInfo.name + QStringLiteral("?")) && !m_group->isOwner())
            m_group->leave();
        break;
    case KQ_Group_GroupRightMenu::Dismiss:
        if (confirm(tr("确定解散群组") + QStringLiteral("<") + m_groupInfo.name + QStringLiteral(">") + tr("?")) && m_group->isOwner())
            m_group->dismiss();
        break;
    case KQ_Group_GroupRightMenu::ReceiveAndNotify:
    case KQ_Group_GroupRightMenu::ReceiveQuietly:
        // Mask 0 notifies and 1 receives quietly. The local copy is set at once, so the next
        // context menu is right without waiting for the group's change signal.
        m_msgFilterMask = action == KQ_Group_GroupRightMenu::ReceiveAndNotify ? 0 : 1;
        m_group->setMsgFilterMask(m_msgFilterMask);
        break;
    default:
        break;
    }
}

void KQ_Group_GroupItemWidget::startGroupVoice()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_AUDIO));
}

void KQ_Group_GroupItemWidget::openGroupChat()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_NONE));
}

void KQ_Group_GroupItemWidget::startVideoConference()
{
    // The media type is asked for at each start, so it follows what the meeting service offers at
    // that moment.
    KQ_Group_Actions::scheduleConference(KQ_Group_Actions::videoMediaType(), m_groupInfo.groupId);
}

void KQ_Group_GroupItemWidget::startDataShare()
{
    KQ_Group_Actions::scheduleConference(4, m_groupInfo.groupId);
}

// Takes over a mask reported by the group object and updates the menu as well, so an open menu
// shows the new choice.
void KQ_Group_GroupItemWidget::slotMsgFilterMaskChanged(ZELQ_INT mask)
{
    m_msgFilterMask = mask;
    m_menu->setMsgFilterChecked(mask);
}
