<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Вы не в сети и не можете позвонить</translation>
    </message>
    <message>
        <source>所选人总数不得小于</source>
        <translation>Число выбранных участников должно быть не меньше </translation>
    </message>
    <message>
        <source>所选人总数不得大于</source>
        <translation>Число выбранных участников не должно превышать </translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Не удалось создать групповой чат!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_DrapListItem</name>
    <message>
        <source>临时群组</source>
        <translation>Временная группа</translation>
    </message>
</context>
<context>
    <name>KQ_IM_FastreplyMenu</name>
    <message>
        <source>嗯，好的</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>Я сейчас занят, отвечу позже</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>У моего компьютера нет гарнитуры, я перезвоню позже</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCustomAction</name>
    <message>
        <source>添加自定义回复</source>
        <translation>Добавить свой ответ</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFastReplyList</name>
    <message>
        <source>嗯，好的</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>我现在很忙，等下再回复您</source>
        <translation>Я сейчас занят, отвечу позже</translation>
    </message>
    <message>
        <source>我电脑没耳机，等下回电话给您</source>
        <translation>У моего компьютера нет гарнитуры, я перезвоню позже</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFontWidget</name>
    <message>
        <source>加粗</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>倾斜</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>系统颜色</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMContainer</name>
    <message>
        <source>IM聚合</source>
        <translation>Объединённые чаты</translation>
    </message>
    <message>
        <source>临时群组</source>
        <translation>Временная группа</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Ошибка сети, попробуйте позже!</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>Достигнуто предельное число участников, добавить больше нельзя</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputToolBar</name>
    <message>
        <source>字体选择</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>表情选择</source>
        <translation>Смайлики</translation>
    </message>
    <message>
        <source>快捷回复</source>
        <translation>Быстрый ответ</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Журнал сообщений</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Подпись</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WInputWidget</name>
    <message>
        <source>Enter键发送消息</source>
        <translation>Отправлять клавишей Enter</translation>
    </message>
    <message>
        <source>Ctrl+Enter键发送消息</source>
        <translation>Отправлять клавишами Ctrl+Enter</translation>
    </message>
    <message>
        <source>不能发送给非calvrenna用户</source>
        <translation>Нельзя отправить пользователю вне Calvrenna</translation>
    </message>
    <message>
        <source>按Ctrl+Enter键发送消息，按Enter键换行</source>
        <translation>Ctrl+Enter — отправить, Enter — новая строка</translation>
    </message>
    <message>
        <source>按Enter键发送消息，按Ctrl+Enter键换行</source>
        <translation>Enter — отправить, Ctrl+Enter — новая строка</translation>
    </message>
    <message>
        <source>还可以输入字数：%1</source>
        <translation>Осталось символов: %1</translation>
    </message>
    <message>
        <source>已超过字数：%1</source>
        <translation>Превышение на символов: %1</translation>
    </message>
    <message>
        <source>不支持该类型的文件发送</source>
        <translation>Файлы этого типа нельзя отправлять</translation>
    </message>
    <message>
        <source>文件大小不能为空</source>
        <translation>Файл не должен быть пустым</translation>
    </message>
    <message>
        <source>文件大小超过上限</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>粘贴的文字过长，只粘贴了前%1个字</source>
        <translation>Вставленный текст слишком длинный, вставлено символов: %1</translation>
    </message>
    <message>
        <source>消息未能保存，没有发出（磁盘可能已满）。
消息仍在输入框中，可以稍后再发送。</source>
        <translation>Не удалось сохранить сообщение, оно не отправлено (возможно, диск заполнен).
Оно осталось в поле ввода, его можно отправить позже.</translation>
    </message>
    <message>
        <source>文件未能保存，没有发出（磁盘可能已满）。
请腾出空间后再发送。</source>
        <translation>Не удалось сохранить файл, он не отправлен (возможно, диск заполнен).
Освободите место и отправьте его снова.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WPersonInfo</name>
    <message>
        <source>人)</source>
        <translation> чел.)</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSmsModeWidget</name>
    <message>
        <source>当前为短信模式</source>
        <translation>Режим SMS</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTipView</name>
    <message>
        <source>陌生人和自定义联系人无法加入多人会话。</source>
        <translation>Незнакомцы и пользовательские контакты не могут участвовать в групповом чате.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Объединить/разделить</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WToolBar</name>
    <message>
        <source>发起即时消息</source>
        <translation>Мгновенное сообщение</translation>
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
        <source>发送文件</source>
        <translation>Отправить файл</translation>
    </message>
    <message>
        <source>邀请成员</source>
        <translation>Пригласить участников</translation>
    </message>
    <message>
        <source>人数超过上限，无法再添加成员</source>
        <translation>Достигнуто предельное число участников, добавить больше нельзя</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>所有文件(*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>KQ_Im_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Закрыть все окна</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Закрыть текущее окно</translation>
    </message>
    <message>
        <source>下次不再提醒</source>
        <translation>Больше не напоминать</translation>
    </message>
</context>
</TS>