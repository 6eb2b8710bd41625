/*
 * Builds the context menu for one contact and turns each choice into a signal. The constructor
 * first copies the contact's data and the other groups' names, since initUi fills the call and
 * move submenus from these copies; later changes in the service do not reach an open menu. Fixed
 * entries forward their trigger straight to a signal. The two submenus go through slots that find
 * out which number or group was chosen and send it along.
 */
#include "kq_contact_wenterprisemenu.h"

#include "kq_common_action.h"
#include "kq_contact_valuemenu.h"
#include "xs_presence.h"

#include <QIcon>
#include <QVariant>
#include <algorithm>

namespace {
// Name of the dynamic property that holds a move entry's index in m_groupList, written in
// buildMoveMenu and read back in slotMoveContactAction.
const char* const AddContactValue = "addContactValue";
}

KQ_Contact_WEnterpriseMenu::KQ_Contact_WEnterpriseMenu(ZELQ_ULONG contactId, QString currentGroup, QWidget* parent)
    : KQ_Common_Menu(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WEnterpriseMenu"));
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(contactId) : XS_ContactSP();
    // Without a service or a contact the menu stays empty and its action pointers stay null.
    if (!contact)
        return;
    m_contactData = contact->getData();
    m_groupList = service->getGroupNames();
    // The contact's present group is no target for a move. A name that is not in the list leaves
    // it unchanged.
    m_groupList.removeOne(currentGroup);
    // By character codes, case-sensitive: the order of the move list does not follow the locale.
    std::sort(m_groupList.begin(), m_groupList.end());
    initUi();
    // Has to follow initUi, which creates these actions. The call submenu and the video call stay
    // visible, as they do not depend on presence.
    if (firstReachableNumber(m_contactData).isEmpty()) {
        for (KQ_Common_Action* action : {m_sendMsg, m_sendSms, m_sendMail, m_sendFile})
            action->setVisible(false);
    }
}

KQ_Contact_WEnterpriseMenu::~KQ_Contact_WEnterpriseMenu() = default;

// Called from the constructor, so this class's version runs there, even for an object of a derived
// class; the same holds for retranslateUi.
void KQ_Contact_WEnterpriseMenu::initUi()
{
    const QString icons = QStringLiteral(":/image/global/global-rightkey-");
    const auto entry = [this](const char* name, const QString& icon = QString()) {
        auto* action = new KQ_Common_Action(this);
        action->setObjectName(QLatin1String(name));
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        return action;
    };
    const auto subMenu = [this](const char* name, const QString& icon = QString()) {
        auto* menu = new KQ_Common_Menu(this);
        menu->setObjectName(QLatin1String(name));
        if (!icon.isEmpty())
            menu->setIcon(QIcon(icon));
        return menu;
    };
    m_sendMsg = entry("m_sendMsg", icons + QStringLiteral("chat.png"));
    m_sendCallMenu = subMenu("m_sendCallMenu", icons + QStringLiteral("calls.png"));
    m_sendVideoCall = entry("m_sendVideoCall", icons + QStringLiteral("video.png"));
    m_sendShareData = entry("m_sendShareData", icons + QStringLiteral("share.png"));
    m_sendSms = entry("m_sendSms", icons + QStringLiteral("sms.png"));
    m_sendMail = entry("m_sendMail", icons + QStringLiteral("mail.png"));
    m_sendFile = entry("m_sendFile", icons + QStringLiteral("sendfile.png"));
    m_setNickName = entry("m_setNickName");
    m_moveContactPerMenu = subMenu("m_moveContactPerMenu");
    m_delContactPer = entry("m_delContactPer");
    m_recordMan = entry("m_recordMan");
    m_lookPerInfo = entry("m_lookPerInfo");

    addAction(m_sendMsg);
    addMenu(m_sendCallMenu);
    addActions({m_sendVideoCall, m_sendShareData, m_sendSms, m_sendMail, m_sendFile});
    addSeparator();
    addAction(m_setNickName);
    addMenu(m_moveContactPerMenu);
    addAction(m_delContactPer);
    addSeparator();
    addActions({m_recordMan, m_lookPerInfo});

    // The submenus, actions and copied data must exist by now: the builders add to the submenus,
    // and retranslateUi and initConnections use the pointers unchecked.
    buildMoveMenu();
    buildCallMenu();
    retranslateUi();
    initConnections();
    // Both entries are created and connected but not shown.
    m_sendShareData->setVisible(false);
    m_sendSms->setVisible(false);
}

