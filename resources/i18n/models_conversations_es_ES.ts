<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_CallState</name>
    <message>
        <source>呼叫保持失败，请检查后再试！</source>
        <translation>No se pudo poner la llamada en espera. Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能解除保持本路通话！</source>
        <translation>Hay otra llamada activa que no está en espera, por lo que no se puede reanudar esta llamada.</translation>
    </message>
    <message>
        <source>呼叫保持解除失败，请检查后再试！</source>
        <translation>No se pudo reanudar la llamada. Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>转接的号码不能为空！</source>
        <translation>El número de transferencia no puede estar vacío.</translation>
    </message>
    <message>
        <source>当前通话已挂断，无法转接！</source>
        <translation>La llamada actual ha finalizado y no se puede transferir.</translation>
    </message>
    <message>
        <source>不能转接当前通话！</source>
        <translation>La llamada actual no se puede transferir a este número.</translation>
    </message>
    <message>
        <source>转接受限，快速呼叫转接失败，请联系管理员！</source>
        <translation>Transferencia restringida: la transferencia rápida ha fallado. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>普通呼叫转接失败，请检查后再试！</source>
        <translation>No se pudo transferir la llamada. Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>正在呼叫中，不能发起新的呼叫！</source>
        <translation>Se está estableciendo una llamada, por lo que no se puede iniciar una nueva.</translation>
    </message>
    <message>
        <source>您正在视频通话中，不能发起新的呼叫！</source>
        <translation>Está en una videollamada, por lo que no se puede iniciar una nueva llamada.</translation>
    </message>
    <message>
        <source>您正在视频会议中，不能发起新的呼叫！</source>
        <translation>Está en una videoconferencia, por lo que no se puede iniciar una nueva llamada.</translation>
    </message>
    <message>
        <source>您正在会议中，不能发起新的呼叫！</source>
        <translation>Está en una conferencia, por lo que no se puede iniciar una nueva llamada.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能发起新的呼叫！</source>
        <translation>Hay una llamada activa que no está en espera, por lo que no se puede iniciar una nueva llamada.</translation>
    </message>
    <message>
        <source>正在进行通话转接操作，不能发起新的呼叫！</source>
        <translation>Hay una transferencia de llamada en curso, por lo que no se puede iniciar una nueva llamada.</translation>
    </message>
    <message>
        <source>系统不支持3路及以上通话！</source>
        <translation>No se admiten tres o más llamadas simultáneas.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Está en una llamada de voz, por lo que no se puede iniciar una videollamada.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起数据共享！</source>
        <translation>Está en una llamada de voz, por lo que no se puede iniciar el uso compartido de datos.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Está en una llamada de voz, por lo que no se puede iniciar una conferencia.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryContactmodel</name>
    <message>
        <source>联系人</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>陌生人</source>
        <translation>Desconocidos</translation>
    </message>
    <message>
        <source>多人会话</source>
        <translation>Chats multiusuario</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryMeetingModel</name>
    <message>
        <source>会议主题</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>创建人</source>
        <translation>Creador</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>: conferencia instantánea</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Audioconferencia</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Videoconferencia</translation>
    </message>
    <message>
        <source>语音数据会议</source>
        <translation>Conferencia de voz y datos</translation>
    </message>
    <message>
        <source>视频数据会议</source>
        <translation>Conferencia de vídeo y datos</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryTelModel</name>
    <message>
        <source>号码</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duración</translation>
    </message>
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
    <name>KQ_Model_ImGroupChatMemberModel</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>No se ha podido quitar al miembro.</translation>
    </message>
    <message>
        <source>添加联系人失败。</source>
        <translation>No se pudo añadir el contacto.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_RecentAbstractItemData</name>
    <message>
        <source>昨天</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>KQ_Model_SettingMeetingModel</name>
    <message>
        <source>   模板名称</source>
        <translation>   Nombre de la plantilla</translation>
    </message>
    <message>
        <source>   会议主题</source>
        <translation>   Asunto de la conferencia</translation>
    </message>
    <message>
        <source>   会议类型</source>
        <translation>   Tipo de conferencia</translation>
    </message>
    <message>
        <source>默认模板无法删除！</source>
        <translation>¡La plantilla predeterminada no se puede eliminar!</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Audioconferencia</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Videoconferencia</translation>
    </message>
</context>
</TS>