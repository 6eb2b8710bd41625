/*
 * Shows one member of a group chat as a list row: role mark, presence, name, staff number and part
 * in the call. refresh binds the row to a member and reads everything anew; after that, signals
 * from the presence, contact and call sides change single parts of it. callIdle and the visibility
 * of m_speak carry the call state, and they also decide which right applies in canManage. Clicks
 * and menu entries become requests to the member item, the chat or the list, and rights are asked
 * from the list each time and not stored.
 */
#include "kq_im_attendeeitem.h"

#include "imparam.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_menu.h"
#include "kq_common_wspacer.h"
#include "kq_im_attendeefixgroupmenu.h"
#include "kq_im_attendeemenu.h"
#include "kq_im_controlstate.h"
#include "kq_im_wattendeepartspeak.h"
#include "kq_model_imgroupchatmemberitemdata.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "kq_model_uiglobalstate.h"
#include "xs_group.h"
#include "xs_im.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wraps a widget in its own column so that it gets margins above and below without changing the
// height of the whole row.
QVBoxLayout* box(QWidget* w, int top, int bottom)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, top, 0, bottom);
    layout->addWidget(w);
    return layout;
}

// The label takes its text as it is: without the plain format, Qt would render a name that looks
// like rich text.
QLabel* plainLeftLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Names, remark names and staff numbers come from others.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// Sets up what does not depend on the filled data; the member's account, name and presence come
// with refresh.
KQ_IM_AttendeeItem::KQ_IM_AttendeeItem(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    initUi();
    applyQssFile(QStringLiteral(":/qss/kq_im_attendeeitem.qss"), this);
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM"))) {
        // The class of the KQ_IM instance is not known here, so the slot is looked up by its text
        // signature and connected by name. Without the instance or the slot this connection is
        // left out.
        if (im->metaObject()->indexOfSlot("slotShowIM(QSharedPointer<IMParam>)") >= 0)
            connect(this, SIGNAL(sigShowIM(QSharedPointer<IMParam>)), im.data(), SLOT(slotShowIM(QSharedPointer<IMParam>)));
    }
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        // Used by isOwnRow to tell the user's row from the others. Without the contact service it
        // stays empty and no row counts as the user's own.
        m_ownAccount = own.number;
    }
    m_item = qSharedPointerObjectCast<KQ_Model_ImGroupChatMemberItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (m_item) {
        KQ_Model_ImGroupChatMemberItemData* item = m_item.data();
        // These three are queued: the row handles a report from the event loop, not inside the
        // item's own call. It may have been filled for another member by then, which is why
        // slotPartStateChanged compares accounts.
        connect(item, &KQ_Model_ImGroupChatMemberItemData::sigPartSpeaking, this, &KQ_IM_AttendeeItem::slotPartSpeaking,
                Qt::QueuedConnection);
        connect(item, &KQ_Model_ImGroupChatMemberItemData::sigPartStateChanged, this,
                &KQ_IM_AttendeeItem::slotPartStateChanged, Qt::QueuedConnection);
        connect(item, &KQ_Model_ImGroupChatMemberItemData::sigStatusChanged, this,
                &KQ_IM_AttendeeItem::slotStrangerStatusChanged, Qt::QueuedConnection);
        if (const QSharedPointer<KQ_Model_UIGlobalState> user = KQ_Model_UIGlobalState::getInstance()) {
            connect(user.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_IM_AttendeeItem::slotNetDisconnected);
            connect(user.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_IM_AttendeeItem::slotAgainConnected);
        }
    }
}

KQ_IM_AttendeeItem::~KQ_IM_AttendeeItem() = default;

