/*
 * Shows the conversation with a number outside the personal contacts and turns clicks on it into
 * requests for the recent list. refreshItem copies the model item's values into members and
 * labels; the mouse, menu and call-button handlers later work from those copies, so they act on
 * the state of the last refresh. Calls, video and SMS leave as an IMParam through sigShowIM, which
 * the constructor chains to the signal of the same name in KQ_Recent. Between refreshes a followed
 * contact object can change the name through slotContactInfoChanged.
 */
#include "kq_recent_itemstrangerwidget.h"
#include "kq_common_elidedlabel.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_model_recentstrangeritemdata.h"
#include "kq_model_uisetting.h"
#include "kq_recent.h"
#include "kq_recent_menustranger.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowtext.h"
#include "zelq.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The menu's signal delivers these as plain integers, so the values must agree with those the
// stranger menu emits; the call button sends 0 through the same slot.
enum StrangerCommand { StrangerCallCommand = 0, StrangerVideoCommand = 1, StrangerSmsCommand = 2, StrangerDeleteCommand = 3, StrangerAddContactCommand = 4 };

} // namespace

KQ_Recent_ItemStrangerWidget::KQ_Recent_ItemStrangerWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_ui(KQ_Recent_RowLayout::setUp(this, true))
    , m_index(index)
{
    m_ui.addCallButton(this, false);
    m_ui.addStatusLabel(this, QPoint(40, 5));
    m_ui.statusLab->setVisible(false);
    // Without the filter the avatar button would take the double click itself and the row's
    // handler would not run.
    m_ui.headPicBtn->installEventFilter(this);
    connect(m_ui.telBtn, &QPushButton::clicked, this, &KQ_Recent_ItemStrangerWidget::slotTelCall);
    connect(this, &KQ_Recent_ItemStrangerWidget::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
    QMetaObject::connectSlotsByName(this);
}

KQ_Recent_ItemStrangerWidget::~KQ_Recent_ItemStrangerWidget() = default;

bool KQ_Recent_ItemStrangerWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the avatar travels on to the row.
    if (watched == m_ui.headPicBtn && event->type() == QEvent::MouseButtonDblClick) {
        // Both steps are needed: returning true keeps the button from handling the event, and the
        // cleared accept flag lets Qt offer it to the parent widget.
        event->setAccepted(false);
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Recent_ItemStrangerWidget::refreshItem()
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentStrangerItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    // Without an item of this type the row keeps its former texts and counts.
    if (!item)
        return;
    item->refreshConversation();
    m_peerNumber = item->peerNumber();

    // Stays empty when there is no contact service, and the number then serves as the name.
    XS_ContactData record;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        const ZELQ_ULONG id = contacts->findContactIdByNumber(m_peerNumber);
        // Without a contact id the service is asked to fill the record by number; with one, the
        // data comes from the contact object, which can also report later changes.
        if (id == ZELQ_INVALID_ID) {
            contacts->getContactInfo(m_peerNumber, record);
        } else if (const XS_ContactSP contact = contacts->getContact(id)) {
            record = contact->getData();
            // One connection, to the contact object looked up last.
            if (m_contact)
                disconnect(m_contact.data(), nullptr, this, nullptr);
            // Refreshes repeat, and connect adds a further connection on each call. Clearing this
            // contact's connections first means one change runs the slot once, even when the same
            // contact is looked up again.
            disconnect(contact.data(), nullptr, this, nullptr);
            m_contact = contact.data();
            connect(contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Recent_ItemStrangerWidget::slotContactInfoChanged);
        }
    }
    // A number that is nobody's (a call to an outside number) is shown as the number: a row
    // without a name reads as an empty row.
    m_displayName = extractNumberFromUri(record.name.isEmpty() ? m_peerNumber : record.name);
    m_timeText = item->timeText();
    m_lastMessageText = KQ_Recent_RowText::storedOrCall(KQ_Recent_RowText::cutAtStyleMarker(item->lastMessageText()), item->lastMessageType());
    m_unreadCount = item->unreadCount();
    m_missedCallCount = item->missedCallCount();
    m_conversationId = item->conversationId();

    m_ui.statusLab->move(40, 5);
    m_ui.statusLab->setVisible(false);
    m_ui.nameLab->setText(m_displayName);
    m_ui.lastMsgLab->setFullText(m_lastMessageText);
    KQ_Recent_RowText::setBadge(m_ui.callLab, m_missedCallCount);
    KQ_Recent_RowText::setBadge(m_ui.msgLab, m_unreadCount);
    m_ui.timeLab->setText(m_timeText);
    // The pointer may rest on the row while it changes.
    if (!m_ui.telBtn->isHidden())
        m_ui.showCallButton();
}

