/*
 * Shows one search result as a row with avatar, presence dot and two lines of text, and turns
 * clicks, hovering and menu entries into requests to other modules. The constructor copies the
 * contact record and row kind from the model item, and the kind then decides the texts, the menu
 * and what a click may do. Presence supplies a remark name, picture and status on top of that
 * record. Requests leave as signals tied by name to whichever controllers are registered, and many
 * end with sigClearSearchBar. A row without an item gets no child widgets, which is why several
 * methods test for null.
 */
#include "kq_search_contactitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_winputtextdlg.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_model_searchcontactitemdata.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_search.h"
#include "kq_search_menucontact.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The values are compared with the type of the model item, so they must stay equal to it. They are
// also consecutive, which the range test in contextMenuEvent relies on.
enum RowKind { Contact = 29, Stranger = 30, NoNumber = 31, TypedNumber = 32, OwnAccount = 33 };

constexpr int kAvatarSize = 32;
constexpr int kCardDelayMs = 500;
// The dot is in no layout and is placed by hand in row coordinates; from x 40 on, it lies over the
// right part of the avatar, whose button starts at x 13.
const QRect kDotGeometry(40, 5, 9, 9);
constexpr int kRemarkLength = 20;

// Both values go in with one arg call, so a "%2" inside a name is left as it is. An empty job
// number leaves the blank at the end.
QString nameAndJob(const QString& name, const QString& jobNumber)
{
    return QStringLiteral("%1 %2").arg(name, jobNumber);
}

// The shared contact card, when the contacts module registered it.
QObject* contactCard()
{
    // Looked up on each use rather than kept, so a card registered later is still found; callers
    // test for null.
    return KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contactCard")).data();
}

// The controller registered under the name; a missing one is said once.
QObject* controller(const char* name)
{
    QObject* found = KQ_Common_InstanceMgr::findInstance(QLatin1String(name)).data();
    // The set is static and thus shared by all rows: a search with many results logs a missing
    // controller once, not once per row.
    static QSet<QByteArray> reported;
    if (!found && !reported.contains(name)) {
        reported.insert(name);
        qDebug() << "search row:" << name << "is not there; its requests are left out";
    }
    return found;
}

} // namespace

KQ_Search_ContactItemWidget::KQ_Search_ContactItemWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_Search_ContactItemWidget"));
    const auto item = qSharedPointerDynamicCast<KQ_Model_SearchContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // The row stays empty: no widgets, timer or connections are made.
    if (!item)
        return;
    m_contactData = item->contactData();
    m_lastStatus = item->presenceStatus();
    m_itemType = item->type();
    KQ_Common_Icon icon;
    // The index is kept beside the path because the contact card gets it too, so that card and row
    // can agree on the default picture.
    m_avatarIndex = icon.defaultAvatarIndex(m_contactData.uri);
    m_defaultAvatar = KQ_Common_Icon::defaultAvatarPath(m_avatarIndex, 1);
    // The id is looked up before any menu or signal can use the record.
    refreshContactId();
    buildUi();
    m_cardTimer = new QTimer(this);
    connect(m_telBtn, &QPushButton::clicked, this, &KQ_Search_ContactItemWidget::slotTelCall);
    connect(m_headPicBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Search_ContactItemWidget::slotSetShowCardTimer);
    connect(m_headPicBtn, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Search_ContactItemWidget::slotLeaveEvent);
    connect(m_cardTimer, &QTimer::timeout, this, &KQ_Search_ContactItemWidget::slotEnterEvent);
    connectControllers();
    // Needs the labels from buildUi, and also fetches the presence through refreshPresence.
    updateTexts();
    // The row follows the connection state so that its dot does not show an outdated status while
    // offline.
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_Search_ContactItemWidget::slotNetDisconnected);
        connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_Search_ContactItemWidget::slotAgainConnected);
    }
}

KQ_Search_ContactItemWidget::~KQ_Search_ContactItemWidget() = default;

void KQ_Search_ContactItemWidget::refreshContactId()
{
    // Without a number there is nothing to look up, and the id from the model item stays.
    if (m_contactData.number.isEmpty())
        return;
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        m_contactData.id = service->findContactId(m_contactData.number);
}

