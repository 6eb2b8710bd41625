<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_AttendeeFixGroupMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Add to a new group</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>设置为群管理员</source>
        <translation>Make group administrator</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang up</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeItem</name>
    <message>
        <source>退出多人会话</source>
        <translation>Leave the group chat</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Send an SMS</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>移除群成员</source>
        <translation>Remove from the chat</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeView</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>Failed to remove the member.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallControl</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>You are offline and cannot place a call</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>You are in a voice call and cannot start a video call!</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>You are in a voice call and cannot start a conference!</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>The conference could not be started</translation>
    </message>
    <message>
        <source>无法呼叫该号码！</source>
        <translation>This number cannot be called!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAttendeePartSpeak</name>
    <message>
        <source>重新呼叫</source>
        <translation>Call again</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAudioControlView</name>
    <message>
        <source>保持</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>合并通话</source>
        <translation>Merge calls</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>重拨</source>
        <translation>Redial</translation>
    </message>
    <message>
        <source>咨询转接</source>
        <translation>Consult and transfer</translation>
    </message>
    <message>
        <source>快速转接</source>
        <translation>Quick transfer</translation>
    </message>
    <message>
        <source>输入号码</source>
        <translation>Enter a number</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>The other party is busy</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>The other party declined</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>The call cannot be connected</translation>
    </message>
    <message>
        <source>输入您要呼叫的号码</source>
        <translation>Enter the number to call</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>The call is on hold</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Dial pad</translation>
    </message>
    <message>
        <source>正在呼叫...</source>
        <translation>Calling...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFullVideoControl</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>In a video call with %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIncomeArrived</name>
    <message>
        <source>接听</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>保持当前通话并接听</source>
        <translation>Hold the current call and answer</translation>
    </message>
    <message>
        <source>挂断当前通话并接听</source>
        <translation>End the current call and answer</translation>
    </message>
    <message>
        <source>视频接听</source>
        <translation>Answer with video</translation>
    </message>
    <message>
        <source>音频接听</source>
        <translation>Answer with audio</translation>
    </message>
    <message>
        <source>会议名：</source>
        <translation>Conference: </translation>
    </message>
    <message>
        <source>创建者：</source>
        <translation>Created by: </translation>
    </message>
</context>
<context>
    <name>KQ_IM_WLocalVideo</name>
    <message>
        <source>未检测到视频设备</source>
        <translation>No camera found</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WNetstatWidget</name>
    <message>
        <source>网络质量：强</source>
        <translation>Network quality: good</translation>
    </message>
    <message>
        <source>网络质量：一般</source>
        <translation>Network quality: fair</translation>
    </message>
    <message>
        <source>网络质量：差</source>
        <translation>Network quality: poor</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WQosDetail</name>
    <message>
        <source>网络质量</source>
        <translation>Network quality</translation>
    </message>
    <message>
        <source>接收丢包率 ：</source>
        <translation>Receive loss:</translation>
    </message>
    <message>
        <source>发送丢包率 ：</source>
        <translation>Send loss:</translation>
    </message>
    <message>
        <source>延时 ：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>抖动 ：</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>接收码率 ：</source>
        <translation>Receive rate:</translation>
    </message>
    <message>
        <source>发送码率 ：</source>
        <translation>Send rate:</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WRemoteVideo</name>
    <message>
        <source>正在等待对方接受...</source>
        <translation>Waiting for the other party to accept...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleVideo</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>In a video call with %1</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>The call is on hold</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoControlView</name>
    <message>
        <source>重拨</source>
        <translation>Redial</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>The call is on hold</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>The other party is busy</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>The other party declined</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>The call cannot be connected</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoView</name>
    <message>
        <source>隐藏本方画面</source>
        <translation>Hide my picture</translation>
    </message>
    <message>
        <source>切换成大视频</source>
        <translation>Make this picture big</translation>
    </message>
    <message>
        <source>全屏显示</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>退出全屏</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>显示本方画面</source>
        <translation>Show my picture</translation>
    </message>
    <message>
        <source>退出视频</source>
        <translation>Leave video</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
</context>
</TS>