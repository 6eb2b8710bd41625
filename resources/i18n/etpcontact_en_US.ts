<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_EtpContact_SelectMenu</name>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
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
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>添加至新建分组</source>
        <translation>Add to a new group</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Send instant message</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Group voice call</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Video conference</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WAddTmpBar</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>临时联系人：</source>
        <translation>Temporary contact:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>号码</source>
        <translation>Number</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WBottomBar</name>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WCheckItemWidget</name>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Click to search the enterprise directory too</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Poor network, please wait</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WEtpContact</name>
    <message>
        <source>企业通讯录</source>
        <translation>Enterprise directory</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Select contacts</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WResultView</name>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSearchBar</name>
    <message>
        <source>输入姓名、号码等关键字进行搜索</source>
        <translation>Search by name, number or other keyword</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSelectView</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Poor network, please wait</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>No matching results</translation>
    </message>
    <message>
        <source>%1 没有号码，不能加入会议。</source>
        <translation>%1 has no number and cannot join the conference.</translation>
    </message>
    <message>
        <source>%1 没有账号，只有有账号的人才能加入会话或群组。</source>
        <translation>%1 has no account: only people with an account can join a chat or a group.</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTitleWidget</name>
    <message>
        <source>企业通讯录</source>
        <translation>Enterprise directory</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTopWidget</name>
    <message>
        <source>筛选对象：</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>全部企业联系人</source>
        <translation>All enterprise contacts</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Select contacts</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>None chosen</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTransferWidget</name>
    <message>
        <source>快速呼叫转接</source>
        <translation>Quick call transfer</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您最多只能选择一个账号！</source>
        <translation>You can choose only one account!</translation>
    </message>
    <message>
        <source>请选择要转接的联系人！</source>
        <translation>Please choose the contact to transfer to!</translation>
    </message>
    <message>
        <source>咨询呼叫转接</source>
        <translation>Consultative call transfer</translation>
    </message>
</context>
<context>
    <name>KQ_Etpcontact_WTransferView</name>
    <message>
        <source>转接</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>No matching results</translation>
    </message>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Click to search the enterprise directory too</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Poor network, please wait</translation>
    </message>
</context>
</TS>