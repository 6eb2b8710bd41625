<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_MainFrame_WBottomBar</name>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>企业通讯录</source>
        <translation>Enterprise directory</translation>
    </message>
    <message>
        <source>企业管理员</source>
        <translation>Enterprise administrator</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WMainFrame</name>
    <message>
        <source>帐号在异地登录，您被强制退出了。</source>
        <translation>Your account signed in elsewhere; you have been signed out.</translation>
    </message>
    <message>
        <source>确定注销？</source>
        <translation>Sign out?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WPersonInfo</name>
    <message>
        <source>单击此处输入个性签名</source>
        <translation>Click to add a signature</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSearchBar</name>
    <message>
        <source>输入姓名、号码等进行查找</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Dial pad</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSetExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>最小化窗口</source>
        <translation>Minimize the window</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Do not ask again</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WTabBar</name>
    <message>
        <source>联系人</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>最近会话</source>
        <translation>Recent conversations</translation>
    </message>
    <message>
        <source>会议列表</source>
        <translation>Conferences</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Groups</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_wTranIcon</name>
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
        <source>打开登录界面</source>
        <translation>Login window</translation>
    </message>
    <message>
        <source>我的状态</source>
        <translation>My status</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Restore contacts</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Back up contacts</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Official website</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>打开主面板</source>
        <translation>Open main panel</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>After a backup, all contacts on the server will be replaced!</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>After a restore, all local contacts will be replaced!</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>KQ_MainframeMainMenu</name>
    <message>
        <source>我的状态</source>
        <translation>My status</translation>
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
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>History manager</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Restore contacts</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Back up contacts</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Official website</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>After a backup, all contacts on the server will be replaced!</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>After a restore, all local contacts will be replaced!</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>业务自助台</source>
        <translation>Self-service desk</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WDialWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WFeedback</name>
    <message>
        <source>问题反馈</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>上报错误日志，帮助改进产品。</source>
        <translation>Send the error logs to help improve the product.</translation>
    </message>
    <message>
        <source>我已经阅读并同意</source>
        <translation>I have read and agree to the</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上传失败！</source>
        <translation>Upload failed!</translation>
    </message>
    <message>
        <source>上传成功！</source>
        <translation>Upload succeeded!</translation>
    </message>
</context>
</TS>