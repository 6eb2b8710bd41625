/*
 * Builds a context menu for one or several contacts and turns each choice into a call on the
 * contact controller or the mail program. The constructor picks the form and fills either m_person
 * or m_people; the slots later read only that stored selection, so the two must match the entries
 * shown. Single-person chat, call, file and SMS slots go through showChat, and the multi-party
 * ones gather their members through subjectAndMembers. Controller signals are raised by name with
 * invokeMethod, so their names and argument types are checked at run time, not by the compiler.
 */
#include "kq_etpcontact_selectmenu.h"

#include "immultiparam.h"
#include "imparam.h"
#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_etpcontact.h"

#include <QIcon>
#include <QMetaObject>
#include <algorithm>

namespace {

// Turns a bare name into a resource path: "global-rightkey-chat" becomes
// ":/image/global/global-rightkey-chat.png".
QString globalIcon(const char* name)
{
    return QStringLiteral(":/image/global/") + QLatin1String(name) + QStringLiteral(".png");
}

QObject* controller()
{
    // A raw pointer taken from the shared instance; callers use it at once and do not keep it.
    return KQ_EtpContact::getInstance().data();
}

// Raises the controller's sigShowIM with a fresh request.
void raiseShowIM(const QSharedPointer<IMParam>& param)
{
    QMetaObject::invokeMethod(controller(), "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}

// The entry's account: the key of chats, calls and cards.
QString accountOf(const XS_ContactData& data)
{
    return data.number;
}

} // namespace

// Ends in one of three forms: only the card entry for the user's own record, the full
// single-person menu, or the multi-party menu. With no entries or no contact service the menu
// stays empty, so a caller can get a menu without actions.
KQ_EtpContact_SelectMenu::KQ_EtpContact_SelectMenu(QList<XS_ContactData> entries, QWidget* parent, bool offerAddContact)
    : KQ_Common_Menu(parent)
    , m_sendMsg(nullptr)
    , m_sendCallMenu(nullptr)
    , m_sendVideoCall(nullptr)
    , m_sendShareData(nullptr)
    , m_sendSms(nullptr)
    , m_sendMail(nullptr)
    , m_sendFile(nullptr)
    , m_addContactMenu(nullptr)
    , m_lookPerInfo(nullptr)
    , m_offerAddContact(offerAddContact)
{
    setObjectName(QStringLiteral("KQ_EtpContact_SelectMenu"));
    // Virtual calls made during construction, here and for initSingleMenu and retranslateUi below,
    // run this class's versions, not a subclass's override.
    clearActions();
    if (entries.isEmpty())
        return;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    XS_ContactData own;
    service->getMyContactData(own);
    const QString ownAccount = accountOf(own);

    // The user's own record alone gets no chat or call entries, and it is not added as a temporary
    // contact.
    if (entries.size() == 1 && accountOf(entries.first()) == ownAccount) {
        m_person = entries.first();
        m_lookPerInfo = new KQ_Common_Action(this);
        m_lookPerInfo->setObjectName(QStringLiteral("m_lookPerInfo"));
        m_lookPerInfo->setText(tr("查看个人详情"));
        addAction(m_lookPerInfo);
        connect(m_lookPerInfo, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotLookPersonInfo);
        return;
    }

    int ownPosition = -1;
    // Every entry except the user's own is handed to the service as a temporary contact before any
    // menu form is built.
    for (int i = 0; i < entries.size(); ++i) {
        if (accountOf(entries.at(i)) == ownAccount)
            ownPosition = i;
        else
            service->addTempContact(entries.at(i));
    }
    if (entries.size() == 1) {
        m_person = entries.first();
        initSingleMenu();
        // initSingleMenu creates its main entries without text, so this must follow it or they
        // would show blank.
        retranslateUi();
        return;
    }
    m_people = entries;
    // The index was taken from entries and m_people is a fresh copy of it, so it still fits. With
    // three entries and the user in the middle, ownPosition is 1 and the first and third remain.
    // With the user and one other, the multi-party form is still used, for one person.
    if (ownPosition >= 0)
        m_people.removeAt(ownPosition);
    initMultiMenu();
}

KQ_EtpContact_SelectMenu::~KQ_EtpContact_SelectMenu() = default;

// Only forgets the pointers: no action is removed from the menu or deleted.
void KQ_EtpContact_SelectMenu::clearActions()
{
    m_sendMsg = nullptr;
    m_sendCallMenu = nullptr;
    m_sendVideoCall = nullptr;
    m_sendShareData = nullptr;
    m_sendSms = nullptr;
    m_sendMail = nullptr;
    m_sendFile = nullptr;
    m_addContactMenu = nullptr;
    m_lookPerInfo = nullptr;
}

// Creates an entry without text; retranslateUi supplies it through the member that the caller
// stores the result in. An empty icon path leaves the entry without an icon.
KQ_Common_Action* KQ_EtpContact_SelectMenu::addEntry(const QString& icon, const QString& objectName)
{
    auto* action = new KQ_Common_Action(this);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setObjectName(objectName);
    addAction(action);
    return action;
}

void KQ_EtpContact_SelectMenu::initSingleMenu()
{
    m_sendMsg = addEntry(globalIcon("global-rightkey-chat"), QStringLiteral("m_sendMsg"));
    connect(m_sendMsg, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotShowIM);

    m_sendCallMenu = new KQ_Common_Menu(this);
    m_sendCallMenu->setObjectName(QStringLiteral("m_sendCallMenu"));
    m_sendCallMenu->setIcon(QIcon(globalIcon("global-rightkey-calls")));
    // Fixes the order of the call submenu. Empty numbers are skipped, so a person with only a
    // mobile and a home number gets two entries, mobile first.
    const struct
    {
        QString number;
        const char* icon;
    } numbers[] = {
        {m_person.serviceNumber, "global-rightkey-homecall"}, {m_person.mobileNumber, "global-rightkey-phone"},
        {m_person.companyNumber, "global-rightkey-homecall"}, {m_person.homeNumber, "global-rightkey-call"},
        {m_person.otherNumber, "global-rightkey-othernumber"},
    };
    for (const auto& entry : numbers) {
        if (entry.number.isEmpty())
            continue;
        auto* action = new KQ_Common_Action(m_sendCallMenu);
        action->setIcon(QIcon(globalIcon(entry.icon)));
        // The text is also the data: slotCallMenu reads the number to call back from the entry, so
        // a decorated label here would change what is called.
        action->setText(entry.number);
        m_sendCallMenu->addAction(action);
    }
    addMenu(m_sendCallMenu);
    // One connection on the submenu covers all its numbers, since QMenu::triggered passes the
    // chosen action.
    connect(m_sendCallMenu, &QMenu::triggered, this, &KQ_EtpContact_SelectMenu::slotCallMenu);

    m_sendVideoCall = addEntry(globalIcon("global-rightkey-video"), QStringLiteral("m_sendVideoCall"));
    connect(m_sendVideoCall, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotVideoCall);
    m_sendShareData = addEntry(globalIcon("global-rightkey-share"), QStringLiteral("m_sendShareData"));
    connect(m_sendShareData, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotShareData);
    m_sendSms = addEntry(globalIcon("global-rightkey-sms"), QStringLiteral("m_sendSms"));
    connect(m_sendSms, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotSendSms);
    m_sendMail = addEntry(globalIcon("global-rightkey-mail"), QStringLiteral("m_sendMail"));
    connect(m_sendMail, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotMail);
    m_sendFile = addEntry(globalIcon("global-rightkey-sendfile"), QStringLiteral("m_sendFile"));
    connect(m_sendFile, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotSendFile);
    addSeparator();
    // Someone without an account is reached by number only: no instant message, sharing or file.
    const bool account = isBundleAccount(accountOf(m_person));
    // The entries are hidden, not left out, so their pointers and connections exist either way.
    // Calls, video, SMS and mail stay visible.
    for (QAction* entry : {m_sendMsg, m_sendShareData, m_sendFile})
        entry->setVisible(account);

    // For someone who is already a contact the submenu is not built and m_addContactMenu stays
    // null.
    if (!isContactOfData(m_person)) {
        m_addContactMenu = buildAddContactMenu();
        connect(m_addContactMenu, &QMenu::triggered, this, &KQ_EtpContact_SelectMenu::slotAddMenu);
    }
    m_lookPerInfo = addEntry(QString(), QStringLiteral("m_lookPerInfo"));
    connect(m_lookPerInfo, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotLookPersonInfo);
}

// Sets the texts of whichever entries exist. The null tests are needed because the forms build
// different sets; the multi-party entries are not covered, as they get their texts when created.
void KQ_EtpContact_SelectMenu::retranslateUi()
{
    if (m_sendMsg)
        m_sendMsg->setText(tr("发起即时消息"));
    if (m_sendCallMenu)
        m_sendCallMenu->setTitle(tr("发起呼叫"));
    if (m_sendVideoCall)
        m_sendVideoCall->setText(tr("发起视频呼叫"));
    if (m_sendShareData)
        m_sendShareData->setText(tr("发起数据共享"));
    if (m_sendSms)
        m_sendSms->setText(tr("发送短信"));
    if (m_sendMail)
        m_sendMail->setText(tr("发送邮件"));
    if (m_sendFile)
        m_sendFile->setText(tr("发送文件"));
    if (m_addContactMenu)
        m_addContactMenu->setTitle(tr("加为联系人"));
    if (m_lookPerInfo)
        m_lookPerInfo->setText(tr("查看个人详情"));
}

// Builds the submenu and adds it to this menu, but leaves triggered unconnected: the single form
// connects slotAddMenu, the multi-party form slotListAction.
KQ_Common_Menu* KQ_EtpContact_SelectMenu::buildAddContactMenu()
{
    auto* menu = new KQ_Common_Menu(this);
    menu->setTitle(tr("加为联系人"));
    for (const QString& group : contactGroupNamesInListOrder()) {
        auto* action = new KQ_Common_Action(group, menu, 14, 120);
        // The object name, not the label, tells a group from the "new" entry, so a group whose
        // name equals that entry's label is still handled as a group.
        action->setObjectName(QStringLiteral("group"));
        menu->addAction(action);
    }
    menu->addSeparator();
    auto* fresh = new KQ_Common_Action(tr("添加至新建分组"), menu, 14, 120);
    fresh->setObjectName(QStringLiteral("new"));
    menu->addAction(fresh);
    addMenu(menu);
    return menu;
}

void KQ_EtpContact_SelectMenu::initMultiMenu()
{
    // The id links each row to its case in the switch below and is also stored on the action as
    // "ActionId"; a changed id needs its case changed too.
    const struct
    {
        QString text;
        const char* icon;
        int id;
    } entries[] = {
        {tr("发送即时消息"), "global-rightkey-chat", 0}, {tr("发起多人语音"), "global-rightkey-calls", 1},
        {tr("发起视频会议"), "global-rightkey-video", 2}, {tr("发起数据共享"), "global-rightkey-share", 3},
        {tr("发送邮件"), "global-rightkey-mail", 5},
    };
    for (const auto& entry : entries) {
        auto* action = new KQ_Common_Action(entry.text, this, 14, 120);
        action->setIcon(QIcon(globalIcon(entry.icon)));
        action->setProperty("ActionId", entry.id);
        addAction(action);
        switch (entry.id) {
        case 0:
            connect(action, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotMsgMore);
            break;
        case 1:
            connect(action, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotAudioMore);
            break;
        case 2:
            // The video conference entry is hidden when the meeting service does not grant the
            // right.
            action->setVisible(meetingServiceHasRight2());
            connect(action, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotVideoMore);
            break;
        case 3:
            connect(action, &QAction::triggered, this, &KQ_EtpContact_SelectMenu::slotShareDataMore);
            break;
        default:
            action->setEnabled(false);
            break;
        }
    }
    // The flag matters only in this form; the single-person menu offers the submenu whatever its
    // value.
    if (!m_offerAddContact)
        return;
    // One person who is not yet a contact is enough to offer the submenu; slotListAction later
    // leaves out those who already are.
    const bool anyStranger = std::any_of(m_people.cbegin(), m_people.cend(), [](const XS_ContactData& p) { return !isContactOfData(p); });
    if (anyStranger) {
        m_addContactMenu = buildAddContactMenu();
        connect(m_addContactMenu, &QMenu::triggered, this, &KQ_EtpContact_SelectMenu::slotListAction);
    }
}

// Makes a new request for each call, so receivers that hold on to the shared pointer are not
// affected by a later choice. id names the chat partner or group, number is what a call or SMS
// goes to, and it stays empty for plain chat and files.
void KQ_EtpContact_SelectMenu::showChat(int chatKind, int windowMode, int media, const QString& id, const QString& number, bool sendFile)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = chatKind;
    param->windowMode = windowMode;
    param->mediaRequest = media;
    param->id = id;
    param->number = number;
    param->openSendFile = sendFile;
    raiseShowIM(param);
}

void KQ_EtpContact_SelectMenu::slotCallMenu(QAction* action)
{
    auto* entry = qobject_cast<KQ_Common_Action*>(action);
    if (!entry)
        return;
    // A named, non-const copy is needed because slotCallNum takes the number by non-const
    // reference.
    QString number = entry->fullText();
    slotCallNum(0, number);
}

void KQ_EtpContact_SelectMenu::slotAddMenu(QAction* action)
{
    auto* entry = qobject_cast<KQ_Common_Action*>(action);
    if (!entry)
        return;
    // An empty group name stands for the "new" entry; otherwise the full label is the group's
    // name.
    const QString group = entry->objectName() == QLatin1String("new") ? QString() : entry->fullText();
    QMetaObject::invokeMethod(controller(), "sigAddContact", Qt::DirectConnection, Q_ARG(XS_ContactData, m_person), Q_ARG(QString, group));
}

void KQ_EtpContact_SelectMenu::slotCallNum(int, QString& number)
{
    if (number.isEmpty())
        return;
    // The chat is keyed by the person's account while the call goes to the chosen number, so calls
    // to different numbers of one person share the same id.
    showChat(EN_CHAT_KIND_SINGLE, EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, accountOf(m_person), number);
}

void KQ_EtpContact_SelectMenu::slotShowIM()
{
    if (accountOf(m_person).isEmpty())
        return;
    showChat(EN_CHAT_KIND_SINGLE, EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, accountOf(m_person), QString());
}

void KQ_EtpContact_SelectMenu::slotVideoCall()
{
    // The account serves as both chat id and number, so none of the person's phone numbers is used
    // for video.
    showChat(EN_CHAT_KIND_SINGLE, EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO, accountOf(m_person), accountOf(m_person));
}

void KQ_EtpContact_SelectMenu::slotShareData()
{
    const QString account = accountOf(m_person);
    if (account.isEmpty())
        return;
    // Queued, unlike the other controller calls: the signal is raised from the event loop after
    // this slot has returned. The account is copied into the event, so the local may go out of
    // scope.
    QMetaObject::invokeMethod(controller(), "sigDataShare", Qt::QueuedConnection, Q_ARG(QString, account));
}

void KQ_EtpContact_SelectMenu::slotMail()
{
    openMailClient(m_person.email, QString());
}

void KQ_EtpContact_SelectMenu::slotSendFile()
{
    if (accountOf(m_person).isEmpty())
        return;
    // Differs from slotShowIM only in the last argument, which asks for the file dialog to open.
    showChat(EN_CHAT_KIND_SINGLE, EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, accountOf(m_person), QString(), true);
}

void KQ_EtpContact_SelectMenu::slotSendSms()
{
    // Both are required: the account keys the chat, the mobile number receives the message.
    if (accountOf(m_person).isEmpty() || m_person.mobileNumber.isEmpty())
        return;
    showChat(EN_CHAT_KIND_SINGLE, EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, accountOf(m_person), m_person.mobileNumber);
}

// Serves the single-person menu and the user's own one-entry menu alike, as both set m_person.
void KQ_EtpContact_SelectMenu::slotLookPersonInfo()
{
    if (accountOf(m_person).isEmpty())
        return;
    QMetaObject::invokeMethod(controller(), "sigShowContactDetail", Qt::DirectConnection, Q_ARG(XS_ContactData, m_person));
}

// Fills the subject and the member accounts. An own name "Own" with people "P1", "P2" and "P3"
// gives the subject "Own P1 P2" and three members. The user's own account is not listed, since the
// constructor took it out of m_people. members is appended to, so callers pass an empty list;
// false means no service, with both outputs untouched.
bool KQ_EtpContact_SelectMenu::subjectAndMembers(QString& subject, QStringList& members) const
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return false;
    XS_ContactData own;
    service->getMyContactData(own);
    subject = own.name;
    for (int i = 0; i < m_people.size(); ++i) {
        members.append(accountOf(m_people.at(i)));
        if (i < 2)
            subject += QLatin1Char(' ') + m_people.at(i).name;
    }
    return true;
}

