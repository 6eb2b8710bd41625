<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_History_CallMsg</name>
    <message>
        <source>视频通话</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>语音通话</source>
        <translation>Llamada de voz</translation>
    </message>
</context>
<context>
    <name>KQ_History_TelMenu</name>
    <message>
        <source>重新呼叫</source>
        <translation>Volver a llamar</translation>
    </message>
</context>
<context>
    <name>KQ_History_TextMsg</name>
    <message>
        <source>我</source>
        <translation>Yo</translation>
    </message>
</context>
<context>
    <name>KQ_History_VcardMsg</name>
    <message>
        <source>名片</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileRecive</name>
    <message>
        <source>未接收</source>
        <translation>No recibido</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Error al recibir</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileSend</name>
    <message>
        <source>已发送</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>已取消发送</source>
        <translation>Envío cancelado</translation>
    </message>
</context>
<context>
    <name>KQ_History_WGroupWidget</name>
    <message>
        <source>%1 (已退出)</source>
        <translation>%1 (abandonado)</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingTableView</name>
    <message>
        <source>搜索超时，请检查网络连接是否正常！</source>
        <translation>La búsqueda ha superado el tiempo de espera. Compruebe la conexión de red.</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingWidget</name>
    <message>
        <source>会议记录</source>
        <translation>Conferencias</translation>
    </message>
    <message>
        <source>创建的会议</source>
        <translation>Creadas por mí</translation>
    </message>
    <message>
        <source>参与的会议</source>
        <translation>Con mi participación</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMsgWidget</name>
    <message>
        <source>对话记录</source>
        <translation>Conversaciones</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSearchTitle</name>
    <message>
        <source>搜索当前</source>
        <translation>Buscar aquí</translation>
    </message>
    <message>
        <source>请输入要查找的内容</source>
        <translation>Escriba qué buscar</translation>
    </message>
    <message>
        <source>搜索所有</source>
        <translation>Buscar en todo</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgCompanyItem</name>
    <message>
        <source>企业公告</source>
        <translation>Aviso de la empresa</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgGroupItem</name>
    <message>
        <source>接受</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Verificación de grupo</translation>
    </message>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>El administrador le invita a unirse al grupo</translation>
    </message>
    <message>
        <source>请求加入该群</source>
        <translation>solicita unirse al grupo</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Rechazado</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>Aviso del sistema</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Mensaje del sistema</translation>
    </message>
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
</context>
<context>
    <name>KQ_History_WTelLeft</name>
    <message>
        <source>通话记录</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>未接电话</source>
        <translation>Llamadas perdidas</translation>
    </message>
    <message>
        <source>已接电话</source>
        <translation>Llamadas recibidas</translation>
    </message>
    <message>
        <source>已拨电话</source>
        <translation>Llamadas realizadas</translation>
    </message>
    <message>
        <source>全部电话</source>
        <translation>Todas las llamadas</translation>
    </message>
</context>
<context>
    <name>KQ_History_WTurnPage</name>
    <message>
        <source>清除记录</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
</context>
<context>
    <name>KQ_History_Wmainwindow</name>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
</context>
</TS>