void KQ_Search_ContactItemWidget::buildUi()
{
    m_headPicBtn = new KQ_Common_Button(this);
    m_headPicBtn->setObjectName(QStringLiteral("m_headPicBtn"));
    m_headPicBtn->setFlat(true);
    m_headPicBtn->setFocusPolicy(Qt::NoFocus);
    // A click on the avatar of a typed number opens no details, so it gets no hand either.
    if (m_itemType != TypedNumber)
        m_headPicBtn->setCursor(Qt::PointingHandCursor);
    m_headPicBtn->setIconSize(QSize(kAvatarSize, kAvatarSize));
    // The filter sees mouse events before the button does; eventFilter handles the presses there
    // instead of the clicked signal.
    m_headPicBtn->installEventFilter(this);

    m_labelUserStatus = new QLabel(this);
    m_labelUserStatus->setObjectName(QStringLiteral("m_labelUserStatus"));
    m_labelUserStatus->setGeometry(kDotGeometry);
    m_labelUserStatus->raise();

    m_psonInfoLab = new QLabel(this);
    m_psonInfoLab->setObjectName(QStringLiteral("m_psonInfoLab"));
    // Names and other contact texts are shown literally; by default a QLabel would guess the
    // format and could read them as markup.
    m_psonInfoLab->setTextFormat(Qt::PlainText);
    m_sigInfoLab = new QLabel(this);
    m_sigInfoLab->setObjectName(QStringLiteral("m_sigInfoLab"));
    m_sigInfoLab->setTextFormat(Qt::PlainText);
    m_telBtn = new QPushButton(this);
    m_telBtn->setObjectName(QStringLiteral("m_telBtn"));
    m_telBtn->setFlat(true);
    m_telBtn->setFocusPolicy(Qt::NoFocus);
    m_telBtn->setToolTip(tr("呼叫"));
    // Hidden until showHoverControls asks for it.
    m_telBtn->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(13);
    layout->addWidget(m_headPicBtn);
    layout->addSpacing(13);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addSpacing(8);
    texts->addWidget(m_psonInfoLab);
    texts->addSpacing(3);
    texts->addWidget(m_sigInfoLab);
    texts->addSpacing(10);
    layout->addLayout(texts);
    layout->addWidget(m_telBtn);
    // Widgets created later lie above earlier ones, so the dot is raised again once all of them
    // exist.
    m_labelUserStatus->raise();
}

// Most targets are signals, so the controller merely passes the request on. The signatures are
// strings checked at run time: changing a parameter type on one side still compiles but breaks the
// connection.
void KQ_Search_ContactItemWidget::connectControllers()
{
    // By the names the controllers are registered under: this module links none of them.
    if (QObject* im = controller("KQ_IM"))
        connect(this, SIGNAL(sigShowIM(QSharedPointer<IMParam>)), im, SLOT(slotShowIM(QSharedPointer<IMParam>)));
    if (QObject* mainFrame = controller("KQ_MainFrame"))
        connect(this, SIGNAL(sigClearSearchBar()), mainFrame, SIGNAL(sigClearSearchBar()));
    if (QObject* contact = controller("KQ_Contact")) {
        connect(this, SIGNAL(sigAddContact(XS_ContactData, QString)), contact, SIGNAL(sigAddContact(XS_ContactData, QString)));
        connect(this, SIGNAL(sigMoveContact(ZELQ_ULONG, QString, QString)), contact, SIGNAL(sigMoveContact(ZELQ_ULONG, QString, QString)));
        connect(this, SIGNAL(sigDeleteContact(QString, ZELQ_ULONG, QString)), contact,
                SIGNAL(sigDeleteContact(QString, ZELQ_ULONG, QString)));
        connect(this, SIGNAL(sigShowContactDetail(QString)), contact, SLOT(slotShowContactDetail(QString)));
        connect(this, SIGNAL(sigAddStrContact(QString)), contact, SIGNAL(sigAddStrContact(QString)));
    }
}

QString KQ_Search_ContactItemWidget::firstLine() const
{
    return m_psonInfoLab ? m_psonInfoLab->text() : QString();
}

QString KQ_Search_ContactItemWidget::secondLine() const
{
    return m_sigInfoLab ? m_sigInfoLab->text() : QString();
}

