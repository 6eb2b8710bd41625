<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Meeting</name>
    <message>
        <source>您正在通话中。。。</source>
        <translation>Вы разговариваете по телефону...</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>: конференция</translation>
    </message>
    <message>
        <source>个人或者企业剩余会议方数不足</source>
        <translation>Недостаточно мест для конференции у вас или у компании</translation>
    </message>
    <message>
        <source>会议没有主席</source>
        <translation>У конференции нет председателя</translation>
    </message>
    <message>
        <source>会议无法支持的会议类型</source>
        <translation>Этот тип конференции не поддерживается</translation>
    </message>
    <message>
        <source>会议的时长超出规定的时长</source>
        <translation>Конференция длиннее допустимого</translation>
    </message>
    <message>
        <source>会议开始的时间比当前的时间早</source>
        <translation>Начало конференции раньше текущего времени</translation>
    </message>
    <message>
        <source>预定会议失败</source>
        <translation>Не удалось запланировать конференцию</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>Не удалось начать конференцию</translation>
    </message>
    <message>
        <source>创建会议模板失败：模板数量达到上限！</source>
        <translation>Шаблон не создан: достигнуто предельное число шаблонов!</translation>
    </message>
    <message>
        <source>创建会议模板失败：与会人数大于设置总数！</source>
        <translation>Шаблон не создан: участников больше, чем указано!</translation>
    </message>
    <message>
        <source>会议模板名称已存在，保存模板失败！</source>
        <translation>Шаблон с таким именем уже есть; шаблон не сохранён!</translation>
    </message>
    <message>
        <source>创建会议模板失败：设置人数超出范围！</source>
        <translation>Шаблон не создан: число участников вне допустимого!</translation>
    </message>
    <message>
        <source>网络异常，保存模版失败！</source>
        <translation>Ошибка сети: шаблон не сохранён!</translation>
    </message>
    <message>
        <source>网络异常，删除模版失败！</source>
        <translation>Ошибка сети: шаблон не удалён!</translation>
    </message>
    <message>
        <source>会议模版修改失败!</source>
        <translation>Не удалось изменить шаблон конференции!</translation>
    </message>
    <message>
        <source>会议模版</source>
        <translation>Шаблон конференции</translation>
    </message>
    <message>
        <source>"修改失败!</source>
        <translation>» изменить не удалось!</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Видеоконференция</translation>
    </message>
    <message>
        <source>语音会议</source>
        <translation>Голосовая конференция</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_DurationCombos</name>
    <message>
        <source>%1小时</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_FormChecks</name>
    <message>
        <source>%1时</source>
        <extracomment>The hour of a conference's start (a time of day, not a length); %2 is the hour with two digits.</extracomment>
        <translation>%2</translation>
    </message>
    <message>
        <source>%1分</source>
        <extracomment>The minute of a conference's start (a time of day, not a length); %2 is the minute with two digits.</extracomment>
        <translation>:%2</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Конференция не может длиться дольше 23 ч 45 мин</translation>
    </message>
    <message>
        <source>会议时长不能为0</source>
        <translation>Конференция должна длиться больше 0 минут</translation>
    </message>
    <message>
        <source>默认模板</source>
        <translation>Стандартный</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_GroupItemWidget</name>
    <message>
        <source>今天</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_MeetingItemWidget</name>
    <message>
        <source>正在会议</source>
        <translation>Идёт</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Войти в конференцию</translation>
    </message>
    <message>
        <source>创建者:%1</source>
        <translation>Создатель: %1</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>Отменить конференцию?</translation>
    </message>
    <message>
        <source>用户鉴权失败!</source>
        <translation>Ошибка проверки подлинности!</translation>
    </message>
    <message>
        <source>会议已经结束!</source>
        <translation>Конференция уже закончилась!</translation>
    </message>
    <message>
        <source>会议被锁定!</source>
        <translation>Конференция заблокирована!</translation>
    </message>
    <message>
        <source>加人会议失败!</source>
        <translation>Не удалось войти в конференцию!</translation>
    </message>
    <message>
        <source>会议修改失败</source>
        <translation>Не удалось изменить конференцию</translation>
    </message>
    <message>
        <source>取消会议失败</source>
        <translation>Не удалось отменить конференцию</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_PersonInfoItem</name>
    <message>
        <source>设为主席</source>
        <translation>Сделать председателем</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WAddMeeting</name>
    <message>
        <source>加入会议</source>
        <translation>Войти в конференцию</translation>
    </message>
    <message>
        <source>请输入会议ID</source>
        <translation>ID конференции</translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation>Пароль конференции</translation>
    </message>
    <message>
        <source>您正在通话中。。。</source>
        <translation>Вы разговариваете по телефону...</translation>
    </message>
    <message>
        <source>请填写会议ID</source>
        <translation>Введите ID конференции</translation>
    </message>
    <message>
        <source>请填写会议密码</source>
        <translation>Введите пароль конференции</translation>
    </message>
    <message>
        <source>加入会议失败</source>
        <translation>Не удалось войти в конференцию</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCalendarDialog</name>
    <message>
        <source>一月</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>日</source>
        <translation>ВС</translation>
    </message>
    <message>
        <source>一</source>
        <translation>ПН</translation>
    </message>
    <message>
        <source>二</source>
        <translation>ВТ</translation>
    </message>
    <message>
        <source>三</source>
        <translation>СР</translation>
    </message>
    <message>
        <source>四</source>
        <translation>ЧТ</translation>
    </message>
    <message>
        <source>五</source>
        <translation>ПТ</translation>
    </message>
    <message>
        <source>六</source>
        <translation>СБ</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCreateMeeting</name>
    <message>
        <source>请输入会议主题</source>
        <translation>Тема конференции</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Добавить</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Сохранить как шаблон</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Участников:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Участники:</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Запланировать конференцию</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>: конференция</translation>
    </message>
    <message>
        <source>请填写会议主题</source>
        <translation>Введите тему</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>Конференция должна начинаться позже текущего времени</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>Дата конференции не может быть позже чем через год</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Конференция не может длиться дольше 23 ч 45 мин</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WDetail</name>
    <message>
        <source>语音会议</source>
        <translation>Голосовая конференция</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Видеоконференция</translation>
    </message>
    <message>
        <source>主席密码：</source>
        <translation>Пароль председателя:</translation>
    </message>
    <message>
        <source>接入ID：</source>
        <translation>ID доступа:</translation>
    </message>
    <message>
        <source>会议ID：</source>
        <translation>ID конференции:</translation>
    </message>
    <message>
        <source>来宾密码：</source>
        <translation>Пароль гостя:</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Добавить</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Сохранить как шаблон</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>编辑会议</source>
        <translation>Изменить конференцию</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Отменить конференцию</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Войти в конференцию</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>Завершить конференцию</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Участников:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Участники:</translation>
    </message>
    <message>
        <source>新建会议</source>
        <translation>Новая конференция</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Сведения о конференции</translation>
    </message>
    <message>
        <source>会议主题不能为空</source>
        <translation>Тема не может быть пустой</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>Конференция должна начинаться позже текущего времени</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>Дата конференции не может быть позже чем через год</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Конференция не может длиться дольше 23 ч 45 мин</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>Отменить конференцию?</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WHistoryDetail</name>
    <message>
        <source>会议录音</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Участников:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Участники:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Сведения о конференции</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>: мгновенная конференция</translation>
    </message>
    <message>
        <source>小时</source>
        <translation> ч </translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>查询会议详情失败！</source>
        <translation>Не удалось получить сведения о конференции!</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WMeetingTemplate</name>
    <message>
        <source>    添加</source>
        <translation>    Добавить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>模版名称：</source>
        <translation>Имя шаблона:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Участников:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Участники:</translation>
    </message>
    <message>
        <source>新建模版</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>模版详情</source>
        <translation>Сведения о шаблоне</translation>
    </message>
    <message>
        <source>编辑模版</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>Конференция не может длиться дольше 23 ч 45 мин</translation>
    </message>
    <message>
        <source>模版名称不能为空！</source>
        <translation>Имя шаблона не может быть пустым!</translation>
    </message>
    <message>
        <source>会议主题不能为空！</source>
        <translation>Тема не может быть пустой!</translation>
    </message>
    <message>
        <source>默认模板无法删除</source>
        <translation>Шаблон по умолчанию нельзя удалить</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WRightMenu</name>
    <message>
        <source>查看详情</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>编辑会议</source>
        <translation>Изменить конференцию</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Отменить конференцию</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Войти в конференцию</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WTopBar</name>
    <message>
        <source>会议</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>立即会议</source>
        <translation>Мгновенная конференция</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Запланировать конференцию</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Войти в конференцию</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wPrompt</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wSaveTemplet</name>
    <message>
        <source>会议模版</source>
        <translation>Шаблон конференции</translation>
    </message>
    <message>
        <source>您可以在“设置-&gt;会议模板”对模板进行管理。</source>
        <translation>Шаблонами можно управлять в «Настройки -&gt; Шаблоны конференций».</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>请填写模版名称</source>
        <translation>Введите имя шаблона</translation>
    </message>
</context>
</TS>