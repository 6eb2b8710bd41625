/*
 * Turns requests from chats, contact lists and single peers into booking records and hands them to
 * the schedule manager, whose outcome comes back later through result slots. Each booking path
 * starts from the same defaults, then adds subject, media type, attendee count and participants.
 * Result slots stay silent unless the result is 1, the failure value, and then choose a message by
 * error code. Detail windows go through one registry that maps a key to a live window: openOnce
 * adds entries, and the destroyed signal removes them.
 */
#include "kq_meeting.h"

#include "kq_common_instancemgr.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_meetingviewfctory.h"
#include "kq_meeting_whistorydetail.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QMutexLocker>
#include <QPointer>
#include <QWidget>

namespace {

// Registry key of the window for a new template; template windows opened from a record use the
// template's name instead.
const QString kCreateTemplateKey = QStringLiteral("createtemplate");

// Gives a null pointer when the meeting service is missing, so callers test a single result
// instead of two.
XS_MeetingScheduleManagerSP scheduleManager()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    return service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
}

// Without a contact service this returns a default-constructed record, so callers always get an
// object but cannot rely on its fields being filled.
XS_ContactData ownContact()
{
    XS_ContactData own;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(own);
    return own;
}

} // namespace

KQ_Meeting::KQ_Meeting(QObject* parent)
    : QObject(parent)
{
    // The meetings page is found by its factory's name.
    KQ_Common_MVDFactory::registerObject(QStringLiteral("meetingViewFactory"), KQ_Meeting_MeetingViewFctory::getInstance());
    // Managers are connected only here. One that is missing at construction stays unconnected, and
    // its results would not reach this object.
    if (const XS_MeetingScheduleManagerSP schedule = scheduleManager()) {
        connect(schedule.data(), &XS_MeetingScheduleManager::sigScheduleRst, this, &KQ_Meeting::slotScheduleRst);
        connect(schedule.data(), &XS_MeetingScheduleManager::sigGroupScheduleRst, this, &KQ_Meeting::slotGroupScheduleRst);
        // Signal to signal, but queued: listeners run from the event loop after the manager's
        // emitting call has returned, not inside it.
        connect(schedule.data(), &XS_MeetingScheduleManager::sigRefurbishRst, this, &KQ_Meeting::sigRefurbishRst, Qt::QueuedConnection);
    }
    if (const XS_MeetingTemplateManagerSP templates = templateManager()) {
        connect(templates.data(), &XS_MeetingTemplateManager::sigCreateTemplateRst, this, &KQ_Meeting::slotCreateTemplateRst);
        connect(templates.data(), &XS_MeetingTemplateManager::sigRemoveTemplateRst, this, &KQ_Meeting::slotRemoveTemplate);
        connect(templates.data(), &XS_MeetingTemplateManager::sigTemplateModifyRst, this, &KQ_Meeting::slotModifyTemplateRst);
    }
}

KQ_Meeting::~KQ_Meeting()
{
    QMutexLocker lock(&windowsMutex);
    // The map is copied and emptied first, so the loop runs over a container that no slot can
    // change while windows are being deleted.
    const QMap<QString, QObject*> windows = openWindows;
    openWindows.clear();
    // Disconnected first, so that their destruction does not come back into the map.
    for (QObject* window : windows) {
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
}

QSharedPointer<KQ_Meeting> KQ_Meeting::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Meeting>();
}

// The pointer stays owned by the registry's bookkeeping and becomes invalid when the window
// closes, so callers should not keep it.
QObject* KQ_Meeting::openWindow(const QString& key) const
{
    return openWindows.value(key);
}

// ---- Conferences that start at once ----

XS_MeetingManageConfInfo KQ_Meeting::initAdHocConfInfo()
{
    // Subject, media type and attendee count are left for the caller to fill in. The start time is
    // deliberately a null date, paired with immediate set to 1.
    XS_MeetingManageConfInfo info;
    info.presetCode = 56;
    info.language = meetingWebLanguage();
    info.presetZero = 0;
    info.templateId = kNoTemplate;
    info.presetFlag = 1;
    info.immediate = 1;
    info.startTime = QDateTime();
    info.duration = 30;
    return info;
}