QString KQ_Search_ContactItemWidget::presenceDot() const
{
    // isHidden tells whether the dot itself was hidden; isVisible would also be false while the
    // row's window is not shown yet.
    if (!m_labelUserStatus || m_labelUserStatus->isHidden())
        return QString();
    return m_labelUserStatus->property("STATUS").toString();
}

void KQ_Search_ContactItemWidget::updateTexts()
{
    const XS_ContactData& c = m_contactData;
    switch (m_itemType) {
    case Contact:
    case OwnAccount:
        m_psonInfoLab->setText(nameAndJob(c.name, c.jobNumber));
        m_sigInfoLab->setText(c.extraText);
        break;
    case Stranger:
        m_psonInfoLab->setText(nameAndJob(c.name, c.jobNumber));
        m_sigInfoLab->setText(c.department);
        // The status from the model item comes first, because refreshPresence leaves the dot alone
        // when it finds no presence for the number.
        setPresenceStatus(m_lastStatus);
        break;
    case NoNumber:
        m_psonInfoLab->setText(nameAndJob(c.name, c.jobNumber));
        m_sigInfoLab->setText(c.extraText);
        m_labelUserStatus->hide();
        break;
    case TypedNumber:
        // A typed number has no name; the number itself is the first line and the second stays
        // empty.
        m_psonInfoLab->setText(extractNumberFromUri(c.mobileNumber));
        m_sigInfoLab->clear();
        m_labelUserStatus->hide();
        break;
    default:
        break;
    }
    // Comes last, since a remark name found there replaces the name just set in the first line.
    refreshPresence();
}

void KQ_Search_ContactItemWidget::setAvatar(const QString& path, bool keepWhenMissing)
{
    // A missing or unreadable file gives a null picture. keepWhenMissing then decides between
    // leaving the current icon and setting the default avatar.
    const QPixmap picture(path);
    if (!picture.isNull())
        m_headPicBtn->setIcon(QIcon(makeRoundPixmap(picture)));
    else if (!keepWhenMissing)
        m_headPicBtn->setIcon(QIcon(m_defaultAvatar));
    m_headPicBtn->setIconSize(QSize(kAvatarSize, kAvatarSize));
}

void KQ_Search_ContactItemWidget::refreshPresence()
{
    const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService();
    if (!presence)
        return;
    // The user's own presence comes from a call of its own, and this branch returns before the
    // change signal is connected.
    if (m_itemType == OwnAccount) {
        const XS_PresMyPresenceSP mine = presence->getMyPresence();
        if (!mine)
            return;
        const XS_PresMyData data = mine->getMyData();
        setAvatar(data.avatarPath, false);
        setPresenceStatus(data.status);
        return;
    }
    // An empty number is never looked up; it counts as no presence, and the picture then comes
    // from the record or the default.
    const XS_PresContactPresenceSP found = m_contactData.number.isEmpty() ? XS_PresContactPresenceSP()
                                                                         : presence->getPresence(m_contactData.number);
    if (!found) {
        if (!m_contactData.photoPath.isEmpty())
            setAvatar(m_contactData.photoPath, true);
        else
            setAvatar(QString(), false);
        return;
    }
    // updateTexts may run more than once for a row. Dropping the old connection first keeps a
    // single one, or each change would call the slot several times.
    disconnect(found.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Search_ContactItemWidget::slotPresInfoChanged);
    connect(found.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Search_ContactItemWidget::slotPresInfoChanged);
    m_presence = found;
    const XS_PresData data = found->getData();
    // With the remark name "Li" and the job number 1001 the first line reads "Li 1001"; without a
    // remark name the contact's own name stays.
    if (!data.remarkName.isEmpty())
        m_psonInfoLab->setText(nameAndJob(data.remarkName, m_contactData.jobNumber));
    // The presence picture wins if it can be loaded, then the photo of the record, then the
    // default avatar.
    if (!QPixmap(data.avatarPath).isNull())
        setAvatar(data.avatarPath, false);
    else if (!m_contactData.photoPath.isEmpty())
        setAvatar(m_contactData.photoPath, true);
    else
        setAvatar(QString(), false);
    setPresenceStatus(data.status);
}

