<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_LocalConferenceWindow</name>
    <message>
        <source>离开会议</source>
        <translation>Покинуть конференцию</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>Завершить конференцию</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>在会议中</source>
        <translation>В конференции</translation>
    </message>
    <message>
        <source>正在呼叫</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>未入会</source>
        <translation>Не подключён</translation>
    </message>
    <message>
        <source>%1（主席）  %2</source>
        <translation>%1 (председатель)  %2</translation>
    </message>
</context>
</TS>