<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Login_WDeleteUserPrompt</name>
    <message>
        <source>确定删除此账号的所有记录</source>
        <translation>Удалить все записи этой учётной записи</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定删除账号%1</source>
        <translation>Забыть учётную запись %1 на этом компьютере?</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WMainFrame</name>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>服务器设置</source>
        <translation>Настройки сервера</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Входить автоматически</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>账号不能为空!</source>
        <translation>Учётная запись не может быть пустой!</translation>
    </message>
    <message>
        <source>密码不能为空!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Неверная учётная запись или пароль!</translation>
    </message>
    <message>
        <source>登录过于频繁，请10分钟后重试！</source>
        <translation>Слишком много попыток входа, повторите через 10 минут!</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>Не удаётся подключиться к серверу. Проверьте сеть!</translation>
    </message>
    <message>
        <source>连接服务器超时，请稍后重试！</source>
        <translation>Истекло время подключения к серверу, повторите позже!</translation>
    </message>
    <message>
        <source>大写已锁定</source>
        <translation>Включён Caps Lock</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WPrompt</name>
    <message>
        <source>系统消息</source>
        <translation>Системное сообщение</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
