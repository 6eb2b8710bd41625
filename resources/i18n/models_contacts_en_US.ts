<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_ContactModel</name>
    <message>
        <source>好友</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>新建分组失败</source>
        <translation>Failed to create the group</translation>
    </message>
    <message>
        <source>添加联系人失败</source>
        <translation>Failed to add the contact</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>Failed to add the contact %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>Renaming the group failed</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactResultModel</name>
    <message>
        <source>联系人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>KQ account</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobile number</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactSelectModel</name>
    <message>
        <source>联系人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>KQ account</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobile number</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupModel</name>
    <message>
        <source>您创建的群组已达到最大数量，无法再创建</source>
        <translation>You have created the maximum number of groups and cannot create more</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupSearchModel</name>
    <message>
        <source>群组名称</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>群组号码</source>
        <translation>Group number</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>身份验证</source>
        <translation>Verification</translation>
    </message>
</context>
<context>
    <name>KQ_Model_LoadTabelModel</name>
    <message>
        <source>分组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Mobile</translation>
    </message>
</context>
<context>
    <name>KQ_Model_TransferModel</name>
    <message>
        <source>联系人(工号)</source>
        <translation>Contact (staff no.)</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>KQ account</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobile number</translation>
    </message>
    <message>
        <source>固定号码</source>
        <translation>Landline number</translation>
    </message>
    <message>
        <source>其它号码</source>
        <translation>Other number</translation>
    </message>
    <message>
        <source>短号</source>
        <translation>Short number</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
</context>
</TS>