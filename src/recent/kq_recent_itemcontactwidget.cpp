/*
 * Shows one conversation with a single contact as a row of the recent list and turns clicks,
 * hovering and menu choices into requests. refreshItem() copies the model item, or the live
 * contact when one is found, into the row's fields, and refreshContent() writes those fields to
 * the labels and follows the contact's presence. Later changes arrive as signals from the contact,
 * the presence, the contact service and the network state. User actions mostly meet in
 * slotActionTriggered(), and chats and calls leave through sigShowIM, which is tied to KQ_Recent.
 */
#include "kq_recent_itemcontactwidget.h"
#include "kq_common_elidedlabel.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_menu.h"
#include "kq_common_widgetmgr.h"
#include "kq_model_recentcontactitemdata.h"
#include "kq_model_uiglobalstate.h"
#include "kq_recent.h"
#include "kq_recent_menucontact.h"
#include "kq_recent_menuenterprisestranger.h"
#include "kq_recent_menuotherenterprisestranger.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowtext.h"
#include "zelq.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

namespace {

const QString userDefinedAvatar32 = QStringLiteral(":/image/global/global-avatar-userdefined-32.png");

// The command numbers that the context menus send to slotActionTriggered(). The values are fixed
// by that exchange, so the gaps must not be closed by renumbering.
enum ContactCommand {
    ContactChatCommand = 0,
    ContactVideoCommand = 1,
    ContactSmsCommand = 3,
    ContactMailCommand = 4,
    ContactFileCommand = 5,
    ContactDeleteCommand = 8,
    ContactAddContactCommand = 9,
    ContactHistoryCommand = 10,
    ContactDetailCommand = 11,
    ContactMobileCommand = 13,
    ContactCompanyCommand = 14,
    ContactHomeCommand = 15,
    ContactOtherCommand = 16,
};

// The number that a call command of the menus dials.
QString numberOfCommand(const XS_ContactData& data, int command)
{
    switch (command) {
    case ContactMobileCommand: return data.mobileNumber;
    case ContactCompanyCommand: return data.companyNumber;
    case ContactHomeCommand: return data.homeNumber;
    case ContactOtherCommand: return data.otherNumber;
    case KQ_Recent_MenuEnterpriseStranger::ExtraNumber1Command: return data.extraNumber1;
    case KQ_Recent_MenuEnterpriseStranger::ExtraNumber2Command: return data.extraNumber2;
    default: return QString();
    }
}

// Looked up at each use and may be null, which both callers check. The card is known here just as
// a QObject, and its slots are called by name.
QObject* contactCard()
{
    return KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contactCard")).data();
}

} // namespace

// Prepares the controls and connections but fills in no texts; those come with refreshItem().
KQ_Recent_ItemContactWidget::KQ_Recent_ItemContactWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_emoticonCodes(KQ_Recent_RowText::emoticonCodes())
    , m_ui(KQ_Recent_RowLayout::setUp(this, true))
{
    // When the index gives no item of this type, m_data stays as default-constructed.
    if (const auto item = qSharedPointerObjectCast<KQ_Model_RecentContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(index)))
        m_data = item->contactData();
    // Must precede setupUi(), which shows the path as the first avatar. The index is kept too, for
    // the contact card.
    m_defaultAvatarIndex = KQ_Common_Icon().defaultAvatarIndex(m_data.uri);
    m_defaultAvatarPath = KQ_Common_Icon::defaultAvatarPath(m_defaultAvatarIndex, 1);
    setupUi();
    initConnections();
    // Finds child widgets by object name, so the controls must exist by now.
    QMetaObject::connectSlotsByName(this);
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_Recent_ItemContactWidget::slotNetDisconnected);
    connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_Recent_ItemContactWidget::slotAgainConnected);
}

void KQ_Recent_ItemContactWidget::setupUi()
{
    m_ui.headPicBtn->setIconSize(QSize(32, 32));
    m_ui.headPicBtn->setCursor(Qt::PointingHandCursor);
    m_ui.headPicBtn->setIcon(QIcon(m_defaultAvatarPath));
    m_ui.lastMsgLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ui.addCallButton(this, true);
    m_ui.addStatusLabel(this, QPoint(44, 5));
}

