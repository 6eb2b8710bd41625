<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_MenuRecent</name>
    <message>
        <source>recent</source>
        <translation>recientes</translation>
    </message>
    <message>
        <source>清空最近会话列表</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>忽略所有未读提醒</source>
        <translation>Ignorar no leídos</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_ItemSystemMsgWidget</name>
    <message>
        <source>系统公告</source>
        <translation>Aviso del sistema</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Aviso de la empresa</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Verificación de grupo</translation>
    </message>
    <message>
        <source>管理员邀请您加入群</source>
        <translation>Invitación a </translation>
    </message>
    <message>
        <source>申请加入群</source>
        <translation> solicita unirse a </translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuContact</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuEnterpriseStranger</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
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
    <name>KQ_Recent_MenuGroupChat</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Compartir datos</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Mensajes del grupo</translation>
    </message>
    <message>
        <source>接收并提示</source>
        <translation>Recibir con aviso</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Recibir sin aviso</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>Detalles del grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuMultiChat</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Compartir datos</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>退出多人会话</source>
        <translation>Salir del chat de grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuOtherEnterpriseStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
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
    <name>KQ_Recent_MenuStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuSystemMsg</name>
    <message>
        <source>查看系统消息</source>
        <translation>Ver mensajes del sistema</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuUserCustom</name>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_RowText</name>
    <message>
        <source>[图片]</source>
        <translation>[Imagen]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Tarjeta]</translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation>[Emoticono]</translation>
    </message>
    <message>
        <source>[通话]</source>
        <translation>[Llamada]</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WRecentView</name>
    <message>
        <source>批量删除</source>
        <translation>Eliminar seleccionados</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WTopBar</name>
    <message>
        <source>最近会话</source>
        <translation>Conversaciones recientes</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Nueva conversación</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>所选人总数不得大于%1</source>
        <translation>El número de personas elegidas no debe superar %1</translation>
    </message>
    <message>
        <source>所选人总数不得小于%1</source>
        <translation>El número de personas elegidas debe ser al menos %1</translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>¡No se pudo crear el chat de grupo!</translation>
    </message>
</context>
</TS>