void KQ_IM_AttendeeItem::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_AttendeeItem"));
    m_admin = new QPushButton(this);
    m_admin->setObjectName(QStringLiteral("m_admin"));
    m_admin->setFlat(true);
    m_admin->setCheckable(true);
    // The button serves as a mark: its check shows the chairman or administrator, and being
    // disabled it takes no clicks.
    m_admin->setEnabled(false);
    m_statDisLab = new QLabel(this);
    m_statDisLab->setObjectName(QStringLiteral("m_statDisLab"));
    m_name = plainLeftLabel(this, "m_name");
    m_account = plainLeftLabel(this, "m_account");
    m_accountToSpeakSpacer = new KQ_Common_WSpacer(this);
    m_accountToSpeakSpacer->setObjectName(QStringLiteral("m_accountToSpeakSpacer"));
    m_speak = new KQ_IM_WAttendeePartSpeak(this);
    // Hidden means that the row shows no call part. Other methods test isHidden() for this, so
    // showing or hiding m_speak changes behaviour, not just looks.
    m_speak->hide();
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft);
    row->setContentsMargins(10, 0, 20, 0);
    row->addLayout(box(m_admin, 4, 4));
    row->addSpacing(10);
    row->addLayout(box(m_statDisLab, 8, 7));
    row->addSpacing(4);
    row->addWidget(m_name);
    row->addSpacing(10);
    // The staff number and the spacer share the spare width equally, while the call indicator has
    // no stretch and stays at the right end.
    row->addWidget(m_account, 1);
    row->addWidget(m_accountToSpeakSpacer, 1);
    row->addWidget(m_speak, 0);
    connect(m_speak, &KQ_IM_WAttendeePartSpeak::sigMute, this, &KQ_IM_AttendeeItem::slotClickedMute);
    connect(m_speak, &KQ_IM_WAttendeePartSpeak::sigReCall, this, &KQ_IM_AttendeeItem::slotReCall);
}

// A row set into an item view is a child of the view's viewport, so the list is two parents up.
// Before the row is placed the answer is null.
QObject* KQ_IM_AttendeeItem::listView() const
{
    QWidget* viewport = parentWidget();
    return viewport ? viewport->parentWidget() : nullptr;
}

// The list is called by slot name, so its class need not be known here. The connection must be
// direct for the answer to come back; without a list or such a slot the answer stays false.
bool KQ_IM_AttendeeItem::listIsChairMan() const
{
    bool answer = false;
    if (QObject* list = listView())
        QMetaObject::invokeMethod(list, "slotIsChairMan", Qt::DirectConnection, Q_RETURN_ARG(bool, answer));
    return answer;
}

// Works like listIsChairMan but brings back the chairman's account, which is empty when the list
// cannot answer.
QString KQ_IM_AttendeeItem::listChairMan() const
{
    QString answer;
    if (QObject* list = listView())
        QMetaObject::invokeMethod(list, "slotGetChairMan", Qt::DirectConnection, Q_RETURN_ARG(QString, answer));
    return answer;
}

bool KQ_IM_AttendeeItem::listCanDelContact() const
{
    bool answer = false;
    if (QObject* list = listView())
        QMetaObject::invokeMethod(list, "slotGetCanDelContact", Qt::DirectConnection, Q_RETURN_ARG(bool, answer));
    return answer;
}

// The control state hangs on the fourth parent: viewport, list, then two more levels. Another
// widget put in between would make this look at the wrong one. With fewer parents the result is
// null, which the callers test for.
QSharedPointer<KQ_IM_ControlState> KQ_IM_AttendeeItem::getIMControlState()
{
    QWidget* w = this;
    for (int i = 0; i < 4 && w; ++i)
        w = w->parentWidget();
    return w ? getChatControlState(w) : QSharedPointer<KQ_IM_ControlState>();
}

bool KQ_IM_AttendeeItem::isOwnRow() const
{
    // The test for empty matters when both accounts are unknown: two empty strings are equal and
    // would make a row without a member the user's own.
    return !m_memberAccount.isEmpty() && m_memberAccount == m_ownAccount;
}

// In a fixed group the right depends on the call: without a shown call part the list's
// slotGetCanDelContact decides, with one the chairman does. In other chats the chairman decides in
// both cases. A row outside a list has no rights.
bool KQ_IM_AttendeeItem::canManage() const
{
    if (!listView())
        return false;
    if (m_isFixedGroup && m_speak->isHidden())
        return listCanDelContact();
    return listIsChairMan();
}