void KQ_Recent_ItemContactWidget::initConnections()
{
    connect(m_ui.telBtn, &QPushButton::clicked, this, &KQ_Recent_ItemContactWidget::slotTelCall);
    connect(m_ui.telBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Recent_ItemContactWidget::slotChangeStatus);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Recent_ItemContactWidget::slotEnterEvent);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Recent_ItemContactWidget::slotLeaveEvent);
    // The row's own signal is passed on to the controller, so the handlers below need only emit
    // sigShowIM.
    connect(this, &KQ_Recent_ItemContactWidget::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
    // Without a contact service the row still works; it just gets no looked-up contact data.
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Recent_ItemContactWidget::slotContactInfoGetRst);
    // Lets eventFilter() see presses on the avatar before the button does.
    m_ui.headPicBtn->installEventFilter(this);
}

KQ_Recent_ItemContactWidget::~KQ_Recent_ItemContactWidget()
{
    // The call menu made for slotTelCall() may still exist when the row goes; deleting null does
    // nothing.
    delete m_callMenu.data();
}

bool KQ_Recent_ItemContactWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The button itself does not see these presses, as the filter returns true. Marking the left
    // press unaccepted makes Qt offer it to the parent widgets. Exactly the left button must be
    // down: left and right together do not count.
    if (watched == m_ui.headPicBtn && event->type() == QEvent::MouseButtonPress) {
        // The left button alone opens the details and goes on to the list, which selects the row.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton) {
            slotActionTriggered(ContactDetailCommand);
            event->setAccepted(false);
        }
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

// Copies the item's present state into the row, then redraws. When a contact is found for the
// conversation id, its data is preferred to the item's stored copy, and the row listens to it for
// later changes.
void KQ_Recent_ItemContactWidget::refreshItem()
{
    if (const auto item = qSharedPointerObjectCast<KQ_Model_RecentContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index))) {
        item->refreshConversation();
        const QString id = item->conversationId();
        const XS_ContactSP contact = id.isEmpty() ? XS_ContactSP() : findContact(id);
        if (contact) {
            // Drops the contact followed before, or its changes would still reach this row.
            if (m_contact)
                disconnect(m_contact.data(), nullptr, this, nullptr);
            // The same contact may come again at each refresh; without this, every refresh would
            // add a connection and one change would run the slot several times.
            disconnect(contact.data(), nullptr, this, nullptr);
            m_contact = contact.data();
            m_data = contact->getData();
            connect(contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Recent_ItemContactWidget::slotContactInfoChanged);
        } else {
            m_data = item->contactData();
        }
        m_number = m_data.number;
        m_name = m_data.name;
        m_mobileNumber = m_data.mobileNumber;
        m_timeText = item->timeText();
        m_unreadCount = item->unreadCount();
        // The emoticon codes were read once in the constructor, so a refresh does not load them
        // again.
        m_lastMessageText = KQ_Recent_RowText::shownLastMessage(item->lastMessageText(), item->lastMessageType(), m_emoticonCodes);
        m_missedCallCount = item->missedCallCount();
        m_conversationId = item->conversationId();
    }
    // Runs even when the index gives no item; the fields then keep their earlier values.
    refreshContent();
}

