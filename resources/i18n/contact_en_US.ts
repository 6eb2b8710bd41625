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
    <name>KQ_Contact_AddContactToMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Add to a new group</translation>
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
    <name>KQ_Contact_DetailSetMenu</name>
    <message>
        <source>设置备注名</source>
        <translation>Set remark name</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Move contact to</translation>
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
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>This group name already exists; named automatically: %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>Renaming the group failed</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_LoadinCompsition</name>
    <message>
        <source>导入联系人</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>select * from [联系人$];</source>
        <translation>select * from [Contacts$];</translation>
    </message>
    <message>
        <source>请选择待导入联系人</source>
        <translation>Please tick the contacts to import</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ValueMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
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
        <translation>Send an SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WAddFriendBox</name>
    <message>
        <source>已经加你为联系人</source>
        <translation>has added you as a contact</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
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
    <name>KQ_Contact_WContactCard</name>
    <message>
        <source>签名</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactDetail_RCS</name>
    <message>
        <source>添加联系人</source>
        <translation>Add contact</translation>
    </message>
    <message>
        <source>联系人详情</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>手机号码 ：</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>职务 ：</source>
        <translation>Job title:</translation>
    </message>
    <message>
        <source>部门 ：</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>公司号码：</source>
        <translation>Office:</translation>
    </message>
    <message>
        <source>家庭号码：</source>
        <translation>Home:</translation>
    </message>
    <message>
        <source>其他号码：</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>分组：</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>联系人名称不能为空</source>
        <translation>The contact name must not be empty</translation>
    </message>
    <message>
        <source>联系人号码不能为空</source>
        <translation>The contact number must not be empty</translation>
    </message>
    <message>
        <source>只允许存在一个Calvrenna账号</source>
        <translation>Only one Calvrenna account is allowed</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Operation failed: the same number already exists</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>Modifying the contact failed!</translation>
    </message>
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
    <name>KQ_Contact_WContactView</name>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Operation failed: the same number already exists</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>Adding contact %1 failed</translation>
    </message>
    <message>
        <source>请先创建一个联系人分组，再添加自定义联系人</source>
        <translation>Please create a contact group first, then add a custom contact</translation>
    </message>
    <message>
        <source>创建分组</source>
        <translation>Create group</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>Modifying the contact failed!</translation>
    </message>
    <message>
        <source>删除联系人失败</source>
        <translation>Deleting the contact failed</translation>
    </message>
    <message>
        <source>确定删除联系人: %1</source>
        <translation>Delete the contact: %1?</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Add contact</translation>
    </message>
    <message>
        <source>网络异常，添加联系人%1失败，请稍后再试！</source>
        <translation>Network error: adding contact %1 failed, please try again later!</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>网络异常，删除联系人%1失败，请稍后再试！</source>
        <translation>Network error: deleting contact %1 failed, please try again later!</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Enter a group name</translation>
    </message>
    <message>
        <source>确定删除选中联系人</source>
        <translation>Delete the selected contacts?</translation>
    </message>
    <message>
        <source>导入表格中有联系人分组或服务id未填写全，请检查文件后再试！</source>
        <translation>Some contacts in the table lack a group or service id. Please check the file and try again!</translation>
    </message>
    <message>
        <source>未读取到联系人数据，请检查文件后再试！</source>
        <translation>No contact data was read. Please check the file and try again!</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Export contacts</translation>
    </message>
    <message>
        <source>导出联系人成功！</source>
        <translation>Contacts exported!</translation>
    </message>
    <message>
        <source>导出联系人失败！</source>
        <translation>Exporting the contacts failed!</translation>
    </message>
    <message>
        <source>文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！</source>
        <translation>The file holds no readable contact data; nothing was imported. Please check the file and try again.</translation>
    </message>
    <message>
        <source>无法读取该工作簿，请检查文件后再试！</source>
        <translation>The workbook could not be read. Please check the file and try again.</translation>
    </message>
    <message>
        <source>上次导入联系人“%1”时程序已退出，导入未完成：共%2条，已处理%3条（其中成功%4条），其余%5条未导入。请再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>The program ended while importing contacts from "%1", so the import did not finish: of %2 rows, %3 were processed (%4 of them imported); the other %5 were not imported. Import the file again; the contacts already imported will show as existing.</translation>
    </message>
    <message>
        <source>文件过大，未导入任何内容：联系人文件最大为%1 MB。请将其拆分为几个文件后分别导入！</source>
        <translation>The file is too large, nothing was imported: a contact file may be at most %1 MB. Split it into several files and import them one by one.</translation>
    </message>
    <message>
        <source>文件中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个文件后分别导入！</source>
        <translation>The file holds too many contacts, nothing was imported: one import takes at most %1 contacts. Split it into several files and import them one by one.</translation>
    </message>
    <message>
        <source>工作簿中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个工作簿后分别导入！</source>
        <translation>The workbook holds too many contacts, nothing was imported: one import takes at most %1 contacts. Split it into several workbooks and import them one by one.</translation>
    </message>
    <message>
        <source>工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量。请将其拆分为几个工作簿后分别导入！</source>
        <translation>The workbook is too large, nothing was imported: its contact sheet holds more than one import reads. Split it into several workbooks and import them one by one.</translation>
    </message>
    <message>
        <source>有%1个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足。请释放空间后再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>%1 contacts could not be saved and were not imported: the local data cannot be written, the disk may be full. Free some space and import the file again; the contacts already imported will show as existing.</translation>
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
    <name>KQ_Contact_WCreateNewGroup</name>
    <message>
        <source>新的分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>分组名不能为空，自动命名为：%1</source>
        <translation>The group name must not be empty; named automatically: %1</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>This group name already exists; named automatically: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WCustomContactCard</name>
    <message>
        <source>在线</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WEnterpriseMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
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
        <translation>Send an SMS</translation>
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
        <translation>Send an SMS</translation>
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
    <name>KQ_Contact_WLoadOut</name>
    <message>
        <source>导出联系人</source>
        <translation>Export contacts</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择一个分组</source>
        <translation>Please choose at least one group</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinDetail</name>
    <message>
        <source>导入联系人详情</source>
        <translation>Import details</translation>
    </message>
    <message>
        <source>导入结果：</source>
        <translation>Import result:</translation>
    </message>
    <message>
        <source>导入成功</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>联系人已存在</source>
        <translation>Contact already exists</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>导入结果：成功%1条，失败%2条</source>
        <translation>Import result: %1 succeeded, %2 failed</translation>
    </message>
    <message>
        <source>导入成功，过长内容已截短</source>
        <translation>Imported, long values cut</translation>
    </message>
    <message>
        <source>第%1行引号未闭合</source>
        <translation>Line %1: unclosed quote</translation>
    </message>
    <message>
        <source>第%1行含无法识别的字符</source>
        <translation>Line %1: unreadable characters</translation>
    </message>
    <message>
        <source>未能保存，磁盘空间可能不足</source>
        <translation>Not saved, disk may be full</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinOutlookSelect</name>
    <message>
        <source>请选择待导入的文件（*.xls, *.xlsx）</source>
        <translation>Please choose the file to import (*.xls, *.xlsx)</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Choose a group</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>请选择待导入文件</source>
        <translation>Please choose the file to import</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import file</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinSelect</name>
    <message>
        <source>导入联系人</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>请选择待导入的文件（*.csv）</source>
        <translation>Please choose the file to import (*.csv)</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>下载导入模板</source>
        <translation>Download the import template</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择待导入文件</source>
        <translation>Please choose the file to import</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import file</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WProgress</name>
    <message>
        <source>正在导出联系人……</source>
        <translation>Exporting contacts…</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WSelectgroup</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Choose a group</translation>
    </message>
    <message>
        <source>请为(%1)选择分组</source>
        <translation>Choose a group for (%1)</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Enter a group name</translation>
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