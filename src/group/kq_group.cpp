/*
 * Turns the group service's events into notices on screen and the user's answers into calls on the
 * service. connectServiceSignals ties the service's signals to the slots; a slot looks up the
 * group, composes a text and hands it to showPrompt. For an invitation or a join request it builds
 * a notice whose accept and cancel signals lead back into the answering slots here. Detail windows
 * live in the widget manager under a key per group, so a second request finds the first window.
 */
#include "kq_group.h"

#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_startupwork.h"
#include "kq_common_widgetmgr.h"
#include "kq_group_functions.h"
#include "kq_group_groupviewfactory.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wpromptbox.h"
#include "kq_group_wpromptdoublekey.h"
#include "kq_model_uisetting.h"
#include "kq_platform_soundoutput.h"

namespace {

const char* const kTag = "KQ_Group";

// Join results of the group service.
enum EnGroupJoinResult {
    // These values are compared with the raw codes carried by the service's signals, so they
    // cannot be renumbered here on their own.
    JOIN_OK = 0,
    JOIN_REQUEST_ACCEPTED = 1,
    JOIN_REQUEST_REFUSED = 2,
    JOIN_GROUP_FULL = 10,
    JOIN_INVITATION_EXPIRED = 19,
    JOIN_NO_SUCH_GROUP = 25,
    JOIN_FORBIDDEN = 32,
    JOIN_REQUEST_JOINED = 37,
};

} // namespace

KQ_Group::KQ_Group(QObject* parent)
    : QObject(parent)
{
    // The group card, one for every group row, is first needed when a row is hovered after
    // sign-in: at start-up it is made once the login window is up.
    KQ_Common_StartupWork::later(this, [this] { setUpCard(); });
    // Registered at once, unlike the card, so the name resolves as soon as the controller exists.
    KQ_Common_MVDFactory::registerObject(QStringLiteral("groupViewFactory"), KQ_Group_GroupViewFactory::getInstance());
    connectServiceSignals();
}

// Runs from the delayed start-up work, so the card's chat requests are relayed only from then on.
// They leave as the controller's own sigShowIM, signal connected to signal.
void KQ_Group::setUpCard()
{
    const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance();
    if (!card)
        return;
    connect(card.data(), &KQ_Group_WGroupCard::sigShowIM, this, &KQ_Group::sigShowIM);
    card->layOutAhead();
    // The cast shares card's reference count, so the manager becomes a co-owner of the same
    // object. A new shared pointer made from the raw one would delete it a second time.
    KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("groupCard"), qSharedPointerCast<QObject>(card));
}

KQ_Group::~KQ_Group() = default;

QSharedPointer<KQ_Group> KQ_Group::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Group>();
}

// Called from the constructor, so the service must be obtainable by then: without it the method
// returns before the first connection and the service's events are not heard.
void KQ_Group::connectServiceSignals()
{
    m_groupService = XS_GroupFactory::getService();
    XS_GroupService* service = m_groupService.data();
    if (!service)
        return;
    // slotCreateGroupRst has two overloads, and the plain member pointer would be ambiguous. This
    // one takes id and code for an answer; the one connected to sigCreateGroupTimeOut takes just
    // the group's name.
    connect(service, &XS_GroupService::sigCreateGroupRst, this, qOverload<QString, ZELQ_INT>(&KQ_Group::slotCreateGroupRst));
    connect(service, &XS_GroupService::sigDismissGroupRst, this, &KQ_Group::slotDismissGroupRst);
    connect(service, &XS_GroupService::sigGroupDismissed, this, &KQ_Group::slotGroupDismissed);
    connect(service, &XS_GroupService::sigMemberRemoved, this, &KQ_Group::slotMemberRemoved);
    connect(service, &XS_GroupService::sigAcceptInvitationRst, this, &KQ_Group::slotAcceptInvitationRst);
    connect(service, &XS_GroupService::sigRequestRst, this, &KQ_Group::slotRequestRst);
    connect(service, &XS_GroupService::sigGroupAdminChanged, this, &KQ_Group::slotGroupAdminChanged);
    connect(service, &XS_GroupService::sigMemberLeft, this, &KQ_Group::slotMemberLeft);
    connect(service, &XS_GroupService::sigInvitationRst, this, &KQ_Group::slotInvitationRst);
    connect(service, &XS_GroupService::sigRequestGroupRst, this, &KQ_Group::slotRequestGroupRst);
    connect(service, &XS_GroupService::sigCreateGroupTimeOut, this, qOverload<QString>(&KQ_Group::slotCreateGroupRst));
    connect(service, &XS_GroupService::sigMemberEnter, this, &KQ_Group::slotMemberEnter);
}

