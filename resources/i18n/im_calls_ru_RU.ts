<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM_AttendeeFixGroupMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Добавить в новую группу</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>设置为群管理员</source>
        <translation>Назначить администратором</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeItem</name>
    <message>
        <source>退出多人会话</source>
        <translation>Покинуть беседу</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>移除群成员</source>
        <translation>Удалить из беседы</translation>
    </message>
</context>
<context>
    <name>KQ_IM_AttendeeView</name>
    <message>
        <source>删除联系人失败。</source>
        <translation>Не удалось удалить участника.</translation>
    </message>
</context>
<context>
    <name>KQ_IM_CallControl</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Вы не в сети и не можете позвонить</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起视频呼叫！</source>
        <translation>Идёт голосовой звонок, видеозвонок начать нельзя!</translation>
    </message>
    <message>
        <source>您正在语音通话中，不能发起会议！</source>
        <translation>Идёт голосовой звонок, конференцию начать нельзя!</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>Не удалось начать конференцию</translation>
    </message>
    <message>
        <source>无法呼叫该号码！</source>
        <translation>На этот номер позвонить нельзя!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAttendeePartSpeak</name>
    <message>
        <source>重新呼叫</source>
        <translation>Позвонить снова</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Выключить микрофон</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WAudioControlView</name>
    <message>
        <source>保持</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>合并通话</source>
        <translation>Объединить вызовы</translation>
    </message>
    <message>
        <source>转接</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>重拨</source>
        <translation>Повторить вызов</translation>
    </message>
    <message>
        <source>咨询转接</source>
        <translation>Перевод с консультацией</translation>
    </message>
    <message>
        <source>快速转接</source>
        <translation>Быстрый перевод</translation>
    </message>
    <message>
        <source>输入号码</source>
        <translation>Ввести номер</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>Абонент занят</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>Абонент отклонил вызов</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>Вызов не может быть доставлен</translation>
    </message>
    <message>
        <source>输入您要呼叫的号码</source>
        <translation>Введите номер для вызова</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>Вызов на удержании</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WCallPanel</name>
    <message>
        <source>挂断</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Динамик</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>正在呼叫...</source>
        <translation>Вызов...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WFullVideoControl</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>Видеовызов с %1</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIncomeArrived</name>
    <message>
        <source>接听</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>保持当前通话并接听</source>
        <translation>Удержать текущий звонок и ответить</translation>
    </message>
    <message>
        <source>挂断当前通话并接听</source>
        <translation>Завершить текущий звонок и ответить</translation>
    </message>
    <message>
        <source>视频接听</source>
        <translation>Ответить с видео</translation>
    </message>
    <message>
        <source>音频接听</source>
        <translation>Ответить голосом</translation>
    </message>
    <message>
        <source>会议名：</source>
        <translation>Конференция: </translation>
    </message>
    <message>
        <source>创建者：</source>
        <translation>Создатель: </translation>
    </message>
</context>
<context>
    <name>KQ_IM_WLocalVideo</name>
    <message>
        <source>未检测到视频设备</source>
        <translation>Камера не найдена</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WNetstatWidget</name>
    <message>
        <source>网络质量：强</source>
        <translation>Качество сети: хорошее</translation>
    </message>
    <message>
        <source>网络质量：一般</source>
        <translation>Качество сети: среднее</translation>
    </message>
    <message>
        <source>网络质量：差</source>
        <translation>Качество сети: плохое</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WQosDetail</name>
    <message>
        <source>网络质量</source>
        <translation>Качество сети</translation>
    </message>
    <message>
        <source>接收丢包率 ：</source>
        <translation>Потери при приёме:</translation>
    </message>
    <message>
        <source>发送丢包率 ：</source>
        <translation>Потери при передаче:</translation>
    </message>
    <message>
        <source>延时 ：</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>抖动 ：</source>
        <translation>Джиттер:</translation>
    </message>
    <message>
        <source>接收码率 ：</source>
        <translation>Скорость приёма:</translation>
    </message>
    <message>
        <source>发送码率 ：</source>
        <translation>Скорость передачи:</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WRemoteVideo</name>
    <message>
        <source>正在等待对方接受...</source>
        <translation>Ожидание ответа абонента...</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleVideo</name>
    <message>
        <source>你正在和%1视频通话</source>
        <translation>Видеовызов с %1</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>Вызов на удержании</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoControlView</name>
    <message>
        <source>重拨</source>
        <translation>Повторить вызов</translation>
    </message>
    <message>
        <source>当前通话已被保持</source>
        <translation>Вызов на удержании</translation>
    </message>
    <message>
        <source>对方正忙</source>
        <translation>Абонент занят</translation>
    </message>
    <message>
        <source>对方已拒绝</source>
        <translation>Абонент отклонил вызов</translation>
    </message>
    <message>
        <source>呼叫无法到达</source>
        <translation>Вызов не может быть доставлен</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WVideoView</name>
    <message>
        <source>隐藏本方画面</source>
        <translation>Скрыть своё изображение</translation>
    </message>
    <message>
        <source>切换成大视频</source>
        <translation>Сделать это изображение крупным</translation>
    </message>
    <message>
        <source>全屏显示</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>退出全屏</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>显示本方画面</source>
        <translation>Показать своё изображение</translation>
    </message>
    <message>
        <source>退出视频</source>
        <translation>Выйти из видео</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
</context>
</TS>