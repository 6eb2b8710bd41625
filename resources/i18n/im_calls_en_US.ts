<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
        <source>会议来电</source>
        <translation>Incoming conference call</translation>
    </message>
    <message>
        <source>视频来电</source>
        <translation>Incoming video call</translation>
    </message>
    <message>
        <source>语音来电</source>
        <translation>Incoming voice call</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
</context>
</TS>