// Writes the fields to the labels and moves the presence subscription to the present number.
// Called after refreshItem() and when looked-up contact data arrives.
void KQ_Recent_ItemContactWidget::refreshContent()
{
    // Plain text: a file named "invoice.txt<!--.exe" is shown whole, not as the HTML "invoice.txt".
    const QString shown = m_lastMessageText.trimmed();
    m_ui.statusLab->move(44, 5);
    m_ui.lastMsgLab->setFullText(shown);
    if (!m_lastMessageText.isEmpty())
        m_ui.lastMsgLab->setToolTip(KQ_Recent_RowText::toolTip(m_lastMessageText));
    // A first name from the stored data alone; the presence part below may replace it with the one
    // the contact service formats.
    const QString name = extractNumberFromUri(m_name);
    showName(name, name);
    KQ_Recent_RowText::setBadge(m_ui.callLab, m_missedCallCount);
    KQ_Recent_RowText::setBadge(m_ui.msgLab, m_unreadCount);
    m_ui.timeLab->setText(m_timeText);
    // The pointer may rest on the row while it changes.
    if (!m_ui.telBtn->isHidden())
        m_ui.showCallButton();

    // Must come before m_presence is replaced: afterwards the old object is out of reach, and its
    // changes would still alter this row's status and avatar.
    if (m_presence)
        disconnect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Recent_ItemContactWidget::slotPresInfoChanged);
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    // Null without a presence service; the name set above and the present avatar then stay.
    m_presence = presence ? presence->getPresence(m_data.number) : XS_PresContactPresenceSP();
    if (m_presence) {
        connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Recent_ItemContactWidget::slotPresInfoChanged);
        // The signal tells just of later changes, so the state already known is applied at once.
        slotPresInfoChanged(m_presence->getData());
        const QString display = extractNumberFromUri(contactServiceFormat(m_number, m_name));
        // slotPresInfoChanged() has just set the name uncut, so this has to follow it to shorten
        // the text to NameWidth again.
        if (!display.isEmpty())
            showName(display, display);
    }
    // The dot depends on the contact data having a valid id, not on whether a presence was found.
    m_ui.statusLab->setVisible(m_data.id != ZELQ_INVALID_ID);
}

// The label gets the name cut to NameWidth pixels, measured in the label's own font; the tool tip
// is made from the whole text.
void KQ_Recent_ItemContactWidget::showName(const QString& name, const QString& toolTip)
{
    m_ui.nameLab->setText(QFontMetrics(m_ui.nameLab->font()).elidedText(name, Qt::ElideRight, NameWidth));
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(toolTip));
}

QStringList KQ_Recent_ItemContactWidget::getNumberList() const
{
    return KQ_Recent_RowActions::numberList(m_data);
}

// Without a contact service nothing can be looked up, and the answer is true.
bool KQ_Recent_ItemContactWidget::isNotMyContact() const
{
    return !XS_ContactFactory::getService() || !findContactOfData(m_data);
}

// Runs both from refreshContent() and on each presence change.
void KQ_Recent_ItemContactWidget::slotPresInfoChanged(XS_PresData data)
{
    statusChanged(ZELQ_ULONG(data.status));
    const QPixmap avatar(data.avatarPath);
    // A path whose picture cannot be loaded falls back like an empty one: to the default avatar,
    // or to the user-defined picture when the row has no number.
    if (!data.avatarPath.isEmpty() && !avatar.isNull())
        m_ui.headPicBtn->setIcon(QIcon(makeRoundPixmap(avatar)));
    else
        m_ui.headPicBtn->setIcon(QIcon(m_number.isEmpty() ? userDefinedAvatar32 : m_defaultAvatarPath));
    const QString display = extractNumberFromUri(contactServiceFormat(m_number, m_name));
    // When the service's format gives nothing, the stored name is shown instead.
    const QString shown = display.isEmpty() ? extractNumberFromUri(m_name) : display;
    m_ui.nameLab->setText(shown);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(shown));
}

// While the network is down, the status given is overruled: a contact reported as 1 (busy) becomes
// 4, which has no case below and so reads as offline. Other values outside 0 to 2 read as offline
// too.
void KQ_Recent_ItemContactWidget::statusChanged(ZELQ_ULONG status)
{
    if (KQ_Model_UIGlobalState::getInstance()->isDisconnected())
        status = 4;
    QString text = QStringLiteral("offline");
    switch (status) {
    case 0: text = QStringLiteral("online"); break;
    case 1: text = QStringLiteral("busy"); break;
    case 2: text = QStringLiteral("away"); break;
    default: break;
    }
    m_ui.statusLab->setProperty("STATUS", text);
    // The list's sheet styles the dot by the property: polishing the dot again applies it.
    m_ui.statusLab->style()->unpolish(m_ui.statusLab);
    m_ui.statusLab->style()->polish(m_ui.statusLab);
    m_ui.statusLab->update();
}