bool KQ_Meeting::refuseWhileInCall()
{
    // A missing call service counts as no call, so the booking goes on.
    const XS_CallServiceSP calls = XS_CallFactory::getService();
    if (!calls || !calls->isInCall())
        return false;
    showMeetingTips(tr("您正在通话中。。。"), true);
    return true;
}

// Falls through to the given name in three cases: no presence service, no presence object for the
// account, or an empty remark.
QString KQ_Meeting::displayNameOf(const QString& account, const QString& name)
{
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        if (const XS_PresContactPresenceSP object = presence->getPresence(account)) {
            const QString remark = object->getData().remarkName;
            if (!remark.isEmpty())
                return remark;
        }
    }
    return name;
}

// Looks the person up and copies the contact's fields. The number is taken from the contact found,
// not from the argument, so a caller that must keep the original account sets it again afterwards.
XS_MeetingManagePartInfo KQ_Meeting::participantOf(const QString& number)
{
    XS_ContactData contact;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getContactInfo(number, contact);
    XS_MeetingManagePartInfo part;
    part.role = 0;
    part.serviceNumber = contact.serviceNumber;
    part.name = displayNameOf(contact.number, contact.name);
    part.number = contact.number;
    part.email = contact.email;
    return part;
}

// Does nothing when there is no schedule manager. Success or failure is not known on return; a
// failure is reported later by slotScheduleRst.
void KQ_Meeting::book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts)
{
    if (const XS_MeetingScheduleManagerSP schedule = scheduleManager())
        schedule->book(info, parts, 0);
}

void KQ_Meeting::slotScheduleConference(int meetingMediaType, QString groupId, int iType)
{
    // The order of the tests matters: an empty id returns before refuseWhileInCall can show its
    // message.
    if (groupId.isEmpty() || refuseWhileInCall())
        return;
    const XS_ContactData own = ownContact();
    XS_MeetingManageConfInfo info = initAdHocConfInfo();
    info.mediaType = meetingMediaType;
    info.chairNumber = own.number;
    info.multiPartyFlag = 1;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return;
    XS_ImUnifiedChatSP chat;
    QStringList members;
    // Type 1 takes subject and members from the chat itself. Type 2 takes the members from the
    // group chat but the subject from the group's own record, so both must exist. Either subject
    // is cut to 30 characters.
    if (iType == 1) {
        chat = im->getUnifiedChat(groupId);
        if (!chat)
            return;
        info.subject = chat->getName().left(30);
        members = chat->getMembers();
    } else if (iType == 2) {
        chat = im->getGroupChat(groupId);
        if (!chat)
            return;
        const XS_GroupServiceSP groups = XS_GroupFactory::getService();
        const XS_GroupSP group = groups ? groups->getGroup(groupId) : XS_GroupSP();
        if (!group)
            return;
        info.subject = group->getInfo().name.left(30);
        members = chat->getMembers();
    }
    // Counts the members that have a record, the user included, while the participant list leaves
    // the user out.
    int count = 0;
    QList<XS_MeetingManagePartInfo> parts;
    for (const QString& account : std::as_const(members)) {
        const XS_ImChatMemberSP member = chat->getMember(account);
        if (!member)
            continue;
        // Counted before the test for the own number, so that the chair has a place too.
        ++count;
        const QString memberAccount = member->getInfo();
        if (memberAccount == own.number)
            continue;
        XS_MeetingManagePartInfo part = participantOf(memberAccount);
        // Puts the chat's account back over the number from the contact lookup, so the member
        // stays reachable if the lookup found nothing.
        part.number = memberAccount;
        parts.append(part);
    }
    // Never below 3. Five members including the user give a count of 5 and four participants; two
    // members give one participant and a count of 3.
    info.attendeeCount = count > 3 ? count : 3;
    book(info, parts);
}

void KQ_Meeting::slotMutiToConference(int meetingMediaType, QString strSubject, QStringList strNumberList)
{
    if (strNumberList.isEmpty() || refuseWhileInCall())
        return;
    const XS_ContactData own = ownContact();
    // The list is a copy, so the caller's list is unchanged. The user is the chair and not a
    // participant; if nobody else was selected, no conference is booked.
    strNumberList.removeOne(own.number);
    if (strNumberList.isEmpty())
        return;
    XS_MeetingManageConfInfo info = initAdHocConfInfo();
    info.subject = strSubject.left(30);
    info.mediaType = meetingMediaType;
    info.chairNumber = own.number;
    info.multiPartyFlag = 1;
    QList<XS_MeetingManagePartInfo> parts;
    for (const QString& number : std::as_const(strNumberList))
        parts.append(participantOf(number));
    // One is added for the chair, who is not in the list: 3 participants give 4, while 1 or 2 give
    // the minimum of 3.
    info.attendeeCount = parts.size() >= 3 ? int(parts.size()) + 1 : 3;
    book(info, parts);
}

