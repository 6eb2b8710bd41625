<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_AttendeeFixGroupMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Añadir a un grupo nuevo</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
    <message>
        <source>设置为群管理员</source>
        <translation>Nombrar administrador</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Colgar</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeItem</name>
    <message>
        <source>退出多人会话</source>
        <translation>Salir del chat de grupo</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
    <message>
        <source>移除群成员</source>
        <translation>Quitar del chat</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeView</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>No se ha podido quitar al miembro.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallControl</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Está desconectado y no puede llamar</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Está en una llamada de voz y no puede iniciar una videollamada.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Está en una llamada de voz y no puede iniciar una conferencia.</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>No se pudo iniciar la conferencia</translation>
    </message>
    <message>
        <source>无法呼叫该号码！</source>
        <translation>¡No se puede llamar a este número!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAttendeePartSpeak</name>
    <message>
        <source>重新呼叫</source>
        <translation>Volver a llamar</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Silenciar</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAudioControlView</name>
    <message>
        <source>保持</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>合并通话</source>
        <translation>Unir llamadas</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>重拨</source>
        <translation>Volver a llamar</translation>
    </message>
    <message>
        <source>咨询转接</source>
        <translation>Transferencia con consulta</translation>
    </message>
    <message>
        <source>快速转接</source>
        <translation>Transferencia rápida</translation>
    </message>
    <message>
        <source>输入号码</source>
        <translation>Introducir un número</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>El interlocutor está ocupado</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>El interlocutor ha rechazado la llamada</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>No se puede establecer la llamada</translation>
    </message>
    <message>
        <source>输入您要呼叫的号码</source>
        <translation>Introduzca el número al que llamar</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>La llamada está en espera</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>正在呼叫...</source>
        <translation>Llamando...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFullVideoControl</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>En videollamada con %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIncomeArrived</name>
    <message>
        <source>接听</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>保持当前通话并接听</source>
        <translation>Retener la llamada actual y contestar</translation>
    </message>
    <message>
        <source>挂断当前通话并接听</source>
        <translation>Colgar la llamada actual y contestar</translation>
    </message>
    <message>
        <source>视频接听</source>
        <translation>Contestar con vídeo</translation>
    </message>
    <message>
        <source>音频接听</source>
        <translation>Contestar con audio</translation>
    </message>
    <message>
        <source>会议名：</source>
        <translation>Conferencia: </translation>
    </message>
    <message>
        <source>创建者：</source>
        <translation>Creada por: </translation>
    </message>
</context>
<context>
    <name>KQ_IM_WLocalVideo</name>
    <message>
        <source>未检测到视频设备</source>
        <translation>No se ha encontrado ninguna cámara</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WNetstatWidget</name>
    <message>
        <source>网络质量：强</source>
        <translation>Calidad de red: buena</translation>
    </message>
    <message>
        <source>网络质量：一般</source>
        <translation>Calidad de red: regular</translation>
    </message>
    <message>
        <source>网络质量：差</source>
        <translation>Calidad de red: mala</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WQosDetail</name>
    <message>
        <source>网络质量</source>
        <translation>Calidad de red</translation>
    </message>
    <message>
        <source>接收丢包率 ：</source>
        <translation>Pérdida en recepción:</translation>
    </message>
    <message>
        <source>发送丢包率 ：</source>
        <translation>Pérdida en envío:</translation>
    </message>
    <message>
        <source>延时 ：</source>
        <translation>Retardo:</translation>
    </message>
    <message>
        <source>抖动 ：</source>
        <translation>Fluctuación:</translation>
    </message>
    <message>
        <source>接收码率 ：</source>
        <translation>Velocidad de recepción:</translation>
    </message>
    <message>
        <source>发送码率 ：</source>
        <translation>Velocidad de envío:</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WRemoteVideo</name>
    <message>
        <source>正在等待对方接受...</source>
        <translation>Esperando a que el interlocutor acepte...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleVideo</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>En videollamada con %1</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>La llamada está en espera</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoControlView</name>
    <message>
        <source>重拨</source>
        <translation>Volver a llamar</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>La llamada está en espera</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>El interlocutor está ocupado</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>El interlocutor ha rechazado la llamada</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>No se puede establecer la llamada</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoView</name>
    <message>
        <source>隐藏本方画面</source>
        <translation>Ocultar mi imagen</translation>
    </message>
    <message>
        <source>切换成大视频</source>
        <translation>Ampliar esta imagen</translation>
    </message>
    <message>
        <source>全屏显示</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>退出全屏</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>显示本方画面</source>
        <translation>Mostrar mi imagen</translation>
    </message>
    <message>
        <source>退出视频</source>
        <translation>Salir del vídeo</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
</context>
</TS>