void KQ_Recent_ItemContactWidget::slotNetDisconnected()
{
    statusChanged(4);
}

// Takes back the status the presence holds. Without a presence the dot stays as
// slotNetDisconnected() left it.
void KQ_Recent_ItemContactWidget::slotAgainConnected()
{
    if (m_presence)
        statusChanged(ZELQ_ULONG(m_presence->getData().status));
}

void KQ_Recent_ItemContactWidget::slotContactInfoChanged(XS_ContactData data)
{
    // The first bundle number decides whether the change concerns the contact shown; then the new
    // data and name are taken over without a full refresh.
    if (firstBundleNumber(m_data) == firstBundleNumber(data)) {
        m_data = data;
        m_name = extractNumberFromUri(data.name);
        m_ui.nameLab->setText(m_name);
        m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_name));
        return;
    }
    if (const XS_ContactSP contact = findContactOfData(data)) {
        // Disconnecting first keeps it at one connection however often this runs.
        disconnect(contact.data(), nullptr, this, nullptr);
        connect(contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Recent_ItemContactWidget::slotContactInfoChanged);
    }
}

void KQ_Recent_ItemContactWidget::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    // The service's signal goes to each row connected to it, so answers for other accounts are
    // dropped here.
    if (account != m_number)
        return;
    m_data = data;
    refreshContent();
}

// Leaving the row hands both counts over, as the badges and the call button are shown in turn.
void KQ_Recent_ItemContactWidget::showHoverControls(bool shown)
{
    if (shown)
        m_ui.showCallButton();
    else
        m_ui.hideCallButton(m_missedCallCount, m_unreadCount);
}

void KQ_Recent_ItemContactWidget::slotChangeStatus()
{
    m_ui.telBtn->setChecked(true);
}

// Entering only starts the wait for the card. A row without an account number has no card to show.
void KQ_Recent_ItemContactWidget::slotEnterEvent()
{
    if (m_data.number.isEmpty())
        return;
    m_hovering = true;
    // The row is the timer's context object, so the call does not come once the row is destroyed.
    QTimer::singleShot(CardDelayMs, this, &KQ_Recent_ItemContactWidget::slotShowContactCard);
}

void KQ_Recent_ItemContactWidget::slotShowContactCard()
{
    // slotLeaveEvent() clears the flag but does not stop the timer, so a pointer that has left in
    // the meantime is noticed here.
    if (!m_hovering)
        return;
    QObject* card = contactCard();
    if (!card)
        return;
    // The card is placed from the row's top left corner, not the pointer: a row at (100, 300) on
    // the screen gives (118, 260).
    const QPoint at = mapToGlobal(QPoint(0, 0));
    // Called by name, so the compiler does not check it: the name, the order and the types of the
    // arguments must match the card's slot.
    QMetaObject::invokeMethod(card, "slotShowContactCard", Qt::DirectConnection, Q_ARG(QString, m_data.number), Q_ARG(int, at.x() + 18),
                              Q_ARG(int, at.y() - 40), Q_ARG(int, m_defaultAvatarIndex));
}

void KQ_Recent_ItemContactWidget::slotLeaveEvent()
{
    m_hovering = false;
    // Sent even when the delay had not run out and this row showed no card.
    if (QObject* card = contactCard())
        QMetaObject::invokeMethod(card, "slotHideContactCard", Qt::DirectConnection);
}

void KQ_Recent_ItemContactWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, so the list can handle it.
    event->ignore();
}

