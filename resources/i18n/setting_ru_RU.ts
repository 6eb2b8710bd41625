<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Setting</name>
    <message>
        <source>正在检查更新，请稍后...</source>
        <translation>Проверка обновлений, подождите...</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>У вас уже последняя версия</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAbout</name>
    <message>
        <source>版权所有 © Morvex。保留所有权利。</source>
        <translation>© Morvex. Все права защищены.</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1 Client</source>
        <translation>Клиент %1</translation>
    </message>
    <message>
        <source>版本： </source>
        <translation>Версия: </translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WAboutVersion</name>
    <message>
        <source>发现最新版本：</source>
        <translation>Доступна новая версия:</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>当前版本： </source>
        <translation>Текущая версия: </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WBasic</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>常规设置</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>总在最前面</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>鼠标和键盘无动作</source>
        <translation>Нет активности мыши и клавиатуры</translation>
    </message>
    <message>
        <source>后切换到离开状态</source>
        <translation>— перейти в статус «Отошёл»</translation>
    </message>
    <message>
        <source>离开时自动回复：</source>
        <translation>Автоответ, когда я отошёл:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>关闭主窗口出现提示框</source>
        <translation>Спрашивать при закрытии главного окна</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>最小化到托盘</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>关闭多个聊天窗口弹出提示框</source>
        <translation>Спрашивать при закрытии нескольких чатов</translation>
    </message>
    <message>
        <source>关闭当前窗口</source>
        <translation>Закрыть текущий чат</translation>
    </message>
    <message>
        <source>关闭所有窗口</source>
        <translation>Закрыть все чаты</translation>
    </message>
    <message>
        <source>登录设置</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Входить автоматически</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>(重启后生效)</source>
        <translation>(после перезапуска)</translation>
    </message>
    <message>
        <source>热键设置</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>提取消息：</source>
        <translation>Открыть сообщения:</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WChangePsw</name>
    <message>
        <source>修改密码</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>密码规则：密码必须是8位以上，包含数字、小写字母、大写字母、特殊字符两种以上。</source>
        <translation>Правило: не менее 8 символов и не менее двух видов из цифр, строчных букв, заглавных букв и специальных символов.</translation>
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
        <source>密码位数限制在8-32位之间</source>
        <translation>Пароль должен содержать от 8 до 32 символов</translation>
    </message>
    <message>
        <source>新密码不能与账号相同</source>
        <translation>Новый пароль не может совпадать с учётной записью</translation>
    </message>
    <message>
        <source>新密码不能包含账号</source>
        <translation>Новый пароль не может содержать учётную запись</translation>
    </message>
    <message>
        <source>新密码不能与账号的反序相同</source>
        <translation>Новый пароль не может быть учётной записью в обратном порядке</translation>
    </message>
    <message>
        <source>旧密码不能为空</source>
        <translation>Старый пароль не может быть пустым</translation>
    </message>
    <message>
        <source>新密码不能与旧密码相同</source>
        <translation>Новый пароль не может совпадать со старым</translation>
    </message>
    <message>
        <source>新密码不能包含旧密码</source>
        <translation>Новый пароль не может содержать старый</translation>
    </message>
    <message>
        <source>新密码不能与旧密码的反序相同</source>
        <translation>Новый пароль не может быть старым в обратном порядке</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Надёжный</translation>
    </message>
    <message>
        <source>密码太简单</source>
        <translation>Пароль слишком простой</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Не удалось сменить пароль</translation>
    </message>
    <message>
        <source>密码修改成功</source>
        <translation>Пароль изменён</translation>
    </message>
    <message>
        <source>旧密码不正确！</source>
        <translation>Старый пароль неверен!</translation>
    </message>
    <message>
        <source>网络连接超时！</source>
        <translation>Истекло время ожидания сети!</translation>
    </message>
    <message>
        <source>网络连接错误！</source>
        <translation>Ошибка сетевого соединения!</translation>
    </message>
    <message>
        <source>修改密码操作锁定，请10分钟后再试！</source>
        <translation>Смена пароля заблокирована, повторите через 10 минут!</translation>
    </message>
    <message>
        <source>未知原因！</source>
        <translation>Неизвестная причина!</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WCopyRight</name>
    <message>
        <source>服务条款</source>
        <translation>Условия использования</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WDownloadCancel</name>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>取消后将终止本次更新,确定取消下载?</source>
        <translation>Отмена прервёт это обновление. Отменить загрузку?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WDownloadProgress</name>
    <message>
        <source>版本更新</source>
        <translation>Обновление версии</translation>
    </message>
    <message>
        <source>下载速度：kb/s</source>
        <translation>Скорость загрузки: кБ/с</translation>
    </message>
    <message>
        <source>%1M/%2M</source>
        <translation>%1 МБ/%2 МБ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>下载速度：%1</source>
        <translation>Скорость загрузки: %1</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>下载失败，已下载的部分会保留</source>
        <translation>Загрузка не удалась; полученная часть сохранена</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFileManage</name>
    <message>
        <source>文件路径</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>接收文件存放路径：</source>
        <translation>Полученные файлы:</translation>
    </message>
    <message>
        <source>音频文件存放路径：</source>
        <translation>Аудиофайлы:</translation>
    </message>
    <message>
        <source>数据文件存放路径：(保存您联系人头像等内容)</source>
        <translation>Файлы данных (аватары контактов и т. п.):</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WFilePathManage</name>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>选择文件存放路径</source>
        <translation>Выберите папку для файлов</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WForceVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Обновление версии</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本,您需要更新才能登录系统</source>
        <translation>Доступна новая версия %1. Чтобы войти, нужно обновиться.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WImgEditor</name>
    <message>
        <source>旋转图片</source>
        <translation>Повернуть изображение</translation>
    </message>
    <message>
        <source>放大图片</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小图片</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMainWidget</name>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>个人设置</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>消息提醒</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>媒体设置</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>会议模板</source>
        <translation>Шаблоны конференций</translation>
    </message>
    <message>
        <source>文件管理</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>您正在通话,请稍后再试！</source>
        <translation>Идёт звонок. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMedia</name>
    <message>
        <source>语音</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>麦克风检查</source>
        <translation>Проверка микрофона</translation>
    </message>
    <message>
        <source>当前的声音输入设备是：</source>
        <translation>Текущее устройство ввода:</translation>
    </message>
    <message>
        <source>请对着麦克风说话</source>
        <translation>Говорите в микрофон</translation>
    </message>
    <message>
        <source>扬声器检查</source>
        <translation>Проверка динамика</translation>
    </message>
    <message>
        <source>当前的声音输出设备是：</source>
        <translation>Текущее устройство вывода:</translation>
    </message>
    <message>
        <source>请点击按钮进行试听</source>
        <translation>Нажмите кнопку, чтобы прослушать</translation>
    </message>
    <message>
        <source>摄像头检测</source>
        <translation>Проверка камеры</translation>
    </message>
    <message>
        <source>画质高清</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>画质标清</source>
        <translation>Стандартное качество</translation>
    </message>
    <message>
        <source>流畅优先</source>
        <translation>Плавность важнее</translation>
    </message>
    <message>
        <source>检测失败，请检测设备是否运行正常</source>
        <translation>Проверка не пройдена. Убедитесь, что устройство работает.</translation>
    </message>
    <message>
        <source>检测成功，您可以正常通话</source>
        <translation>Проверка пройдена. Можно звонить.</translation>
    </message>
    <message>
        <source>视频组件启动成功</source>
        <translation>Камера запущена.</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeeting</name>
    <message>
        <source>会议模板</source>
        <translation>Шаблоны конференций</translation>
    </message>
    <message>
        <source>创建模板</source>
        <translation>Новый шаблон</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMeetingTableView</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WMsgNotify</name>
    <message>
        <source>消息通知</source>
        <translation>Уведомления о сообщениях</translation>
    </message>
    <message>
        <source>新消息桌面弹窗</source>
        <translation>Всплывающее окно для новых сообщений</translation>
    </message>
    <message>
        <source>消息铃声</source>
        <translation>Звук новых сообщений</translation>
    </message>
    <message>
        <source>上线铃声</source>
        <translation>Звук, когда друг в сети</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPersonal</name>
    <message>
        <source>KQ账号 :</source>
        <translation>Учётная запись KQ:</translation>
    </message>
    <message>
        <source>账号 :</source>
        <translation>Учётная запись:</translation>
    </message>
    <message>
        <source>工号 :</source>
        <translation>Табельный номер:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>性别 :</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>职位 :</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>部门 :</source>
        <translation>Отдел:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Подпись:</translation>
    </message>
    <message>
        <source>邮件地址 :</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>手机号码 :</source>
        <translation>Мобильный:</translation>
    </message>
    <message>
        <source>固话号码 :</source>
        <translation>Стационарный:</translation>
    </message>
    <message>
        <source>固话短号 :</source>
        <translation>Короткий номер:</translation>
    </message>
    <message>
        <source>传真号码 :</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>其他号码 :</source>
        <translation>Другой номер:</translation>
    </message>
    <message>
        <source>邮编编码 :</source>
        <translation>Индекс:</translation>
    </message>
    <message>
        <source>联系地址 :</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPotoEdit</name>
    <message>
        <source>编辑头像</source>
        <translation>Изменение аватара</translation>
    </message>
    <message>
        <source>更改头像</source>
        <translation>Сменить аватар</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>64×64</source>
        <translation>64×64</translation>
    </message>
    <message>
        <source>32×32</source>
        <translation>32×32</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>历史头像</source>
        <translation>Прежние аватары</translation>
    </message>
    <message>
        <source>请选择大于128x64的图片！</source>
        <translation>Выберите изображение не меньше 128x64!</translation>
    </message>
    <message>
        <source>无法保存头像：没有该账号的文件夹！</source>
        <translation>Аватар не сохранить: у учётной записи нет папки!</translation>
    </message>
    <message>
        <source>请先选择图片！</source>
        <translation>Сначала выберите изображение!</translation>
    </message>
    <message>
        <source>头像保存失败！</source>
        <translation>Не удалось сохранить аватар!</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WPswPrompt</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRCSServiceSet</name>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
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
        <source>选择国家</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>DM IP</source>
        <translation>DM IP</translation>
    </message>
    <message>
        <source>DM Port</source>
        <translation>Порт DM</translation>
    </message>
    <message>
        <source>DM HTTP Port</source>
        <translation>HTTP-порт DM</translation>
    </message>
    <message>
        <source>Custom para Name</source>
        <translation>Имя параметра</translation>
    </message>
    <message>
        <source>Custom para Value</source>
        <translation>Значение параметра</translation>
    </message>
    <message>
        <source>RPG IP</source>
        <translation>RPG IP</translation>
    </message>
    <message>
        <source>RPG Port</source>
        <translation>Порт RPG</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WRcsPersonal</name>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>KQ账号 ：</source>
        <translation>Учётная запись KQ:</translation>
    </message>
    <message>
        <source>账号 ：</source>
        <translation>Учётная запись:</translation>
    </message>
    <message>
        <source>姓名 :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>签名 :</source>
        <translation>Подпись:</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdate</name>
    <message>
        <source>版本更新</source>
        <translation>Обновление версии</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>下次再说</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Больше не напоминать</translation>
    </message>
    <message>
        <source>发现最新版本：%1版本</source>
        <translation>Доступна новая версия %1</translation>
    </message>
</context>
<context>
    <name>KQ_Setting_WVersionUpdateAbout</name>
    <message>
        <source>更新说明</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>无更新说明</source>
        <translation>Нет описания изменений</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KQ_WModifyReply</name>
    <message>
        <source>增加自动回复</source>
        <translation>Новый автоответ</translation>
    </message>
    <message>
        <source>修改自动回复</source>
        <translation>Изменить автоответ</translation>
    </message>
    <message>
        <source>回复内容(200字以内)</source>
        <translation>Текст ответа (до 200 символов)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>