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
    <name>KQ_Model_ImGroupChatMemberModel</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>No se pudo quitar el contacto.</translation>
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
</TS>