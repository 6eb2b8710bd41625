<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Está desconectado y no puede llamar</translation>
    </message>
    <message>
        <source>所选人总数不得小于</source>
        <translation>El número de personas elegidas debe ser al menos </translation>
    </message>
    <message>
        <source>所选人总数不得大于</source>
        <translation>El número de personas elegidas no debe superar </translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>¡No se pudo crear el chat de grupo!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_DrapListItem</name>
    <message>
        <source>临时群组</source>
        <translation>Grupo temporal</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FastreplyMenu</name>
    <message>
        <source>嗯，好的</source>
        <translation>De acuerdo</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>Ahora estoy ocupado, le responderé más tarde</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>Mi ordenador no tiene auriculares, le llamaré más tarde</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCustomAction</name>
    <message>
        <source>添加自定义回复</source>
        <translation>Añadir una respuesta propia</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFastReplyList</name>
    <message>
        <source>嗯，好的</source>
        <translation>De acuerdo</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>Ahora estoy ocupado, le responderé más tarde</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>Mi ordenador no tiene auriculares, le llamaré más tarde</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFontWidget</name>
    <message>
        <source>加粗</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>倾斜</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>系统颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMContainer</name>
    <message>
        <source>IM聚合</source>
        <translation>Chats combinados</translation>
    </message>
    <message>
        <source>临时群组</source>
        <translation>Grupo temporal</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Error de red, inténtelo más tarde.</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>Se ha alcanzado el límite de miembros; no se pueden añadir más</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputToolBar</name>
    <message>
        <source>字体选择</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>表情选择</source>
        <translation>Emoticonos</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>Respuesta rápida</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputWidget</name>
    <message>
        <source>Enter键发送消息</source>
        <translation>Enviar con Intro</translation>
    </message>
    <message>
        <source>Ctrl+Enter键发送消息</source>
        <translation>Enviar con Ctrl+Intro</translation>
    </message>
    <message>
        <source>不能发送给非calvrenna用户</source>
        <translation>No se puede enviar a usuarios fuera de Calvrenna</translation>
    </message>
    <message>
        <source>按Ctrl+Enter键发送消息，按Enter键换行</source>
        <translation>Ctrl+Intro envía, Intro inicia una línea nueva</translation>
    </message>
    <message>
        <source>按Enter键发送消息，按Ctrl+Enter键换行</source>
        <translation>Intro envía, Ctrl+Intro inicia una línea nueva</translation>
    </message>
    <message>
        <source>还可以输入字数：%1</source>
        <translation>Caracteres restantes: %1</translation>
    </message>
    <message>
        <source>已超过字数：%1</source>
        <translation>Caracteres de más: %1</translation>
    </message>
    <message>
        <source>不支持该类型的文件发送</source>
        <translation>No se pueden enviar archivos de este tipo</translation>
    </message>
    <message>
        <source>文件大小不能为空</source>
        <translation>El archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>文件大小超过上限</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>粘贴的文字过长，只粘贴了前%1个字</source>
        <translation>El texto pegado es demasiado largo; caracteres pegados: %1</translation>
    </message>
    <message>
        <source>消息未能保存，没有发出（磁盘可能已满）。
消息仍在输入框中，可以稍后再发送。</source>
        <translation>No se pudo guardar el mensaje y no se envió (puede que el disco esté lleno).
Sigue en el cuadro de entrada; puede enviarlo más tarde.</translation>
    </message>
    <message>
        <source>文件未能保存，没有发出（磁盘可能已满）。
请腾出空间后再发送。</source>
        <translation>No se pudo guardar el archivo y no se envió (puede que el disco esté lleno).
Libere espacio y vuelva a enviarlo.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPersonInfo</name>
    <message>
        <source>人)</source>
        <translation> personas)</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSmsModeWidget</name>
    <message>
        <source>当前为短信模式</source>
        <translation>Modo SMS</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTipView</name>
    <message>
        <source>陌生人和自定义联系人无法加入多人会话。</source>
        <translation>Los desconocidos y los contactos personalizados no pueden unirse a un chat de varias personas.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Combinar/separar</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WToolBar</name>
    <message>
        <source>发起即时消息</source>
        <translation>Mensaje instantáneo</translation>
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
        <translation>Enviar SMS</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>邀请成员</source>
        <translation>Invitar a miembros</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>Se ha alcanzado el límite de miembros; no se pueden añadir más</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>所有文件(*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Cerrar la ventana actual</translation>
    </message>
    <message>
        <source>下次不再提醒</source>
        <translation>No volver a recordar</translation>
    </message>
</context>
</TS>