void KQ_Search_ContactItemWidget::setPresenceStatus(int status)
{
    // Offline is the starting value and stays for any status other than 0, 1 or 2, and for every
    // status while the network is down. Status 1 thus gives "busy" when connected and "offline"
    // when not.
    QString state = QStringLiteral("offline");
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    if (!(global && global->isDisconnected())) {
        switch (status) {
        case 0:
            state = QStringLiteral("online");
            break;
        case 1:
            state = QStringLiteral("busy");
            break;
        case 2:
            state = QStringLiteral("away");
            break;
        default:
            break;
        }
    }
    m_labelUserStatus->setProperty("STATUS", state);
    // The dot's sheet is set again so that the new property value takes effect.
    m_labelUserStatus->setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_search_contactitemwidget.qss")));
    m_labelUserStatus->setGeometry(kDotGeometry);
    m_labelUserStatus->raise();
}

void KQ_Search_ContactItemWidget::slotPresInfoChanged(XS_PresData data)
{
    // Remembered even while disconnected, so that slotAgainConnected can show the newest status.
    m_lastStatus = data.status;
    setPresenceStatus(m_lastStatus);
}

void KQ_Search_ContactItemWidget::slotNetDisconnected()
{
    // 4 is none of the three known states and so shows offline. m_lastStatus is left untouched for
    // the time after the reconnect.
    if (m_labelUserStatus)
        setPresenceStatus(4);
}

void KQ_Search_ContactItemWidget::slotAgainConnected()
{
    // A remembered status of 1 shows busy again, provided the global state no longer reports a
    // disconnection.
    if (m_labelUserStatus)
        setPresenceStatus(m_lastStatus);
}

// Gives the contact service this row's record before the card, the details or the menu are asked
// for. The requests for the card and the details carry a number, not the record.
void KQ_Search_ContactItemWidget::handOverRecord()
{
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->addTempContact(m_contactData);
}

void KQ_Search_ContactItemWidget::slotSetShowCardTimer()
{
    // Starting a running timer begins its wait anew, so the pointer has to rest on the avatar for
    // the full 500 ms.
    m_cardTimer->start(kCardDelayMs);
}

void KQ_Search_ContactItemWidget::slotEnterEvent()
{
    QObject* card = contactCard();
    // A row without a name shows no card, and its record is not handed over for one.
    if (m_contactData.name.isEmpty() || !card)
        return;
    handOverRecord();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The card is called by name and at once. It is placed relative to the row: a row at (300,
    // 200) on screen asks for the card at (318, 160).
    QMetaObject::invokeMethod(card, "slotShowContactCard", Qt::DirectConnection, Q_ARG(QString, m_contactData.mobileNumber),
                              Q_ARG(int, topLeft.x() + 18), Q_ARG(int, topLeft.y() - 40), Q_ARG(int, m_avatarIndex));
}

void KQ_Search_ContactItemWidget::slotLeaveEvent()
{
    // Stopped first, so a card still waiting for its delay does not appear after the pointer has
    // left.
    m_cardTimer->stop();
    if (QObject* card = contactCard())
        QMetaObject::invokeMethod(card, "slotHideContactCard", Qt::DirectConnection);
}

// Fills the request for all chats and calls of the row. It only emits: nothing happens without a
// connected chat controller, and clearing the search bar is left to the caller.
void KQ_Search_ContactItemWidget::showChat(int windowMode, int media, int callOrigin, const QString& id, const QString& number, bool sendFile)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = media;
    param->callOrigin = callOrigin;
    param->id = id;
    param->number = number;
    param->openSendFile = sendFile;
    emit sigShowIM(param);
}

void KQ_Search_ContactItemWidget::openChat()
{
    // A bundle number leads to the message window with the number as id. Only without one does the
    // first phone number open the SMS window, and a contact with neither opens nothing.
    const QString bundle = firstBundleNumber(m_contactData);
    if (!bundle.isEmpty()) {
        showChat(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, EN_CALL_ORIGIN_NONE, bundle, QString());
        return;
    }
    const QString phone = firstPhoneNumber(m_contactData);
    if (!phone.isEmpty())
        showChat(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, EN_CALL_ORIGIN_NONE, QString(), phone);
}

