<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
        <translation>Don&apos;t remind me again</translation>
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
