<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>Не удалось сохранить пакет обновления в %1. Проверьте, что в папку можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>升级包已下载到%1，但没有程序能打开它。请手动打开该文件完成更新。</source>
        <translation>Пакет обновления загружен в %1, но ни одна программа не смогла его открыть. Откройте файл вручную, чтобы завершить обновление.</translation>
    </message>
</context>
</TS>