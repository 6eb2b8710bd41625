<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_EtpContact_SelectMenu</name>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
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
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>添加至新建分组</source>
        <translation>Добавить в новую группу</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Групповой голосовой звонок</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Видеоконференция</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WAddTmpBar</name>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>临时联系人：</source>
        <translation>Временный контакт:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>号码</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WBottomBar</name>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WCheckItemWidget</name>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Нажмите, чтобы искать в корпоративном справочнике</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Плохая связь, подождите</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WEtpContact</name>
    <message>
        <source>企业通讯录</source>
        <translation>Корпоративный справочник</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Выбор контактов</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WResultView</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSearchBar</name>
    <message>
        <source>输入姓名、号码等关键字进行搜索</source>
        <translation>Поиск по имени, номеру или другому слову</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WSelectView</name>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Плохая связь, подождите</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>%1 没有号码，不能加入会议。</source>
        <translation>У %1 нет номера, поэтому он не может участвовать в конференции.</translation>
    </message>
    <message>
        <source>%1 没有账号，只有有账号的人才能加入会话或群组。</source>
        <translation>У %1 нет учётной записи: в чат или группу можно добавить только людей с учётной записью.</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTitleWidget</name>
    <message>
        <source>企业通讯录</source>
        <translation>Корпоративный справочник</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTopWidget</name>
    <message>
        <source>筛选对象：</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>全部企业联系人</source>
        <translation>Все сотрудники</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Выбор контактов</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Ничего не выбрано</translation>
    </message>
</context>
<context>
    <name>KQ_EtpContact_WTransferWidget</name>
    <message>
        <source>快速呼叫转接</source>
        <translation>Быстрый перевод звонка</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>您最多只能选择一个账号！</source>
        <translation>Можно выбрать только одну учётную запись!</translation>
    </message>
    <message>
        <source>请选择要转接的联系人！</source>
        <translation>Выберите контакт, которому передать звонок!</translation>
    </message>
    <message>
        <source>咨询呼叫转接</source>
        <translation>Перевод звонка с консультацией</translation>
    </message>
</context>
<context>
    <name>KQ_Etpcontact_WTransferView</name>
    <message>
        <source>转接</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>点击继续搜索企业通讯录</source>
        <translation>Нажмите, чтобы искать в корпоративном справочнике</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Плохая связь, подождите</translation>
    </message>
</context>
</TS>