<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Group</name>
    <message>
        <source>管理员%1已经解散群组</source>
        <translation>El administrador %1 ha disuelto el grupo</translation>
    </message>
    <message>
        <source>您已经退出群组</source>
        <translation>Ha salido del grupo</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>El administrador %1 le invita a unirse al grupo</translation>
    </message>
    <message>
        <source>您已经成功加入群</source>
        <translation>Se ha unido al grupo</translation>
    </message>
    <message>
        <source>加入失败，您的邀请消息已失效</source>
        <translation>No se pudo unir: su invitación ha caducado</translation>
    </message>
    <message>
        <source>加入失败，您所申请的群组不存在</source>
        <translation>No se pudo unir: el grupo no existe</translation>
    </message>
    <message>
        <source>加入失败，未知错误</source>
        <translation>No se pudo unir: error desconocido</translation>
    </message>
    <message>
        <source>管理员%1拒绝了您的申请</source>
        <translation>El administrador %1 rechazó su solicitud</translation>
    </message>
    <message>
        <source>您被设为该群的管理员</source>
        <translation>Ahora es el administrador de este grupo</translation>
    </message>
    <message>
        <source>%1已经退出群组</source>
        <translation>%1 ha salido del grupo</translation>
    </message>
    <message>
        <source>%1已经加入群</source>
        <translation>%1 se ha unido al grupo</translation>
    </message>
    <message>
        <source>%1拒绝了您的邀请</source>
        <translation>%1 rechazó su invitación</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 solicita unirse al grupo</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <source>加入群组失败，群组人数已达上限</source>
        <translation>No se pudo unir: el grupo está lleno</translation>
    </message>
    <message>
        <source>该群禁止加入</source>
        <translation>Este grupo no permite unirse</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Error de red: no se pudo crear el grupo. Inténtelo más tarde.</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetaiMemberListItem</name>
    <message>
        <source>设置为管理员</source>
        <translation>Hacer administrador</translation>
    </message>
    <message>
        <source>邀请中</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>确定将管理员权限移交给%1？</source>
        <translation>¿Ceder los derechos de administrador a %1?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetailRighMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Añadir a un grupo nuevo</translation>
    </message>
    <message>
        <source>移出群组</source>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>设置为管理员</source>
        <translation>Hacer administrador</translation>
    </message>
    <message>
        <source>取消邀请</source>
        <translation>Cancelar invitación</translation>
    </message>
    <message>
        <source>重新邀请</source>
        <translation>Invitar de nuevo</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Enviar mensaje instantáneo</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>KQ_Group_GroupItemWidget</name>
    <message>
        <source>确定退出群组</source>
        <translation>¿Salir del grupo </translation>
    </message>
    <message>
        <source>确定解散群组</source>
        <translation>¿Disolver el grupo </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_GroupRightMenu</name>
    <message>
        <source>接收并提示</source>
        <translation>Recibir y avisar</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Recibir sin aviso</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Ajustes de mensajes del grupo</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Enviar mensaje instantáneo</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Iniciar llamada de voz en grupo</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Iniciar videoconferencia</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Iniciar uso compartido de datos</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>管理群组</source>
        <translation>Gestionar grupo</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>Ver detalles del grupo</translation>
    </message>
    <message>
        <source>解散群组</source>
        <translation>Disolver grupo</translation>
    </message>
    <message>
        <source>退出群组</source>
        <translation>Salir del grupo</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Buscar grupos</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Unirse al grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupDelegate</name>
    <message>
        <source>不需验证</source>
        <translation>Sin verificación</translation>
    </message>
    <message>
        <source>需验证</source>
        <translation>Con verificación</translation>
    </message>
    <message>
        <source>不允许</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>已加入</source>
        <translation>Unido</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupTableView</name>
    <message>
        <source>加入群组</source>
        <translation>Unirse al grupo</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Indique por qué quiere unirse</translation>
    </message>
    <message>
        <source>群组不允许加入</source>
        <translation>El grupo no permite unirse</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WAddNewGroupWidget</name>
    <message>
        <source>新建群组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>群组名称</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Anuncio:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Verificación:</translation>
    </message>
    <message>
        <source>（限85字）</source>
        <translation>(85 caracteres como máximo)</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Cualquiera puede unirse a este grupo</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Para unirse se necesita verificación</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Nadie puede unirse a este grupo</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>成员列表</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Elegir contactos</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Introduzca el nombre del grupo</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Error de red: no se pudo crear el grupo. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>确认关闭？</source>
        <translation>¿Cerrar?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupCard</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Iniciar llamada de voz en grupo</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Iniciar videoconferencia</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Iniciar uso compartido de datos</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Anuncio:</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupDetailWidget</name>
    <message>
        <source>群组详情</source>
        <translation>Detalles del grupo</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Iniciar llamada de voz en grupo</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Iniciar videoconferencia</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Iniciar uso compartido de datos</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Ajustes de mensajes del grupo</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>群组名称：</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>管理员：</source>
        <translation>Administrador:</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Anuncio:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Verificación:</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Cualquiera puede unirse a este grupo</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Para unirse se necesita verificación</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Nadie puede unirse a este grupo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>加入</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Elegir contactos</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Introduzca el nombre del grupo</translation>
    </message>
    <message>
        <source>修改群组信息失败，请稍后再试！</source>
        <translation>No se pudo cambiar la información del grupo. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>修改的群组信息未保存，是否保存？</source>
        <translation>La información del grupo no se ha guardado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Unirse al grupo</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Indique por qué quiere unirse</translation>
    </message>
    <message>
        <source>成员列表(%1)</source>
        <translation>Miembros (%1)</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WSearchGroupWidget</name>
    <message>
        <source>查找群组</source>
        <translation>Buscar grupos</translation>
    </message>
    <message>
        <source>输入群组名称或群组号码进行查找</source>
        <translation>Introduzca el nombre o número del grupo</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>La red es lenta, espere</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WTopBar</name>
    <message>
        <source>群组</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Buscar grupos</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>您已创建10个群组，无法再创建</source>
        <translation>Ya ha creado 10 grupos y no puede crear más</translation>
    </message>
</context>
</TS>