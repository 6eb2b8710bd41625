<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_ContactModel</name>
    <message>
        <source>好友</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>新建分组失败</source>
        <translation>No se pudo crear el grupo</translation>
    </message>
    <message>
        <source>添加联系人失败</source>
        <translation>No se pudo añadir el contacto</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>No se pudo añadir el contacto %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>No se pudo cambiar el nombre del grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactResultModel</name>
    <message>
        <source>联系人</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Cuenta KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de móvil</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactSelectModel</name>
    <message>
        <source>联系人</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Cuenta KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de móvil</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupModel</name>
    <message>
        <source>您创建的群组已达到最大数量，无法再创建</source>
        <translation>Ha creado el número máximo de grupos y no puede crear más</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupSearchModel</name>
    <message>
        <source>群组名称</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>群组号码</source>
        <translation>Número del grupo</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>身份验证</source>
        <translation>Verificación</translation>
    </message>
</context>
<context>
    <name>KQ_Model_LoadTabelModel</name>
    <message>
        <source>分组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Móvil</translation>
    </message>
</context>
<context>
    <name>KQ_Model_TransferModel</name>
    <message>
        <source>联系人(工号)</source>
        <translation>Contacto (n.º de empleado)</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Cuenta KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>固定号码</source>
        <translation>Número fijo</translation>
    </message>
    <message>
        <source>其它号码</source>
        <translation>Otro número</translation>
    </message>
    <message>
        <source>短号</source>
        <translation>Número corto</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
</TS>