void KQ_Meeting::slotSingleModeToDataConference(QString strPartNum)
{
    if (strPartNum.isEmpty() || refuseWhileInCall())
        return;
    const XS_ContactData own = ownContact();
    XS_MeetingManageConfInfo info = initAdHocConfInfo();
    // The suffix is appended before the cut, so a long name can lose part or all of it.
    info.subject = (own.name + tr("的会议")).left(30);
    info.multiPartyFlag = 0;
    info.mediaType = EN_MEETING_MEDIA_DATA;
    info.chairNumber = own.number;
    info.attendeeCount = 3;
    book(info, {participantOf(strPartNum)});
}

void KQ_Meeting::slotImmediateMeeting(QList<XS_MeetingManagePartInfo>& parts, int meetingMediaType)
{
    // Unlike refuseWhileInCall, this path stops when the call service is missing, and it reports a
    // running call with a prompt instead of a tip.
    const XS_CallServiceSP calls = XS_CallFactory::getService();
    const XS_MeetingScheduleManagerSP schedule = scheduleManager();
    if (!calls || !schedule)
        return;
    if (calls->isInCall()) {
        showMeetingPrompt(tr("您正在通话中。。。"));
        return;
    }
    XS_MeetingManageConfInfo info = initAdHocConfInfo();
    info.mediaType = meetingMediaType;
    info.attendeeCount = parts.size() >= 3 ? int(parts.size()) + 1 : 3;
    info.subject = ownContact().name + tr("的会议");
    schedule->book(info, parts, 0);
}

void KQ_Meeting::slotJoinMeettingFromEmail(QString conferenceId, QString password)
{
    // Both values are required; if either is empty the request is dropped without a message.
    if (conferenceId.isEmpty() || password.isEmpty())
        return;
    const XS_CallServiceSP calls = XS_CallFactory::getService();
    if (calls && calls->isInCall()) {
        showMeetingPrompt(tr("您正在通话中。。。"));
        return;
    }
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        service->joinConference(conferenceId, password, 1);
}

void KQ_Meeting::slotRefreshTemplate()
{
    if (const XS_MeetingTemplateManagerSP templates = templateManager()) {
        // The limit is set first so that it is already in place when the refresh runs.
        templates->setMaxCount(60);
        templates->refresh();
    }
}

// ---- Results ----

void KQ_Meeting::slotScheduleRst(XS_MeetingOperateRst operateRst, QString confId)
{
    Q_UNUSED(confId)
    if (operateRst.result != 1)
        return;
    // Reached only for a failure. The two capacity codes share one text, and a code not listed
    // gets the general booking message.
    QString text;
    switch (operateRst.errorCode) {
    case EN_MEETING_ERR_CAPACITY:
    case EN_MEETING_ERR_CAPACITY2: text = tr("个人或者企业剩余会议方数不足"); break;
    case EN_MEETING_ERR_NO_CHAIR: text = tr("会议没有主席"); break;
    case EN_MEETING_ERR_MEDIA_TYPE: text = tr("会议无法支持的会议类型"); break;
    case EN_MEETING_ERR_TOO_LONG: text = tr("会议的时长超出规定的时长"); break;
    case EN_MEETING_ERR_START_PAST: text = tr("会议开始的时间比当前的时间早"); break;
    default: text = tr("预定会议失败"); break;
    }
    showMeetingPrompt(text);
}

void KQ_Meeting::slotGroupScheduleRst(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result == 1)
        showMeetingTips(tr("发起会议失败"), false);
}