// Fills the row for the member behind the index and can run many times on the same row. It stops
// early when the index has no member item or the item no account.
void KQ_IM_AttendeeItem::refresh(const QModelIndex& index, int isFixedGroup, QString chatId)
{
    m_isFixedGroup = isFixedGroup;
    m_chatId = chatId;
    m_index = index;
    m_item = qSharedPointerObjectCast<KQ_Model_ImGroupChatMemberItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!m_item)
        return;
    // Has to be read before the account is stored below; it is true until the row has had its
    // first member.
    const bool first = m_memberAccount.isEmpty();
    m_memberAccount = m_item->account();
    if (m_memberAccount.isEmpty())
        return;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        ZELQ_ULONG id = contacts->findContactId(m_memberAccount);
        // The account is tried first as a contact's id key and then as a number. If neither finds
        // a contact, the service is asked for the data by account, and a later answer comes
        // through slotContactInfoGetRst.
        if (id == ZELQ_INVALID_ID)
            id = contacts->findContactIdByNumber(m_memberAccount);
        if (id == ZELQ_INVALID_ID) {
            contacts->getContactInfo(m_memberAccount, m_contact);
        } else if (const XS_ContactSP contact = contacts->getContact(id)) {
            m_contact = contact->getData();
        }
        // Connected with the row's first member and kept for later ones, since
        // slotContactInfoGetRst compares with the account of the moment.
        if (first)
            connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this,
                    &KQ_IM_AttendeeItem::slotContactInfoGetRst, Qt::UniqueConnection);
        // Every fill reads the member's presence again: the row may now show another member,
        // and only members without a presence take the chat group's member status.
        updatePresence();
        updateMark();
        m_partStatus = m_item->partStatus();
        // Comes after updatePresence, which may read a new remark name; updateName prefers that
        // name to the contact's.
        updateName();
    }
    const QSharedPointer<KQ_IM_ControlState> state = getIMControlState();
    // isHidden() tells whether the indicator itself was hidden. It stays false for a shown
    // indicator in a window that is not on screen, so such a row is not started again.
    if (state && state->mediaMode == 1 && m_speak->isHidden()) {
        // A row filled during a call shows the member's part at once.
        callIdle = false;
        // callIdle has to be false by now. A callId of 0x7fffffff fits none of the states 0, 1 and
        // 2, and the default case would otherwise return without showing the indicator.
        slotPartStateChanged(m_memberAccount, m_item->callId());
    }
}

// Finds the source of the member's status and follows it: the user's own presence for the own row,
// the contact's presence for others, and the chat group's member state if there is none.
void KQ_IM_AttendeeItem::updatePresence()
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    // Lies outside 0 to 2 and is therefore shown as offline when no source gives a status.
    int status = 8;
    const XS_PresMyPresenceSP own = presence->getMyPresence();
    // The own row asks for no contact presence, so m_presence becomes null for it and only the
    // user's own signal sets its status.
    const XS_PresContactPresenceSP peer = isOwnRow() ? XS_PresContactPresenceSP() : presence->getPresence(m_memberAccount);
    // A row filled again for another member stops following the one before.
    if (m_presence && m_presence != peer)
        disconnect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_AttendeeItem::slotPresInfoChanged);
    m_presence = peer;
    // Taken off for every kind of row, since this one may have been the user's own before. It also
    // keeps repeated fills from connecting the slot twice.
    if (own)
        disconnect(own.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_IM_AttendeeItem::slotPresMyInfoChanged);
    if (isOwnRow()) {
        if (own) {
            status = own->getMyData().status;
            connect(own.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_IM_AttendeeItem::slotPresMyInfoChanged);
        }
    } else if (peer) {
        const XS_PresData data = peer->getData();
        status = data.status;
        m_remarkName = data.remarkName;
        // Removing the connection before making it again keeps it single when the row is filled
        // repeatedly for the same member; otherwise each change would run the slot several times.
        disconnect(peer.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_AttendeeItem::slotPresInfoChanged);
        connect(peer.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_AttendeeItem::slotPresInfoChanged);
    } else {
        m_remarkName.clear();
        // Sets the status view itself, hence the return: falling through would overwrite it with
        // 8, shown as offline.
        groupMemberStatus();
        return;
    }
    setStatusView(status);
}

