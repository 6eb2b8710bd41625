<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_App</name>
    <message>
        <source>新的分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>Не удаётся подключиться к серверу. Проверьте сеть!</translation>
    </message>
    <message>
        <source>本地数据文件已损坏，无法读取。损坏的文件已原样保存为：
%1
客户端将使用新的本地数据文件启动。</source>
        <translation>Локальный файл данных повреждён и не может быть прочитан. Повреждённый файл сохранён без изменений как:
%1
Клиент запускается с новым локальным файлом данных.</translation>
    </message>
    <message>
        <source>本地数据文件正被另一个程序占用，客户端无法启动。文件未做任何改动：
%1
请关闭占用它的程序后再启动客户端。</source>
        <translation>Локальный файл данных занят другой программой, поэтому клиент не может запуститься. Файл не изменён:
%1
Закройте программу, которая его использует, и снова запустите клиент.</translation>
    </message>
    <message>
        <source>没有记住的内容因此丢失。</source>
        <translation>Сохранённые значения при этом не потеряны.</translation>
    </message>
    <message>
        <source>设置密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>Файл ключа настроек повреждён и не читается. Повреждённый файл сохранён без изменений как:
%1
%2
Клиент будет использовать новый ключ.</translation>
    </message>
    <message>
        <source>没有记住的密码因此丢失。</source>
        <translation>Сохранённые пароли при этом не потеряны.</translation>
    </message>
    <message>
        <source>记住密码的密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>Файл ключа сохранённых паролей повреждён и не читается. Повреждённый файл сохранён без изменений как:
%1
%2
Клиент будет использовать новый ключ.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件夹，客户端无法启动。文件夹中的内容未做任何改动：
%1
请让当前用户可以读写该文件夹（例如 chmod u+rwx），然后再启动客户端。</source>
        <translation>В папку локальных данных нельзя записывать, поэтому клиент не может запуститься. Ничего в папке не изменено:
%1
Разрешите текущему пользователю чтение и запись в эту папку (например, chmod u+rwx), затем снова запустите клиент.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件，客户端无法启动。文件未做任何改动：
%1
请让当前用户可以读写该文件（例如 chmod u+rw），然后再启动客户端。</source>
        <translation>В локальный файл данных нельзя записывать, поэтому клиент не может запуститься. Файл не изменён:
%1
Разрешите текущему пользователю чтение и запись этого файла (например, chmod u+rw), затем снова запустите клиент.</translation>
    </message>
    <message>
        <source>本地数据文件由较新版本的客户端创建，此版本无法使用，客户端无法启动。文件未做任何改动：
%1
请使用较新版本的客户端；或将它移走后再启动，客户端将使用新的本地数据文件。</source>
        <translation>Локальный файл данных создан более новой версией клиента, и эта версия не может его использовать, поэтому клиент не может запуститься. Файл не изменён:
%1
Используйте более новую версию клиента или переместите файл в другое место и запустите клиент снова: он начнёт работу с новым локальным файлом данных.</translation>
    </message>
    <message>
        <source>本地数据文件不是本客户端的数据文件（其他程序的数据库、文件夹或管道），客户端无法启动。文件未做任何改动：
%1
请将它移走后再启动客户端，客户端将使用新的本地数据文件。</source>
        <translation>Локальный файл данных не является файлом данных этого клиента (это база данных другой программы, папка или канал), поэтому клиент не может запуститься. Файл не изменён:
%1
Переместите его в другое место и запустите клиент снова: он начнёт работу с новым локальным файлом данных.</translation>
    </message>
    <message>
        <source>本地数据文件的日志位置上不是文件（文件夹或管道等），它已原样移到：
%1
本地数据文件未受影响。</source>
        <translation>На месте журнала локального файла данных находился не файл (папка, канал и т. п.). Он перемещён без изменений в:
%1
Локальный файл данных не затронут.</translation>
    </message>
    <message>
        <source>本地数据文件是一个链接，它指向的位置没有可用的文件：
%1
→ %2
文件和链接均未做任何改动，客户端无法启动。请接上它所在的磁盘或改正该链接后再启动客户端。</source>
        <translation>Файл локальных данных — это ссылка, и там, куда она указывает, нет пригодного файла:
%1
→ %2
Ни файл, ни ссылка не изменены, клиент не может запуститься. Подключите диск, на котором он находится, или исправьте ссылку, затем снова запустите клиент.</translation>
    </message>
    <message>
        <source>本地数据中为以下帐号记住的密码暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>Пароли, запомненные в локальных данных для этих учётных записей, сейчас прочитать нельзя, но они сохранены как есть; верните исправный файл ключа на место, чтобы восстановить их:
%1</translation>
    </message>
    <message>
        <source>以下记住的内容暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>Эти запомненные значения сейчас прочитать нельзя, но они сохранены как есть; верните исправный файл ключа на место, чтобы восстановить их:
%1</translation>
    </message>
</context>
<context>
    <name>KQ_App_ReadyWindow</name>
    <message>
        <source>应用目录</source>
        <translation>Папка приложения</translation>
    </message>
    <message>
        <source>数据目录</source>
        <translation>Папка данных</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>日志文件</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>应用名称</source>
        <translation>Название приложения</translation>
    </message>
    <message>
        <source>可选语言</source>
        <translation>Доступные языки</translation>
    </message>
    <message>
        <source>终端类型</source>
        <translation>Тип терминала</translation>
    </message>
    <message>
        <source>运营商版本</source>
        <translation>Версия оператора</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Отправка файлов</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>版权链接</source>
        <translation>Ссылка на правовую информацию</translation>
    </message>
    <message>
        <source>托盘图标</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <source>客户端已就绪</source>
        <translation>Клиент готов</translation>
    </message>
</context>
</TS>