// Opens the chat with the contact. The first bundle number becomes the chat's id; with none, the
// window opens in SMS mode on the first phone number.
void KQ_Recent_ItemContactWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    KQ_Recent_RowActions::markRead(m_conversationId);
    QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, m_data.number);
    ZELQ_LogInfoStr("KQ_IM_IMWidgetMgr::getImWidget", "%s param->callNumber(%s), imParam->id(%s).",
                    "KQ_Recent_ItemContactWidget::mouseDoubleClickEvent", m_number.toUtf8().constData(),
                    m_data.number.toUtf8().constData());
    const QString bundle = firstBundleNumber(m_data);
    param->id = bundle;
    param->number = param->displayNumber = firstPhoneNumber(m_data);
    if (bundle.isEmpty())
        param->windowMode = EN_WINDOW_MODE_SMS;
    emit sigShowIM(param);
}

// Offers the contact's numbers in a menu at the top right corner of the call button. With no
// number to offer, an account of the own domain goes to slotCallImMode() and anything else to
// slotSendSms().
void KQ_Recent_ItemContactWidget::slotTelCall()
{
    const QStringList numbers = getNumberList();
    // The slot is named as text, so renaming slotCallAction() breaks the menu without a compile
    // error.
    KQ_Common_Menu* menu = KQ_Recent_RowActions::newCallMenu(this, m_callMenu, numbers, SLOT(slotCallAction()));
    if (numbers.isEmpty()) {
        if (isOwnDomainAccount(m_data.number))
            slotCallImMode();
        else
            slotSendSms();
        return;
    }
    KQ_Recent_ModalRunner::execMenu(menu, m_ui.telBtn->mapToGlobal(QPoint(m_ui.telBtn->width(), 0)));
}

void KQ_Recent_ItemContactWidget::slotCallAction()
{
    KQ_Recent_RowActions::markRead(m_conversationId);
    // The number to dial is the text of the action that was triggered. Called directly rather than
    // by a signal, the slot finds no sender and only marks the conversation read.
    auto* action = qobject_cast<KQ_Common_Action*>(sender());
    if (!action)
        return;
    emitCall(KQ_Recent_RowActions::numberCallRequest(m_data, action->fullText()));
}

void KQ_Recent_ItemContactWidget::slotCallImMode()
{
    KQ_Recent_RowActions::markRead(m_conversationId);
    emit sigShowIM(KQ_Recent_RowActions::accountCallRequest(m_data));
}

void KQ_Recent_ItemContactWidget::slotSendSms()
{
    KQ_Recent_RowActions::markRead(m_conversationId);
    emit sigShowIM(KQ_Recent_RowActions::smsRequest(m_data));
}

void KQ_Recent_ItemContactWidget::slotCall(QString number)
{
    KQ_Recent_RowActions::makeCall(number);
}

void KQ_Recent_ItemContactWidget::slotShowPersonalInfo()
{
    // Goes through the common command path, so the conversation is marked read here too.
    slotActionTriggered(ContactDetailCommand);
}

// Sets the origin before emitting, so that the receiver gets the request already marked as an
// outgoing call.
void KQ_Recent_ItemContactWidget::emitCall(QSharedPointer<IMParam> param)
{
    param->callOrigin = EN_CALL_ORIGIN_OUTGOING;
    emit sigShowIM(param);
}

