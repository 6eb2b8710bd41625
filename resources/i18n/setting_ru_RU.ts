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
        <translation>Повторите новый пароль</translation>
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
</TS>