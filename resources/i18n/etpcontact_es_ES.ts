<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_EtpContact_SelectMenu</name>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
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
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
    <message>
        <source>添加至新建分组</source>
        <translation>Añadir a un grupo nuevo</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Enviar mensaje instantáneo</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Llamada de voz en grupo</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Videoconferencia</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WAddTmpBar</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>临时联系人：</source>
        <translation>Contacto temporal:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>号码</source>
        <translation>Número</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WBottomBar</name>
    <message>
        <source>完成</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WCheckItemWidget</name>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Pulse para buscar también en el directorio de la empresa</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Red deficiente, espere</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WEtpContact</name>
    <message>
        <source>企业通讯录</source>
        <translation>Directorio de la empresa</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Seleccionar contactos</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WResultView</name>
    <message>
        <source>删除</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSearchBar</name>
    <message>
        <source>输入姓名、号码等关键字进行搜索</source>
        <translation>Buscar por nombre, número u otra palabra</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSelectView</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Red deficiente, espere</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>No hay resultados</translation>
    </message>
    <message>
        <source>%1 没有号码，不能加入会议。</source>
        <translation>%1 no tiene número y no puede unirse a la conferencia.</translation>
    </message>
    <message>
        <source>%1 没有账号，只有有账号的人才能加入会话或群组。</source>
        <translation>%1 no tiene cuenta: solo las personas con cuenta pueden unirse a un chat o a un grupo.</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTitleWidget</name>
    <message>
        <source>企业通讯录</source>
        <translation>Directorio de la empresa</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTopWidget</name>
    <message>
        <source>筛选对象：</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>全部企业联系人</source>
        <translation>Todos los contactos de la empresa</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Seleccionar contactos</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Nada elegido</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTransferWidget</name>
    <message>
        <source>快速呼叫转接</source>
        <translation>Transferencia rápida</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>您最多只能选择一个账号！</source>
        <translation>¡Solo puede elegir una cuenta!</translation>
    </message>
    <message>
        <source>请选择要转接的联系人！</source>
        <translation>¡Elija el contacto al que transferir!</translation>
    </message>
    <message>
        <source>咨询呼叫转接</source>
        <translation>Transferencia de llamada con consulta</translation>
    </message>
</context>
<context>
    <name>KQ_Etpcontact_WTransferView</name>
    <message>
        <source>转接</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>No hay resultados</translation>
    </message>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Pulse para buscar también en el directorio de la empresa</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Red deficiente, espere</translation>
    </message>
</context>
</TS>