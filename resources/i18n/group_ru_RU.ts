<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_Group</name>
    <message>
        <source>管理员%1已经解散群组</source>
        <translation>Администратор %1 распустил группу</translation>
    </message>
    <message>
        <source>您已经退出群组</source>
        <translation>Вы покинули группу</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>Администратор %1 приглашает вас в группу</translation>
    </message>
    <message>
        <source>您已经成功加入群</source>
        <translation>Вы вступили в группу</translation>
    </message>
    <message>
        <source>加入失败，您的邀请消息已失效</source>
        <translation>Не удалось вступить: приглашение устарело</translation>
    </message>
    <message>
        <source>加入失败，您所申请的群组不存在</source>
        <translation>Не удалось вступить: группа не существует</translation>
    </message>
    <message>
        <source>加入失败，未知错误</source>
        <translation>Не удалось вступить: неизвестная ошибка</translation>
    </message>
    <message>
        <source>管理员%1拒绝了您的申请</source>
        <translation>Администратор %1 отклонил вашу заявку</translation>
    </message>
    <message>
        <source>您被设为该群的管理员</source>
        <translation>Вы назначены администратором группы</translation>
    </message>
    <message>
        <source>%1已经退出群组</source>
        <translation>%1 покинул(а) группу</translation>
    </message>
    <message>
        <source>%1已经加入群</source>
        <translation>%1 вступил(а) в группу</translation>
    </message>
    <message>
        <source>%1拒绝了您的邀请</source>
        <translation>%1 отклонил(а) ваше приглашение</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 просит принять в группу</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Сообщение: %1</translation>
    </message>
    <message>
        <source>加入群组失败，群组人数已达上限</source>
        <translation>Не удалось вступить: группа заполнена</translation>
    </message>
    <message>
        <source>该群禁止加入</source>
        <translation>В эту группу вступать нельзя</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Ошибка сети: группу не удалось создать. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetaiMemberListItem</name>
    <message>
        <source>设置为管理员</source>
        <translation>Назначить администратором</translation>
    </message>
    <message>
        <source>邀请中</source>
        <translation>Приглашён</translation>
    </message>
    <message>
        <source>确定将管理员权限移交给%1？</source>
        <translation>Передать права администратора: %1?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetailRighMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Добавить в новую группу</translation>
    </message>
    <message>
        <source>移出群组</source>
        <translation>Исключить из группы</translation>
    </message>
    <message>
        <source>设置为管理员</source>
        <translation>Назначить администратором</translation>
    </message>
    <message>
        <source>取消邀请</source>
        <translation>Отменить приглашение</translation>
    </message>
    <message>
        <source>重新邀请</source>
        <translation>Пригласить снова</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Сведения о человеке</translation>
    </message>
</context>
<context>
    <name>KQ_Group_GroupItemWidget</name>
    <message>
        <source>确定退出群组</source>
        <translation>Выйти из группы </translation>
    </message>
    <message>
        <source>确定解散群组</source>
        <translation>Распустить группу </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_GroupRightMenu</name>
    <message>
        <source>接收并提示</source>
        <translation>Получать с уведомлением</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Получать без уведомлений</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Настройки сообщений группы</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Начать групповой звонок</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Начать видеоконференцию</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Начать общий доступ к данным</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>История</translation>
    </message>
    <message>
        <source>管理群组</source>
        <translation>Управление группой</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>Сведения о группе</translation>
    </message>
    <message>
        <source>解散群组</source>
        <translation>Распустить группу</translation>
    </message>
    <message>
        <source>退出群组</source>
        <translation>Выйти из группы</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Найти группы</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Вступить в группу</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupDelegate</name>
    <message>
        <source>不需验证</source>
        <translation>Без проверки</translation>
    </message>
    <message>
        <source>需验证</source>
        <translation>С проверкой</translation>
    </message>
    <message>
        <source>不允许</source>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>已加入</source>
        <translation>Вы участник</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupTableView</name>
    <message>
        <source>加入群组</source>
        <translation>Вступить в группу</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Укажите причину вступления</translation>
    </message>
    <message>
        <source>群组不允许加入</source>
        <translation>В группу нельзя вступить</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WAddNewGroupWidget</name>
    <message>
        <source>新建群组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>群组名称</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Объявление:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <source>（限85字）</source>
        <translation>(не более 85 символов)</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Любой может вступить в группу</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Для вступления нужна проверка</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Никто не может вступить в группу</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>成员列表</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Выбрать контакты</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Введите название группы</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Ошибка сети: группу не удалось создать. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>确认关闭？</source>
        <translation>Закрыть?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupCard</name>
    <message>
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Начать групповой звонок</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Начать видеоконференцию</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Начать общий доступ к данным</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Объявление:</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupDetailWidget</name>
    <message>
        <source>群组详情</source>
        <translation>Сведения о группе</translation>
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
        <source>发起即时消息</source>
        <translation>Написать сообщение</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Начать групповой звонок</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Начать видеоконференцию</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Начать общий доступ к данным</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Отправить письмо</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Настройки сообщений группы</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>群组名称：</source>
        <translation>Название группы:</translation>
    </message>
    <message>
        <source>管理员：</source>
        <translation>Администратор:</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Объявление:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Любой может вступить в группу</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Для вступления нужна проверка</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Никто не может вступить в группу</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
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
        <source>加入</source>
        <translation>Вступить</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Выбрать контакты</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Введите название группы</translation>
    </message>
    <message>
        <source>修改群组信息失败，请稍后再试！</source>
        <translation>Не удалось изменить сведения о группе. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>修改的群组信息未保存，是否保存？</source>
        <translation>Изменения сведений о группе не сохранены. Сохранить?</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Вступить в группу</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Укажите причину вступления</translation>
    </message>
    <message>
        <source>成员列表(%1)</source>
        <translation>Участники (%1)</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WPrompt</name>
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
    <name>KQ_Group_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WSearchGroupWidget</name>
    <message>
        <source>查找群组</source>
        <translation>Найти группы</translation>
    </message>
    <message>
        <source>输入群组名称或群组号码进行查找</source>
        <translation>Введите название или номер группы</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>Медленная сеть, подождите</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WTopBar</name>
    <message>
        <source>群组</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Найти группы</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>您已创建10个群组，无法再创建</source>
        <translation>Вы уже создали 10 групп, больше создать нельзя</translation>
    </message>
</context>
</TS>