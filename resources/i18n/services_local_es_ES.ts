<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_LocalConferenceWindow</name>
    <message>
        <source>离开会议</source>
        <translation>Salir de la conferencia</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>Terminar la conferencia</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>在会议中</source>
        <translation>En la conferencia</translation>
    </message>
    <message>
        <source>正在呼叫</source>
        <translation>Llamando</translation>
    </message>
    <message>
        <source>未入会</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>%1（主席）  %2</source>
        <translation>%1 (presidente)  %2</translation>
    </message>
</context>
</TS>