<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
</TS>
