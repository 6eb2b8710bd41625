/*
 * Draws one recent-conversation row for a user-defined contact and turns pointer and menu input
 * into chat, call and SMS requests. refreshItem copies the model item, the contact record and the
 * presence into members, and refreshContent then draws from those members without going back to
 * the model. Hover, click and menu handlers work on the same copied values, so they act on what
 * the last refresh or contact change left. Requests leave through sigShowIM, which the constructor
 * wires to the KQ_Recent signal of the same name.
 */
#include "kq_recent_itemcustomcontactwidget.h"
#include "kq_common_elidedlabel.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_common_widgetmgr.h"
#include "kq_model_recentcustomitemdata.h"
#include "kq_recent.h"
#include "kq_recent_menuusercustom.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowtext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace {

// Shown whenever a picture path is empty or does not load.
const QString userDefinedAvatar64 = QStringLiteral(":/image/global/global-avatar-userdefined-64.png");

// Command numbers received by slotActionTriggered in addition to 1 to 4, which pick one of the
// contact's numbers. They must stay equal to what KQ_Recent_MenuUserCustom emits.
enum CustomCommand { CustomVideoCommand = 6, CustomDeleteCommand = 8, CustomHistoryCommand = 9, CustomDetailCommand = 10 };

} // namespace

// m_ui is filled in the initializer list because setupUi and initConnections both use the widgets
// it holds.
KQ_Recent_ItemCustomContactWidget::KQ_Recent_ItemCustomContactWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_ui(KQ_Recent_RowLayout::setUp(this, true))
{
    setupUi();
    initConnections();
    QMetaObject::connectSlotsByName(this);
}

void KQ_Recent_ItemCustomContactWidget::setupUi()
{
    m_ui.lastMsgLab->setAlignment(Qt::Alignment());
    m_ui.addCallButton(this, false);
    m_ui.addStatusLabel(this, QPoint(40, 5));
}

void KQ_Recent_ItemCustomContactWidget::initConnections()
{
    connect(m_ui.telBtn, &QPushButton::clicked, this, &KQ_Recent_ItemCustomContactWidget::slotTelCall);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Recent_ItemCustomContactWidget::slotEnterEvent);
    connect(m_ui.headPicBtn, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Recent_ItemCustomContactWidget::slotLeaveEvent);
    // Signal to signal: whatever handler emits sigShowIM, the request reaches the listeners of
    // KQ_Recent with no code in between.
    connect(this, &KQ_Recent_ItemCustomContactWidget::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
    m_ui.headPicBtn->installEventFilter(this);
}

KQ_Recent_ItemCustomContactWidget::~KQ_Recent_ItemCustomContactWidget()
{
    // The menu is held by a QPointer, so this is null if the menu has already been destroyed, and
    // deleting null does nothing.
    delete m_callMenu.data();
}

// Returning true keeps the button from handling the event, and clearing the accepted flag makes Qt
// offer it to the button's parent. Both are needed: with the flag still set, the event would end
// at the avatar and a double click there would open no chat.
bool KQ_Recent_ItemCustomContactWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Presses and double clicks on the avatar go on to the row and the list.
    if (watched == m_ui.headPicBtn && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        event->setAccepted(false);
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

// Reloads the row through the persistent index, which follows its row as the model changes. If the
// index gives no item of the expected type, the members keep their earlier values and are simply
// drawn again.
void KQ_Recent_ItemCustomContactWidget::refreshItem()
{
    if (const auto item = qSharedPointerObjectCast<KQ_Model_RecentCustomItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index))) {
        // Comes before the reads below, so that they see the refreshed conversation.
        item->refreshConversation();
        m_conversationId = item->conversationId();
        if (const XS_ContactSP contact = findContact(m_conversationId)) {
            // Drops the connections from this contact to the row before connecting again;
            // otherwise every refresh would add one more call of slotContactInfoChanged per
            // change.
            disconnect(contact.data(), nullptr, this, nullptr);
            m_data = contact->getData();
            connect(contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Recent_ItemCustomContactWidget::slotContactInfoChanged);
        } else {
            // With no contact found for the conversation, the record stored in the item stands in.
            m_data = item->contactData();
        }
        // A conversation id that is itself a bundle account is used for presence directly;
        // otherwise the first bundle number of the record is taken, which may be empty.
        const QString presenceAccount = isBundleAccount(m_conversationId) ? m_conversationId : firstBundleNumber(m_data);
        if (presenceAccount.isEmpty()) {
            showAvatar(QString());
        } else if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
            if (const XS_PresContactPresenceSP object = presence->getPresence(presenceAccount)) {
                const XS_PresData data = object->getData();
                // Status 8 means the presence is not known, so such an object is not followed.
                if (data.status != 8) {
                    // One connection however often the row refreshes.
                    connect(object.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                            &KQ_Recent_ItemCustomContactWidget::slotPresInfoChanged, Qt::UniqueConnection);
                    slotPresInfoChanged(data);
                }
            }
        }
        m_displayName = extractNumberFromUri(m_data.name);
        m_timeText = item->timeText();
        m_secondCount = 0;
        m_lastMessageText = KQ_Recent_RowText::storedOrCall(item->lastMessageText(), item->lastMessageType());
        m_unreadCount = item->unreadCount();
        m_conversationIdAtEnd = item->conversationId();
    }
    refreshContent();
}

