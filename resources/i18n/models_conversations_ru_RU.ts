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
    <name>KQ_Model_ImGroupChatMemberModel</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>Не удалось удалить контакт.</translation>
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
</TS>