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
    <message>
        <source>正在读取图片…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallRecordText</name>
    <message>
        <source>未接来电</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <source>已拒接</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>对方未接听</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MembershipNotice</name>
    <message>
        <source>成员退出会话</source>
        <translation>Miembros salieron</translation>
    </message>
    <message>
        <source>新成员加入会话</source>
        <translation>Nuevos miembros</translation>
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
        <translation>La imagen es demasiado grande para pegarla: 50 megapíxeles como máximo.</translation>
    </message>
    <message>
        <source>图片太大，无法粘贴：复制的图片最大%1 MB。</source>
        <translation>La imagen es demasiado grande para pegarla: una imagen copiada puede tener %1 MB como máximo.</translation>
    </message>
    <message>
        <source>图片太大，无法发送：图片文件最大%1 MB。</source>
        <translation>La imagen es demasiado grande para enviarla: un archivo de imagen puede tener %1 MB como máximo.</translation>
    </message>
    <message>
        <source>无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。</source>
        <translation>No se puede leer la imagen pegada: está dañada o en un formato que este programa no lee.</translation>
    </message>
</context>
</TS>