// Draws from the members alone, so it can run when refreshItem found no item.
void KQ_Recent_ItemCustomContactWidget::refreshContent()
{
    m_ui.statusLab->move(40, 5);
    m_ui.lastMsgLab->setFullText(m_lastMessageText);
    m_ui.lastMsgLab->setToolTip(KQ_Recent_RowText::toolTip(m_lastMessageText));
    m_ui.nameLab->setText(m_displayName);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_displayName));
    showAvatar(m_data.photoPath);
    // One counter, without a cap.
    m_ui.callLab->setText(QStringLiteral("   %1").arg(m_unreadCount));
    m_ui.callLab->setVisible(m_unreadCount > 0);
    m_ui.msgLab->setText(QStringLiteral("   %1").arg(m_secondCount));
    m_ui.msgLab->setVisible(m_secondCount > 0);
    m_ui.timeLab->setText(m_timeText);
    // The setVisible calls above may bring a badge back while the pointer is on the row. With 3
    // unread, for example, the counter would reappear beside the call button, so the hover state
    // is applied again. isHidden tells whether the button itself was hidden, even while the row is
    // not on screen.
    if (!m_ui.telBtn->isHidden())
        m_ui.showCallButton();
}

// A file that is missing or cannot be decoded gives a null pixmap, so it ends in the default
// picture just like an empty path.
void KQ_Recent_ItemCustomContactWidget::showAvatar(const QString& path)
{
    const QPixmap picture(path);
    if (!path.isEmpty() && !picture.isNull()) {
        m_ui.headPicBtn->setIconSize(m_ui.headPicBtn->size());
        m_ui.headPicBtn->setIcon(QIcon(makeRoundPixmap(picture)));
    } else {
        m_ui.headPicBtn->setIcon(QIcon(userDefinedAvatar64));
    }
}

QStringList KQ_Recent_ItemCustomContactWidget::getNumberList() const
{
    return KQ_Recent_RowActions::numberList(m_data);
}

// Tries mobile, company, home and other in that order, skipping empty ones. If the mobile number
// has status 8 and the company number has status 1, the company number is returned. Without a
// presence service the result is empty, which mouseDoubleClickEvent turns into an SMS request.
QString KQ_Recent_ItemCustomContactWidget::firstOnlineNumber() const
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return QString();
    for (const QString& number : {m_data.mobileNumber, m_data.companyNumber, m_data.homeNumber, m_data.otherNumber}) {
        if (number.isEmpty())
            continue;
        const XS_PresContactPresenceSP object = presence->getPresence(number);
        if (object && object->getData().status != 8)
            return number;
    }
    return QString();
}

void KQ_Recent_ItemCustomContactWidget::slotPresInfoChanged(XS_PresData data)
{
    showAvatar(data.avatarPath);
}

// Takes the new record only while one of its numbers is still the conversation id. If the
// conversation is 1001 and the mobile number is edited from 1001 to 1002, with no other number
// being 1001, the row stops following that contact and returns to the item's own record.
void KQ_Recent_ItemCustomContactWidget::slotContactInfoChanged(XS_ContactData data)
{
    const QStringList numbers{data.mobileNumber, data.companyNumber, data.homeNumber, data.otherNumber};
    if (numbers.contains(m_conversationId)) {
        m_data = data;
    } else {
        if (const XS_ContactSP contact = findContactOfData(data))
            disconnect(contact.data(), nullptr, this, nullptr);
        if (const auto item = qSharedPointerObjectCast<KQ_Model_RecentCustomItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index)))
            m_data = item->contactData();
    }
    // Same conversion as in refreshItem, so the name looks the same whichever path set it.
    m_displayName = extractNumberFromUri(m_data.name);
    m_ui.nameLab->setText(m_displayName);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_displayName));
}

void KQ_Recent_ItemCustomContactWidget::showHoverControls(bool shown)
{
    if (shown)
        m_ui.showCallButton();
    else
        m_ui.hideCallButton(m_unreadCount, m_secondCount);   // the unread counter lives in the first badge
}

void KQ_Recent_ItemCustomContactWidget::slotEnterEvent()
{
    // Without a valid id there is no record for the card to show.
    if (m_data.id == ZELQ_INVALID_ID)
        return;
    m_hovering = true;
    // Passing this as context cancels the call if the row is destroyed within the delay.
    QTimer::singleShot(CardDelayMs, this, &KQ_Recent_ItemCustomContactWidget::slotShowCustomContactCard);
}

