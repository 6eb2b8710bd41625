<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>正在呼叫…</source>
        <translation>Llamando…</translation>
    </message>
    <message>
        <source>通话中</source>
        <translation>En llamada</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIncomeArrived</name>
    <message>
        <source>会议来电</source>
        <translation>Llamada de conferencia entrante</translation>
    </message>
    <message>
        <source>视频来电</source>
        <translation>Videollamada entrante</translation>
    </message>
    <message>
        <source>语音来电</source>
        <translation>Llamada de voz entrante</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
</context>
</TS>
