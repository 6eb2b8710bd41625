<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_CallMsg</name>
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
    <name>KQ_IM_FileReceMsg</name>
    <message>
        <source>文件接收超时</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>等待您接收</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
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
        <source>正在接收</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>您拒绝了接收</source>
        <translation>Lo ha rechazado</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FileSendMsg</name>
    <message>
        <source>正在发送</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>取消发送</source>
        <translation>Cancelar el envío</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>发送成功</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>对方接收成功</source>
        <translation>Recibido por el destinatario</translation>
    </message>
    <message>
        <source>您取消了发送</source>
        <translation>Ha cancelado el envío</translation>
    </message>
    <message>
        <source>传输文件超时</source>
        <translation>Se agotó el tiempo de transferencia</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>KQ_IM_PictureMsg</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Imagen]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_ReceivedFile</name>
    <message>
        <source>文件提示框</source>
        <translation>Aviso de archivo</translation>
    </message>
    <message>
        <source>接收文件存在是否覆盖</source>
        <translation>El archivo recibido ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>保留两个</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Error al recibir</translation>
    </message>
    <message>
        <source>接收失败：名称过长</source>
        <translation>Error: nombre largo</translation>
    </message>
    <message>
        <source>接收失败：无文件夹</source>
        <translation>Error: sin carpeta</translation>
    </message>
    <message>
        <source>接收失败：不可写入</source>
        <translation>Error: sin permiso</translation>
    </message>
    <message>
        <source>接收失败：空间不足</source>
        <translation>Error: sin espacio</translation>
    </message>
    <message>
        <source>接收失败：他人所有</source>
        <translation>Error: no es suyo</translation>
    </message>
    <message>
        <source>接收失败：名称无效</source>
        <translation>Error: mal nombre</translation>
    </message>
</context>
<context>
    <name>KQ_IM_RecordingMsg</name>
    <message>
        <source>录音文件</source>
        <translation>Grabación de llamada</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>KQ_IM_VcardMsg</name>
    <message>
        <source>名片</source>
        <translation>Tarjeta de visita</translation>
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
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WGroupTextArrivedNotify</name>
    <message>
        <source>[表情]</source>
        <translation>[Emoticono]</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Imagen]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Voz]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Tarjeta de visita]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>El administrador %1 le invita a unirse a este grupo</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 solicita unirse al grupo</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Mensaje: %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgPop</name>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>Anuncio del sistema</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Anuncio de la empresa</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Mensajes del sistema</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>Anuncio del sistema</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTextArrivedNotify</name>
    <message>
        <source>[图片]</source>
        <translation>[Imagen]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Voz]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Tarjeta de visita]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>Ver más</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgGroupItem</name>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>El administrador le invita a unirse a este grupo</translation>
    </message>
    <message>
        <source>申请加入该群</source>
        <translation>solicita unirse a este grupo</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Verificación de grupo</translation>
    </message>
    <message>
        <source>接受</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Mensaje: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>Anuncio del sistema</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Anuncio de la empresa</translation>
    </message>
</context>
</TS>
