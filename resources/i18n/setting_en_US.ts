<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Setting</name>
    <message>
        <source>正在检查更新，请稍后...</source>
        <translation>Checking for updates, please wait...</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>You already have the latest version</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAbout</name>
    <message>
        <source>版权所有 © Morvex。保留所有权利。</source>
        <translation>Copyright © Morvex. All rights reserved.</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1 Client</source>
        <translation>%1 Client</translation>
    </message>
    <message>
        <source>版本： </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAboutVersion</name>
    <message>
        <source>发现最新版本：</source>
        <translation>New version available:</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>当前版本： </source>
        <translation>Current version: </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WBasic</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>常规设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>总在最前面</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>鼠标和键盘无动作</source>
        <translation>No mouse or keyboard activity for</translation>
    </message>
    <message>
        <source>后切换到离开状态</source>
        <translation>then switch to Away</translation>
    </message>
    <message>
        <source>离开时自动回复：</source>
        <translation>Auto-reply while away:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>关闭主窗口出现提示框</source>
        <translation>Ask when the main window is closed</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>最小化到托盘</source>
        <translation>Minimize to the tray</translation>
    </message>
    <message>
        <source>关闭多个聊天窗口弹出提示框</source>
        <translation>Ask when several chats are closed</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Close the current chat</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Close all chats</translation>
    </message>
    <message>
        <source>登录设置</source>
        <translation>Log-in</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Start when I log in</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>(重启后生效)</source>
        <translation>(takes effect after a restart)</translation>
    </message>
    <message>
        <source>热键设置</source>
        <translation>Hot key</translation>
    </message>
    <message>
        <source>提取消息：</source>
        <translation>Open messages:</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WChangePsw</name>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>密码规则：密码必须是8位以上，包含数字、小写字母、大写字母、特殊字符两种以上。</source>
        <translation>Password rule: at least 8 characters, with at least two of digits, lower-case letters, upper-case letters and special characters.</translation>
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
        <source>密码位数限制在8-32位之间</source>
        <translation>The password must have 8 to 32 characters</translation>
    </message>
    <message>
        <source>新密码不能与账号相同</source>
        <translation>The new password cannot be the account</translation>
    </message>
    <message>
        <source>新密码不能包含账号</source>
        <translation>The new password cannot contain the account</translation>
    </message>
    <message>
        <source>新密码不能与账号的反序相同</source>
        <translation>The new password cannot be the account reversed</translation>
    </message>
    <message>
        <source>旧密码不能为空</source>
        <translation>The old password cannot be empty</translation>
    </message>
    <message>
        <source>新密码不能与旧密码相同</source>
        <translation>The new password cannot be the old one</translation>
    </message>
    <message>
        <source>新密码不能包含旧密码</source>
        <translation>The new password cannot contain the old one</translation>
    </message>
    <message>
        <source>新密码不能与旧密码的反序相同</source>
        <translation>The new password cannot be the old one reversed</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>密码太简单</source>
        <translation>The password is too simple</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>The password could not be changed</translation>
    </message>
    <message>
        <source>密码修改成功</source>
        <translation>The password was changed</translation>
    </message>
    <message>
        <source>旧密码不正确！</source>
        <translation>The old password is not correct!</translation>
    </message>
    <message>
        <source>网络连接超时！</source>
        <translation>The network connection timed out!</translation>
    </message>
    <message>
        <source>网络连接错误！</source>
        <translation>Network connection error!</translation>
    </message>
    <message>
        <source>修改密码操作锁定，请10分钟后再试！</source>
        <translation>Password changes are locked; try again in 10 minutes!</translation>
    </message>
    <message>
        <source>未知原因！</source>
        <translation>Unknown reason!</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WCopyRight</name>
    <message>
        <source>服务条款</source>
        <translation>Terms of Service</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WDownloadCancel</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>取消后将终止本次更新,确定取消下载?</source>
        <translation>Cancelling stops this update. Cancel the download?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WDownloadProgress</name>
    <message>
        <source>版本更新</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>下载速度：kb/s</source>
        <translation>Download speed: kb/s</translation>
    </message>
    <message>
        <source>%1M/%2M</source>
        <translation>%1M/%2M</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>下载速度：%1</source>
        <translation>Download speed: %1</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>下载失败，已下载的部分会保留</source>
        <translation>Download failed; what was received is kept</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFileManage</name>
    <message>
        <source>文件路径</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>接收文件存放路径：</source>
        <translation>Received files:</translation>
    </message>
    <message>
        <source>音频文件存放路径：</source>
        <translation>Audio files:</translation>
    </message>
    <message>
        <source>数据文件存放路径：(保存您联系人头像等内容)</source>
        <translation>Data files (your contacts' pictures and the like):</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFilePathManage</name>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>选择文件存放路径</source>
        <translation>Choose the folder for files</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WForceVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本,您需要更新才能登录系统</source>
        <translation>New version %1 is available. You must update before you can sign in.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WImgEditor</name>
    <message>
        <source>旋转图片</source>
        <translation>Rotate picture</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Zoom out</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMainWidget</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>个人设置</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>消息提醒</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>媒体设置</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>会议模板</source>
        <translation>Meeting templates</translation>
    </message>
    <message>
        <source>文件管理</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>您正在通话,请稍后再试！</source>
        <translation>You are in a call. Please try again later.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMedia</name>
    <message>
        <source>语音</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>麦克风检查</source>
        <translation>Microphone test</translation>
    </message>
    <message>
        <source>当前的声音输入设备是：</source>
        <translation>Current input device:</translation>
    </message>
    <message>
        <source>请对着麦克风说话</source>
        <translation>Please speak into the microphone</translation>
    </message>
    <message>
        <source>扬声器检查</source>
        <translation>Speaker test</translation>
    </message>
    <message>
        <source>当前的声音输出设备是：</source>
        <translation>Current output device:</translation>
    </message>
    <message>
        <source>请点击按钮进行试听</source>
        <translation>Click the button to listen</translation>
    </message>
    <message>
        <source>摄像头检测</source>
        <translation>Camera test</translation>
    </message>
    <message>
        <source>画质高清</source>
        <translation>High definition</translation>
    </message>
    <message>
        <source>画质标清</source>
        <translation>Standard definition</translation>
    </message>
    <message>
        <source>流畅优先</source>
        <translation>Smoothness first</translation>
    </message>
    <message>
        <source>检测失败，请检测设备是否运行正常</source>
        <translation>The test failed. Please check that the device works.</translation>
    </message>
    <message>
        <source>检测成功，您可以正常通话</source>
        <translation>The test passed. You can make calls.</translation>
    </message>
    <message>
        <source>视频组件启动成功</source>
        <translation>The camera started.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeeting</name>
    <message>
        <source>会议模板</source>
        <translation>Meeting templates</translation>
    </message>
    <message>
        <source>创建模板</source>
        <translation>New template</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeetingTableView</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMsgNotify</name>
    <message>
        <source>消息通知</source>
        <translation>Message notices</translation>
    </message>
    <message>
        <source>新消息桌面弹窗</source>
        <translation>Pop up on the desktop for new messages</translation>
    </message>
    <message>
        <source>消息铃声</source>
        <translation>Sound for new messages</translation>
    </message>
    <message>
        <source>上线铃声</source>
        <translation>Sound when a friend comes online</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPersonal</name>
    <message>
        <source>KQ账号 :</source>
        <translation>KQ account:</translation>
    </message>
    <message>
        <source>账号 :</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>工号 :</source>
        <translation>Employee no.:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别 :</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>职位 :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>部门 :</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>邮件地址 :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>手机号码 :</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>固话号码 :</source>
        <translation>Landline:</translation>
    </message>
    <message>
        <source>固话短号 :</source>
        <translation>Short number:</translation>
    </message>
    <message>
        <source>传真号码 :</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>其他号码 :</source>
        <translation>Other number:</translation>
    </message>
    <message>
        <source>邮编编码 :</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>联系地址 :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPotoEdit</name>
    <message>
        <source>编辑头像</source>
        <translation>Edit avatar</translation>
    </message>
    <message>
        <source>更改头像</source>
        <translation>Change avatar</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose picture</translation>
    </message>
    <message>
        <source>64×64</source>
        <translation>64×64</translation>
    </message>
    <message>
        <source>32×32</source>
        <translation>32×32</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>历史头像</source>
        <translation>Earlier avatars</translation>
    </message>
    <message>
        <source>请选择大于128x64的图片！</source>
        <translation>Please choose a picture of at least 128x64!</translation>
    </message>
    <message>
        <source>无法保存头像：没有该账号的文件夹！</source>
        <translation>The avatar cannot be saved: this account has no folder!</translation>
    </message>
    <message>
        <source>请先选择图片！</source>
        <translation>Please choose a picture first!</translation>
    </message>
    <message>
        <source>头像保存失败！</source>
        <translation>The avatar could not be saved!</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPswPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRCSServiceSet</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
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
        <source>选择国家</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>DM IP</source>
        <translation>DM IP</translation>
    </message>
    <message>
        <source>DM Port</source>
        <translation>DM Port</translation>
    </message>
    <message>
        <source>DM HTTP Port</source>
        <translation>DM HTTP Port</translation>
    </message>
    <message>
        <source>Custom para Name</source>
        <translation>Custom para Name</translation>
    </message>
    <message>
        <source>Custom para Value</source>
        <translation>Custom para Value</translation>
    </message>
    <message>
        <source>RPG IP</source>
        <translation>RPG IP</translation>
    </message>
    <message>
        <source>RPG Port</source>
        <translation>RPG Port</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRcsPersonal</name>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>KQ账号 ：</source>
        <translation>KQ account:</translation>
    </message>
    <message>
        <source>账号 ：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Signature:</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>下次再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don't remind me again</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本</source>
        <translation>New version %1 is available</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdateAbout</name>
    <message>
        <source>更新说明</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>无更新说明</source>
        <translation>No release notes</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KQ_WModifyReply</name>
    <message>
        <source>增加自动回复</source>
        <translation>Add an automatic reply</translation>
    </message>
    <message>
        <source>修改自动回复</source>
        <translation>Edit the automatic reply</translation>
    </message>
    <message>
        <source>回复内容(200字以内)</source>
        <translation>Reply (up to 200 characters)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>