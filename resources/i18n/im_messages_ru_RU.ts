<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Системные сообщения</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>Показать ещё</translation>
    </message>
</context>
</TS>