<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_History_CallMsg</name>
    <message>
        <source>视频通话</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>语音通话</source>
        <translation>Голосовой звонок</translation>
    </message>
</context>
<context>
    <name>KQ_History_TelMenu</name>
    <message>
        <source>重新呼叫</source>
        <translation>Позвонить снова</translation>
    </message>
</context>
<context>
    <name>KQ_History_TextMsg</name>
    <message>
        <source>我</source>
        <translation>Я</translation>
    </message>
</context>
<context>
    <name>KQ_History_VcardMsg</name>
    <message>
        <source>名片</source>
        <translation>Визитка</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileRecive</name>
    <message>
        <source>未接收</source>
        <translation>Не получен</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Не удалось получить</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Время истекло</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
</context>
<context>
    <name>KQ_History_WFileSend</name>
    <message>
        <source>已发送</source>
        <translation>Отправлен</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>已取消发送</source>
        <translation>Отправка отменена</translation>
    </message>
</context>
<context>
    <name>KQ_History_WGroupWidget</name>
    <message>
        <source>%1 (已退出)</source>
        <translation>%1 (вы вышли)</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingTableView</name>
    <message>
        <source>搜索超时，请检查网络连接是否正常！</source>
        <translation>Время поиска истекло. Проверьте подключение к сети.</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMeetingWidget</name>
    <message>
        <source>会议记录</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>创建的会议</source>
        <translation>Созданные мной</translation>
    </message>
    <message>
        <source>参与的会议</source>
        <translation>С моим участием</translation>
    </message>
</context>
<context>
    <name>KQ_History_WMsgWidget</name>
    <message>
        <source>对话记录</source>
        <translation>Переписка</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSearchTitle</name>
    <message>
        <source>搜索当前</source>
        <translation>Искать здесь</translation>
    </message>
    <message>
        <source>请输入要查找的内容</source>
        <translation>Введите, что искать</translation>
    </message>
    <message>
        <source>搜索所有</source>
        <translation>Искать везде</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgCompanyItem</name>
    <message>
        <source>企业公告</source>
        <translation>Объявление компании</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgGroupItem</name>
    <message>
        <source>接受</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Подтверждение группы</translation>
    </message>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>Администратор приглашает вас в группу</translation>
    </message>
    <message>
        <source>请求加入该群</source>
        <translation>просит вступить в группу</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Отклонён</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>Системное объявление</translation>
    </message>
</context>
<context>
    <name>KQ_History_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Системное сообщение</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>Системное объявление</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Объявление компании</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Подтверждение группы</translation>
    </message>
</context>
<context>
    <name>KQ_History_WTelLeft</name>
    <message>
        <source>通话记录</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>未接电话</source>
        <translation>Пропущенные</translation>
    </message>
    <message>
        <source>已接电话</source>
        <translation>Принятые</translation>
    </message>
    <message>
        <source>已拨电话</source>
        <translation>Исходящие</translation>
    </message>
    <message>
        <source>全部电话</source>
        <translation>Все звонки</translation>
    </message>
</context>
<context>
    <name>KQ_History_WTurnPage</name>
    <message>
        <source>清除记录</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
</context>
<context>
    <name>KQ_History_Wmainwindow</name>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
</context>
</TS>