// The empty record on failure lets the notice slots read the name and the admin's account without
// a check; the notice then simply lacks them.
XS_GroupInfo KQ_Group::getGroupInfo(QString groupId)
{
    const XS_GroupSP group = groupObjectOf(groupId);
    return group ? group->getInfo() : XS_GroupInfo();
}

int KQ_Group::createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy,
                          const QList<XS_MemberInfo>& members)
{
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    // Without the service nothing is sent: refused like a request the service refuses.
    if (!service)
        return -1;
    return service->createGroup(name, summary, announcement, joinPolicy, members);
}

QString KQ_Group::memberDisplayName(const QString& account)
{
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (!contacts)
        return QString();
    // The name comes later as sigContactInfoGetRst; an open notice puts it in place.
    XS_ContactData data;
    contacts->getContactInfo(account, data);
    // The account stands in for the name as well, since none is known here. slotInvitationRst,
    // which gets one from the service, passes that instead.
    return contactServiceFormat(account, account);
}

void KQ_Group::playNoticeSound()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Silent when the user has switched the message sound off, and also without a settings object.
    if (setting && setting->getNewMsgVoice())
        KQ_Platform_SoundOutput::instance()->play(getAppDirPath() + QStringLiteral("/res/ring/MsgArrived.wav"));
}

void KQ_Group::showNotice(QWidget* notice)
{
    KQ_Common_NotifyWidgetMgr::getInstance()->present(notice);
}

// The shared path of the notices that need no answer. The message is shown as given, so callers
// fill in "%1" before the call. An account is set only when the text names a person whose proper
// name may still arrive. The box has no parent, and no pointer to it is kept here once it is
// presented.
void KQ_Group::showPrompt(const QString& groupName, const QString& message, const QString& account, bool sound)
{
    auto* box = new KQ_Group_WPromptBox(nullptr);
    box->setGroupName(groupName);
    if (!account.isEmpty())
        box->setAccount(account);
    box->setMessage(message);
    showNotice(box);
    if (sound)
        playNoticeSound();
}

void KQ_Group::slotShowGroupDetail(QString account)
{
    if (account.isEmpty())
        return;
    const QString key = QStringLiteral("group_") + account;
    const QSharedPointer<QObject> existing = KQ_Common_WidgetMgr::getInstance()->getWidget(key);
    // The cast gives null both for a missing entry and for an object of another type; either way a
    // new window is made below.
    if (auto* window = qobject_cast<KQ_Group_WGroupDetailWidget*>(existing.data())) {
        // Only for a minimised window: showNormal would also shrink a maximised one.
        if (window->isMinimized())
            window->showNormal();
        window->activateWindow();
        window->show();
        return;
    }
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    if (!service)
        return;
    const XS_GroupSP group = service->getGroup(account);
    // The window reads and changes everything through the group object: none, no window.
    if (!group) {
        ZELQ_LogErrStr(kTag, "slotShowGroupDetail: no group object for %s", qPrintable(account));
        return;
    }
    auto* window = new KQ_Group_WGroupDetailWidget(group, nullptr);
    // Must use the key of the lookup above. Account 1001 gives "group_1001" in both places; with
    // different keys each request would open another window.
    KQ_Common_WidgetMgr::getInstance()->addWidget(key, window);
    window->show();
}

// The answer to a dismissal brings no notice; slotGroupDismissed, on its own signal, shows one.
void KQ_Group::slotDismissGroupRst(QString, QString, QString, ZELQ_INT) {}

void KQ_Group::slotGroupDismissed(QString, QString strGroupName, QString strAdmin)
{
    showPrompt(strGroupName, tr("管理员%1已经解散群组").arg(memberDisplayName(strAdmin)), strAdmin, true);
}

