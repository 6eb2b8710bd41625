<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>No se pudo guardar el paquete de actualización en %1. Compruebe que se puede escribir en la carpeta e inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