// Reads the member's state from the group with this chat's id. If the service, the group or the
// member is not found, 8 remains and the row shows offline. The returned value is the state read,
// even when a lost connection makes the view show offline.
int KQ_IM_AttendeeItem::groupMemberStatus()
{
    int status = 8;
    if (const XS_GroupServiceSP groups = XS_GroupFactory::getService()) {
        if (const XS_GroupSP group = groups->getGroup(m_chatId)) {
            if (const XS_GroupMemberSP member = group->getMember(m_memberAccount))
                status = member->getState();
        }
    }
    setStatusView(status);
    return status;
}

void KQ_IM_AttendeeItem::setStatusView(int status)
{
    const QSharedPointer<KQ_Model_UIGlobalState> user = KQ_Model_UIGlobalState::getInstance();
    // While the connection is down every status is replaced by 4, so a presence report that still
    // arrives cannot show the member as online.
    if (user && user->isDisconnected())
        status = 4;
    static const char* const names[] = {"online", "busy", "away"};
    // The range is tested before the array is read. Status 1 gives "busy"; 4, 8 or a negative
    // value gives "offline".
    m_statDisLab->setProperty("STATUS", QLatin1String(status >= 0 && status <= 2 ? names[status] : "offline"));
    // A style sheet rule on a property is not applied again when the property changes, so the
    // label has to be repolished to show the new state.
    repolishWidget(m_statDisLab);
}

// Sets the role mark and lets the indicator work for the chairman only. In a fixed group the
// member's own role decides the mark; in other chats it is the chairman named by the list.
void KQ_IM_AttendeeItem::updateMark()
{
    const bool chairman = listIsChairMan();
    m_speak->setOperable(chairman);
    if (!m_isFixedGroup) {
        // The own row needs no account lookup when the list already says that the user is
        // chairman. It also announces the user's right to remove members, which the rows of other
        // members never do.
        if (chairman && isOwnRow()) {
            m_admin->setChecked(true);
            emit sigCanDelContact(true);
        } else {
            m_admin->setChecked(m_memberAccount == listChairMan());
        }
        return;
    }
    // Role 2 is the one that gets the mark in a fixed group.
    const bool admin = m_item && m_item->memberRole() == 2;
    m_admin->setChecked(admin);
    if (admin && isOwnRow())
        emit sigCanDelContact(true);
}

// Picks the name in the order remark name, formatted contact number and name, account. With no
// remark name and no contact data, the row still shows the account and is not blank.
void KQ_IM_AttendeeItem::updateName()
{
    const QString display = contactServiceFormat(m_contact.number, m_contact.name);
    m_name->setText(m_remarkName.isEmpty() ? display : m_remarkName);
    if (!m_contact.jobNumber.isEmpty())
        m_account->setText(m_contact.jobNumber);
    if (m_name->text().isEmpty())
        m_name->setText(m_memberAccount);
}

void KQ_IM_AttendeeItem::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    // The service reports to every connected row, so answers for other accounts are dropped here.
    if (account != m_memberAccount || m_memberAccount.isEmpty())
        return;
    m_contact = data;
    updateName();
}

// The remark name comes with the presence data, so a presence change can also change the shown
// name.
void KQ_IM_AttendeeItem::slotPresInfoChanged(XS_PresData data)
{
    m_remarkName = data.remarkName;
    setStatusView(data.status);
    updateName();
}

// The own row takes just the status from this; its name does not depend on the report.
void KQ_IM_AttendeeItem::slotPresMyInfoChanged(XS_PresMyData data)
{
    setStatusView(data.status);
}

