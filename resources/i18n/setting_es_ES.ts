<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Setting</name>
    <message>
        <source>正在检查更新，请稍后...</source>
        <translation>Buscando actualizaciones, espere...</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Ya tiene la última versión</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAbout</name>
    <message>
        <source>版权所有 © Morvex。保留所有权利。</source>
        <translation>Copyright © Morvex. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1 Client</source>
        <translation>Cliente %1</translation>
    </message>
    <message>
        <source>版本： </source>
        <translation>Versión: </translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAboutVersion</name>
    <message>
        <source>发现最新版本：</source>
        <translation>Nueva versión disponible:</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>当前版本： </source>
        <translation>Versión actual: </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WBasic</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>常规设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>总在最前面</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>鼠标和键盘无动作</source>
        <translation>Sin actividad de ratón ni teclado durante</translation>
    </message>
    <message>
        <source>后切换到离开状态</source>
        <translation>y pasar a Ausente</translation>
    </message>
    <message>
        <source>离开时自动回复：</source>
        <translation>Respuesta automática en ausencia:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>关闭主窗口出现提示框</source>
        <translation>Preguntar al cerrar la ventana principal</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>最小化到托盘</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>关闭多个聊天窗口弹出提示框</source>
        <translation>Preguntar al cerrar varios chats</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Cerrar el chat actual</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Cerrar todos los chats</translation>
    </message>
    <message>
        <source>登录设置</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar la contraseña</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Iniciar al entrar en el sistema</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(重启后生效)</source>
        <translation>(tras reiniciar)</translation>
    </message>
    <message>
        <source>热键设置</source>
        <translation>Tecla rápida</translation>
    </message>
    <message>
        <source>提取消息：</source>
        <translation>Abrir mensajes:</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WChangePsw</name>
    <message>
        <source>修改密码</source>
        <translation>Cambiar contraseña</translation>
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
        <source>旧密码</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>密码规则：密码必须是8位以上，包含数字、小写字母、大写字母、特殊字符两种以上。</source>
        <translation>Regla: al menos 8 caracteres, con al menos dos tipos entre dígitos, minúsculas, mayúsculas y caracteres especiales.</translation>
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
        <source>密码位数限制在8-32位之间</source>
        <translation>La contraseña debe tener entre 8 y 32 caracteres</translation>
    </message>
    <message>
        <source>新密码不能与账号相同</source>
        <translation>La contraseña nueva no puede ser la cuenta</translation>
    </message>
    <message>
        <source>新密码不能包含账号</source>
        <translation>La contraseña nueva no puede contener la cuenta</translation>
    </message>
    <message>
        <source>新密码不能与账号的反序相同</source>
        <translation>La contraseña nueva no puede ser la cuenta al revés</translation>
    </message>
    <message>
        <source>旧密码不能为空</source>
        <translation>La contraseña anterior no puede estar vacía</translation>
    </message>
    <message>
        <source>新密码不能与旧密码相同</source>
        <translation>La contraseña nueva no puede ser la anterior</translation>
    </message>
    <message>
        <source>新密码不能包含旧密码</source>
        <translation>La contraseña nueva no puede contener la anterior</translation>
    </message>
    <message>
        <source>新密码不能与旧密码的反序相同</source>
        <translation>La contraseña nueva no puede ser la anterior al revés</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>密码太简单</source>
        <translation>La contraseña es demasiado simple</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>No se pudo cambiar la contraseña</translation>
    </message>
    <message>
        <source>密码修改成功</source>
        <translation>La contraseña se ha cambiado</translation>
    </message>
    <message>
        <source>旧密码不正确！</source>
        <translation>La contraseña anterior no es correcta.</translation>
    </message>
    <message>
        <source>网络连接超时！</source>
        <translation>Se agotó el tiempo de conexión.</translation>
    </message>
    <message>
        <source>网络连接错误！</source>
        <translation>Error de conexión de red.</translation>
    </message>
    <message>
        <source>修改密码操作锁定，请10分钟后再试！</source>
        <translation>El cambio de contraseña está bloqueado; inténtelo de nuevo en 10 minutos.</translation>
    </message>
    <message>
        <source>未知原因！</source>
        <translation>Motivo desconocido.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WCopyRight</name>
    <message>
        <source>服务条款</source>
        <translation>Condiciones del servicio</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WDownloadCancel</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>取消后将终止本次更新,确定取消下载?</source>
        <translation>Cancelar detiene esta actualización. ¿Cancelar la descarga?</translation>
    </message>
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
    <name>KQ_Setting_WDownloadProgress</name>
    <message>
        <source>版本更新</source>
        <translation>Actualización de versión</translation>
    </message>
    <message>
        <source>下载速度：kb/s</source>
        <translation>Velocidad de descarga: kb/s</translation>
    </message>
    <message>
        <source>%1M/%2M</source>
        <translation>%1M/%2M</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>下载速度：%1</source>
        <translation>Velocidad de descarga: %1</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>下载失败，已下载的部分会保留</source>
        <translation>La descarga falló; se conserva lo recibido</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFileManage</name>
    <message>
        <source>文件路径</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>接收文件存放路径：</source>
        <translation>Archivos recibidos:</translation>
    </message>
    <message>
        <source>音频文件存放路径：</source>
        <translation>Archivos de audio:</translation>
    </message>
    <message>
        <source>数据文件存放路径：(保存您联系人头像等内容)</source>
        <translation>Archivos de datos (fotos de sus contactos, etc.):</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFilePathManage</name>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>选择文件存放路径</source>
        <translation>Elija la carpeta de archivos</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WForceVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Actualización de versión</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本,您需要更新才能登录系统</source>
        <translation>Hay una nueva versión %1. Debe actualizar para poder iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WImgEditor</name>
    <message>
        <source>旋转图片</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Reducir</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMainWidget</name>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>个人设置</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>消息提醒</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>媒体设置</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>会议模板</source>
        <translation>Plantillas de reunión</translation>
    </message>
    <message>
        <source>文件管理</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>您正在通话,请稍后再试！</source>
        <translation>Está en una llamada. Inténtelo más tarde.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMedia</name>
    <message>
        <source>语音</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>麦克风检查</source>
        <translation>Prueba del micrófono</translation>
    </message>
    <message>
        <source>当前的声音输入设备是：</source>
        <translation>Dispositivo de entrada actual:</translation>
    </message>
    <message>
        <source>请对着麦克风说话</source>
        <translation>Hable al micrófono</translation>
    </message>
    <message>
        <source>扬声器检查</source>
        <translation>Prueba del altavoz</translation>
    </message>
    <message>
        <source>当前的声音输出设备是：</source>
        <translation>Dispositivo de salida actual:</translation>
    </message>
    <message>
        <source>请点击按钮进行试听</source>
        <translation>Pulse el botón para escuchar</translation>
    </message>
    <message>
        <source>摄像头检测</source>
        <translation>Prueba de la cámara</translation>
    </message>
    <message>
        <source>画质高清</source>
        <translation>Alta definición</translation>
    </message>
    <message>
        <source>画质标清</source>
        <translation>Definición estándar</translation>
    </message>
    <message>
        <source>流畅优先</source>
        <translation>Prioridad a la fluidez</translation>
    </message>
    <message>
        <source>检测失败，请检测设备是否运行正常</source>
        <translation>La prueba falló. Compruebe que el dispositivo funciona.</translation>
    </message>
    <message>
        <source>检测成功，您可以正常通话</source>
        <translation>La prueba fue correcta. Puede llamar.</translation>
    </message>
    <message>
        <source>视频组件启动成功</source>
        <translation>La cámara se inició.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeeting</name>
    <message>
        <source>会议模板</source>
        <translation>Plantillas de reunión</translation>
    </message>
    <message>
        <source>创建模板</source>
        <translation>Nueva plantilla</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeetingTableView</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMsgNotify</name>
    <message>
        <source>消息通知</source>
        <translation>Avisos de mensajes</translation>
    </message>
    <message>
        <source>新消息桌面弹窗</source>
        <translation>Aviso emergente para mensajes nuevos</translation>
    </message>
    <message>
        <source>消息铃声</source>
        <translation>Sonido para mensajes nuevos</translation>
    </message>
    <message>
        <source>上线铃声</source>
        <translation>Sonido cuando un amigo se conecta</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPersonal</name>
    <message>
        <source>KQ账号 :</source>
        <translation>Cuenta KQ:</translation>
    </message>
    <message>
        <source>账号 :</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>工号 :</source>
        <translation>N.º de empleado:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性别 :</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>职位 :</source>
        <translation>Cargo:</translation>
    </message>
    <message>
        <source>部门 :</source>
        <translation>Departamento:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>邮件地址 :</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>手机号码 :</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>固话号码 :</source>
        <translation>Fijo:</translation>
    </message>
    <message>
        <source>固话短号 :</source>
        <translation>Número corto:</translation>
    </message>
    <message>
        <source>传真号码 :</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>其他号码 :</source>
        <translation>Otro número:</translation>
    </message>
    <message>
        <source>邮编编码 :</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>联系地址 :</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Mujer</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPotoEdit</name>
    <message>
        <source>编辑头像</source>
        <translation>Editar avatar</translation>
    </message>
    <message>
        <source>更改头像</source>
        <translation>Cambiar avatar</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>64×64</source>
        <translation>64×64</translation>
    </message>
    <message>
        <source>32×32</source>
        <translation>32×32</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>历史头像</source>
        <translation>Avatares anteriores</translation>
    </message>
    <message>
        <source>请选择大于128x64的图片！</source>
        <translation>Elija una imagen de al menos 128x64.</translation>
    </message>
    <message>
        <source>无法保存头像：没有该账号的文件夹！</source>
        <translation>No se puede guardar el avatar: la cuenta no tiene carpeta.</translation>
    </message>
    <message>
        <source>请先选择图片！</source>
        <translation>Elija primero una imagen.</translation>
    </message>
    <message>
        <source>头像保存失败！</source>
        <translation>No se pudo guardar el avatar.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPswPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRCSServiceSet</name>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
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
        <source>选择国家</source>
        <translation>País</translation>
    </message>
    <message>
        <source>DM IP</source>
        <translation>DM IP</translation>
    </message>
    <message>
        <source>DM Port</source>
        <translation>Puerto DM</translation>
    </message>
    <message>
        <source>DM HTTP Port</source>
        <translation>Puerto HTTP DM</translation>
    </message>
    <message>
        <source>Custom para Name</source>
        <translation>Nombre del parámetro</translation>
    </message>
    <message>
        <source>Custom para Value</source>
        <translation>Valor del parámetro</translation>
    </message>
    <message>
        <source>RPG IP</source>
        <translation>RPG IP</translation>
    </message>
    <message>
        <source>RPG Port</source>
        <translation>Puerto RPG</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRcsPersonal</name>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>KQ账号 ：</source>
        <translation>Cuenta KQ:</translation>
    </message>
    <message>
        <source>账号 ：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Firma:</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Actualización de versión</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>下次再说</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No volver a recordar</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本</source>
        <translation>Hay una nueva versión %1</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdateAbout</name>
    <message>
        <source>更新说明</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>无更新说明</source>
        <translation>Sin notas de la versión</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KQ_WModifyReply</name>
    <message>
        <source>增加自动回复</source>
        <translation>Añadir respuesta automática</translation>
    </message>
    <message>
        <source>修改自动回复</source>
        <translation>Editar la respuesta automática</translation>
    </message>
    <message>
        <source>回复内容(200字以内)</source>
        <translation>Respuesta (hasta 200 caracteres)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>