void KQ_Search_ContactItemWidget::slotTelCall()
{
    // Same order of choice as in openChat, but with audio. The bundle number serves as both id and
    // number to call; a plain phone number is marked as an outgoing call and leaves the id empty.
    const QString bundle = firstBundleNumber(m_contactData);
    if (!bundle.isEmpty()) {
        showChat(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, EN_CALL_ORIGIN_NONE, bundle, bundle);
        return;
    }
    const QString phone = firstPhoneNumber(m_contactData);
    if (!phone.isEmpty())
        showChat(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_AUDIO, EN_CALL_ORIGIN_OUTGOING, QString(), phone);
}

bool KQ_Search_ContactItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_headPicBtn)
        return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Done for any mouse button, before the details are requested below.
        handOverRecord();
        const auto* press = static_cast<QMouseEvent*>(event);
        // buttons() holds all buttons held down, so a left press with another button down does not
        // count.
        if (press->buttons() == Qt::LeftButton && m_itemType != TypedNumber) {
            // The card may be open from hovering and would otherwise stay beside the details.
            if (QObject* card = contactCard())
                QMetaObject::invokeMethod(card, "slotHideContactCard", Qt::DirectConnection);
            emit sigShowContactDetail(contactPrimaryNumber(m_contactData));
            emit sigClearSearchBar();
        }
        // Returning true keeps the press from the button, while ignoring it lets Qt offer it to
        // the row, whose mousePressEvent leaves it to the list for the selection.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Passed on to the row in the same way, so a double click on the avatar ends up in
        // mouseDoubleClickEvent.
        event->ignore();
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Search_ContactItemWidget::mousePressEvent(QMouseEvent* event)
{
    // The list under the row selects it.
    event->ignore();
}

void KQ_Search_ContactItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        openChat();
}

void KQ_Search_ContactItemWidget::showHoverControls(bool shown)
{
    if (!m_telBtn)
        return;
    // Only a button that is on screen can have a hover look to drop.
    if (!shown && m_telBtn->isVisible()) {
        // The button drops its hover look before it goes.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_telBtn, &leave);
    }
    m_telBtn->setVisible(shown);
}

void KQ_Search_ContactItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Lets through exactly the kinds 29 to 33, so the default branch below can only mean the
    // user's own account.
    if (m_itemType < Contact || m_itemType > OwnAccount)
        return;
    handOverRecord();
    auto* menu = new KQ_Search_MenuContact(nullptr);
    switch (m_itemType) {
    case Contact:
        menu->initContactMenu(m_contactData);
        break;
    case Stranger:
        menu->initStrangerMenu(m_contactData);
        break;
    case NoNumber:
        menu->initNoNumberMenu(m_contactData);
        break;
    case TypedNumber:
        menu->initNumberMenu(m_contactData);
        break;
    default:
        menu->initOwnAccountMenu(m_contactData);
        break;
    }
    // Connected after the menu is filled but before it runs, since the choice is reported while
    // runMenu is still active.
    connect(menu, &KQ_Search_MenuContact::sigActionTriggered, this, &KQ_Search_ContactItemWidget::slotActionTriggered);
    connect(menu, &KQ_Search_MenuContact::sigAddContact, this, &KQ_Search_ContactItemWidget::slotAddContact);
    connect(menu, &KQ_Search_MenuContact::sigMoveContact, this, &KQ_Search_ContactItemWidget::slotMoveContact);
    KQ_EtpContact_ModalRunner::runMenu(menu, event->globalPos());
    // Deleted on return to the event loop, so a signal handler of the menu still at work can
    // finish.
    menu->deleteLater();
}

QString KQ_Search_ContactItemWidget::groupOfContact() const
{
    // The same helper the menu class offers, so the group named in a delete or move request
    // follows the menu's own rule.
    return KQ_Search_MenuContact::groupOfContact(m_contactData);
}

