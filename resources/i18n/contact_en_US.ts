<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Contact</name>
    <message>
        <source>设置备注名</source>
        <translation>Set remark name</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Enter a remark name</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ContactItemWidget</name>
    <message>
        <source>修改联系人失败！</source>
        <translation>Modifying the contact failed!</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Operation failed: the same number already exists</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_GroupItemWidget</name>
    <message>
        <source>重命名分组</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>确定删除分组%1，删除分组会删除分组下的全部联系人</source>
        <translation>Delete group %1? Deleting a group deletes all contacts in it.</translation>
    </message>
    <message>
        <source>删除分组%1失败</source>
        <translation>Deleting group %1 failed</translation>
    </message>
    <message>
        <source>%1[%2]</source>
        <translation>%1[%2]</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>This group name already exists; named automatically: %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>Renaming the group failed</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ValueMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Start chat</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Share data</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WBlankMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>新建联系人</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Import Outlook contacts</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Export contacts</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactersMenu</name>
    <message>
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WEnterpriseMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Start chat</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Share data</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Send file</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Set remark name</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Move contact to</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WGatherMenu</name>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WGroupMenu</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除分组</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBar</name>
    <message>
        <source>联系人</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Add contact</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBarMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>新建自定义联系人</source>
        <translation>New custom contact</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Export contacts</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Import Outlook contacts</translation>
    </message>
</context>
</TS>