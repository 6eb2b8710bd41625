<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Meeting</name>
    <message>
        <source>您正在通话中。。。</source>
        <translation>Está en una llamada...</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>: conferencia</translation>
    </message>
    <message>
        <source>个人或者企业剩余会议方数不足</source>
        <translation>No quedan suficientes plazas de conferencia para usted o su empresa</translation>
    </message>
    <message>
        <source>会议没有主席</source>
        <translation>La conferencia no tiene moderador</translation>
    </message>
    <message>
        <source>会议无法支持的会议类型</source>
        <translation>Este tipo de conferencia no está disponible</translation>
    </message>
    <message>
        <source>会议的时长超出规定的时长</source>
        <translation>La conferencia dura más de lo permitido</translation>
    </message>
    <message>
        <source>会议开始的时间比当前的时间早</source>
        <translation>La conferencia empezaría antes de ahora</translation>
    </message>
    <message>
        <source>预定会议失败</source>
        <translation>No se pudo reservar la conferencia</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>No se pudo iniciar la conferencia</translation>
    </message>
    <message>
        <source>创建会议模板失败：模板数量达到上限！</source>
        <translation>Plantilla no creada: ¡se alcanzó el número máximo de plantillas!</translation>
    </message>
    <message>
        <source>创建会议模板失败：与会人数大于设置总数！</source>
        <translation>Plantilla no creada: ¡más participantes que asistentes indicados!</translation>
    </message>
    <message>
        <source>会议模板名称已存在，保存模板失败！</source>
        <translation>Ya existe una plantilla con ese nombre; no se guardó la plantilla!</translation>
    </message>
    <message>
        <source>创建会议模板失败：设置人数超出范围！</source>
        <translation>Plantilla no creada: ¡el número de asistentes está fuera de rango!</translation>
    </message>
    <message>
        <source>网络异常，保存模版失败！</source>
        <translation>Error de red: ¡no se guardó la plantilla!</translation>
    </message>
    <message>
        <source>网络异常，删除模版失败！</source>
        <translation>Error de red: ¡no se eliminó la plantilla!</translation>
    </message>
    <message>
        <source>会议模版修改失败!</source>
        <translation>¡No se pudo cambiar la plantilla de conferencia!</translation>
    </message>
    <message>
        <source>会议模版</source>
        <translation>Plantilla de conferencia</translation>
    </message>
    <message>
        <source>"修改失败!</source>
        <translation>» no se pudo cambiar!</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Videoconferencia</translation>
    </message>
    <message>
        <source>语音会议</source>
        <translation>Conferencia de voz</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_DurationCombos</name>
    <message>
        <source>%1小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_FormChecks</name>
    <message>
        <source>%1时</source>
        <extracomment>The hour of a conference's start (a time of day, not a length); %2 is the hour with two digits.</extracomment>
        <translation>%2</translation>
    </message>
    <message>
        <source>%1分</source>
        <extracomment>The minute of a conference's start (a time of day, not a length); %2 is the minute with two digits.</extracomment>
        <translation>:%2</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Una conferencia no puede durar más de 23 horas 45 minutos</translation>
    </message>
    <message>
        <source>会议时长不能为0</source>
        <translation>Una conferencia debe durar más de 0 minutos</translation>
    </message>
    <message>
        <source>默认模板</source>
        <translation>Predeterminada</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_GroupItemWidget</name>
    <message>
        <source>今天</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_MeetingItemWidget</name>
    <message>
        <source>正在会议</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Unirse a la conferencia</translation>
    </message>
    <message>
        <source>创建者:%1</source>
        <translation>Creada por: %1</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>¿Cancelar esta conferencia?</translation>
    </message>
    <message>
        <source>用户鉴权失败!</source>
        <translation>¡Falló la autenticación!</translation>
    </message>
    <message>
        <source>会议已经结束!</source>
        <translation>¡La conferencia ya terminó!</translation>
    </message>
    <message>
        <source>会议被锁定!</source>
        <translation>¡La conferencia está bloqueada!</translation>
    </message>
    <message>
        <source>加人会议失败!</source>
        <translation>¡No se pudo unir a la conferencia!</translation>
    </message>
    <message>
        <source>会议修改失败</source>
        <translation>No se pudo cambiar la conferencia</translation>
    </message>
    <message>
        <source>取消会议失败</source>
        <translation>No se pudo cancelar la conferencia</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_PersonInfoItem</name>
    <message>
        <source>设为主席</source>
        <translation>Nombrar moderador</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WAddMeeting</name>
    <message>
        <source>加入会议</source>
        <translation>Unirse a la conferencia</translation>
    </message>
    <message>
        <source>请输入会议ID</source>
        <translation>ID de la conferencia</translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation>Contraseña de la conferencia</translation>
    </message>
    <message>
        <source>您正在通话中。。。</source>
        <translation>Está en una llamada...</translation>
    </message>
    <message>
        <source>请填写会议ID</source>
        <translation>Introduzca el ID de la conferencia</translation>
    </message>
    <message>
        <source>请填写会议密码</source>
        <translation>Introduzca la contraseña de la conferencia</translation>
    </message>
    <message>
        <source>加入会议失败</source>
        <translation>No se pudo unir a la conferencia</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCalendarDialog</name>
    <message>
        <source>一月</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>日</source>
        <translation>DOM</translation>
    </message>
    <message>
        <source>一</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>二</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>三</source>
        <translation>MIÉ</translation>
    </message>
    <message>
        <source>四</source>
        <translation>JUE</translation>
    </message>
    <message>
        <source>五</source>
        <translation>VIE</translation>
    </message>
    <message>
        <source>六</source>
        <translation>SÁB</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCreateMeeting</name>
    <message>
        <source>请输入会议主题</source>
        <translation>Asunto de la conferencia</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Añadir</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participantes:</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Reservar conferencia</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>: conferencia</translation>
    </message>
    <message>
        <source>请填写会议主题</source>
        <translation>Introduzca un asunto</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>La conferencia debe empezar después de ahora</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>La fecha de la conferencia debe estar dentro de un año</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Una conferencia no puede durar más de 23 horas 45 minutos</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WDetail</name>
    <message>
        <source>语音会议</source>
        <translation>Conferencia de voz</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Videoconferencia</translation>
    </message>
    <message>
        <source>主席密码：</source>
        <translation>Contraseña del moderador:</translation>
    </message>
    <message>
        <source>接入ID：</source>
        <translation>ID de acceso:</translation>
    </message>
    <message>
        <source>会议ID：</source>
        <translation>ID de la conferencia:</translation>
    </message>
    <message>
        <source>来宾密码：</source>
        <translation>Contraseña de invitado:</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Añadir</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Guardar como plantilla</translation>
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
        <source>编辑会议</source>
        <translation>Editar la conferencia</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Cancelar la conferencia</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Unirse a la conferencia</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>Terminar la conferencia</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participantes:</translation>
    </message>
    <message>
        <source>新建会议</source>
        <translation>Nueva conferencia</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Detalles de la conferencia</translation>
    </message>
    <message>
        <source>会议主题不能为空</source>
        <translation>El asunto no puede estar vacío</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>La conferencia debe empezar después de ahora</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>La fecha de la conferencia debe estar dentro de un año</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Una conferencia no puede durar más de 23 horas 45 minutos</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>¿Cancelar esta conferencia?</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WHistoryDetail</name>
    <message>
        <source>会议录音</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participantes:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Detalles de la conferencia</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>: conferencia inmediata</translation>
    </message>
    <message>
        <source>小时</source>
        <translation> h </translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>查询会议详情失败！</source>
        <translation>¡No se pudieron leer los detalles de la conferencia!</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WMeetingTemplate</name>
    <message>
        <source>    添加</source>
        <translation>    Añadir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>模版名称：</source>
        <translation>Nombre de la plantilla:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participantes:</translation>
    </message>
    <message>
        <source>新建模版</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>模版详情</source>
        <translation>Detalles de la plantilla</translation>
    </message>
    <message>
        <source>编辑模版</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Una conferencia no puede durar más de 23 horas 45 minutos</translation>
    </message>
    <message>
        <source>模版名称不能为空！</source>
        <translation>¡El nombre de la plantilla no puede estar vacío!</translation>
    </message>
    <message>
        <source>会议主题不能为空！</source>
        <translation>¡El asunto no puede estar vacío!</translation>
    </message>
    <message>
        <source>默认模板无法删除</source>
        <translation>La plantilla predeterminada no se puede eliminar</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WRightMenu</name>
    <message>
        <source>查看详情</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>编辑会议</source>
        <translation>Editar la conferencia</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Cancelar la conferencia</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Unirse a la conferencia</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WTopBar</name>
    <message>
        <source>会议</source>
        <translation>Conferencias</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>立即会议</source>
        <translation>Conferencia inmediata</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Reservar conferencia</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Unirse a la conferencia</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wSaveTemplet</name>
    <message>
        <source>会议模版</source>
        <translation>Plantilla de conferencia</translation>
    </message>
    <message>
        <source>您可以在“设置-&gt;会议模板”对模板进行管理。</source>
        <translation>Puede gestionar las plantillas en «Ajustes -&gt; Plantillas de conferencia».</translation>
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
        <source>请填写模版名称</source>
        <translation>Introduzca un nombre de plantilla</translation>
    </message>
</context>
</TS>