// Gives "1001" for "tel:1001", for "sip:1001@host" and for "1001@host". The prefixes are searched
// for anywhere but removed as the first four characters, so an address with a prefix has to begin
// with it.
QString KQ_Recent_ItemStrangerWidget::dialNumber(const QString& peerNumber)
{
    const QString beforeAt = QStringLiteral("@");
    if (peerNumber.contains(QLatin1String("tel:")))
        return peerNumber.mid(4);
    if (peerNumber.contains(QLatin1String("sip:")))
        return peerNumber.mid(4).section(beforeAt, 0, 0);
    return peerNumber.section(beforeAt, 0, 0);
}

// Uses the stored number when the new record has no name, by the same rule as refreshItem, so the
// label does not go blank.
void KQ_Recent_ItemStrangerWidget::slotContactInfoChanged(XS_ContactData data)
{
    m_displayName = extractNumberFromUri(data.name.isEmpty() ? m_peerNumber : data.name);
    m_ui.nameLab->setText(m_displayName);
    m_ui.nameLab->setToolTip(KQ_Recent_RowText::toolTip(m_displayName));
}

void KQ_Recent_ItemStrangerWidget::slotTelCall()
{
    slotActionTriggered(StrangerCallCommand);
}

void KQ_Recent_ItemStrangerWidget::slotActionTriggered(int command)
{
    // The request starts as a plain SMS window without media, which is exactly what the SMS
    // command sends; the call cases add their media and origin to it.
    QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, QString(), m_peerNumber);
    param->windowMode = EN_WINDOW_MODE_SMS;
    switch (command) {
    case StrangerCallCommand:
        param->mediaRequest = EN_MEDIA_MODE_AUDIO;
        param->callOrigin = EN_CALL_ORIGIN_OUTGOING;
        if (KQ_Model_UISetting::getInstance()->isRcsVersion())
            param->windowMode = EN_WINDOW_MODE_IM;
        emit sigShowIM(param);
        break;
    case StrangerVideoCommand:
        param->mediaRequest = EN_MEDIA_MODE_VIDEO;
        param->callOrigin = EN_CALL_ORIGIN_OUTGOING;
        emit sigShowIM(param);
        break;
    case StrangerSmsCommand:
        emit sigShowIM(param);
        break;
    case StrangerDeleteCommand:
        KQ_Recent_RowActions::removeConversation(m_conversationId);
        break;
    case StrangerAddContactCommand:
        // Emits the signal by its name, looked up at run time, so a rename in KQ_Recent would
        // still compile but no longer arrive. The direct connection makes the call return after
        // the receivers connected directly have run.
        QMetaObject::invokeMethod(KQ_Recent::getInstance().data(), "sigAddStrContact", Qt::DirectConnection, Q_ARG(QString, m_peerNumber));
        break;
    default:
        break;
    }
}

void KQ_Recent_ItemStrangerWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, so the list can still react to it.
    event->ignore();
}

void KQ_Recent_ItemStrangerWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_peerNumber.isEmpty())
        return;
    QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, m_peerNumber);
    param->windowMode = EN_WINDOW_MODE_SMS;
    // An address without an at sign is also passed on unshortened for display: "tel:1001" gives
    // displayNumber "tel:1001" and number "1001".
    if (!m_peerNumber.contains(QLatin1Char('@')))
        param->displayNumber = m_peerNumber;
    param->number = dialNumber(m_peerNumber);
    ZELQ_LogInfoStr("KQ_Recent_ItemStrangerWidget", "%s param->callNumber(%s)", "KQ_Recent_ItemStrangerWidget::mouseDoubleClickEvent",
                    m_peerNumber.toUtf8().constData());
    emit sigShowIM(param);
}

void KQ_Recent_ItemStrangerWidget::showHoverControls(bool shown)
{
    if (shown)
        m_ui.showCallButton();
    else
        m_ui.hideCallButton(m_missedCallCount, m_unreadCount);
}

void KQ_Recent_ItemStrangerWidget::contextMenuEvent(QContextMenuEvent*)
{
    // The menu has no parent to delete it, hence the deleteLater at the end. After the menu has
    // run only the local pointer is used, no member of the row.
    auto* menu = new KQ_Recent_MenuStranger(nullptr);
    menu->initMenu(!isContact(m_peerNumber), isBundleAccount(m_peerNumber));
    connect(menu, &KQ_Recent_MenuStranger::sigStrangerAction, this, &KQ_Recent_ItemStrangerWidget::slotActionTriggered);
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    menu->deleteLater();
}