void KQ_Meeting::slotCreateTemplateRst(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 1)
        return;
    QString text;
    switch (operateRst.errorCode) {
    case EN_MEETING_ERR_TEMPLATE_LIMIT: text = tr("创建会议模板失败：模板数量达到上限！"); break;
    case EN_MEETING_ERR_TOO_MANY_ATTENDEES: text = tr("创建会议模板失败：与会人数大于设置总数！"); break;
    case EN_MEETING_ERR_NAME_EXISTS: text = tr("会议模板名称已存在，保存模板失败！"); break;
    case EN_MEETING_ERR_COUNT_RANGE: text = tr("创建会议模板失败：设置人数超出范围！"); break;
    // Also used for codes not listed above, so this text does not prove that the network was the
    // cause.
    default: text = tr("网络异常，保存模版失败！"); break;
    }
    showMeetingPrompt(text);
}

void KQ_Meeting::slotRemoveTemplate(XS_MeetingOperateRst operateRst, ZELQ_INT iTemplateId)
{
    Q_UNUSED(iTemplateId)
    if (operateRst.result == 1)
        showMeetingPrompt(tr("网络异常，删除模版失败！"));
}

// The id comes first here and last in slotRemoveTemplate. The template's name is looked up for the
// message; without a manager, a template or a name, the general text is shown.
void KQ_Meeting::slotModifyTemplateRst(ZELQ_INT templateId, XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 1)
        return;
    QString name;
    if (const XS_MeetingTemplateManagerSP templates = templateManager())
        if (const XS_MeetingTemplateSP object = templates->getTemplate(templateId))
            name = object->getInfo().name;
    if (name.isEmpty())
        showMeetingPrompt(tr("会议模版修改失败!"));
    else
        showMeetingPrompt(tr("会议模版") + QLatin1Char('"') + name + tr("\"修改失败!"));
}

// ---- The window registry ----

void KQ_Meeting::openOnce(const QString& key, const std::function<QObject*()>& make)
{
    // Held while make runs. If the new window dies inside a nested event loop, slotRemoveObjectMap
    // locks again on the same thread, which a plain mutex would not allow.
    QMutexLocker lock(&windowsMutex);
    // An open window is only brought to the front. make is not called, so new arguments for the
    // same key have no effect until that window is gone.
    if (QObject* open = openWindows.value(key)) {
        if (auto* window = qobject_cast<QWidget*>(open)) {
            window->show();
            window->activateWindow();
        }
        return;
    }
    // A window may close again while it is built (a modal message in between): it is kept only
    // while it lives.
    QPointer<QObject> window = make();
    if (!window)
        return;
    // Showing can run code that destroys the window, so the guard is tested again before anything
    // is stored.
    if (auto* widget = qobject_cast<QWidget*>(window.data()))
        widget->show();
    if (!window)
        return;
    // Stored only once it has survived building and showing, and connected right after, so that
    // its destruction removes the entry again.
    openWindows.insert(key, window.data());
    connect(window.data(), &QObject::destroyed, this, &KQ_Meeting::slotRemoveObjectMap);
}

void KQ_Meeting::slotCreateTemplate()
{
    openOnce(kCreateTemplateKey, [] {
        auto* window = new KQ_Meeting_WMeetingTemplate();
        window->showCreateMode();
        return window;
    });
}

void KQ_Meeting::slotShowTemplateDetail(bool bDetail, XS_MeetingTemplateInfo templateInfo)
{
    // The key is the name, so two templates with the same name share one window. The record is
    // captured by value, which keeps the lambda independent of the parameter.
    openOnce(templateInfo.name, [bDetail, templateInfo] {
        auto* window = new KQ_Meeting_WMeetingTemplate();
        window->showTemplate(bDetail, templateInfo);
        return window;
    });
}

void KQ_Meeting::slotShowHistoryDetail(XS_MeetingScheduledConfSP confSP)
{
    if (!confSP)
        return;
    // The null test above must come first, because the key is read from the conference itself.
    openOnce(confSP->getConfId(), [confSP] { return new KQ_Meeting_WHistoryDetail(confSP); });
}

void KQ_Meeting::slotRemoveObjectMap(QObject* object)
{
    if (!object)
        return;
    QMutexLocker lock(&windowsMutex);
    // The signal carries no key, so the entry is found by address. The window is already being
    // destroyed and must not be used in any other way.
    for (auto it = openWindows.begin(); it != openWindows.end(); ++it) {
        if (it.value() == object) {
            // Erasing invalidates the iterator, so the loop has to end here.
            openWindows.erase(it);
            return;
        }
    }
}
