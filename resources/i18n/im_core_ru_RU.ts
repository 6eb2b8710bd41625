<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQW_IM_WINPUTEDITER</name>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Вставить</translation>
    </message>
</context>
</TS>