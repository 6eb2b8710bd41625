<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQW_IM_WINPUTEDITER</name>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
</TS>