<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_UISetting</name>
    <message>
        <source>记住的密码</source>
        <translation>contraseña recordada</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>respuestas rápidas</translation>
    </message>
    <message>
        <source>自动回复</source>
        <translation>respuestas automáticas</translation>
    </message>
    <message>
        <source>忙碌时的自动回复</source>
        <translation>respuesta automática cuando está ocupado</translation>
    </message>
    <message>
        <source>离开时的自动回复</source>
        <translation>respuesta automática cuando está ausente</translation>
    </message>
    <message>
        <source>消息签名</source>
        <translation>firmas de mensaje</translation>
    </message>
    <message>
        <source>个性签名</source>
        <translation>firma personal</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>nombre mostrado</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>avatar</translation>
    </message>
    <message>
        <source>展开的分组</source>
        <translation>grupos desplegados</translation>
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