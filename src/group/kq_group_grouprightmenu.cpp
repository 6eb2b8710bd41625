/*
 * Builds several context menus from one scheme: an init method calls newMainMenu to discard the
 * previous inner menu, then addEntry creates, wires and indexes each action by its code. A
 * triggered action comes back through slotActionTriggered, which emits that code to the owner. The
 * later adjustments for video, message filter and join find their action in m_actions, so they
 * take effect only after an init that added it and otherwise do nothing.
 */
#include "kq_group_grouprightmenu.h"

#include "kq_common_functions.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QIcon>

namespace {

QString globalIcon(const char* name)
{
    return QStringLiteral(":/image/global/") + QLatin1String(name) + QStringLiteral(".png");
}

// Menus are built for every row: each picture is read once. Kept to the end of the process
// (icons must not outlive the application object in a static's destructor).
QIcon sharedIcon(const char* name)
{
    static auto* icons = new QHash<QString, QIcon>;
    const QString path = globalIcon(name);
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, QIcon(path));
    return *it;
}

} // namespace

KQ_Group_GroupRightMenu::KQ_Group_GroupRightMenu(QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_groupInfoSetMenu(nullptr)
    , m_filterGroup(nullptr)
{
}

KQ_Group_GroupRightMenu::~KQ_Group_GroupRightMenu()
{
    // The inner menu's parent is the owner's widget: it goes with this object.
    delete m_mainMenu;
}

void KQ_Group_GroupRightMenu::newMainMenu(bool named)
{
    // A rebuilt menu replaces the previous one.
    delete m_mainMenu;
    // The old actions, submenu and action group went with the deleted menu, so the pointers to
    // them must be dropped as well.
    m_actions.clear();
    m_groupInfoSetMenu = nullptr;
    m_filterGroup = nullptr;
    m_mainMenu = new KQ_Common_Menu(parentWidget());
    if (named)
        m_mainMenu->setObjectName(QStringLiteral("m_mainMenu"));
}

// The code is stored twice: as a property, which slotActionTriggered reads back from the sender,
// and as the key in m_actions. A code must therefore be used once per menu, or the later entry
// hides the earlier one from lookups.
QAction* KQ_Group_GroupRightMenu::addEntry(QMenu* menu, int code, const QString& text, const char* icon)
{
    auto* action = new QAction(text, menu);
    if (icon)
        action->setIcon(sharedIcon(icon));
    action->setProperty("buttonValue", code);
    connect(action, &QAction::triggered, this, &KQ_Group_GroupRightMenu::slotActionTriggered);
    menu->addAction(action);
    m_actions.insert(code, action);
    return action;
}

void KQ_Group_GroupRightMenu::addMessageSettings(QMenu* menu)
{
    m_filterGroup = new QActionGroup(menu);
    m_filterGroup->setExclusive(true);
    for (const int code : {ReceiveAndNotify, ReceiveQuietly}) {
        QAction* entry = addEntry(menu, code, code == ReceiveAndNotify ? tr("接收并提示") : tr("接收不提示"));
        entry->setCheckable(true);
        m_filterGroup->addAction(entry);
    }
    // Notifying is the default until setMsgFilterChecked is called with the actual mask.
    m_actions.value(ReceiveAndNotify)->setChecked(true);
}

// Members and owners get the same menu but for two entries: the text of Details, and Dismiss for
// the owner where a member has Leave.
void KQ_Group_GroupRightMenu::buildGroupMenu(bool owner)
{
    newMainMenu(true);
    m_groupInfoSetMenu = new KQ_Common_Menu(m_mainMenu);
    m_groupInfoSetMenu->setObjectName(QStringLiteral("m_groupInfoSetMenu"));
    m_groupInfoSetMenu->setTitle(tr("群消息设置"));
    addEntry(m_mainMenu, GroupChat, tr("发送即时消息"), "global-rightkey-chat");
    addEntry(m_mainMenu, GroupVoice, tr("发起多人语音"), "global-rightkey-calls");
    addEntry(m_mainMenu, VideoConference, tr("发起视频会议"), "global-rightkey-video");
    addEntry(m_mainMenu, DataShare, tr("发起数据共享"), "global-rightkey-share");
    addEntry(m_mainMenu, Mail, tr("发送邮件"), "global-rightkey-mail");
    m_mainMenu->addSeparator();
    addMessageSettings(m_groupInfoSetMenu);
    m_mainMenu->addMenu(m_groupInfoSetMenu);
    m_mainMenu->addSeparator();
    addEntry(m_mainMenu, History, tr("历史记录"));
    addEntry(m_mainMenu, Details, owner ? tr("管理群组") : tr("查看群组详情"));
    m_mainMenu->addSeparator();
    if (owner)
        addEntry(m_mainMenu, Dismiss, tr("解散群组"));
    else
        addEntry(m_mainMenu, Leave, tr("退出群组"));
    updateVideoEntry();
}

// Runs at the end of each row menu's build and can be called again later, as the right may have
// changed since.
void KQ_Group_GroupRightMenu::updateVideoEntry()
{
    if (QAction* video = m_actions.value(VideoConference))
        video->setVisible(meetingServiceHasRight2());
}

void KQ_Group_GroupRightMenu::initMemberMenu()
{
    buildGroupMenu(false);
}

void KQ_Group_GroupRightMenu::initOwnerMenu()
{
    buildGroupMenu(true);
}

void KQ_Group_GroupRightMenu::initListMenu()
{
    newMainMenu(true);
    addEntry(m_mainMenu, NewGroup, tr("新建群组"));
    addEntry(m_mainMenu, SearchGroups, tr("查找群组"));
}

void KQ_Group_GroupRightMenu::initSearchMenu()
{
    newMainMenu(true);
    addEntry(m_mainMenu, SearchDetails, tr("查看群组详情"));
    addEntry(m_mainMenu, Join, tr("加入群组"));
}

// Here the two settings sit directly in the inner menu, not in a submenu as in the row menus.
void KQ_Group_GroupRightMenu::initMsgSettingMenu()
{
    newMainMenu(false);
    addMessageSettings(m_mainMenu);
}

void KQ_Group_GroupRightMenu::setMsgFilterChecked(int mask)
{
    QAction* notify = m_actions.value(ReceiveAndNotify);
    QAction* quiet = m_actions.value(ReceiveQuietly);
    if (!notify || !quiet)
        return;
    const QIcon check(globalIcon("global-rightkey-check"));
    if (mask == 0) {
        // The action group is exclusive, so checking one entry unchecks the other; the tick icons
        // are not tied to that and are moved by hand.
        notify->setChecked(true);
        notify->setIcon(check);
        quiet->setIcon(QIcon());
    } else if (mask == 1) {
        quiet->setChecked(true);
        quiet->setIcon(check);
        notify->setIcon(QIcon());
    }
}

void KQ_Group_GroupRightMenu::setJoinDisabled(bool disabled)
{
    if (QAction* join = m_actions.value(Join))
        join->setEnabled(!disabled);
}

void KQ_Group_GroupRightMenu::slotActionTriggered()
{
    // sender() is set only while a signal is being delivered, so a direct call emits nothing.
    if (const QAction* entry = qobject_cast<QAction*>(sender()))
        emit sigActionTriggered(entry->property("buttonValue").toInt());
}