void KQ_Group::slotMemberRemoved(QString, QString strGroupName, QString)
{
    showPrompt(strGroupName, tr("您已经退出群组"), QString(), true);
}

void KQ_Group::slotInvitationComing(QString strGroupId)
{
    const XS_GroupInfo info = getGroupInfo(strGroupId);
    auto* notice = new KQ_Group_WPromptDoubleKey(nullptr);
    notice->setGroupId(strGroupId);
    notice->setGroupName(info.name);
    notice->setMessage(tr("管理员%1邀请您加入该群").arg(memberDisplayName(info.adminAccount)));
    // The notice's signals carry a group id and a second string. An invitation is answered by the
    // group id alone, so the lambdas drop the other one. Passing this as context ends the
    // connections with the controller.
    connect(notice, &KQ_Group_WPromptDoubleKey::sigAccept, this, [this](QString groupId, QString) { slotAcceptInvite(groupId); });
    connect(notice, &KQ_Group_WPromptDoubleKey::sigCancel, this, [this](QString groupId, QString) { slotRejectInvite(groupId); });
    showNotice(notice);
}

// Also called directly with JOIN_OK by slotRequestRst and slotRequestGroupRst, so that a join
// shows the same text whichever way it came about. The signal brings no name, so it is looked up
// by id and is empty when the group cannot be found.
void KQ_Group::slotAcceptInvitationRst(QString strGroupId, ZELQ_INT iResultCode)
{
    const QString name = getGroupInfo(strGroupId).name;
    switch (iResultCode) {
    case JOIN_OK:
        showPrompt(name, tr("您已经成功加入群"), QString(), true);
        break;
    case JOIN_INVITATION_EXPIRED:
        showPrompt(name, tr("加入失败，您的邀请消息已失效"), QString(), true);
        break;
    case JOIN_NO_SUCH_GROUP:
        showPrompt(name, tr("加入失败，您所申请的群组不存在"), QString(), true);
        break;
    // Any code not listed above ends here as an unknown error, even one that has a name in the
    // enum such as JOIN_GROUP_FULL. Callers therefore translate their own codes first.
    default:
        showPrompt(name, tr("加入失败，未知错误"), QString(), true);
        break;
    }
}

void KQ_Group::slotRequestRst(QString strGroupId, QString strGroupName, QString strAdmin, ZELQ_INT iResultCode)
{
    // Accepted is 1 here but success is 0 in slotAcceptInvitationRst: passed on unchanged, the 1
    // would show the unknown-error text. Codes other than 1 and 2 show nothing.
    if (iResultCode == JOIN_REQUEST_ACCEPTED)
        slotAcceptInvitationRst(strGroupId, JOIN_OK);
    else if (iResultCode == JOIN_REQUEST_REFUSED)
        showPrompt(strGroupName, tr("管理员%1拒绝了您的申请").arg(memberDisplayName(strAdmin)), strAdmin, true);
}

// The new admin's account is not compared. The group object is asked whether the user is its
// owner, so it must already reflect the change when the signal arrives; for other members nothing
// is shown.
void KQ_Group::slotGroupAdminChanged(QString strGroupId, QString)
{
    const XS_GroupSP group = groupObjectOf(strGroupId);
    if (!group || !group->isOwner())
        return;
    showPrompt(group->getInfo().name, tr("您被设为该群的管理员"), QString(), true);
}

void KQ_Group::slotMemberLeft(QString strGroupId, QString strNumber)
{
    showPrompt(getGroupInfo(strGroupId).name, tr("%1已经退出群组").arg(memberDisplayName(strNumber)), strNumber, true);
}

void KQ_Group::slotMemberEnter(QString strGroupId, QString strNumber)
{
    // The last argument keeps this notice silent, while a member leaving is announced with the
    // sound.
    showPrompt(getGroupInfo(strGroupId).name, tr("%1已经加入群").arg(memberDisplayName(strNumber)), strNumber, false);
}

