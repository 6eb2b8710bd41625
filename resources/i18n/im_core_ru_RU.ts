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
    <message>
        <source>正在读取图片…</source>
        <translation>Чтение изображения…</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallRecordText</name>
    <message>
        <source>未接来电</source>
        <translation>Пропущенный вызов</translation>
    </message>
    <message>
        <source>已拒接</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>对方未接听</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Отменён</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MembershipNotice</name>
    <message>
        <source>成员退出会话</source>
        <translation>Участники вышли</translation>
    </message>
    <message>
        <source>新成员加入会话</source>
        <translation>Новые участники</translation>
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
        <translation>Изображение слишком большое для вставки: не более 50 мегапикселей.</translation>
    </message>
    <message>
        <source>图片太大，无法粘贴：复制的图片最大%1 MB。</source>
        <translation>Изображение слишком большое для вставки: скопированное изображение — не более %1 МБ.</translation>
    </message>
    <message>
        <source>图片太大，无法发送：图片文件最大%1 MB。</source>
        <translation>Изображение слишком большое для отправки: файл изображения — не более %1 МБ.</translation>
    </message>
    <message>
        <source>无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。</source>
        <translation>Не удаётся прочитать вставленное изображение: оно повреждено или в формате, который программа не читает.</translation>
    </message>
</context>
</TS>