void KQ_IM_AttendeeItem::slotNetDisconnected()
{
    // 4 is outside 0 to 2 and shows as offline. It is passed here directly, so the view does not
    // depend on whether isDisconnected() already answers true.
    setStatusView(4);
}

void KQ_IM_AttendeeItem::slotAgainConnected()
{
    // The disconnect replaced the shown status without keeping the old one, so it is read again
    // from its source.
    updatePresence();
}

void KQ_IM_AttendeeItem::slotStrangerStatusChanged(ZELQ_INT status)
{
    if (isOwnRow())
        return;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    // Members with a presence get their status from its signal. Taking this one as well would let
    // two sources overwrite each other.
    if (presence && !presence->getPresence(m_memberAccount))
        setStatusView(status);
}

// Marks the row as ringing. With callIdle cleared, a later report with a state other than 0, 1 or
// 2 shows the member as not in the call instead of being ignored.
void KQ_IM_AttendeeItem::slotCalling()
{
    callIdle = false;
    m_speak->show();
    m_speak->setCalling();
}

void KQ_IM_AttendeeItem::slotCallConnect()
{
    callIdle = false;
    // This event concerns the user's connection and says nothing certain about other members, so
    // their rows go by the state in their own item.
    if (!isOwnRow()) {
        // A row that never rang for this call (it came connected) shows the member's part now;
        // the others change on their member's next report.
        if (m_item && m_speak->isHidden())
            slotPartStateChanged(m_memberAccount, m_item->callId());
        return;
    }
    // Connected without ringing first: the user is in the call all the same.
    if (m_speak->isHidden())
        m_speak->setCalling();
    m_speak->show();
    m_speak->setConnected();
}

void KQ_IM_AttendeeItem::slotCallTermed()
{
    // From here on, a late report with an unlisted state no longer brings the indicator back.
    callIdle = true;
    m_speak->reset();
    m_speak->hide();
    // The old value must not outlive the call: refresh and slotCallConnect pass callId on as the
    // state, and a kept 1 would show the member as connected in the next call. 0x7fffffff matches
    // none of the states 0, 1 and 2.
    if (m_item)
        m_item->setCallId(0x7fffffff);
}

// Turns a state into the look of the indicator: 0 not in the call, 1 in the call, 2 ringing,
// others not in the call unless the row is idle. The indicator is shown at the end, so the paths
// that return early leave its visibility as it was.
void KQ_IM_AttendeeItem::slotPartStateChanged(QString account, ZELQ_INT state)
{
    // Done before the account test, so any report also refreshes the right to use the indicator,
    // in case the chairman has changed.
    m_speak->setOperable(listIsChairMan());
    if (account != m_memberAccount || m_memberAccount.isEmpty())
        return;
    switch (state) {
    case 0:
        m_speak->setNotInCall();
        break;
    case 1:
        if (!m_item)
            return;
        // A subState other than 0 shows the member as muted, whatever muteState says. With
        // subState 0 and muteState 1 the row becomes unmuted and then speaking.
        if (m_item->subState() != 0) {
            m_speak->setMuted(true);
        } else {
            m_speak->setMuted(false);
            if (m_item->muteState() != 0)
                m_speak->setSpeaking(true, true);
        }
        break;
    case 2:
        m_speak->setCalling();
        break;
    default:
        if (callIdle)
            return;
        m_speak->setNotInCall();
        break;
    }
    m_speak->show();
}

void KQ_IM_AttendeeItem::slotPartSpeaking(ZELQ_BOOL speaking)
{
    m_speak->setSpeaking(speaking != 0, false);
}

// The indicator turns muted when the result is 0. On a failed request it keeps its look, so it
// does not claim a mute that did not happen.
void KQ_IM_AttendeeItem::slotConfMuteRst(ZELQ_INT result, ZELQ_INT)
{
    if (result == 0)
        m_speak->setMuted(true);
}

