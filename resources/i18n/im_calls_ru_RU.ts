<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>正在呼叫…</source>
        <translation>Вызов…</translation>
    </message>
    <message>
        <source>通话中</source>
        <translation>Идёт разговор</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIncomeArrived</name>
    <message>
        <source>会议来电</source>
        <translation>Входящий вызов конференции</translation>
    </message>
    <message>
        <source>视频来电</source>
        <translation>Входящий видеовызов</translation>
    </message>
    <message>
        <source>语音来电</source>
        <translation>Входящий голосовой вызов</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
</context>
</TS>
