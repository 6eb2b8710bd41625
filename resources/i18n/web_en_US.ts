<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Web</name>
    <message>
        <source>升级包无法保存到%1，请检查该文件夹能否写入后再试。</source>
        <translation>The update package could not be saved to %1. Check that the folder can be written to, then try again.</translation>
    </message>
    <message>
        <source>升级包已下载到%1，但没有程序能打开它。请手动打开该文件完成更新。</source>
        <translation>The upgrade package was downloaded to %1, but no program could open it. Open the file yourself to finish the upgrade.</translation>
    </message>
</context>
</TS>