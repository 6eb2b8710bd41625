<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_CallControl</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Вы не в сети и не можете позвонить</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Идёт голосовой звонок, видеозвонок начать нельзя!</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Идёт голосовой звонок, конференцию начать нельзя!</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>Не удалось начать конференцию</translation>
    </message>
</context>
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
        <source>接听</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>保持当前通话并接听</source>
        <translation>Удержать текущий звонок и ответить</translation>
    </message>
    <message>
        <source>挂断当前通话并接听</source>
        <translation>Завершить текущий звонок и ответить</translation>
    </message>
    <message>
        <source>视频接听</source>
        <translation>Ответить с видео</translation>
    </message>
    <message>
        <source>音频接听</source>
        <translation>Ответить голосом</translation>
    </message>
    <message>
        <source>会议名：</source>
        <translation>Конференция: </translation>
    </message>
    <message>
        <source>创建者：</source>
        <translation>Создатель: </translation>
    </message>
</context>
</TS>