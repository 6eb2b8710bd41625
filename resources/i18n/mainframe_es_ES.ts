<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_MainFrame_WBottomBar</name>
    <message>
        <source>主菜单</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>企业通讯录</source>
        <translation>Directorio de la empresa</translation>
    </message>
    <message>
        <source>企业管理员</source>
        <translation>Administrador de la empresa</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WMainFrame</name>
    <message>
        <source>帐号在异地登录，您被强制退出了。</source>
        <translation>Su cuenta inició sesión en otro lugar; se ha cerrado su sesión.</translation>
    </message>
    <message>
        <source>确定注销？</source>
        <translation>¿Cerrar sesión?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WPersonInfo</name>
    <message>
        <source>单击此处输入个性签名</source>
        <translation>Añada su firma aquí</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSearchBar</name>
    <message>
        <source>输入姓名、号码等进行查找</source>
        <translation>Buscar por nombre o número</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Teclado</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSetExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>最小化窗口</source>
        <translation>Minimizar la ventana</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>No volver a preguntar</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WTabBar</name>
    <message>
        <source>联系人</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>最近会话</source>
        <translation>Conversaciones recientes</translation>
    </message>
    <message>
        <source>会议列表</source>
        <translation>Conferencias</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_wTranIcon</name>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>打开登录界面</source>
        <translation>Ventana de acceso</translation>
    </message>
    <message>
        <source>我的状态</source>
        <translation>Mi estado</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Hacer copia</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Informar error</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>打开主面板</source>
        <translation>Panel principal</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>Tras la copia de seguridad, se reemplazarán todos los contactos del servidor.</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>Tras la restauración, se reemplazarán todos los contactos locales.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>KQ_MainframeMainMenu</name>
    <message>
        <source>我的状态</source>
        <translation>Mi estado</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Hacer copia</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Informar error</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>Tras la copia de seguridad, se reemplazarán todos los contactos del servidor.</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>Tras la restauración, se reemplazarán todos los contactos locales.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>业务自助台</source>
        <translation>Portal de autoservicio</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WDialWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Llamar</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WFeedback</name>
    <message>
        <source>问题反馈</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>上报错误日志，帮助改进产品。</source>
        <translation>Envíe los registros de errores para ayudar a mejorar el producto.</translation>
    </message>
    <message>
        <source>我已经阅读并同意</source>
        <translation>He leído y acepto los</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>上传失败！</source>
        <translation>¡Error al subir!</translation>
    </message>
    <message>
        <source>上传成功！</source>
        <translation>¡Subida correcta!</translation>
    </message>
</context>
</TS>