<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>You are offline and cannot place a call</translation>
    </message>
    <message>
        <source>所选人总数不得小于</source>
        <translation>The number of people chosen must be at least </translation>
    </message>
    <message>
        <source>所选人总数不得大于</source>
        <translation>The number of people chosen must not exceed </translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Could not create the group chat!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_DrapListItem</name>
    <message>
        <source>临时群组</source>
        <translation>Temporary group</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FastreplyMenu</name>
    <message>
        <source>嗯，好的</source>
        <translation>OK, fine</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>I am busy now, I will reply later</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>My computer has no headset, I will call you back later</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCustomAction</name>
    <message>
        <source>添加自定义回复</source>
        <translation>Add a custom reply</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFastReplyList</name>
    <message>
        <source>嗯，好的</source>
        <translation>OK, fine</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>I am busy now, I will reply later</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>My computer has no headset, I will call you back later</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFontWidget</name>
    <message>
        <source>加粗</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>倾斜</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>系统颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMContainer</name>
    <message>
        <source>IM聚合</source>
        <translation>Merged chats</translation>
    </message>
    <message>
        <source>临时群组</source>
        <translation>Temporary group</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Network error, please try again later!</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>The member limit has been reached; no more members can be added</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputToolBar</name>
    <message>
        <source>字体选择</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>表情选择</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>Quick reply</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputWidget</name>
    <message>
        <source>Enter键发送消息</source>
        <translation>Send with Enter</translation>
    </message>
    <message>
        <source>Ctrl+Enter键发送消息</source>
        <translation>Send with Ctrl+Enter</translation>
    </message>
    <message>
        <source>不能发送给非calvrenna用户</source>
        <translation>Cannot send to users outside Calvrenna</translation>
    </message>
    <message>
        <source>按Ctrl+Enter键发送消息，按Enter键换行</source>
        <translation>Ctrl+Enter sends, Enter starts a new line</translation>
    </message>
    <message>
        <source>按Enter键发送消息，按Ctrl+Enter键换行</source>
        <translation>Enter sends, Ctrl+Enter starts a new line</translation>
    </message>
    <message>
        <source>还可以输入字数：%1</source>
        <translation>Characters left: %1</translation>
    </message>
    <message>
        <source>已超过字数：%1</source>
        <translation>Characters over the limit: %1</translation>
    </message>
    <message>
        <source>不支持该类型的文件发送</source>
        <translation>Files of this type cannot be sent</translation>
    </message>
    <message>
        <source>文件大小不能为空</source>
        <translation>The file must not be empty</translation>
    </message>
    <message>
        <source>文件大小超过上限</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>粘贴的文字过长，只粘贴了前%1个字</source>
        <translation>The pasted text is too long: only its first %1 characters were pasted</translation>
    </message>
    <message>
        <source>消息未能保存，没有发出（磁盘可能已满）。
消息仍在输入框中，可以稍后再发送。</source>
        <translation>The message could not be stored and was not sent (the disk may be full).
It is still in the input box; you can send it later.</translation>
    </message>
    <message>
        <source>文件未能保存，没有发出（磁盘可能已满）。
请腾出空间后再发送。</source>
        <translation>The file could not be stored and was not sent (the disk may be full).
Free some space and send it again.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPersonInfo</name>
    <message>
        <source>人)</source>
        <translation> people)</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSmsModeWidget</name>
    <message>
        <source>当前为短信模式</source>
        <translation>SMS mode</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTipView</name>
    <message>
        <source>陌生人和自定义联系人无法加入多人会话。</source>
        <translation>Strangers and custom contacts cannot join a multi-party chat.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Merge/split</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WToolBar</name>
    <message>
        <source>发起即时消息</source>
        <translation>Instant message</translation>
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
        <source>发送文件</source>
        <translation>Send file</translation>
    </message>
    <message>
        <source>邀请成员</source>
        <translation>Invite members</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>The member limit has been reached; no more members can be added</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>所有文件(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Close all windows</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Close the current window</translation>
    </message>
    <message>
        <source>下次不再提醒</source>
        <translation>Do not remind me again</translation>
    </message>
</context>
</TS>