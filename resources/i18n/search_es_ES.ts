<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Search_ContactItemWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Poner alias</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Escriba un alias</translation>
    </message>
</context>
<context>
    <name>KQ_Search_MenuContact</name>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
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
        <source>移动联系人至</source>
        <translation>Mover contacto a</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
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
        <source>设置备注名</source>
        <translation>Poner alias</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>KQ_Search_WSearchCompsiteView</name>
    <message>
        <source>没有找到相关结果</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Red deficiente, espere</translation>
    </message>
    <message>
        <source>点击从企业通讯录中搜索</source>
        <translation>Pulse para buscar en el directorio de la empresa</translation>
    </message>
</context>
</TS>