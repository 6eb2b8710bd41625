<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQW_IM_WINPUTEDITER</name>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallRecordText</name>
    <message>
        <source>未接来电</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>已拒接</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>对方未接听</source>
        <translation>Not answered</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MembershipNotice</name>
    <message>
        <source>成员退出会话</source>
        <translation>Members left</translation>
    </message>
    <message>
        <source>新成员加入会话</source>
        <translation>New members joined</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>