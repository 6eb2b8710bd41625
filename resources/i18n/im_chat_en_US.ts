<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_IM</name>
    <message>
        <source>您当前处于离线状态，无法发起呼叫</source>
        <translation>You are offline and cannot place a call</translation>
    </message>
    <message>
        <source>所选人总数不得小于</source>
        <translation>The number of people chosen must be at least </translation>
    </message>
    <message>
        <source>所选人总数不得大于</source>
        <translation>The number of people chosen must not exceed </translation>
    </message>
    <message>
        <source>创建临时群失败！</source>
        <translation>Could not create the group chat!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WIMWidget</name>
    <message>
        <source>网络异常，请稍后再试！</source>
        <translation>Network error, please try again later!</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WSmsModeWidget</name>
    <message>
        <source>当前为短信模式</source>
        <translation>SMS mode</translation>
    </message>
</context>
<context>
    <name>KQ_IM_WTitleBar</name>
    <message>
        <source>合并/拆分</source>
        <translation>Merge/Split</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
</context>
</TS>
