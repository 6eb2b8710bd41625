<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Model_CallState</name>
    <message>
        <source>呼叫保持失败，请检查后再试！</source>
        <translation>Не удалось поставить вызов на удержание. Проверьте и повторите попытку.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能解除保持本路通话！</source>
        <translation>Другой вызов активен и не на удержании, поэтому этот вызов нельзя снять с удержания.</translation>
    </message>
    <message>
        <source>呼叫保持解除失败，请检查后再试！</source>
        <translation>Не удалось снять вызов с удержания. Проверьте и повторите попытку.</translation>
    </message>
    <message>
        <source>转接的号码不能为空！</source>
        <translation>Номер для переадресации не может быть пустым.</translation>
    </message>
    <message>
        <source>当前通话已挂断，无法转接！</source>
        <translation>Текущий вызов завершён, переадресовать его нельзя.</translation>
    </message>
    <message>
        <source>不能转接当前通话！</source>
        <translation>Текущий вызов нельзя переадресовать на этот номер.</translation>
    </message>
    <message>
        <source>转接受限，快速呼叫转接失败，请联系管理员！</source>
        <translation>Переадресация ограничена: быстрая переадресация не удалась. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>普通呼叫转接失败，请检查后再试！</source>
        <translation>Не удалось переадресовать вызов. Проверьте и повторите попытку.</translation>
    </message>
    <message>
        <source>正在呼叫中，不能发起新的呼叫！</source>
        <translation>Идёт установка вызова, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>您正在视频通话中，不能发起新的呼叫！</source>
        <translation>Вы участвуете в видеовызове, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>您正在视频会议中，不能发起新的呼叫！</source>
        <translation>Вы участвуете в видеоконференции, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>您正在会议中，不能发起新的呼叫！</source>
        <translation>Вы участвуете в конференции, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>当前有通话未保持，不能发起新的呼叫！</source>
        <translation>Есть активный вызов не на удержании, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>正在进行通话转接操作，不能发起新的呼叫！</source>
        <translation>Выполняется переадресация вызова, поэтому новый вызов начать нельзя.</translation>
    </message>
    <message>
        <source>系统不支持3路及以上通话！</source>
        <translation>Три и более одновременных вызова не поддерживаются.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Вы участвуете в голосовом вызове, поэтому видеовызов начать нельзя.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起数据共享！</source>
        <translation>Вы участвуете в голосовом вызове, поэтому демонстрацию данных начать нельзя.</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Вы участвуете в голосовом вызове, поэтому конференцию начать нельзя.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryContactmodel</name>
    <message>
        <source>联系人</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>陌生人</source>
        <translation>Незнакомцы</translation>
    </message>
    <message>
        <source>多人会话</source>
        <translation>Групповые беседы</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryMeetingModel</name>
    <message>
        <source>会议主题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>创建人</source>
        <translation>Организатор</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>: мгновенная конференция</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Аудиоконференция</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Видеоконференция</translation>
    </message>
    <message>
        <source>语音数据会议</source>
        <translation>Конференция с голосом и данными</translation>
    </message>
    <message>
        <source>视频数据会议</source>
        <translation>Конференция с видео и данными</translation>
    </message>
</context>
<context>
    <name>KQ_Model_HistoryTelModel</name>
    <message>
        <source>号码</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Длительность</translation>
    </message>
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
    <name>KQ_Model_ImGroupChatMemberModel</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>Не удалось удалить участника.</translation>
    </message>
    <message>
        <source>添加联系人失败。</source>
        <translation>Не удалось добавить контакт.</translation>
    </message>
</context>
<context>
    <name>KQ_Model_RecentAbstractItemData</name>
    <message>
        <source>昨天</source>
        <translation>Вчера</translation>
    </message>
</context>
<context>
    <name>KQ_Model_SettingMeetingModel</name>
    <message>
        <source>   模板名称</source>
        <translation>   Название шаблона</translation>
    </message>
    <message>
        <source>   会议主题</source>
        <translation>   Тема конференции</translation>
    </message>
    <message>
        <source>   会议类型</source>
        <translation>   Тип конференции</translation>
    </message>
    <message>
        <source>默认模板无法删除！</source>
        <translation>Шаблон по умолчанию нельзя удалить!</translation>
    </message>
    <message>
        <source>音频会议</source>
        <translation>Аудиоконференция</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Видеоконференция</translation>
    </message>
</context>
</TS>