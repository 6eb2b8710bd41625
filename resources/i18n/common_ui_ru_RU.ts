<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Common_FileDialog</name>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_NameIconProvider</name>
    <message>
        <source>驱动器</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Ярлык</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>KQ_Common_Opener</name>
    <message>
        <source>无法打开文件：本机没有能打开它的程序。文件在：%1</source>
        <translation>Не удалось открыть файл: на этом компьютере нет программы для него. Файл находится здесь: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件在：%1</source>
        <translation>Не удалось открыть папку: на этом компьютере нет файлового менеджера. Файл находится здесь: %1</translation>
    </message>
    <message>
        <source>无法打开文件夹：本机没有文件管理器。文件夹在：%1</source>
        <translation>Не удалось открыть папку: на этом компьютере нет файлового менеджера. Папка находится здесь: %1</translation>
    </message>
    <message>
        <source>无法打开链接：本机没有浏览器。链接：%1</source>
        <translation>Не удалось открыть ссылку: на этом компьютере нет браузера. Ссылка: %1</translation>
    </message>
    <message>
        <source>无法打开网页：本机没有浏览器。</source>
        <translation>Не удалось открыть веб-страницу: на этом компьютере нет браузера.</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Common_SelectGroupDialog</name>
    <message>
        <source>请选择分组</source>
        <translation>Выберите группу</translation>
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
    <name>KQ_Common_SyncProgress</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>同步失败！</source>
        <translation>Синхронизация не удалась!</translation>
    </message>
</context>
<context>
    <name>KQ_Common_TipsDialog</name>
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
    <name>KQ_Common_WExitPrompt</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>您正在通话或会议中。退出程序将使您结束通话或退出会议，确定退出？</source>
        <translation>Вы участвуете в звонке или конференции. Выход из программы завершит звонок или конференцию. Выйти?</translation>
    </message>
    <message>
        <source>您正在传输文件。退出程序将中止文件传输，确定退出？ </source>
        <translation>Идёт передача файла. Выход из программы прервёт её. Выйти? </translation>
    </message>
    <message>
        <source>您有未发送的消息。退出程序将放弃已输入的内容，确定退出？ </source>
        <translation>У вас есть неотправленное сообщение. При выходе из программы введённый текст будет потерян. Выйти? </translation>
    </message>
    <message>
        <source>您正在通话或会议中。注销将使您结束通话或退出会议，确定注销？</source>
        <translation>Вы участвуете в звонке или конференции. Выход из учётной записи завершит звонок или конференцию. Выйти?</translation>
    </message>
    <message>
        <source>您正在传输文件。注销将中止文件传输，确定注销？ </source>
        <translation>Идёт передача файла. Выход из учётной записи прервёт её. Выйти? </translation>
    </message>
    <message>
        <source>  您有未发送的消息。注销将放弃已输入的内容，确定注销？</source>
        <translation>  У вас есть неотправленное сообщение. При выходе из учётной записи введённый текст будет потерян. Выйти?</translation>
    </message>
    <message>
        <source>您正在通话或会议中，关闭窗口将结束通话或退出会议，确定关闭？</source>
        <translation>Вы участвуете в звонке или конференции. Закрытие окна завершит звонок или конференцию. Закрыть?</translation>
    </message>
    <message>
        <source>您正在传输文件，关闭窗口将中止文件传输，确定关闭？</source>
        <translation>Идёт передача файла. Закрытие окна прервёт её. Закрыть?</translation>
    </message>
    <message>
        <source>您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？</source>
        <translation>У вас есть неотправленное сообщение. При закрытии окна введённый текст будет потерян. Закрыть?</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputGroupName</name>
    <message>
        <source>请输入群名称</source>
        <translation>Введите название группы</translation>
    </message>
    <message>
        <source>忽略将使用默认群名称</source>
        <translation>Если пропустить, будет использовано название группы по умолчанию</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WInputTextDlg</name>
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
    <name>KQ_Common_WMessageBox</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KQ_Common_WTitleBar</name>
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
    <name>QObject</name>
    <message>
        <source>启动提示</source>
        <translation>Уведомление о запуске</translation>
    </message>
    <message>
        <source>邮箱启动失败</source>
        <translation>Не удалось запустить почтовую программу</translation>
    </message>
</context>
</TS>