void KQ_Contact_WEnterpriseMenu::buildMoveMenu()
{
    for (int i = 0; i < m_groupList.size(); ++i) {
        auto* action = new KQ_Common_Action(m_moveContactPerMenu);
        KQ_Contact_ValueMenu::setLiteralText(action, m_groupList.at(i));
        // The index refers to the sorted list, so m_groupList must not change once the entries
        // exist. With groups Work, Friends and Family and the contact in Work, Family gets 0 and
        // Friends gets 1.
        action->setProperty(AddContactValue, i);
        connect(action, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::slotMoveContactAction);
        m_moveContactPerMenu->addAction(action);
    }
    // With no other group to move to, the submenu is greyed out instead of opening empty.
    if (m_groupList.isEmpty())
        m_moveContactPerMenu->setEnabled(false);
}

void KQ_Contact_WEnterpriseMenu::buildCallMenu()
{
    // The service number is not offered here, though slotCallMenu knows it. Empty numbers are
    // skipped; a number stored in two fields appears twice.
    for (const QString& number : {m_contactData.mobileNumber, m_contactData.companyNumber, m_contactData.homeNumber,
                                  m_contactData.otherNumber}) {
        if (number.isEmpty())
            continue;
        auto* action = new KQ_Common_Action(m_sendCallMenu);
        action->setText(number);
        m_sendCallMenu->addAction(action);
    }
}

void KQ_Contact_WEnterpriseMenu::retranslateUi()
{
    m_sendMsg->setText(tr("发起即时消息"));
    m_sendCallMenu->setTitle(tr("发起呼叫"));
    m_sendVideoCall->setText(tr("发起视频呼叫"));
    m_sendShareData->setText(tr("发起数据共享"));
    m_sendSms->setText(tr("发送短信"));
    m_sendMail->setText(tr("发送邮件"));
    m_sendFile->setText(tr("发送文件"));
    m_setNickName->setText(tr("设置备注名"));
    m_moveContactPerMenu->setTitle(tr("移动联系人至"));
    m_delContactPer->setText(tr("删除联系人"));
    m_recordMan->setText(tr("历史记录管理器"));
    m_lookPerInfo->setText(tr("查看个人详情"));
    // Repeated on each call, so a new translation run also leaves the entry hidden.
    m_setNickName->setVisible(false);
}

void KQ_Contact_WEnterpriseMenu::initConnections()
{
    connect(m_sendMsg, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendMsg);
    connect(m_sendVideoCall, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendVideoCall);
    connect(m_sendShareData, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendShareData);
    connect(m_sendSms, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendSms);
    connect(m_sendMail, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendMail);
    connect(m_sendFile, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSendFile);
    connect(m_setNickName, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigSetNickName);
    connect(m_delContactPer, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigDelContactPerson);
    connect(m_recordMan, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigRecordMange);
    connect(m_lookPerInfo, &QAction::triggered, this, &KQ_Contact_WEnterpriseMenu::sigLookPersonInfo);
    // QMenu::triggered reports whichever entry of the submenu was chosen, so one connection serves
    // all numbers.
    connect(m_sendCallMenu, &QMenu::triggered, this, &KQ_Contact_WEnterpriseMenu::slotCallMenu);
}

QString KQ_Contact_WEnterpriseMenu::firstReachableNumber(const XS_ContactData& data)
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return QString();
    // Order decides, not the status value: if the mobile number reports 8 and both company and
    // home report something else, the company number is returned.
    for (const QString& number : {data.mobileNumber, data.companyNumber, data.homeNumber, data.otherNumber}) {
        if (number.isEmpty())
            continue;
        const XS_PresContactPresenceSP object = presence->getPresence(number);
        if (object && object->getData().status != 8)
            return number;
    }
    return QString();
}

void KQ_Contact_WEnterpriseMenu::slotCallMenu(QAction* callAction)
{
    auto* action = qobject_cast<KQ_Common_Action*>(callAction);
    if (!action)
        return;
    // A non-const copy, because sigCallNum takes its number by non-const reference.
    QString text = action->fullText();
    const QString candidates[] = {m_contactData.serviceNumber, m_contactData.mobileNumber, m_contactData.companyNumber,
                                  m_contactData.homeNumber, m_contactData.otherNumber};
    // The kind is the position of the first equal number. If mobile and company are the same,
    // either entry reports 1; if the service number equals them too, 0. Text that matches no
    // number sends nothing.
    for (int kind = 0; kind < 5; ++kind) {
        if (text == candidates[kind]) {
            emit sigCallNum(kind, text);
            return;
        }
    }
}

void KQ_Contact_WEnterpriseMenu::slotMoveContactAction()
{
    // sender() is set only while the slot runs from a signal; a direct call finds null and does
    // nothing.
    const QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int index = action->property(AddContactValue).toInt();
    if (index < 0 || index >= m_groupList.size())
        return;
    // Sends the name from the list, not the entry's text, so how the label is displayed has no
    // effect on the target group.
    emit sigMoveContactPer(m_groupList.at(index));
}
