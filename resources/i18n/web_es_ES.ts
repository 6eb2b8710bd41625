<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>No se pudo guardar el paquete de actualización en %1. Compruebe que se puede escribir en la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>升级包已下载到%1，但没有程序能打开它。请手动打开该文件完成更新。</source>
        <translation>El paquete de actualización se descargó en %1, pero ningún programa pudo abrirlo. Abra el archivo usted mismo para terminar la actualización.</translation>
    </message>
</context>
</TS>