void KQ_Search_ContactItemWidget::slotActionTriggered(int action)
{
    const XS_ContactData& c = m_contactData;
    const QString number = c.number;
    // Number and phone are chosen separately: messages and files go by the number, while video and
    // SMS need a phone number. Cases that break clear the search bar at the end; cases that return
    // leave it as it is.
    const QString phone = firstPhoneNumber(c);
    // An entry with nothing to open keeps the search bar and its results.
    switch (action) {
    case 0:
        if (number.isEmpty())
            return;
        showChat(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, EN_CALL_ORIGIN_NONE, number, QString());
        break;
    case 1:
        if (phone.isEmpty())
            return;
        // The number may be empty here; the phone number alone is enough to start the video call.
        showChat(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO, EN_CALL_ORIGIN_OUTGOING, number, phone);
        break;
    case 2:
        QMetaObject::invokeMethod(KQ_Search::getInstance().data(), "sigSingleToDataConference", Qt::DirectConnection, Q_ARG(QString, number));
        return;
    case 3:
        if (phone.isEmpty())
            return;
        showChat(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, EN_CALL_ORIGIN_NONE, QString(), phone);
        break;
    case 4:
        openMailClient(c.email, QString());
        return;
    case 5:
        if (number.isEmpty())
            return;
        showChat(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, EN_CALL_ORIGIN_NONE, number, QString(), true);
        break;
    case 6:
        // Returns because editRemarkName clears the search bar itself once its dialog has closed.
        editRemarkName();
        return;
    case 7:
        emit sigDeleteContact(groupOfContact(), c.id, c.name);
        break;
    case 8:
        QMetaObject::invokeMethod(KQ_Search::getInstance().data(), "sigShowHistory", Qt::DirectConnection, Q_ARG(QString, number));
        return;
    case 9:
        emit sigShowContactDetail(contactPrimaryNumber(c));
        break;
    case 11:
    case 12:
    case 13:
    case 14: {
        // The order must match the actions 11 to 14: action 13 gives index 2 and so the home
        // number.
        const QString numbers[] = {c.mobileNumber, c.companyNumber, c.homeNumber, c.otherNumber};
        const QString& chosen = numbers[action - 11];
        if (!chosen.isEmpty())
            showChat(number.isEmpty() ? EN_WINDOW_MODE_SMS : EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, EN_CALL_ORIGIN_OUTGOING, number, chosen);
        break;
    }
    case 15:
        // Only a typed number is added as a bare string; the other kinds add their whole record
        // through slotAddContact.
        if (m_itemType != TypedNumber)
            return;
        emit sigAddStrContact(c.mobileNumber);
        break;
    default:
        return;
    }
    emit sigClearSearchBar();
}

void KQ_Search_ContactItemWidget::editRemarkName()
{
    const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService();
    // The remark name belongs to the presence object, so a contact without a number or presence
    // gets no dialog, and its results stay open.
    const XS_PresContactPresenceSP found = presence && !m_contactData.number.isEmpty() ? presence->getPresence(m_contactData.number)
                                                                                      : XS_PresContactPresenceSP();
    if (!found)
        return;
    const XS_PresData data = found->getData();
    auto* dialog = new KQ_Common_WInputTextDlg(KQ_Model_UISetting::getInstance()->getBorderWidth(), tr("设置备注名"), QString(), nullptr);
    dialog->setPlaceholderText(tr("输入备注名"));
    dialog->setMaxLength(kRemarkLength);
    if (!data.remarkName.isEmpty()) {
        // The present name is filled in and selected, so typing replaces it at once.
        dialog->setText(data.remarkName);
        dialog->selectAll();
    }
    // An accepted empty text is passed on as well; refreshPresence treats an empty remark name as
    // none and shows the contact's own name.
    if (KQ_EtpContact_ModalRunner::runDialog(dialog) == QDialog::Accepted)
        found->setRemarksName(dialog->text());
    // The dialog has no parent, and its text has been read by now.
    delete dialog;
    // Runs after a cancel too, so the results close either way.
    emit sigClearSearchBar();
}

void KQ_Search_ContactItemWidget::slotAddContact(QString groupName)
{
    // Sends the whole record with the target group, since the person may not be a stored contact
    // yet.
    emit sigAddContact(m_contactData, groupName);
    emit sigClearSearchBar();
}

void KQ_Search_ContactItemWidget::slotMoveContact(QString groupName)
{
    // The order is contact id, present group, new group. The two groups are both strings, so
    // swapping them would compile and move the contact the wrong way.
    emit sigMoveContact(m_contactData.id, groupOfContact(), groupName);
    emit sigClearSearchBar();
}
