<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_LocalConferenceWindow</name>
    <message>
        <source>离开会议</source>
        <translation>Leave the conference</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>End the conference</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Conference</translation>
    </message>
    <message>
        <source>在会议中</source>
        <translation>In the conference</translation>
    </message>
    <message>
        <source>正在呼叫</source>
        <translation>Calling</translation>
    </message>
    <message>
        <source>未入会</source>
        <translation>Not joined</translation>
    </message>
    <message>
        <source>%1（主席）  %2</source>
        <translation>%1 (chair)  %2</translation>
    </message>
</context>
</TS>