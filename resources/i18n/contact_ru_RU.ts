<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Contact</name>
    <message>
        <source>设置备注名</source>
        <translation>Задать заметку к имени</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Введите заметку к имени</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_AddContactToMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Добавить в новую группу</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ContactItemWidget</name>
    <message>
        <source>修改联系人失败！</source>
        <translation>Не удалось изменить контакт!</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Операция не выполнена: такой номер уже есть</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_DetailSetMenu</name>
    <message>
        <source>设置备注名</source>
        <translation>Задать заметку к имени</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Переместить в</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_GroupItemWidget</name>
    <message>
        <source>重命名分组</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>确定删除分组%1，删除分组会删除分组下的全部联系人</source>
        <translation>Удалить группу %1? Вместе с группой будут удалены все её контакты.</translation>
    </message>
    <message>
        <source>删除分组%1失败</source>
        <translation>Не удалось удалить группу %1</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>Группа с таким именем уже есть; имя выбрано автоматически: %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>Не удалось переименовать группу</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_LoadinCompsition</name>
    <message>
        <source>导入联系人</source>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>select * from [联系人$];</source>
        <translation>select * from [Контакты$];</translation>
    </message>
    <message>
        <source>请选择待导入联系人</source>
        <translation>Отметьте контакты для импорта</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ValueMenu</name>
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
        <source>发送短信</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WAddFriendBox</name>
    <message>
        <source>已经加你为联系人</source>
        <translation>добавил(а) вас в контакты</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WBlankMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>新建联系人</source>
        <translation>Новый контакт</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Импорт контактов Outlook</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Экспорт контактов</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactCard</name>
    <message>
        <source>签名</source>
        <translation>Подпись</translation>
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
</context>
<context>
    <name>KQ_Contact_WContactDetail_RCS</name>
    <message>
        <source>添加联系人</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>联系人详情</source>
        <translation>Сведения о контакте</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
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
        <source>姓名：</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>手机号码 ：</source>
        <translation>Мобильный:</translation>
    </message>
    <message>
        <source>职务 ：</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>部门 ：</source>
        <translation>Отдел:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>公司号码：</source>
        <translation>Рабочий:</translation>
    </message>
    <message>
        <source>家庭号码：</source>
        <translation>Домашний:</translation>
    </message>
    <message>
        <source>其他号码：</source>
        <translation>Другой:</translation>
    </message>
    <message>
        <source>分组：</source>
        <translation>Группа:</translation>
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
        <source>联系人名称不能为空</source>
        <translation>Имя контакта не может быть пустым</translation>
    </message>
    <message>
        <source>联系人号码不能为空</source>
        <translation>Номер контакта не может быть пустым</translation>
    </message>
    <message>
        <source>只允许存在一个Calvrenna账号</source>
        <translation>Допускается только одна учётная запись Calvrenna</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Операция не выполнена: такой номер уже есть</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>Не удалось изменить контакт!</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Задать заметку к имени</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Введите заметку к имени</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactView</name>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>Операция не выполнена: такой номер уже есть</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>Не удалось добавить контакт %1</translation>
    </message>
    <message>
        <source>请先创建一个联系人分组，再添加自定义联系人</source>
        <translation>Сначала создайте группу контактов, затем добавьте свой контакт</translation>
    </message>
    <message>
        <source>创建分组</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>Не удалось изменить контакт!</translation>
    </message>
    <message>
        <source>删除联系人失败</source>
        <translation>Не удалось удалить контакт</translation>
    </message>
    <message>
        <source>确定删除联系人: %1</source>
        <translation>Удалить контакт: %1?</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>网络异常，添加联系人%1失败，请稍后再试！</source>
        <translation>Ошибка сети: не удалось добавить контакт %1, повторите попытку позже!</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
    </message>
    <message>
        <source>网络异常，删除联系人%1失败，请稍后再试！</source>
        <translation>Ошибка сети: не удалось удалить контакт %1, повторите попытку позже!</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Введите имя группы</translation>
    </message>
    <message>
        <source>确定删除选中联系人</source>
        <translation>Удалить выбранные контакты?</translation>
    </message>
    <message>
        <source>导入表格中有联系人分组或服务id未填写全，请检查文件后再试！</source>
        <translation>У некоторых контактов в таблице не указана группа или служебный номер. Проверьте файл и повторите попытку!</translation>
    </message>
    <message>
        <source>未读取到联系人数据，请检查文件后再试！</source>
        <translation>Данные контактов не прочитаны. Проверьте файл и повторите попытку!</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Экспорт контактов</translation>
    </message>
    <message>
        <source>导出联系人成功！</source>
        <translation>Контакты экспортированы!</translation>
    </message>
    <message>
        <source>导出联系人失败！</source>
        <translation>Не удалось экспортировать контакты!</translation>
    </message>
    <message>
        <source>文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！</source>
        <translation>В файле нет читаемых данных контактов; ничего не импортировано. Проверьте файл и повторите попытку.</translation>
    </message>
    <message>
        <source>无法读取该工作簿，请检查文件后再试！</source>
        <translation>Не удалось прочитать книгу. Проверьте файл и повторите попытку.</translation>
    </message>
    <message>
        <source>上次导入联系人“%1”时程序已退出，导入未完成：共%2条，已处理%3条（其中成功%4条），其余%5条未导入。请再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>Программа завершилась во время импорта контактов из «%1», импорт не закончен: из %2 строк обработано %3 (из них импортировано %4), остальные %5 не импортированы. Импортируйте файл ещё раз; уже импортированные контакты будут показаны как существующие.</translation>
    </message>
    <message>
        <source>文件过大，未导入任何内容：联系人文件最大为%1 MB。请将其拆分为几个文件后分别导入！</source>
        <translation>Файл слишком большой, ничего не импортировано: файл контактов может занимать не более %1 МБ. Разделите его на несколько файлов и импортируйте их по очереди.</translation>
    </message>
    <message>
        <source>文件中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个文件后分别导入！</source>
        <translation>В файле слишком много контактов, ничего не импортировано: за один раз можно импортировать не более %1 контактов. Разделите его на несколько файлов и импортируйте их по очереди.</translation>
    </message>
    <message>
        <source>工作簿中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个工作簿后分别导入！</source>
        <translation>В книге слишком много контактов, ничего не импортировано: за один раз можно импортировать не более %1 контактов. Разделите её на несколько книг и импортируйте их по очереди.</translation>
    </message>
    <message>
        <source>工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量。请将其拆分为几个工作簿后分别导入！</source>
        <translation>Книга слишком большая, ничего не импортировано: её лист контактов содержит больше, чем может прочитать один импорт. Разделите её на несколько книг и импортируйте их по очереди.</translation>
    </message>
    <message>
        <source>有%1个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足。请释放空间后再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>Не удалось сохранить контакты (%1), они не импортированы: локальные данные не удаётся записать, возможно, диск заполнен. Освободите место и импортируйте файл ещё раз; уже импортированные контакты будут показаны как существующие.</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactersMenu</name>
    <message>
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WCreateNewGroup</name>
    <message>
        <source>新的分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>分组名不能为空，自动命名为：%1</source>
        <translation>Имя группы не может быть пустым; имя выбрано автоматически: %1</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>Группа с таким именем уже есть; имя выбрано автоматически: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WCustomContactCard</name>
    <message>
        <source>在线</source>
        <translation>В сети</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WEnterpriseMenu</name>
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
        <source>设置备注名</source>
        <translation>Задать заметку к имени</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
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
    <name>KQ_Contact_WGatherMenu</name>
    <message>
        <source>发起呼叫</source>
        <translation>Позвонить</translation>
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
        <source>删除联系人</source>
        <translation>Удалить контакт</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WGroupMenu</name>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>删除分组</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadOut</name>
    <message>
        <source>导出联系人</source>
        <translation>Экспорт контактов</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>请选择一个分组</source>
        <translation>Выберите хотя бы одну группу</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinDetail</name>
    <message>
        <source>导入联系人详情</source>
        <translation>Результаты импорта</translation>
    </message>
    <message>
        <source>导入结果：</source>
        <translation>Результат импорта:</translation>
    </message>
    <message>
        <source>导入成功</source>
        <translation>Импортирован</translation>
    </message>
    <message>
        <source>联系人已存在</source>
        <translation>Контакт уже есть</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>导入结果：成功%1条，失败%2条</source>
        <translation>Результат импорта: успешно %1, с ошибкой %2</translation>
    </message>
    <message>
        <source>导入成功，过长内容已截短</source>
        <translation>Импортирован, текст обрезан</translation>
    </message>
    <message>
        <source>第%1行引号未闭合</source>
        <translation>Строка %1: незакрытая кавычка</translation>
    </message>
    <message>
        <source>第%1行含无法识别的字符</source>
        <translation>Строка %1: нечитаемые символы</translation>
    </message>
    <message>
        <source>未能保存，磁盘空间可能不足</source>
        <translation>Не сохранён (диск полон?)</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinOutlookSelect</name>
    <message>
        <source>请选择待导入的文件（*.xls, *.xlsx）</source>
        <translation>Выберите файл для импорта (*.xls, *.xlsx)</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Выберите группу</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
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
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>请选择待导入文件</source>
        <translation>Выберите файл для импорта</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Файл для импорта</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinSelect</name>
    <message>
        <source>导入联系人</source>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <source>请选择待导入的文件（*.csv）</source>
        <translation>Выберите файл для импорта (*.csv)</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>下载导入模板</source>
        <translation>Скачать шаблон импорта</translation>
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
        <source>请选择待导入文件</source>
        <translation>Выберите файл для импорта</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Файл для импорта</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WProgress</name>
    <message>
        <source>正在导出联系人……</source>
        <translation>Экспорт контактов…</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WSelectgroup</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Выберите группу</translation>
    </message>
    <message>
        <source>请为(%1)选择分组</source>
        <translation>Выберите группу для (%1)</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Введите имя группы</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBar</name>
    <message>
        <source>联系人</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBarMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>新建自定义联系人</source>
        <translation>Новый свой контакт</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Экспорт контактов</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Импорт контактов Outlook</translation>
    </message>
</context>
</TS>