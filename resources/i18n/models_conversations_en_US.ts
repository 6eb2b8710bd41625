<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_CallState</name>
    <message>
        <source>呼叫保持失败，请检查后再试！</source>
        <translation>Holding the call failed. Please check and try again.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能解除保持本路通话！</source>
        <translation>Another call is active and not on hold, so this call cannot be resumed.</translation>
    </message>
    <message>
        <source>呼叫保持解除失败，请检查后再试！</source>
        <translation>Resuming the call failed. Please check and try again.</translation>
    </message>
    <message>
        <source>转接的号码不能为空！</source>
        <translation>The transfer number must not be empty.</translation>
    </message>
    <message>
        <source>当前通话已挂断，无法转接！</source>
        <translation>The current call has ended and cannot be transferred.</translation>
    </message>
    <message>
        <source>不能转接当前通话！</source>
        <translation>The current call cannot be transferred to this number.</translation>
    </message>
    <message>
        <source>转接受限，快速呼叫转接失败，请联系管理员！</source>
        <translation>Transfer restricted: the quick transfer failed. Please contact the administrator.</translation>
    </message>
    <message>
        <source>普通呼叫转接失败，请检查后再试！</source>
        <translation>The call transfer failed. Please check and try again.</translation>
    </message>
    <message>
        <source>正在呼叫中，不能发起新的呼叫！</source>
        <translation>A call is being set up, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>您正在视频通话中，不能发起新的呼叫！</source>
        <translation>You are in a video call, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>您正在视频会议中，不能发起新的呼叫！</source>
        <translation>You are in a video conference, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>您正在会议中，不能发起新的呼叫！</source>
        <translation>You are in a conference, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能发起新的呼叫！</source>
        <translation>A call is active and not on hold, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>正在进行通话转接操作，不能发起新的呼叫！</source>
        <translation>A call transfer is in progress, so a new call cannot be started.</translation>
    </message>
    <message>
        <source>系统不支持3路及以上通话！</source>
        <translation>Three or more simultaneous calls are not supported.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>You are in a voice call, so a video call cannot be started.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起数据共享！</source>
        <translation>You are in a voice call, so data sharing cannot be started.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>You are in a voice call, so a conference cannot be started.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryContactmodel</name>
    <message>
        <source>联系人</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>陌生人</source>
        <translation>Strangers</translation>
    </message>
    <message>
        <source>多人会话</source>
        <translation>Multi-party chats</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Groups</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryMeetingModel</name>
    <message>
        <source>会议主题</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>创建人</source>
        <translation>Creator</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>'s instant conference</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Audio conference</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Video conference</translation>
    </message>
    <message>
        <source>语音数据会议</source>
        <translation>Voice and data conference</translation>
    </message>
    <message>
        <source>视频数据会议</source>
        <translation>Video and data conference</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryTelModel</name>
    <message>
        <source>号码</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>视频通话</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>语音通话</source>
        <translation>Voice call</translation>
    </message>
</context>
<context>
    <name>KQ_Model_ImGroupChatMemberModel</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>Failed to remove the member.</translation>
    </message>
    <message>
        <source>添加联系人失败。</source>
        <translation>Failed to add the contact.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_RecentAbstractItemData</name>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
</context>
<context>
    <name>KQ_Model_SettingMeetingModel</name>
    <message>
        <source>   模板名称</source>
        <translation>   Template name</translation>
    </message>
    <message>
        <source>   会议主题</source>
        <translation>   Conference subject</translation>
    </message>
    <message>
        <source>   会议类型</source>
        <translation>   Conference type</translation>
    </message>
    <message>
        <source>默认模板无法删除！</source>
        <translation>The default template cannot be deleted!</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Audio conference</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Video conference</translation>
    </message>
</context>
</TS>