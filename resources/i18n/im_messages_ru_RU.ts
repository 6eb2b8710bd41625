<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_CallMsg</name>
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
    <name>KQ_IM_FileReceMsg</name>
    <message>
        <source>文件接收超时</source>
        <translation>Время истекло</translation>
    </message>
    <message>
        <source>等待您接收</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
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
        <source>正在接收</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>您拒绝了接收</source>
        <translation>Вы отказались</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FileSendMsg</name>
    <message>
        <source>正在发送</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>取消发送</source>
        <translation>Отменить отправку</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>发送成功</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>发送失败</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>对方接收成功</source>
        <translation>Получено собеседником</translation>
    </message>
    <message>
        <source>您取消了发送</source>
        <translation>Вы отменили отправку</translation>
    </message>
    <message>
        <source>传输文件超时</source>
        <translation>Время передачи файла истекло</translation>
    </message>
</context>
<context>
    <name>KQ_IM_MenuImView</name>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>KQ_IM_PictureMsg</name>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Изображение]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_ReceivedFile</name>
    <message>
        <source>文件提示框</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>接收文件存在是否覆盖</source>
        <translation>Полученный файл уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>保留两个</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Ошибка приёма</translation>
    </message>
    <message>
        <source>接收失败：名称过长</source>
        <translation>Сбой: длинное имя</translation>
    </message>
    <message>
        <source>接收失败：无文件夹</source>
        <translation>Сбой: нет папки</translation>
    </message>
    <message>
        <source>接收失败：不可写入</source>
        <translation>Сбой: нет доступа</translation>
    </message>
    <message>
        <source>接收失败：空间不足</source>
        <translation>Сбой: нет места</translation>
    </message>
    <message>
        <source>接收失败：他人所有</source>
        <translation>Сбой: не ваш файл</translation>
    </message>
    <message>
        <source>接收失败：名称无效</source>
        <translation>Сбой: неверное имя</translation>
    </message>
</context>
<context>
    <name>KQ_IM_RecordingMsg</name>
    <message>
        <source>录音文件</source>
        <translation>Запись звонка</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>KQ_IM_VcardMsg</name>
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
    <name>KQ_IM_WFileArrivedNotify</name>
    <message>
        <source>接收</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>文件接收超时</source>
        <translation>Время истекло</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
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
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WGroupTextArrivedNotify</name>
    <message>
        <source>[表情]</source>
        <translation>[Смайлик]</translation>
    </message>
    <message>
        <source>[图片]</source>
        <translation>[Изображение]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Голосовое сообщение]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Визитная карточка]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>Администратор %1 приглашает вас в эту группу</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 просит принять в группу</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Сообщение: %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgPop</name>
    <message>
        <source>标题</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>Системное объявление</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Объявление компании</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSystemMsgWidget</name>
    <message>
        <source>系统消息</source>
        <translation>Системные сообщения</translation>
    </message>
    <message>
        <source>系统公告</source>
        <translation>Системное объявление</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTextArrivedNotify</name>
    <message>
        <source>[图片]</source>
        <translation>[Изображение]</translation>
    </message>
    <message>
        <source>[语音]</source>
        <translation>[Голосовое сообщение]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Визитная карточка]</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WhistoryMsg</name>
    <message>
        <source>查看更多</source>
        <translation>Показать ещё</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgGroupItem</name>
    <message>
        <source>管理员邀请您加入该群</source>
        <translation>Администратор приглашает вас в эту группу</translation>
    </message>
    <message>
        <source>申请加入该群</source>
        <translation>просит принять в эту группу</translation>
    </message>
    <message>
        <source>已接受</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>已拒绝</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>群验证消息</source>
        <translation>Подтверждение группы</translation>
    </message>
    <message>
        <source>接受</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Сообщение: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WSystemMsgItem</name>
    <message>
        <source>系统公告</source>
        <translation>Системное объявление</translation>
    </message>
    <message>
        <source>企业公告</source>
        <translation>Объявление компании</translation>
    </message>
</context>
</TS>
