<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQW_IM_WINPUTEDITER</name>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>正在读取图片…</source>
        <translation>Reading the picture…</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallRecordText</name>
    <message>
        <source>未接来电</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>已拒接</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>对方未接听</source>
        <translation>Not answered</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MembershipNotice</name>
    <message>
        <source>成员退出会话</source>
        <translation>Members left</translation>
    </message>
    <message>
        <source>新成员加入会话</source>
        <translation>New members joined</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KQ_IM_PastedPicture</name>
    <message>
        <source>图片太大，无法粘贴：图片最多5000万像素。</source>
        <translation>The picture is too large to paste: 50 megapixels at most.</translation>
    </message>
    <message>
        <source>图片太大，无法粘贴：复制的图片最大%1 MB。</source>
        <translation>The picture is too large to paste: a copied picture may have %1 MB at most.</translation>
    </message>
    <message>
        <source>图片太大，无法发送：图片文件最大%1 MB。</source>
        <translation>The picture is too large to send: a picture file may have %1 MB at most.</translation>
    </message>
    <message>
        <source>无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。</source>
        <translation>The pasted picture cannot be read: it is damaged or in a format this program does not read.</translation>
    </message>
</context>
</TS>