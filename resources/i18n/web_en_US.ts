<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>The update package could not be saved to %1. Check that the folder can be written to, then try again.</translation>
    </message>
</context>
</TS>
