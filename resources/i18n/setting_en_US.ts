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
</TS>