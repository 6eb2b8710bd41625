<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
</context>
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <source>正在呼叫…</source>
        <translation>Calling…</translation>
    </message>
    <message>
        <source>通话中</source>
        <translation>In call</translation>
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
</TS>