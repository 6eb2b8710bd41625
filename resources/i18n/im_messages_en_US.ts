<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>System messages</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>View more</translation>
    </message>
</context>
</TS>