<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Search_ContactItemWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Задать подпись</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Введите подпись</translation>
    </message>
</context>
<context>
    <name>KQ_Search_MenuContact</name>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>添加至新建分组</source>
        <translation>Добавить в новую группу</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Совместный доступ к данным</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Отправить файл</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Задать подпись</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>История</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Search_WSearchCompsiteView</name>
    <message>
        <source>没有找到相关结果</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Плохая связь, подождите</translation>
    </message>
    <message>
        <source>点击从企业通讯录中搜索</source>
        <translation>Нажмите, чтобы искать в корпоративном справочнике</translation>
    </message>
</context>
</TS>