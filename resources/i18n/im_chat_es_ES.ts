<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Error de red, inténtelo más tarde.</translation>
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
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Unir/separar</translation>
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
</TS>
