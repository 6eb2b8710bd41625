<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Search_ContactItemWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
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
    <name>KQ_Search_MenuContact</name>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>添加至新建分组</source>
        <translation>Add to a new group</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Move contact to</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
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
        <source>删除联系人</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>KQ_Search_WSearchCompsiteView</name>
    <message>
        <source>没有找到相关结果</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Poor network, please wait</translation>
    </message>
    <message>
        <source>点击从企业通讯录中搜索</source>
        <translation>Click to search the enterprise directory</translation>
    </message>
</context>
</TS>