<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Meeting</name>
    <message>
        <source>您正在通话中。。。</source>
        <translation>You are in a call...</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>'s conference</translation>
    </message>
    <message>
        <source>个人或者企业剩余会议方数不足</source>
        <translation>Not enough conference seats left for you or your company</translation>
    </message>
    <message>
        <source>会议没有主席</source>
        <translation>The conference has no chair</translation>
    </message>
    <message>
        <source>会议无法支持的会议类型</source>
        <translation>The conference service does not offer this conference type</translation>
    </message>
    <message>
        <source>会议的时长超出规定的时长</source>
        <translation>The conference is longer than allowed</translation>
    </message>
    <message>
        <source>会议开始的时间比当前的时间早</source>
        <translation>The conference would start before now</translation>
    </message>
    <message>
        <source>预定会议失败</source>
        <translation>The conference could not be booked</translation>
    </message>
    <message>
        <source>发起会议失败</source>
        <translation>The conference could not be started</translation>
    </message>
    <message>
        <source>创建会议模板失败：模板数量达到上限！</source>
        <translation>Template not created: the number of templates is at its limit!</translation>
    </message>
    <message>
        <source>创建会议模板失败：与会人数大于设置总数！</source>
        <translation>Template not created: more participants than the attendee count!</translation>
    </message>
    <message>
        <source>会议模板名称已存在，保存模板失败！</source>
        <translation>A template of this name exists already; the template was not saved!</translation>
    </message>
    <message>
        <source>创建会议模板失败：设置人数超出范围！</source>
        <translation>Template not created: the attendee count is out of range!</translation>
    </message>
    <message>
        <source>网络异常，保存模版失败！</source>
        <translation>Network error: the template was not saved!</translation>
    </message>
    <message>
        <source>网络异常，删除模版失败！</source>
        <translation>Network error: the template was not deleted!</translation>
    </message>
    <message>
        <source>会议模版修改失败!</source>
        <translation>The conference template could not be changed!</translation>
    </message>
    <message>
        <source>会议模版</source>
        <translation>Conference template</translation>
    </message>
    <message>
        <source>"修改失败!</source>
        <translation>" could not be changed!</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Video conference</translation>
    </message>
    <message>
        <source>语音会议</source>
        <translation>Voice conference</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_DurationCombos</name>
    <message>
        <source>%1小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_FormChecks</name>
    <message>
        <source>%1时</source>
        <extracomment>The hour of a conference's start (a time of day, not a length); %2 is the hour with two digits.</extracomment>
        <translation>%2</translation>
    </message>
    <message>
        <source>%1分</source>
        <extracomment>The minute of a conference's start (a time of day, not a length); %2 is the minute with two digits.</extracomment>
        <translation>:%2</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>A conference cannot last more than 23 hours 45 minutes</translation>
    </message>
    <message>
        <source>会议时长不能为0</source>
        <translation>A conference must last longer than 0 minutes</translation>
    </message>
    <message>
        <source>默认模板</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_GroupItemWidget</name>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_MeetingItemWidget</name>
    <message>
        <source>正在会议</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join conference</translation>
    </message>
    <message>
        <source>创建者:%1</source>
        <translation>Created by: %1</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>Cancel this conference?</translation>
    </message>
    <message>
        <source>用户鉴权失败!</source>
        <translation>Authentication failed!</translation>
    </message>
    <message>
        <source>会议已经结束!</source>
        <translation>The conference has ended!</translation>
    </message>
    <message>
        <source>会议被锁定!</source>
        <translation>The conference is locked!</translation>
    </message>
    <message>
        <source>加人会议失败!</source>
        <translation>Could not join the conference!</translation>
    </message>
    <message>
        <source>会议修改失败</source>
        <translation>The conference could not be changed</translation>
    </message>
    <message>
        <source>取消会议失败</source>
        <translation>The conference could not be cancelled</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_PersonInfoItem</name>
    <message>
        <source>设为主席</source>
        <translation>Make chair</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WAddMeeting</name>
    <message>
        <source>加入会议</source>
        <translation>Join conference</translation>
    </message>
    <message>
        <source>请输入会议ID</source>
        <translation>Conference ID</translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation>Conference password</translation>
    </message>
    <message>
        <source>您正在通话中。。。</source>
        <translation>You are in a call...</translation>
    </message>
    <message>
        <source>请填写会议ID</source>
        <translation>Please enter the conference ID</translation>
    </message>
    <message>
        <source>请填写会议密码</source>
        <translation>Please enter the conference password</translation>
    </message>
    <message>
        <source>加入会议失败</source>
        <translation>Could not join the conference</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCalendarDialog</name>
    <message>
        <source>一月</source>
        <translation>January</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>February</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>March</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>June</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>July</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>August</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>September</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>October</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>December</translation>
    </message>
    <message>
        <source>日</source>
        <translation>SUN</translation>
    </message>
    <message>
        <source>一</source>
        <translation>MON</translation>
    </message>
    <message>
        <source>二</source>
        <translation>TUE</translation>
    </message>
    <message>
        <source>三</source>
        <translation>WED</translation>
    </message>
    <message>
        <source>四</source>
        <translation>THU</translation>
    </message>
    <message>
        <source>五</source>
        <translation>FRI</translation>
    </message>
    <message>
        <source>六</source>
        <translation>SAT</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WCreateMeeting</name>
    <message>
        <source>请输入会议主题</source>
        <translation>Conference subject</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Add</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Attendees:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participants:</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Book conference</translation>
    </message>
    <message>
        <source>的会议</source>
        <translation>'s conference</translation>
    </message>
    <message>
        <source>请填写会议主题</source>
        <translation>Please enter a subject</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>The conference must start later than now</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>The conference date must be within a year</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>A conference cannot last more than 23 hours 45 minutes</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WDetail</name>
    <message>
        <source>语音会议</source>
        <translation>Voice conference</translation>
    </message>
    <message>
        <source>视频会议</source>
        <translation>Video conference</translation>
    </message>
    <message>
        <source>主席密码：</source>
        <translation>Chair password:</translation>
    </message>
    <message>
        <source>接入ID：</source>
        <translation>Access ID:</translation>
    </message>
    <message>
        <source>会议ID：</source>
        <translation>Conference ID:</translation>
    </message>
    <message>
        <source>来宾密码：</source>
        <translation>Guest password:</translation>
    </message>
    <message>
        <source>    添加</source>
        <translation>    Add</translation>
    </message>
    <message>
        <source>存为模版</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>编辑会议</source>
        <translation>Edit conference</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Cancel conference</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join conference</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>End conference</translation>
    </message>
    <message>
        <source>会议模版：</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Attendees:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participants:</translation>
    </message>
    <message>
        <source>新建会议</source>
        <translation>New conference</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Conference details</translation>
    </message>
    <message>
        <source>会议主题不能为空</source>
        <translation>The subject cannot be empty</translation>
    </message>
    <message>
        <source>预订会议的时间必须晚于当前时间</source>
        <translation>The conference must start later than now</translation>
    </message>
    <message>
        <source>会议日期不能大于一年</source>
        <translation>The conference date must be within a year</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>A conference cannot last more than 23 hours 45 minutes</translation>
    </message>
    <message>
        <source>是否取消会议</source>
        <translation>Cancel this conference?</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WHistoryDetail</name>
    <message>
        <source>会议录音</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Attendees:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participants:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>会议时长：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Conference details</translation>
    </message>
    <message>
        <source>的即时会议</source>
        <translation>'s instant conference</translation>
    </message>
    <message>
        <source>小时</source>
        <translation> h </translation>
    </message>
    <message>
        <source>分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>查询会议详情失败！</source>
        <translation>The conference details could not be read!</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WMeetingTemplate</name>
    <message>
        <source>    添加</source>
        <translation>    Add</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>模版名称：</source>
        <translation>Template name:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>会议类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>与会人数：</source>
        <translation>Attendees:</translation>
    </message>
    <message>
        <source>与会人：</source>
        <translation>Participants:</translation>
    </message>
    <message>
        <source>新建模版</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>模版详情</source>
        <translation>Template details</translation>
    </message>
    <message>
        <source>编辑模版</source>
        <translation>Edit template</translation>
    </message>
    <message>
        <source>会议时长不能超过23小时45分钟</source>
        <translation>A conference cannot last more than 23 hours 45 minutes</translation>
    </message>
    <message>
        <source>模版名称不能为空！</source>
        <translation>The template name cannot be empty!</translation>
    </message>
    <message>
        <source>会议主题不能为空！</source>
        <translation>The subject cannot be empty!</translation>
    </message>
    <message>
        <source>默认模板无法删除</source>
        <translation>The default template cannot be deleted</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WRightMenu</name>
    <message>
        <source>查看详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>编辑会议</source>
        <translation>Edit conference</translation>
    </message>
    <message>
        <source>取消会议</source>
        <translation>Cancel conference</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join conference</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_WTopBar</name>
    <message>
        <source>会议</source>
        <translation>Conferences</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>立即会议</source>
        <translation>Instant conference</translation>
    </message>
    <message>
        <source>预定会议</source>
        <translation>Book conference</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join conference</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KQ_Meeting_wSaveTemplet</name>
    <message>
        <source>会议模版</source>
        <translation>Conference template</translation>
    </message>
    <message>
        <source>您可以在“设置-&gt;会议模板”对模板进行管理。</source>
        <translation>You manage your templates in "Settings -&gt; Conference templates".</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请填写模版名称</source>
        <translation>Please enter a template name</translation>
    </message>
</context>
</TS>