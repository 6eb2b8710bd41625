<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
