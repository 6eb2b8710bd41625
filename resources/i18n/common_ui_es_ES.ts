<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Common_FileDialog</name>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_NameIconProvider</name>
    <message>
        <source>驱动器</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>KQ_Common_Opener</name>
    <message>
        <source>无法打开文件：本机没有能打开它的程序。文件在：%1</source>
        <translation>No se puede abrir el archivo: ningún programa de este equipo lo abre. El archivo está en: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件在：%1</source>
        <translation>No se puede abrir la carpeta: este equipo no tiene gestor de archivos. El archivo está en: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件夹在：%1</source>
        <translation>No se puede abrir la carpeta: este equipo no tiene gestor de archivos. La carpeta está en: %1</translation>
    </message>
    <message>
        <source>无法打开链接：本机没有浏览器。链接：%1</source>
        <translation>No se puede abrir el enlace: este equipo no tiene navegador. El enlace: %1</translation>
    </message>
    <message>
        <source>无法打开网页：本机没有浏览器。</source>
        <translation>No se puede abrir la página web: este equipo no tiene navegador.</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Common_SelectGroupDialog</name>
    <message>
        <source>请选择分组</source>
        <translation>Elija un grupo</translation>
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
    <name>KQ_Common_SyncProgress</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>同步失败！</source>
        <translation>¡La sincronización ha fallado!</translation>
    </message>
</context>
<context>
    <name>KQ_Common_TipsDialog</name>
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
    <name>KQ_Common_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>您正在通话或会议中。退出程序将使您结束通话或退出会议，确定退出？</source>
        <translation>Está en una llamada o conferencia. Al salir terminará la llamada o saldrá de la conferencia. ¿Salir?</translation>
    </message>
    <message>
        <source>您正在传输文件。退出程序将中止文件传输，确定退出？ </source>
        <translation>Hay una transferencia de archivo en curso. Al salir se detendrá. ¿Salir? </translation>
    </message>
    <message>
        <source>您有未发送的消息。退出程序将放弃已输入的内容，确定退出？ </source>
        <translation>Tiene un mensaje sin enviar. Al salir se descartará lo escrito. ¿Salir? </translation>
    </message>
    <message>
        <source>您正在通话或会议中。注销将使您结束通话或退出会议，确定注销？</source>
        <translation>Está en una llamada o conferencia. Al cerrar la sesión terminará la llamada o saldrá de la conferencia. ¿Cerrar la sesión?</translation>
    </message>
    <message>
        <source>您正在传输文件。注销将中止文件传输，确定注销？ </source>
        <translation>Hay una transferencia de archivo en curso. Al cerrar la sesión se detendrá. ¿Cerrar la sesión? </translation>
    </message>
    <message>
        <source>  您有未发送的消息。注销将放弃已输入的内容，确定注销？</source>
        <translation>  Tiene un mensaje sin enviar. Al cerrar la sesión se descartará lo escrito. ¿Cerrar la sesión?</translation>
    </message>
    <message>
        <source>您正在通话或会议中，关闭窗口将结束通话或退出会议，确定关闭？</source>
        <translation>Está en una llamada o conferencia. Al cerrar la ventana terminará la llamada o saldrá de la conferencia. ¿Cerrar?</translation>
    </message>
    <message>
        <source>您正在传输文件，关闭窗口将中止文件传输，确定关闭？</source>
        <translation>Hay una transferencia de archivo en curso. Al cerrar la ventana se detendrá. ¿Cerrar?</translation>
    </message>
    <message>
        <source>您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？</source>
        <translation>Tiene un mensaje sin enviar. Al cerrar la ventana se descartará lo escrito. ¿Cerrar?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputGroupName</name>
    <message>
        <source>请输入群名称</source>
        <translation>Escriba el nombre del grupo</translation>
    </message>
    <message>
        <source>忽略将使用默认群名称</source>
        <translation>Si omite, se usará el nombre de grupo predeterminado</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputTextDlg</name>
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
    <name>KQ_Common_WMessageBox</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WTitleBar</name>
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
    <name>QObject</name>
    <message>
        <source>启动提示</source>
        <translation>Aviso de inicio</translation>
    </message>
    <message>
        <source>邮箱启动失败</source>
        <translation>No se pudo iniciar el programa de correo</translation>
    </message>
</context>
</TS>