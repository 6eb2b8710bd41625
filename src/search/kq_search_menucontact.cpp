/*
 * Builds the right-click menu for a search result and turns clicks into signals. One of the init
 * functions stores the record first, then appends the entries and sub-menus its kind of row needs,
 * since the call and move sub-menus read that stored record. Plain entries and phone numbers carry
 * an integer code in the "buttonValue" property and share one slot, while the group sub-menus
 * report the text of the chosen entry instead. Entries are only appended and never cleared, so a
 * menu object is meant to be initialised once.
 */
#include "kq_search_menucontact.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"

#include <QAction>
#include <QIcon>


namespace {

// Takes the bare file name: "global-rightkey-mail" becomes
// ":/image/global/global-rightkey-mail.png".
QString globalIcon(const char* name)
{
    return QStringLiteral(":/image/global/") + QLatin1String(name) + QStringLiteral(".png");
}

} // namespace

KQ_Search_MenuContact::KQ_Search_MenuContact(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    setObjectName(QStringLiteral("KQ_Search_MenuContact"));
}

KQ_Search_MenuContact::~KQ_Search_MenuContact() = default;

QStringList KQ_Search_MenuContact::sortedGroupNames()
{
    return contactGroupNamesInListOrder();
}

// Asks the contact service for each group's member ids in the order it lists the groups, and stops
// at the first hit. A contact in several groups is therefore reported under one of them only.
// Without a service the answer is the same empty string as for a contact in no group.
QString KQ_Search_MenuContact::groupOfContact(const XS_ContactData& data)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return QString();
    QStringList groups;
    service->getGroupNames(groups);
    for (const QString& name : groups) {
        XS_ContactGroupSP group;
        service->getGroup(group, name);
        // A name whose group object can't be fetched is skipped, so the search goes on with the
        // remaining groups.
        if (!group)
            continue;
        QList<ZELQ_ULONG> ids;
        group->getMemberIds(ids);
        if (ids.contains(data.id))
            return name;
    }
    return QString();
}

// Returns the new action so that the caller can hide it at once. The menu is the action's parent
// and so owns it.
QAction* KQ_Search_MenuContact::addEntry(const QString& text, int code, const char* icon)
{
    auto* action = new QAction(text, this);
    if (icon)
        action->setIcon(QIcon(globalIcon(icon)));
    action->setProperty("buttonValue", code);
    connect(action, &QAction::triggered, this, &KQ_Search_MenuContact::slotActionTriggered);
    addAction(action);
    return action;
}

void KQ_Search_MenuContact::addCallMenu()
{
    auto* calls = new KQ_Common_Menu(this);
    calls->setIcon(QIcon(globalIcon("global-rightkey-calls")));
    calls->setObjectName(QStringLiteral("m_startCall"));
    calls->setTitle(tr("发起呼叫"));
    addMenu(calls);
    // The position in this array decides the action code, so the order must stay in step with
    // whoever handles the codes.
    const QString numbers[] = {m_contactData.mobileNumber, m_contactData.companyNumber, m_contactData.homeNumber,
                               m_contactData.otherNumber};
    for (int i = 0; i < 4; ++i) {
        if (numbers[i].isEmpty())
            continue;
        auto* action = new QAction(numbers[i], calls);
        action->setIcon(QIcon(globalIcon("global-rightkey-phones")));
        // Codes run from 11 (mobile) to 14 (other) and don't close up over empty numbers: with
        // only a mobile and a home number the entries carry 11 and 13.
        action->setProperty("buttonValue", 11 + i);
        connect(action, &QAction::triggered, this, &KQ_Search_MenuContact::slotActionTriggered);
        calls->addAction(action);
    }
}

// Connects the sub-menu's own triggered signal, so the group entries need neither a code nor a
// connection of their own. Without a contact service the sub-menu is still shown, but empty.
void KQ_Search_MenuContact::addGroupMenu()
{
    auto* add = new KQ_Common_Menu(this);
    add->setObjectName(QStringLiteral("m_addContact"));
    add->setTitle(tr("加为联系人"));
    addMenu(add);
    connect(add, &QMenu::triggered, this, &KQ_Search_MenuContact::slotAddContact);
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    for (const QString& name : sortedGroupNames())
        add->addAction(new QAction(name, add));
    add->addSeparator();
    auto* fresh = new QAction(tr("添加至新建分组"), add);
    // The object name marks this entry for slotAddContact. Its text is translated and could equal
    // a real group's name, so the text can't be used to recognise it.
    fresh->setObjectName(QStringLiteral("new"));
    add->addAction(fresh);
}

