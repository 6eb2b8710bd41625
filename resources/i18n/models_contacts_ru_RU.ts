<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_ContactModel</name>
    <message>
        <source>好友</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>新建分组失败</source>
        <translation>Не удалось создать группу</translation>
    </message>
    <message>
        <source>添加联系人失败</source>
        <translation>Не удалось добавить контакт</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>Не удалось добавить контакт %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>Не удалось переименовать группу</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactResultModel</name>
    <message>
        <source>联系人</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Учётная запись KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Мобильный номер</translation>
    </message>
</context>
<context>
    <name>KQ_Model_EtpContactSelectModel</name>
    <message>
        <source>联系人</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Учётная запись KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Мобильный номер</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupModel</name>
    <message>
        <source>您创建的群组已达到最大数量，无法再创建</source>
        <translation>Вы создали максимальное число групп и больше создать не можете</translation>
    </message>
</context>
<context>
    <name>KQ_Model_GroupSearchModel</name>
    <message>
        <source>群组名称</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>群组号码</source>
        <translation>Номер группы</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>身份验证</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>KQ_Model_LoadTabelModel</name>
    <message>
        <source>分组</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Мобильный</translation>
    </message>
</context>
<context>
    <name>KQ_Model_TransferModel</name>
    <message>
        <source>联系人(工号)</source>
        <translation>Контакт (таб. номер)</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>KQ账号</source>
        <translation>Учётная запись KQ</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Мобильный номер</translation>
    </message>
    <message>
        <source>固定号码</source>
        <translation>Стационарный номер</translation>
    </message>
    <message>
        <source>其它号码</source>
        <translation>Другой номер</translation>
    </message>
    <message>
        <source>短号</source>
        <translation>Короткий номер</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
</context>
</TS>