void KQ_Group::slotInvitationRst(QString strGroupId, QString strNumber, QString strMemberName, ZELQ_INT iResultCode)
{
    // The invitee as the user knows him everywhere else (a remark name first); the service's name
    // only when the user has none for him.
    QString name = contactServiceFormat(strNumber, strMemberName.isEmpty() ? strNumber : strMemberName);
    // The formatted name can come out empty; the service's name is then the last resort.
    if (name.isEmpty())
        name = strMemberName;
    // Here 1 and 2 are the invitee's answer, accepted or refused. Other codes show nothing.
    if (iResultCode == 1)
        showPrompt(getGroupInfo(strGroupId).name, tr("%1已经加入群").arg(name), QString(), true);
    else if (iResultCode == 2)
        showPrompt(getGroupInfo(strGroupId).name, tr("%1拒绝了您的邀请").arg(name), QString(), true);
}

void KQ_Group::slotRequestComing(QString strGroupId, QString strNumber, QString strMemberName, QString strRequestBrief)
{
    const XS_GroupInfo info = getGroupInfo(strGroupId);
    auto* notice = new KQ_Group_WPromptDoubleKey(nullptr);
    notice->setGroupId(strGroupId);
    notice->setAccount(strNumber);
    notice->setGroupName(info.name);
    notice->setMessage(tr("%1请求加入群组").arg(strMemberName));
    notice->setAdditionalInfo(tr("附加信息：%1").arg(strRequestBrief));
    // The answering slots need both the group and the applicant, in the order the notice's signals
    // give them, so they are connected without the lambdas used for an invitation.
    connect(notice, &KQ_Group_WPromptDoubleKey::sigAccept, this, &KQ_Group::slotAcceptRequest);
    connect(notice, &KQ_Group_WPromptDoubleKey::sigCancel, this, &KQ_Group::slotRejectRequest);
    showNotice(notice);
}

void KQ_Group::slotRequestGroupRst(QString strGroupId, ZELQ_INT iResultCode)
{
    switch (iResultCode) {
    // Code 37 means the user is in the group already, so it is passed on as JOIN_OK (0) for the
    // usual success text.
    case JOIN_REQUEST_JOINED:
        slotAcceptInvitationRst(strGroupId, JOIN_OK);
        break;
    case JOIN_GROUP_FULL:
        showPrompt(getGroupInfo(strGroupId).name, tr("加入群组失败，群组人数已达上限"), QString(), true);
        break;
    case JOIN_FORBIDDEN:
        showPrompt(getGroupInfo(strGroupId).name, tr("该群禁止加入"), QString(), true);
        break;
    // Unlike in slotAcceptInvitationRst, an unlisted code shows nothing.
    default:
        break;
    }
}

// An invitation is answered on the service by id, whereas a join request goes through the group
// object. Without the service the answer is dropped.
void KQ_Group::slotAcceptInvite(QString groupId)
{
    if (const XS_GroupServiceSP service = XS_GroupFactory::getService())
        service->acceptInvitation(groupId);
}

void KQ_Group::slotRejectInvite(QString groupId)
{
    if (const XS_GroupServiceSP service = XS_GroupFactory::getService())
        service->rejectInvitation(groupId);
}

// A notice may stay open for a while, so the group is looked up at the click; when there is none
// any more, nothing is sent.
void KQ_Group::slotAcceptRequest(QString groupId, QString account)
{
    if (const XS_GroupSP group = groupObjectOf(groupId))
        group->acceptRequest(account);
}

void KQ_Group::slotRejectRequest(QString groupId, QString account)
{
    if (const XS_GroupSP group = groupObjectOf(groupId))
        group->rejectRequest(account);
}

// Receivers learn only success or failure: 0 becomes true, and the different failure codes can no
// longer be told apart.
void KQ_Group::slotCreateGroupRst(QString groupId, ZELQ_INT iResultCode)
{
    emit sigCreateGroup(groupId, iResultCode == 0);
}

// The time-out overload. There is no group id to report, so the name identifies the request both
// in the notice and in the signal.
void KQ_Group::slotCreateGroupRst(QString groupName)
{
    showPrompt(groupName, tr("网络异常，创建群组失败，请稍后再试！"), QString(), true);
    emit sigCreatetimeOut(groupName);
}