// Carries out a command of the context menus or of the row itself. The conversation is marked read
// before the command is looked at, so this happens for unknown commands too.
void KQ_Recent_ItemContactWidget::slotActionTriggered(int command)
{
    KQ_Recent_RowActions::markRead(m_conversationId);
    switch (command) {
    case ContactChatCommand: {
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, m_data.number);
        // The id comes from the request, then from the first bundle number. If both are empty
        // there is nobody to chat with by account, so the first phone number is used in SMS mode.
        if (param->id.isEmpty())
            param->id = firstBundleNumber(m_data);
        if (param->id.isEmpty()) {
            param->number = param->displayNumber = firstPhoneNumber(m_data);
            param->windowMode = EN_WINDOW_MODE_SMS;
        }
        emit sigShowIM(param);
        break;
    }
    case ContactVideoCommand:
        emitCall(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_VIDEO, m_data.serviceNumber, m_data.serviceNumber));
        break;
    case ContactSmsCommand: {
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, m_data.number, m_data.mobileNumber);
        param->windowMode = EN_WINDOW_MODE_SMS;
        emit sigShowIM(param);
        break;
    }
    case ContactMailCommand:
        openMailClient(m_data.email, QString());
        break;
    case ContactFileCommand: {
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, m_data.number);
        // An ordinary chat request with one flag more, which asks for sending a file.
        param->openSendFile = true;
        emit sigShowIM(param);
        break;
    }
    case ContactDeleteCommand:
        KQ_Recent_RowActions::removeConversation(m_conversationId);
        break;
    case ContactAddContactCommand:
        // sigAddStrContact has two overloads; the type named in Q_ARG picks the one that takes the
        // contact data.
        QMetaObject::invokeMethod(KQ_Recent::getInstance().data(), "sigAddStrContact", Qt::DirectConnection, Q_ARG(XS_ContactData, m_data));
        break;
    case ContactHistoryCommand:
        KQ_Recent_RowActions::showHistory(m_data.number);
        break;
    case ContactDetailCommand:
        // A row without an account number is looked up by its first phone number.
        KQ_Recent_RowActions::showContactDetail(m_data.number.isEmpty() ? firstPhoneNumber(m_data) : m_data.number);
        break;
    case ContactMobileCommand:
    case ContactCompanyCommand:
    case ContactHomeCommand:
    case ContactOtherCommand:
    case KQ_Recent_MenuEnterpriseStranger::ExtraNumber1Command:
    case KQ_Recent_MenuEnterpriseStranger::ExtraNumber2Command: {
        const QString number = numberOfCommand(m_data, command);
        // A number missing from the contact data ends the command without a request.
        if (number.isEmpty())
            break;
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_AUDIO, m_data.number, number);
        // Without an account number the request goes out in SMS mode.
        if (m_data.number.isEmpty())
            param->windowMode = EN_WINDOW_MODE_SMS;
        emit sigShowIM(param);
        break;
    }
    default:
        break;
    }
}

// Picks the menu by what the row's number is: kind 3 gets the menu for another enterprise's
// strangers, a number not among the contacts the one for strangers, and a known contact the full
// one. With no number, the name is tested for kind 3 instead; failing that, no menu opens.
void KQ_Recent_ItemContactWidget::contextMenuEvent(QContextMenuEvent*)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    KQ_Common_Menu* menu = nullptr;
    // Serves both stranger menus, which share initMenu() and sigActionTriggered but are separate
    // types; remove_pointer_t gives the class whose signal is meant.
    const auto strangerMenu = [this](auto* created) {
        created->initMenu(m_data.serviceNumber, m_mobileNumber);
        connect(created, &std::remove_pointer_t<decltype(created)>::sigActionTriggered, this, &KQ_Recent_ItemContactWidget::slotActionTriggered);
        return created;
    };
    if (!m_data.number.isEmpty()) {
        // Tested before isNotMyContact(), so a number of kind 3 gets this menu even when it is
        // among the contacts.
        if (contacts->getNumberKind(m_data.number) == 3) {
            menu = strangerMenu(new KQ_Recent_MenuOtherEnterpriseStranger(m_data, nullptr));
        } else if (isNotMyContact()) {
            menu = strangerMenu(new KQ_Recent_MenuEnterpriseStranger(m_data, nullptr));
        } else {
            auto* contactMenu = new KQ_Recent_MenuContact(nullptr);
            contactMenu->initMenu(m_data);
            connect(contactMenu, &KQ_Recent_MenuContact::sigActionTriggered, this, &KQ_Recent_ItemContactWidget::slotActionTriggered);
            menu = contactMenu;
        }
    } else if (contacts->getNumberKind(m_data.name) == 3) {
        menu = strangerMenu(new KQ_Recent_MenuOtherEnterpriseStranger(m_data, nullptr));
    }
    if (!menu)
        return;
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    // The menus are made without a parent, so the row must free them. Deletion waits for the event
    // loop, as the menu's own signal handling may not be over yet.
    menu->deleteLater();
}
