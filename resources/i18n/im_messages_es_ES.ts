<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Mensajes del sistema</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>Ver más</translation>
    </message>
</context>
</TS>