// The counterpart of slotConfMuteRst: result 0 takes the muted look away, and other results change
// nothing.
void KQ_IM_AttendeeItem::slotConfUnmuteRst(ZELQ_INT result, ZELQ_INT)
{
    if (result == 0)
        m_speak->setMuted(false);
}

void KQ_IM_AttendeeItem::slotClickedMute(bool mute)
{
    // Only the chairman's indicator works; the right is checked again before the request.
    if (!m_item || !m_speak->isOperable() || !listIsChairMan())
        return;
    // Only sends the request through the member item. The muted look is set elsewhere, by the
    // result slots or by a part state report.
    if (mute)
        m_item->mute();
    else
        m_item->unmute();
}

// Calls a member again who is not in the call. The same three conditions as for muting are checked
// first, as the chairman may have changed since the indicator was set operable.
void KQ_IM_AttendeeItem::slotReCall()
{
    if (!m_item || !m_speak->isOperable() || !listIsChairMan())
        return;
    // The item's own recall is preferred. When it is not possible, the member is invited to the
    // chat's conference afresh, which is done for multi-person chats only.
    if (m_item->canRecall() != 0) {
        m_item->recall();
        return;
    }
    const QSharedPointer<KQ_IM_ControlState> state = getIMControlState();
    if (!state || state->chatKind != EN_CHAT_KIND_MULTI)
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(state->id) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    // The member's data is read anew for the invitation. Without the contact service the record
    // stays empty and the invitation carries the account alone.
    XS_ContactData record;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getContactInfo(m_memberAccount, record);
    XS_ImChatMemberInfo info;
    info.account = m_memberAccount;
    info.serviceNumber = record.serviceNumber;
    info.name = record.name;
    info.reserved = 0;
    info.email = record.email;
    chat->addConfMembers(QList<XS_ImChatMemberInfo>{info});
}

// A left double click on the row opens a single chat with the member, the same as the menu's
// message entry.
void KQ_IM_AttendeeItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    KQ_Common_AbstractItemWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        slotSendMsg();
}

// Chooses the menu by chat and row: in a chat that is not a fixed group, the own row offers
// leaving and other rows the member menu; in a fixed group other rows get the fixed group's menu
// and the own row gets none.
void KQ_IM_AttendeeItem::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = nullptr;
    if (!m_isFixedGroup) {
        if (isOwnRow()) {
            auto* leave = new KQ_Common_Menu;
            auto* entry = new KQ_Common_Action(tr("退出多人会话"), leave, 14, 120);
            entry->setObjectName(QStringLiteral("m_exitMultiChat"));
            leave->addAction(entry);
            // Queued, so leaving the chat is handled from the event loop and not while the menu
            // entry is still being triggered.
            connect(entry, &QAction::triggered, this, &KQ_IM_AttendeeItem::sigExitMutliIM, Qt::QueuedConnection);
            menu = leave;
        } else {
            auto* members = new KQ_IM_AttendeeMenu(m_partStatus, canManage());
            connect(members, &KQ_IM_AttendeeMenu::sigSendMsg, this, &KQ_IM_AttendeeItem::slotSendMsg);
            connect(members, &KQ_IM_AttendeeMenu::sigSendSms, this, &KQ_IM_AttendeeItem::slotSendSms);
            connect(members, &KQ_IM_AttendeeMenu::sigAddContact, this, &KQ_IM_AttendeeItem::slotAddToContact);
            connect(members, &KQ_IM_AttendeeMenu::sigLookPersonInfo, this, &KQ_IM_AttendeeItem::slotLookPersonInfo);
            connect(members, &KQ_IM_AttendeeMenu::sigDelContact, this, &KQ_IM_AttendeeItem::slotDelContact);
            menu = members;
        }
    } else if (!isOwnRow()) {
        // A shown indicator is not enough: with m_callBtn as its visible child the member counts
        // as not in the call. slotDelContact repeats this test before it acts.
        const bool inCall = !m_speak->isHidden() && m_speak->shownChild() != QLatin1String("m_callBtn");
        auto* members = new KQ_IM_AttendeeFixGroupMenu(m_partStatus, canManage(), inCall);
        connect(members, &KQ_IM_AttendeeFixGroupMenu::sigSendMsg, this, &KQ_IM_AttendeeItem::slotSendMsg);
        connect(members, &KQ_IM_AttendeeFixGroupMenu::sigAddToContact, this, &KQ_IM_AttendeeItem::slotAddToContact);
        connect(members, &KQ_IM_AttendeeFixGroupMenu::sigLookPersonInfo, this, &KQ_IM_AttendeeItem::slotLookPersonInfo);
        connect(members, &KQ_IM_AttendeeFixGroupMenu::sigSetAdmin, this, &KQ_IM_AttendeeItem::slotSetAdmin);
        connect(members, &KQ_IM_AttendeeFixGroupMenu::sigDelContact, this, &KQ_IM_AttendeeItem::slotDelContact);
        menu = members;
    }
    if (!menu)
        return;
    menu->exec(event->globalPos());
    // The menus are created without a parent, so nothing else would delete them. deleteLater waits
    // for the event loop and lets signals in progress finish.
    menu->deleteLater();
}

