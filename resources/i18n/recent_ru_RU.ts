<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_MenuRecent</name>
    <message>
        <source>recent</source>
        <translation>недавние</translation>
    </message>
    <message>
        <source>清空最近会话列表</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>忽略所有未读提醒</source>
        <translation>Всё прочитано</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_ItemSystemMsgWidget</name>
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
    <message>
        <source>管理员邀请您加入群</source>
        <translation>Приглашение в </translation>
    </message>
    <message>
        <source>申请加入群</source>
        <translation> просит вступить в </translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuContact</name>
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
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuEnterpriseStranger</name>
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
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Отправить файл</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuGroupChat</name>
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
        <translation>Демонстрация данных</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Сообщения группы</translation>
    </message>
    <message>
        <source>接收并提示</source>
        <translation>Получать с сигналом</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Получать тихо</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>Сведения о группе</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuMultiChat</name>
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
        <translation>Демонстрация данных</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>退出多人会话</source>
        <translation>Покинуть беседу</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuOtherEnterpriseStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuStranger</name>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuSystemMsg</name>
    <message>
        <source>查看系统消息</source>
        <translation>Системные сообщения</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_MenuUserCustom</name>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>从对话列表删除</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Диспетчер истории</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_RowText</name>
    <message>
        <source>[图片]</source>
        <translation>[Изображение]</translation>
    </message>
    <message>
        <source>[名片]</source>
        <translation>[Визитка]</translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation>[Смайлик]</translation>
    </message>
    <message>
        <source>[通话]</source>
        <translation>[Звонок]</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WRecentView</name>
    <message>
        <source>批量删除</source>
        <translation>Удалить выбранные</translation>
    </message>
</context>
<context>
    <name>KQ_Recent_WTopBar</name>
    <message>
        <source>最近会话</source>
        <translation>Недавние беседы</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Новая беседа</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>所选人总数不得大于%1</source>
        <translation>Число выбранных участников не должно превышать %1</translation>
    </message>
    <message>
        <source>所选人总数不得小于%1</source>
        <translation>Число выбранных участников должно быть не меньше %1</translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Не удалось создать групповой чат!</translation>
    </message>
</context>
</TS>