void KQ_Recent_ItemCustomContactWidget::slotShowCustomContactCard()
{
    // The pointer may have left the avatar while the timer ran.
    if (!m_hovering)
        return;
    QObject* card = KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("KQ_Contact_WUserDefCard")).data();
    if (!card)
        return;
    // The card is placed relative to the row's top left corner on the screen: a row at (100, 300)
    // puts it at (118, 260).
    const QPoint at = mapToGlobal(QPoint(0, 0));
    // The slot is found by name at run time, so its name and argument types must match this text
    // exactly. The direct connection runs it before the call returns.
    QMetaObject::invokeMethod(card, "slotShowContactCard", Qt::DirectConnection, Q_ARG(ZELQ_ULONG, m_data.id), Q_ARG(int, at.x() + 18),
                              Q_ARG(int, at.y() - 40));
}

void KQ_Recent_ItemCustomContactWidget::slotLeaveEvent()
{
    // The card hides itself on its own timer.
    m_hovering = false;
}

void KQ_Recent_ItemCustomContactWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored press is passed on to the parent widget.
    event->ignore();
}

void KQ_Recent_ItemCustomContactWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, firstOnlineNumber());
    // An empty id means that no number had a known presence, so the request is changed to an SMS
    // window for the first phone number.
    if (param->id.isEmpty()) {
        param->windowMode = EN_WINDOW_MODE_SMS;
        param->number = param->displayNumber = firstPhoneNumber(m_data);
    }
    emit sigShowIM(param);
}

// Offers the contact's numbers in a menu at the button's top right corner. With no numbers, it
// calls the account if that belongs to the own domain, and otherwise starts an SMS.
void KQ_Recent_ItemCustomContactWidget::slotTelCall()
{
    const QStringList numbers = getNumberList();
    KQ_Common_Menu* menu = KQ_Recent_RowActions::newCallMenu(this, m_callMenu, numbers, SLOT(slotCallAction()));
    if (numbers.isEmpty()) {
        if (isOwnDomainAccount(extractNumberFromUri(m_data.number)))
            slotCallImMode();
        else
            slotSendSms();
        return;
    }
    KQ_Recent_ModalRunner::execMenu(menu, m_ui.telBtn->mapToGlobal(QPoint(m_ui.telBtn->width(), 0)));
}

void KQ_Recent_ItemCustomContactWidget::slotCallAction()
{
    // sender() is set only while a signal is calling this slot; on a direct call the cast gives
    // null and nothing is sent.
    if (auto* action = qobject_cast<KQ_Common_Action*>(sender()))
        emit sigShowIM(KQ_Recent_RowActions::numberCallRequest(m_data, action->fullText()));
}

void KQ_Recent_ItemCustomContactWidget::slotCallImMode()
{
    emit sigShowIM(KQ_Recent_RowActions::accountCallRequest(m_data));
}

void KQ_Recent_ItemCustomContactWidget::slotSendSms()
{
    emit sigShowIM(KQ_Recent_RowActions::smsRequest(m_data));
}

void KQ_Recent_ItemCustomContactWidget::slotCall(QString number)
{
    KQ_Recent_RowActions::makeCall(number);
}

void KQ_Recent_ItemCustomContactWidget::slotActionTriggered(int command)
{
    switch (command) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // The command is the position in this list plus one, so 3 picks the home number. The case
        // labels keep the index within 0 to 3, and the order must match the menu's.
        const QString number = QStringList{m_data.mobileNumber, m_data.companyNumber, m_data.homeNumber, m_data.otherNumber}.at(command - 1);
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_AUDIO, m_data.number, number);
        param->displayNumber = number;
        emit sigShowIM(param);
        break;
    }
    case CustomVideoCommand: {
        const QString bundle = firstBundleNumber(m_data);
        if (!bundle.isEmpty())
            emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_VIDEO, bundle, bundle));
        break;
    }
    case CustomDeleteCommand:
        KQ_Recent_RowActions::removeConversation(m_conversationIdAtEnd);
        break;
    case CustomHistoryCommand:
        KQ_Recent_RowActions::showHistory(m_conversationId);
        break;
    case CustomDetailCommand:
        // A named contact is looked up by its first phone number, a nameless one by the
        // conversation id.
        if (!m_data.name.isEmpty())
            KQ_Recent_RowActions::showContactDetail(firstPhoneNumber(m_data));
        else if (!m_conversationId.isEmpty())
            KQ_Recent_RowActions::showContactDetail(m_conversationId);
        break;
    default:
        break;
    }
}

void KQ_Recent_ItemCustomContactWidget::contextMenuEvent(QContextMenuEvent*)
{
    auto* menu = new KQ_Recent_MenuUserCustom(nullptr);
    menu->initMenu(m_data);
    // Same test as in CustomVideoCommand, so the entry is offered only when a video call has a
    // number to go to.
    menu->setVideoVisible(!firstBundleNumber(m_data).isEmpty());
    connect(menu, &KQ_Recent_MenuUserCustom::sigUserCustomAction, this, &KQ_Recent_ItemCustomContactWidget::slotActionTriggered);
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    // The menu has no parent, so it is released here, once control is back in the event loop.
    menu->deleteLater();
}
