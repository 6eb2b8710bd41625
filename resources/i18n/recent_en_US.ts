<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_MenuRecent</name>
    <message>
        <source>recent</source>
        <translation>recent</translation>
    </message>
    <message>
        <source>清空最近会话列表</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>忽略所有未读提醒</source>
        <translation>Ignore unread</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_ItemSystemMsgWidget</name>
    <message>
        <source>系统公告</source>
        <translation>System announcement</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Company announcement</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Group verification</translation>
    </message>
    <message>
        <source>管理员邀请您加入群</source>
        <translation>Invited to join </translation>
    </message>
    <message>
        <source>申请加入群</source>
        <translation> asks to join </translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuContact</name>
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
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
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
    <name>KQ_Recent_MenuEnterpriseStranger</name>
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
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Send file</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuGroupChat</name>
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
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Group messages</translation>
    </message>
    <message>
        <source>接收并提示</source>
        <translation>Receive and notify</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Receive quietly</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>Group details</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuMultiChat</name>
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
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>退出多人会话</source>
        <translation>Leave the group chat</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuOtherEnterpriseStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Send an SMS</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuSystemMsg</name>
    <message>
        <source>查看系统消息</source>
        <translation>View system messages</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuUserCustom</name>
    <message>
        <source>发起呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Remove from list</translation>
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
    <name>KQ_Recent_RowText</name>
    <message>
        <source>[图片]</source>
        <translation>[Picture]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Card]</translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation>[Emoticon]</translation>
    </message>
    <message>
        <source>[通话]</source>
        <translation>[Call]</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WRecentView</name>
    <message>
        <source>批量删除</source>
        <translation>Delete selected</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WTopBar</name>
    <message>
        <source>最近会话</source>
        <translation>Recent conversations</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>More</translation>
    </message>
    <message>
        <source>所选人总数不得大于%1</source>
        <translation>The number of people chosen must not exceed %1</translation>
    </message>
    <message>
        <source>所选人总数不得小于%1</source>
        <translation>The number of people chosen must be at least %1</translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Could not create the group chat!</translation>
    </message>
</context>
</TS>