<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_History_CallMsg</name>
    <message>
        <source>视频通话</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>语音通话</source>
        <translation>Voice call</translation>
    </message>
</context>
<context>
    <name>KQ_History_TelMenu</name>
    <message>
        <source>重新呼叫</source>
        <translation>Call again</translation>
    </message>
</context>
<context>
    <name>KQ_History_TextMsg</name>
    <message>
        <source>我</source>
        <translation>Me</translation>
    </message>
</context>
<context>
    <name>KQ_History_VcardMsg</name>
    <message>
        <source>名片</source>
        <translation>Business card</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileRecive</name>
    <message>
        <source>未接收</source>
        <translation>Not received</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Receiving failed</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Receiving timed out</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileSend</name>
    <message>
        <source>已发送</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>已取消发送</source>
        <translation>Sending cancelled</translation>
    </message>
</context>
<context>
    <name>KQ_History_WGroupWidget</name>
    <message>
        <source>%1 (已退出)</source>
        <translation>%1 (left)</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingTableView</name>
    <message>
        <source>搜索超时，请检查网络连接是否正常！</source>
        <translation>The search timed out. Please check your network connection.</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingWidget</name>
    <message>
        <source>会议记录</source>
        <translation>Conferences</translation>
    </message>
    <message>
        <source>创建的会议</source>
        <translation>Created by me</translation>
    </message>
    <message>
        <source>参与的会议</source>
        <translation>Attended</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMsgWidget</name>
    <message>
        <source>对话记录</source>
        <translation>Conversations</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSearchTitle</name>
    <message>
        <source>搜索当前</source>
        <translation>Search this</translation>
    </message>
    <message>
        <source>请输入要查找的内容</source>
        <translation>Type what to look for</translation>
    </message>
    <message>
        <source>搜索所有</source>
        <translation>Search all</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgCompanyItem</name>
    <message>
        <source>企业公告</source>
        <translation>Company announcement</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgGroupItem</name>
    <message>
        <source>接受</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Group verification</translation>
    </message>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>The administrator invites you to join the group</translation>
    </message>
    <message>
        <source>请求加入该群</source>
        <translation>asks to join the group</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Declined</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>System announcement</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>System message</translation>
    </message>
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
</context>
<context>
    <name>KQ_History_WTelLeft</name>
    <message>
        <source>通话记录</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>未接电话</source>
        <translation>Missed calls</translation>
    </message>
    <message>
        <source>已接电话</source>
        <translation>Received calls</translation>
    </message>
    <message>
        <source>已拨电话</source>
        <translation>Dialled calls</translation>
    </message>
    <message>
        <source>全部电话</source>
        <translation>All calls</translation>
    </message>
</context>
<context>
    <name>KQ_History_WTurnPage</name>
    <message>
        <source>清除记录</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
</context>
<context>
    <name>KQ_History_Wmainwindow</name>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
</context>
</TS>
