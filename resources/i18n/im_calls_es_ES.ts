<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_CallControl</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Está desconectado y no puede llamar</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Está en una llamada de voz y no puede iniciar una videollamada.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Está en una llamada de voz y no puede iniciar una conferencia.</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>No se pudo iniciar la conferencia</translation>
    </message>
</context>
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
        <source>接听</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>保持当前通话并接听</source>
        <translation>Retener la llamada actual y contestar</translation>
    </message>
    <message>
        <source>挂断当前通话并接听</source>
        <translation>Colgar la llamada actual y contestar</translation>
    </message>
    <message>
        <source>视频接听</source>
        <translation>Contestar con vídeo</translation>
    </message>
    <message>
        <source>音频接听</source>
        <translation>Contestar con audio</translation>
    </message>
    <message>
        <source>会议名：</source>
        <translation>Conferencia: </translation>
    </message>
    <message>
        <source>创建者：</source>
        <translation>Creada por: </translation>
    </message>
</context>
</TS>