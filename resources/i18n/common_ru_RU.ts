<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_UISetting</name>
    <message>
        <source>记住的密码</source>
        <translation>сохранённый пароль</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>быстрые ответы</translation>
    </message>
    <message>
        <source>自动回复</source>
        <translation>автоответы</translation>
    </message>
    <message>
        <source>忙碌时的自动回复</source>
        <translation>автоответ в статусе «Занят»</translation>
    </message>
    <message>
        <source>离开时的自动回复</source>
        <translation>автоответ в статусе «Отошёл»</translation>
    </message>
    <message>
        <source>消息签名</source>
        <translation>подписи сообщений</translation>
    </message>
    <message>
        <source>个性签名</source>
        <translation>личная подпись</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>отображаемое имя</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>аватар</translation>
    </message>
    <message>
        <source>展开的分组</source>
        <translation>развёрнутые группы</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
</TS>