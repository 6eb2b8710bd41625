<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>Вы не в сети и не можете позвонить</translation>
    </message>
    <message>
        <source>所选人总数不得小于</source>
        <translation>Число выбранных участников должно быть не меньше </translation>
    </message>
    <message>
        <source>所选人总数不得大于</source>
        <translation>Число выбранных участников не должно превышать </translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Не удалось создать групповой чат!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Ошибка сети, попробуйте позже!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSmsModeWidget</name>
    <message>
        <source>当前为短信模式</source>
        <translation>Режим SMS</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Объединить/разделить</translation>
    </message>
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
</TS>
