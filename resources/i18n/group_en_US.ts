<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KQ_Group</name>
    <message>
        <source>管理员%1已经解散群组</source>
        <translation>The administrator %1 has dismissed the group</translation>
    </message>
    <message>
        <source>您已经退出群组</source>
        <translation>You have left the group</translation>
    </message>
    <message>
        <source>管理员%1邀请您加入该群</source>
        <translation>The administrator %1 invites you to join the group</translation>
    </message>
    <message>
        <source>您已经成功加入群</source>
        <translation>You have joined the group</translation>
    </message>
    <message>
        <source>加入失败，您的邀请消息已失效</source>
        <translation>Joining failed: your invitation has expired</translation>
    </message>
    <message>
        <source>加入失败，您所申请的群组不存在</source>
        <translation>Joining failed: the group does not exist</translation>
    </message>
    <message>
        <source>加入失败，未知错误</source>
        <translation>Joining failed: unknown error</translation>
    </message>
    <message>
        <source>管理员%1拒绝了您的申请</source>
        <translation>The administrator %1 declined your request</translation>
    </message>
    <message>
        <source>您被设为该群的管理员</source>
        <translation>You are now the administrator of this group</translation>
    </message>
    <message>
        <source>%1已经退出群组</source>
        <translation>%1 has left the group</translation>
    </message>
    <message>
        <source>%1已经加入群</source>
        <translation>%1 has joined the group</translation>
    </message>
    <message>
        <source>%1拒绝了您的邀请</source>
        <translation>%1 declined your invitation</translation>
    </message>
    <message>
        <source>%1请求加入群组</source>
        <translation>%1 asks to join the group</translation>
    </message>
    <message>
        <source>附加信息：%1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>加入群组失败，群组人数已达上限</source>
        <translation>Joining failed: the group is full</translation>
    </message>
    <message>
        <source>该群禁止加入</source>
        <translation>This group does not allow joining</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Network problem: the group could not be created. Please try again later.</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetaiMemberListItem</name>
    <message>
        <source>设置为管理员</source>
        <translation>Make administrator</translation>
    </message>
    <message>
        <source>邀请中</source>
        <translation>Invited</translation>
    </message>
    <message>
        <source>确定将管理员权限移交给%1？</source>
        <translation>Hand the administrator rights over to %1?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_DetailRighMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Add to a new group</translation>
    </message>
    <message>
        <source>移出群组</source>
        <translation>Remove from group</translation>
    </message>
    <message>
        <source>设置为管理员</source>
        <translation>Make administrator</translation>
    </message>
    <message>
        <source>取消邀请</source>
        <translation>Cancel invitation</translation>
    </message>
    <message>
        <source>重新邀请</source>
        <translation>Invite again</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Send instant message</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Add as contact</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>KQ_Group_GroupItemWidget</name>
    <message>
        <source>确定退出群组</source>
        <translation>Leave the group </translation>
    </message>
    <message>
        <source>确定解散群组</source>
        <translation>Dismiss the group </translation>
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
        <translation>Receive and notify</translation>
    </message>
    <message>
        <source>接收不提示</source>
        <translation>Receive without notice</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Group message settings</translation>
    </message>
    <message>
        <source>发送即时消息</source>
        <translation>Send instant message</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Start a group voice call</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Start a video conference</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Start data sharing</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>管理群组</source>
        <translation>Manage group</translation>
    </message>
    <message>
        <source>查看群组详情</source>
        <translation>View group details</translation>
    </message>
    <message>
        <source>解散群组</source>
        <translation>Dismiss group</translation>
    </message>
    <message>
        <source>退出群组</source>
        <translation>Leave group</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Find groups</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Join group</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupDelegate</name>
    <message>
        <source>不需验证</source>
        <translation>No verification</translation>
    </message>
    <message>
        <source>需验证</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>不允许</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>已加入</source>
        <translation>Joined</translation>
    </message>
</context>
<context>
    <name>KQ_Group_SearchGroupTableView</name>
    <message>
        <source>加入群组</source>
        <translation>Join group</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Why do you want to join?</translation>
    </message>
    <message>
        <source>群组不允许加入</source>
        <translation>The group does not allow joining</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WAddNewGroupWidget</name>
    <message>
        <source>新建群组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>群组名称</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Announcement:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>（限85字）</source>
        <translation>(85 characters at most)</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Anyone may join this group</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Joining needs verification</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Nobody may join this group</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>成员列表</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Choose contacts</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Please enter the group name</translation>
    </message>
    <message>
        <source>网络异常，创建群组失败，请稍后再试！</source>
        <translation>Network problem: the group could not be created. Please try again later.</translation>
    </message>
    <message>
        <source>确认关闭？</source>
        <translation>Close without creating?</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupCard</name>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Start a group voice call</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Start a video conference</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Start data sharing</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Announcement:</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WGroupDetailWidget</name>
    <message>
        <source>群组详情</source>
        <translation>Group details</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>发起即时消息</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>发起多人语音</source>
        <translation>Start a group voice call</translation>
    </message>
    <message>
        <source>发起视频会议</source>
        <translation>Start a video conference</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Start data sharing</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>群消息设置</source>
        <translation>Group message settings</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>群组成员</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>群组名称：</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>管理员：</source>
        <translation>Administrator:</translation>
    </message>
    <message>
        <source>群组简介：</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>群组公告：</source>
        <translation>Announcement:</translation>
    </message>
    <message>
        <source>身份验证：</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>允许任何人加入该群组</source>
        <translation>Anyone may join this group</translation>
    </message>
    <message>
        <source>需要身份验证才能加入该群组</source>
        <translation>Joining needs verification</translation>
    </message>
    <message>
        <source>不允许任何人加入该群组</source>
        <translation>Nobody may join this group</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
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
        <source>加入</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>选择联系人</source>
        <translation>Choose contacts</translation>
    </message>
    <message>
        <source>请输入群组名称</source>
        <translation>Please enter the group name</translation>
    </message>
    <message>
        <source>修改群组信息失败，请稍后再试！</source>
        <translation>The group information could not be changed. Please try again later.</translation>
    </message>
    <message>
        <source>修改的群组信息未保存，是否保存？</source>
        <translation>The group information was changed but not saved. Save it?</translation>
    </message>
    <message>
        <source>加入群组</source>
        <translation>Join group</translation>
    </message>
    <message>
        <source>请输入加入的原因</source>
        <translation>Why do you want to join?</translation>
    </message>
    <message>
        <source>成员列表(%1)</source>
        <translation>Members (%1)</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WPrompt</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WPromptDoubleKey</name>
    <message>
        <source>接受</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WSearchGroupWidget</name>
    <message>
        <source>查找群组</source>
        <translation>Find groups</translation>
    </message>
    <message>
        <source>输入群组名称或群组号码进行查找</source>
        <translation>Enter a group name or number</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>搜索无相关结果</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>网络质量差，请稍候</source>
        <translation>The network is slow, please wait</translation>
    </message>
</context>
<context>
    <name>KQ_Group_WTopBar</name>
    <message>
        <source>群组</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>查找群组</source>
        <translation>Find groups</translation>
    </message>
    <message>
        <source>新建群组</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>您已创建10个群组，无法再创建</source>
        <translation>You have created 10 groups and cannot create more</translation>
    </message>
</context>
</TS>