/*
 * Tells Qt's meta-type system the names of value types from the service headers. Those headers are
 * included because a registration needs the complete type. A queued call stores copies of its
 * arguments and handles them through their registered type, so registration has to come before the
 * first such call. The work runs once per process, however many callers ask for it.
 */
#include "xs_base.h"

#include "kq_conf.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_conversation.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QList>
#include <QMetaType>

#include <mutex>

// Queued connections and string connects find a type by the spelling the signal uses, so each
// typedef is registered under its own name, not only under the type it stands for.
#define XS_REGISTER(Type) qRegisterMetaType<Type>(#Type)

void XS_registerMetaTypes()
{
    // The flag is shared by all callers: a second thread arriving during the first run waits until
    // it ends, so a normal return means the types are registered. Were the block to throw, the
    // flag would stay unset and the next call would run it again.
    static std::once_flag once;
    std::call_once(once, [] {
        // Here #Type yields "ZELQ_ULONG", the typedef's own spelling and not that of its
        // underlying type.
        XS_REGISTER(ZELQ_ULONG);
        XS_REGISTER(ZELQ_INT);
        XS_REGISTER(ZELQ_BOOL);

        XS_REGISTER(XS_BaseInitData);
        XS_REGISTER(XS_OmUpgradeInfo);
        XS_REGISTER(XS_OmServerInfo);
        XS_REGISTER(XS_PresCommData);
        XS_REGISTER(XS_PresMyData);
        XS_REGISTER(XS_PresData);
        XS_REGISTER(XS_ContactData);
        XS_REGISTER(XS_ContactEabData);
        XS_REGISTER(XS_ContactEabSearchConds);
        XS_REGISTER(XS_ContactStructureSearchConds);
        XS_REGISTER(XS_ContactDepartmentData);
        XS_REGISTER(XS_ContactStructureData);
        XS_REGISTER(XS_GroupInfo);
        XS_REGISTER(XS_MemberInfo);
        XS_REGISTER(XS_RecordInfoData);
        XS_REGISTER(XS_QosInfoData);
        XS_REGISTER(XS_MeetingCallJoinInfo);
        XS_REGISTER(XS_CallHistorySearchConds);
        XS_REGISTER(XS_CallHistoryData);
        XS_REGISTER(XS_ImCommonInfo);
        XS_REGISTER(XS_ImTextInfo);
        XS_REGISTER(XS_ImFileInfo);
        XS_REGISTER(XS_ImImageInfo);
        XS_REGISTER(XS_ImVoiceInfo);
        XS_REGISTER(XS_ImVcardInfo);
        XS_REGISTER(XS_ImLocationInfo);
        XS_REGISTER(XS_ImCallInfo);
        XS_REGISTER(XS_ImRecordInfo);
        XS_REGISTER(XS_ImNotificationInfo);
        XS_REGISTER(XS_ImSystemInfo);
        XS_REGISTER(XS_ImChatMemberInfo);
        XS_REGISTER(XS_ImGroup);
        XS_REGISTER(XS_ImHistorySearchConds);
        XS_REGISTER(XS_ImHistoryData);
        XS_REGISTER(XS_ImLastMsg);
        XS_REGISTER(XS_MeetingManageConfInfo);
        XS_REGISTER(XS_MeetingManagePartInfo);
        XS_REGISTER(XS_MeetingOperateRst);
        XS_REGISTER(XS_MeetingTemplateInfo);
        XS_REGISTER(XS_MeetingContactInfo);
        XS_REGISTER(XS_MeetingSearchCondition);
        XS_REGISTER(XS_ConfTerminalSearchCondition);
        XS_REGISTER(XS_ConfTerminalPartInfo);

        // Shared pointers that travel in signals and invokeMethod.
        XS_REGISTER(XS_ContactSP);
        // A queued signal copies the shared pointer, so the object stays alive until the slot has
        // received it.
        XS_REGISTER(XS_ContactGroupSP);
        XS_REGISTER(XS_MeetingScheduledConfSP);
        XS_REGISTER(XS_CallCallSP);
        XS_REGISTER(XS_ImUnifiedChatSP);
        XS_REGISTER(XS_ImMessageSP);
        XS_REGISTER(XS_GroupSP);
        XS_REGISTER(XS_MeetingTemplateSP);

        // Lists.
        qRegisterMetaType<QList<XS_ContactData>>("QList<XS_ContactData>");
        // Registering an element type under its name does not register that name for a list of it,
        // so each list has its own line; the text and the template argument are matched by hand.
        qRegisterMetaType<QList<XS_ContactEabData>>("QList<XS_ContactEabData>");
        qRegisterMetaType<QList<XS_MeetingManagePartInfo>>("QList<XS_MeetingManagePartInfo>");
        qRegisterMetaType<QList<XS_MemberInfo>>("QList<XS_MemberInfo>");
        qRegisterMetaType<QList<XS_GroupInfo>>("QList<XS_GroupInfo>");
        qRegisterMetaType<QList<XS_ImChatMemberInfo>>("QList<XS_ImChatMemberInfo>");
        qRegisterMetaType<QList<XS_MeetingContactInfo>>("QList<XS_MeetingContactInfo>");
        qRegisterMetaType<QList<ZELQ_ULONG>>("QList<ZELQ_ULONG>");
    });
}