void KQ_EtpContact_SelectMenu::showMultiChat(int media)
{
    QString subject;
    QStringList members;
    if (!subjectAndMembers(subject, members))
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_MULTI;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = media;
    IMMultiParamSP multi(new IMMultiParam);
    multi->subject = subject;
    multi->members = members;
    // Passes two arguments, so it reaches the sigShowIM form that takes the multi-party data as
    // well, not the one used by raiseShowIM.
    QMetaObject::invokeMethod(controller(), "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param),
                              Q_ARG(IMMultiParamSP, multi));
}

// This slot and the next two differ only in the media they request.
void KQ_EtpContact_SelectMenu::slotMsgMore()
{
    showMultiChat(EN_MEDIA_MODE_NONE);
}

void KQ_EtpContact_SelectMenu::slotAudioMore()
{
    showMultiChat(EN_MEDIA_MODE_AUDIO);
}

void KQ_EtpContact_SelectMenu::slotVideoMore()
{
    showMultiChat(EN_MEDIA_MODE_VIDEO);
}

// Uses the same subject and members as the multi-party chats but raises a conference signal
// instead of sigShowIM.
void KQ_EtpContact_SelectMenu::slotShareDataMore()
{
    QString subject;
    QStringList members;
    if (!subjectAndMembers(subject, members))
        return;
    // 4: a data-sharing conference.
    QMetaObject::invokeMethod(controller(), "sigMutiToConference", Qt::DirectConnection, Q_ARG(int, 4), Q_ARG(QString, subject),
                              Q_ARG(QStringList, members));
}

void KQ_EtpContact_SelectMenu::slotListAction(QAction* action)
{
    auto* entry = qobject_cast<KQ_Common_Action*>(action);
    if (!entry)
        return;
    const QString group = entry->objectName() == QLatin1String("new") ? QString() : entry->fullText();
    QList<XS_ContactData> strangers;
    // Tested again at the moment of the click, so anyone who became a contact while the menu was
    // open is left out.
    for (const XS_ContactData& person : m_people) {
        if (!isContactOfData(person))
            strangers.append(person);
    }
    QMetaObject::invokeMethod(controller(), "sigAddContact", Qt::DirectConnection, Q_ARG(QList<XS_ContactData>, strangers),
                              Q_ARG(QString, group));
}

void KQ_EtpContact_SelectMenu::slotCreateRst(ZELQ_INT result, QString id)
{
    // Only a zero result with a group id goes on; otherwise no window is opened. The id then takes
    // the place an account has in a single chat.
    if (result != 0 || id.isEmpty())
        return;
    showChat(EN_CHAT_KIND_MULTI, EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, id, QString());
}
