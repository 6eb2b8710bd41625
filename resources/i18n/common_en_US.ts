<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_UISetting</name>
    <message>
        <source>记住的密码</source>
        <translation>remembered password</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>quick replies</translation>
    </message>
    <message>
        <source>自动回复</source>
        <translation>automatic replies</translation>
    </message>
    <message>
        <source>忙碌时的自动回复</source>
        <translation>automatic reply when busy</translation>
    </message>
    <message>
        <source>离开时的自动回复</source>
        <translation>automatic reply when away</translation>
    </message>
    <message>
        <source>消息签名</source>
        <translation>message signatures</translation>
    </message>
    <message>
        <source>个性签名</source>
        <translation>personal signature</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>display name</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>avatar</translation>
    </message>
    <message>
        <source>展开的分组</source>
        <translation>expanded groups</translation>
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