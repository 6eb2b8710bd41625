<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>Не удалось сохранить пакет обновления в %1. Проверьте, что в папку можно записывать, и повторите попытку.</translation>
    </message>
</context>
</TS>