void KQ_Search_MenuContact::addMoveMenu()
{
    auto* move = new KQ_Common_Menu(this);
    move->setObjectName(QStringLiteral("m_moveContactTo"));
    move->setTitle(tr("移动联系人至"));
    addMenu(move);
    connect(move, &QMenu::triggered, this, &KQ_Search_MenuContact::slotMoveContact);
    // The contact's present group is left out of the targets. When it is in none, this is empty
    // and the groups are all offered.
    const QString current = groupOfContact(m_contactData);
    for (const QString& name : sortedGroupNames()) {
        if (name != current)
            move->addAction(new QAction(name, move));
    }
}

void KQ_Search_MenuContact::addPersonEntries()
{
    // Someone without an account is reached by number only: no instant message, no file.
    const bool account = isBundleAccount(m_contactData.number);
    addEntry(tr("发起即时消息"), 0, "global-rightkey-chat")->setVisible(account);
    addCallMenu();
    addEntry(tr("发起视频呼叫"), 1, "global-rightkey-video");
    addEntry(tr("发起数据共享"), 2, "global-rightkey-share")->setVisible(false);
    addEntry(tr("发送短信"), 3, "global-rightkey-sms")->setVisible(imServiceFlag());
    addEntry(tr("发送邮件"), 4, "global-rightkey-mail");
    addEntry(tr("发送文件"), 5, "global-rightkey-sendfile")->setVisible(account);
    addSeparator();
}

void KQ_Search_MenuContact::initContactMenu(XS_ContactData data)
{
    m_contactData = data;
    addPersonEntries();
    addEntry(tr("设置备注名"), 6)->setVisible(false);
    addMoveMenu();
    addEntry(tr("删除联系人"), 7);
    addSeparator();
    addEntry(tr("历史记录管理器"), 8);
    addEntry(tr("查看个人详情"), 9);
}

void KQ_Search_MenuContact::initStrangerMenu(XS_ContactData data)
{
    m_contactData = data;
    addPersonEntries();
    addGroupMenu();
    addEntry(tr("查看个人详情"), 9);
}

void KQ_Search_MenuContact::initNoNumberMenu(XS_ContactData data)
{
    m_contactData = data;
    addCallMenu();
    addEntry(tr("发起视频呼叫"), 1, "global-rightkey-video");
    addEntry(tr("发送短信"), 3, "global-rightkey-sms")->setVisible(false);
    addEntry(tr("发送邮件"), 4, "global-rightkey-mail")->setVisible(false);
    addSeparator();
    addMoveMenu();
    addEntry(tr("删除联系人"), 7);
    addSeparator();
    addEntry(tr("查看个人详情"), 9);
}

// A typed number gets a plain add entry with code 15, next after the phone codes 11 to 14, in
// place of the group sub-menu.
void KQ_Search_MenuContact::initNumberMenu(XS_ContactData data)
{
    m_contactData = data;
    addCallMenu();
    addEntry(tr("发送短信"), 3, "global-rightkey-sms")->setVisible(false);
    addSeparator();
    addEntry(tr("加为联系人"), 15);
}

void KQ_Search_MenuContact::initOwnAccountMenu(XS_ContactData data)
{
    m_contactData = data;
    addEntry(tr("查看个人详情"), 9);
}

// Reads the code from the action that sent the signal. Called directly, without a sender, it does
// nothing.
void KQ_Search_MenuContact::slotActionTriggered()
{
    if (const QAction* action = qobject_cast<QAction*>(sender()))
        emit sigActionTriggered(action->property("buttonValue").toInt());
}

void KQ_Search_MenuContact::slotMoveContact(QAction* action)
{
    if (action)
        emit sigMoveContact(action->text());
}

void KQ_Search_MenuContact::slotAddContact(QAction* action)
{
    if (!action)
        return;
    // An empty group name tells the receiver that the new-group entry was chosen.
    emit sigAddContact(action->objectName() == QLatin1String("new") ? QString() : action->text());
}