// Asks for a single chat window without a media request. KQ_IM opens it if the constructor could
// connect sigShowIM.
void KQ_IM_AttendeeItem::slotSendMsg()
{
    auto param = QSharedPointer<IMParam>::create();
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = 0;
    // The chat is addressed by the contact's number, or by the service number when that is empty.
    param->id = m_contact.number.isEmpty() ? m_contact.serviceNumber : m_contact.number;
    emit sigShowIM(param);
}

void KQ_IM_AttendeeItem::slotSendSms()
{
    // A member reached by number only gets an SMS window for that number.
    const QString number = m_memberAccount.isEmpty() ? m_contact.number : m_memberAccount;
    if (number.isEmpty())
        return;
    auto param = QSharedPointer<IMParam>::create();
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = EN_WINDOW_MODE_SMS;
    param->mediaRequest = 0;
    param->number = number;
    emit sigShowIM(param);
}

void KQ_IM_AttendeeItem::slotAddToContact(QString group)
{
    const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM"));
    if (!XS_ContactFactory::getService() || !im)
        return;
    // KQ_IM is reached by name, and it is its signal that is sent, so whoever listens there does
    // the adding. An empty group, as the fixed group's menu sends it, asks for a new one.
    QMetaObject::invokeMethod(im.data(), "sigAddContact", Qt::DirectConnection, Q_ARG(XS_ContactData, m_contact),
                              Q_ARG(QString, group));
}

void KQ_IM_AttendeeItem::slotLookPersonInfo()
{
    const QSharedPointer<QObject> contact = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Contact"));
    if (!contact)
        return;
    // A contact without a number is looked up by the first phone number in its data.
    const QString account = m_contact.number.isEmpty() ? firstPhoneNumber(m_contact) : m_contact.number;
    QMetaObject::invokeMethod(contact.data(), "slotShowContactDetail", Qt::DirectConnection, Q_ARG(QString, account));
}

// Serves the remove entry of ordinary chats and the hang-up entry of fixed groups. The first is
// passed on as sigDelMember, the second goes to the list's model.
void KQ_IM_AttendeeItem::slotDelContact()
{
    // The right the menu was built with is checked again.
    if (!canManage())
        return;
    if (m_isFixedGroup) {
        // The call may have ended while the menu was open; then there is nobody to hang up and
        // nothing is sent.
        if (m_speak->isHidden() || m_speak->shownChild() == QLatin1String("m_callBtn"))
            return;
        // An index gives its model as const, hence the cast. If the model is of another class or
        // the index has none, the result is null and nothing happens.
        auto* model = qobject_cast<KQ_Model_ImGroupChatMemberModel*>(const_cast<QAbstractItemModel*>(m_index.model()));
        if (model)
            model->removeParticipant(m_memberAccount);
        return;
    }
    emit sigDelMember(m_memberAccount);
}

void KQ_IM_AttendeeItem::slotSetAdmin() {}
