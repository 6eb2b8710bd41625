<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Login_WDeleteUserPrompt</name>
    <message>
        <source>确定删除此账号的所有记录</source>
        <translation>Eliminar todos los registros de esta cuenta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定删除账号%1</source>
        <translation>¿Olvidar la cuenta %1 en este equipo?</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WMainFrame</name>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>服务器设置</source>
        <translation>Configuración del servidor</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>账号不能为空!</source>
        <translation>¡La cuenta no puede estar vacía!</translation>
    </message>
    <message>
        <source>密码不能为空!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>¡Cuenta o contraseña incorrecta!</translation>
    </message>
    <message>
        <source>登录过于频繁，请10分钟后重试！</source>
        <translation>¡Demasiados intentos de inicio de sesión, ¡inténtelo de nuevo en 10 minutos!</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>No se puede conectar con el servidor. ¡Compruebe la red!</translation>
    </message>
    <message>
        <source>连接服务器超时，请稍后重试！</source>
        <translation>¡Se agotó el tiempo de conexión con el servidor, inténtelo más tarde!</translation>
    </message>
    <message>
        <source>大写已锁定</source>
        <translation>Bloq Mayús activado</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WPrompt</name>
    <message>
        <source>系统消息</source>
        <translation>Mensaje del sistema</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_Login_WTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
