<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_CallMsg</name>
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
    <name>KQ_IM_FileReceMsg</name>
    <message>
        <source>文件接收超时</source>
        <translation>Receiving timed out</translation>
    </message>
    <message>
        <source>等待您接收</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Reject</translation>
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
        <source>正在接收</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>您拒绝了接收</source>
        <translation>You declined it</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FileSendMsg</name>
    <message>
        <source>正在发送</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>取消发送</source>
        <translation>Cancel sending</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>发送成功</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>对方接收成功</source>
        <translation>Received by the other side</translation>
    </message>
    <message>
        <source>您取消了发送</source>
        <translation>You cancelled the sending</translation>
    </message>
    <message>
        <source>传输文件超时</source>
        <translation>File transfer timed out</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>KQ_IM_PictureMsg</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Picture]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_ReceivedFile</name>
    <message>
        <source>文件提示框</source>
        <translation>File prompt</translation>
    </message>
    <message>
        <source>接收文件存在是否覆盖</source>
        <translation>The received file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>保留两个</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Receiving failed</translation>
    </message>
    <message>
        <source>接收失败：名称过长</source>
        <translation>Failed: name too long</translation>
    </message>
    <message>
        <source>接收失败：无文件夹</source>
        <translation>Failed: no folder</translation>
    </message>
    <message>
        <source>接收失败：不可写入</source>
        <translation>Failed: cannot write</translation>
    </message>
    <message>
        <source>接收失败：空间不足</source>
        <translation>Failed: disk too full</translation>
    </message>
    <message>
        <source>接收失败：他人所有</source>
        <translation>Failed: not yours</translation>
    </message>
    <message>
        <source>接收失败：名称无效</source>
        <translation>Failed: invalid name</translation>
    </message>
</context>
<context>
    <name>KQ_IM_RecordingMsg</name>
    <message>
        <source>录音文件</source>
        <translation>Call recording</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>KQ_IM_VcardMsg</name>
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
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Receiving timed out</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WGroupTextArrivedNotify</name>
    <message>
        <source>[表情]</source>
        <translation>[Emoticon]</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Picture]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Voice]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Business card]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>Administrator %1 invites you to join this group</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 asks to join the group</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Message: %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgPop</name>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>System announcement</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Company announcement</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>System announcement</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTextArrivedNotify</name>
    <message>
        <source>[图片]</source>
        <translation>[Picture]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Voice]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Business card]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>View more</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgGroupItem</name>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>The administrator invites you to join this group</translation>
    </message>
    <message>
        <source>申请加入该群</source>
        <translation>asks to join this group</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Group verification</translation>
    </message>
    <message>
        <source>接受</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Message: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>System announcement</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Company announcement</translation>
    </message>
</context>
</TS>
