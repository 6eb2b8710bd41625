<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Common_FileDialog</name>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_NameIconProvider</name>
    <message>
        <source>驱动器</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>KQ_Common_Opener</name>
    <message>
        <source>无法打开文件：本机没有能打开它的程序。文件在：%1</source>
        <translation>Cannot open the file: no program on this computer opens it. The file is at: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件在：%1</source>
        <translation>Cannot open the folder: this computer has no file manager. The file is at: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件夹在：%1</source>
        <translation>Cannot open the folder: this computer has no file manager. The folder is at: %1</translation>
    </message>
    <message>
        <source>无法打开链接：本机没有浏览器。链接：%1</source>
        <translation>Cannot open the link: this computer has no web browser. The link: %1</translation>
    </message>
    <message>
        <source>无法打开网页：本机没有浏览器。</source>
        <translation>Cannot open the web page: this computer has no web browser.</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Common_SelectGroupDialog</name>
    <message>
        <source>请选择分组</source>
        <translation>Choose a group</translation>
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
    <name>KQ_Common_SyncProgress</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>同步失败！</source>
        <translation>Synchronization failed!</translation>
    </message>
</context>
<context>
    <name>KQ_Common_TipsDialog</name>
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
    <name>KQ_Common_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您正在通话或会议中。退出程序将使您结束通话或退出会议，确定退出？</source>
        <translation>You are in a call or conference. Exiting ends the call or leaves the conference. Exit?</translation>
    </message>
    <message>
        <source>您正在传输文件。退出程序将中止文件传输，确定退出？ </source>
        <translation>A file transfer is in progress. Exiting stops it. Exit? </translation>
    </message>
    <message>
        <source>您有未发送的消息。退出程序将放弃已输入的内容，确定退出？ </source>
        <translation>You have an unsent message. Exiting discards what you typed. Exit? </translation>
    </message>
    <message>
        <source>您正在通话或会议中。注销将使您结束通话或退出会议，确定注销？</source>
        <translation>You are in a call or conference. Logging out ends the call or leaves the conference. Log out?</translation>
    </message>
    <message>
        <source>您正在传输文件。注销将中止文件传输，确定注销？ </source>
        <translation>A file transfer is in progress. Logging out stops it. Log out? </translation>
    </message>
    <message>
        <source>  您有未发送的消息。注销将放弃已输入的内容，确定注销？</source>
        <translation>  You have an unsent message. Logging out discards what you typed. Log out?</translation>
    </message>
    <message>
        <source>您正在通话或会议中，关闭窗口将结束通话或退出会议，确定关闭？</source>
        <translation>You are in a call or conference. Closing the window ends the call or leaves the conference. Close?</translation>
    </message>
    <message>
        <source>您正在传输文件，关闭窗口将中止文件传输，确定关闭？</source>
        <translation>A file transfer is in progress. Closing the window stops it. Close?</translation>
    </message>
    <message>
        <source>您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？</source>
        <translation>You have an unsent message. Closing the window discards what you typed. Close?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputGroupName</name>
    <message>
        <source>请输入群名称</source>
        <translation>Enter the group name</translation>
    </message>
    <message>
        <source>忽略将使用默认群名称</source>
        <translation>Ignore to keep the default group name</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputTextDlg</name>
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
    <name>KQ_Common_WMessageBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WTitleBar</name>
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
    <name>QObject</name>
    <message>
        <source>启动提示</source>
        <translation>Start-up notice</translation>
    </message>
    <message>
        <source>邮箱启动失败</source>
        <translation>The mail program could not be started</translation>
    </message>
</context>
</TS>