<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_App</name>
    <message>
        <source>新的分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>Cannot connect to the server. Please check the network!</translation>
    </message>
    <message>
        <source>本地数据文件已损坏，无法读取。损坏的文件已原样保存为：
%1
客户端将使用新的本地数据文件启动。</source>
        <translation>The local data file was damaged and cannot be read. The damaged file was kept unchanged as:
%1
The client starts with a new local data file.</translation>
    </message>
    <message>
        <source>本地数据文件正被另一个程序占用，客户端无法启动。文件未做任何改动：
%1
请关闭占用它的程序后再启动客户端。</source>
        <translation>The local data file is in use by another program, so the client cannot start. The file has not been changed:
%1
Close the program using it, then start the client again.</translation>
    </message>
    <message>
        <source>没有记住的内容因此丢失。</source>
        <translation>No remembered values were lost with it.</translation>
    </message>
    <message>
        <source>设置密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>The settings key file is damaged and cannot be read. The damaged file has been kept unchanged as:
%1
%2
The client will use a new key.</translation>
    </message>
    <message>
        <source>没有记住的密码因此丢失。</source>
        <translation>No remembered passwords were lost with it.</translation>
    </message>
    <message>
        <source>记住密码的密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>The key file of remembered passwords is damaged and cannot be read. The damaged file has been kept unchanged as:
%1
%2
The client will use a new key.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件夹，客户端无法启动。文件夹中的内容未做任何改动：
%1
请让当前用户可以读写该文件夹（例如 chmod u+rwx），然后再启动客户端。</source>
        <translation>The local data folder cannot be written, so the client cannot start. Nothing in the folder has been changed:
%1
Make the folder readable and writable for the current user (for example with chmod u+rwx), then start the client again.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件，客户端无法启动。文件未做任何改动：
%1
请让当前用户可以读写该文件（例如 chmod u+rw），然后再启动客户端。</source>
        <translation>The local data file cannot be written, so the client cannot start. The file has not been changed:
%1
Make the file readable and writable for the current user (for example with chmod u+rw), then start the client again.</translation>
    </message>
    <message>
        <source>本地数据文件由较新版本的客户端创建，此版本无法使用，客户端无法启动。文件未做任何改动：
%1
请使用较新版本的客户端；或将它移走后再启动，客户端将使用新的本地数据文件。</source>
        <translation>The local data file was made by a newer version of the client and this version cannot use it, so the client cannot start. The file has not been changed:
%1
Use the newer version of the client, or move the file elsewhere and start again: the client will then start with a new local data file.</translation>
    </message>
    <message>
        <source>本地数据文件不是本客户端的数据文件（其他程序的数据库、文件夹或管道），客户端无法启动。文件未做任何改动：
%1
请将它移走后再启动客户端，客户端将使用新的本地数据文件。</source>
        <translation>The local data file is not a data file of this client (it is another program's database, a folder or a pipe), so the client cannot start. The file has not been changed:
%1
Move it elsewhere and start the client again: it will then start with a new local data file.</translation>
    </message>
    <message>
        <source>本地数据文件的日志位置上不是文件（文件夹或管道等），它已原样移到：
%1
本地数据文件未受影响。</source>
        <translation>What stood where the local data file keeps its log was not a file (a folder, a pipe or the like). It has been moved, unchanged, to:
%1
The local data file is not affected.</translation>
    </message>
    <message>
        <source>本地数据文件是一个链接，它指向的位置没有可用的文件：
%1
→ %2
文件和链接均未做任何改动，客户端无法启动。请接上它所在的磁盘或改正该链接后再启动客户端。</source>
        <translation>The local data file is a link, and there is no usable file where it points:
%1
→ %2
Neither the file nor the link has been changed, and the client cannot start. Connect the disk it is on or correct the link, then start the client again.</translation>
    </message>
    <message>
        <source>本地数据中为以下帐号记住的密码暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>The passwords remembered in the local data for these accounts cannot be read for now, but they are kept as they are; put a sound key file back in its place to restore them:
%1</translation>
    </message>
    <message>
        <source>以下记住的内容暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>These remembered values cannot be read for now, but they are kept as they are; put a sound key file back in its place to restore them:
%1</translation>
    </message>
    <message>
        <source>占用它的进程：%1（%2）
</source>
        <translation>Held by process %1 (%2)
</translation>
    </message>
    <message>
        <source>另一个客户端（或其他程序）正占用本地数据文件夹，且没有响应，客户端无法启动。文件夹中的内容未做任何改动：
%1
%2请等它结束或将它结束，然后再启动客户端。</source>
        <translation>Another client (or another program) holds the local data folder and does not answer, so the client cannot start. Nothing in the folder was changed:
%1
%2Wait for it to end, or end it, then start the client again.</translation>
    </message>
    <message>
        <source>本地数据文件夹中的实例锁文件属于另一个用户（%2，权限 %3），当前用户既不能读取也不能写入它，客户端无法启动：没有这把锁，就无法防止两个客户端同时使用这个文件夹。文件未做任何改动：
%1
请将它移走，或让当前用户可以读取它，然后再启动客户端。</source>
        <translation>The instance lock file in the local data folder belongs to another user (%2, mode %3); this user can neither read nor write it, so the client cannot start: without this lock nothing keeps two clients from using the folder at once. The file has not been changed:
%1
Move it elsewhere, or let this user read it, then start the client again.</translation>
    </message>
    <message>
        <source>本地数据文件夹中的实例锁文件无法打开，客户端无法启动：没有这把锁，就无法防止两个客户端同时使用这个文件夹。文件未做任何改动：
%1
原因：%2
请排除该原因后再启动客户端。</source>
        <translation>The instance lock file in the local data folder cannot be opened, so the client cannot start: without this lock nothing keeps two clients from using the folder at once. The file has not been changed:
%1
Reason: %2
Remove the cause, then start the client again.</translation>
    </message>
</context>
<context>
    <name>KQ_App_ReadyWindow</name>
    <message>
        <source>应用目录</source>
        <translation>Application folder</translation>
    </message>
    <message>
        <source>数据目录</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>日志文件</source>
        <translation>Log file</translation>
    </message>
    <message>
        <source>应用名称</source>
        <translation>Application name</translation>
    </message>
    <message>
        <source>可选语言</source>
        <translation>Languages offered</translation>
    </message>
    <message>
        <source>终端类型</source>
        <translation>Terminal type</translation>
    </message>
    <message>
        <source>运营商版本</source>
        <translation>Operator edition</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>File sending</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>版权链接</source>
        <translation>Legal notice link</translation>
    </message>
    <message>
        <source>托盘图标</source>
        <translation>Tray icon</translation>
    </message>
    <message>
        <source>客户端已就绪</source>
        <translation>The client is ready</translation>
    </message>
</context>
</TS>