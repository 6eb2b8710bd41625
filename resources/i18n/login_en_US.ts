<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Login_WDeleteUserPrompt</name>
    <message>
        <source>确定删除此账号的所有记录</source>
        <translation>Delete all records of this account</translation>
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
        <source>确定删除账号%1</source>
        <translation>Forget the account %1 on this computer?</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WMainFrame</name>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>服务器设置</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Enter user name</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>账号不能为空!</source>
        <translation>The account may not be empty!</translation>
    </message>
    <message>
        <source>密码不能为空!</source>
        <translation>The password may not be empty!</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Wrong account or password!</translation>
    </message>
    <message>
        <source>登录过于频繁，请10分钟后重试！</source>
        <translation>Too many login attempts, please try again in 10 minutes!</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>Cannot connect to the server. Please check the network!</translation>
    </message>
    <message>
        <source>连接服务器超时，请稍后重试！</source>
        <translation>Connecting to the server timed out, please try again later!</translation>
    </message>
    <message>
        <source>大写已锁定</source>
        <translation>Caps Lock is on</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WPrompt</name>
    <message>
        <source>系统消息</source>
        <translation>System message</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
