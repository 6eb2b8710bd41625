<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_MainFrame_WBottomBar</name>
    <message>
        <source>主菜单</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>企业通讯录</source>
        <translation>Справочник предприятия</translation>
    </message>
    <message>
        <source>企业管理员</source>
        <translation>Администратор предприятия</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WMainFrame</name>
    <message>
        <source>帐号在异地登录，您被强制退出了。</source>
        <translation>В вашу учётную запись выполнен вход в другом месте; вы отключены.</translation>
    </message>
    <message>
        <source>确定注销？</source>
        <translation>Выйти из учётной записи?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WPersonInfo</name>
    <message>
        <source>单击此处输入个性签名</source>
        <translation>Введите свою подпись</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Отошёл</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSearchBar</name>
    <message>
        <source>输入姓名、号码等进行查找</source>
        <translation>Поиск по имени или номеру</translation>
    </message>
    <message>
        <source>拨号盘</source>
        <translation>Клавиатура</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WSetExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>最小化窗口</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Больше не спрашивать</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_WTabBar</name>
    <message>
        <source>联系人</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>最近会话</source>
        <translation>Недавние беседы</translation>
    </message>
    <message>
        <source>会议列表</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>KQ_MainFrame_wTranIcon</name>
    <message>
        <source>在线</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Отошёл</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>打开登录界面</source>
        <translation>Окно входа</translation>
    </message>
    <message>
        <source>我的状态</source>
        <translation>Мой статус</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Журнал истории</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>打开主面板</source>
        <translation>Главная панель</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>После резервного копирования все контакты на сервере будут заменены!</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>После восстановления все локальные контакты будут заменены!</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>KQ_MainframeMainMenu</name>
    <message>
        <source>我的状态</source>
        <translation>Мой статус</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Отошёл</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Журнал истории</translation>
    </message>
    <message>
        <source>联系人管理</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>恢复联系人</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>备份联系人</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Сменить аккаунт</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>备份后，服务器上的联系人将会被全部替换！</source>
        <translation>После резервного копирования все контакты на сервере будут заменены!</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>恢复后，本地的联系人将会被全部替换！</source>
        <translation>После восстановления все локальные контакты будут заменены!</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>业务自助台</source>
        <translation>Портал самообслуживания</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WDialWidget</name>
    <message>
        <source>呼叫</source>
        <translation>Вызов</translation>
    </message>
</context>
<context>
    <name>KQ_Mainframe_WFeedback</name>
    <message>
        <source>问题反馈</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>上报错误日志，帮助改进产品。</source>
        <translation>Отправьте журналы ошибок, чтобы помочь улучшить продукт.</translation>
    </message>
    <message>
        <source>我已经阅读并同意</source>
        <translation>Я прочитал и принимаю</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>上传失败！</source>
        <translation>Не удалось отправить!</translation>
    </message>
    <message>
        <source>上传成功！</source>
        <translation>Отправлено успешно!</translation>
    </message>
</context>
</TS>