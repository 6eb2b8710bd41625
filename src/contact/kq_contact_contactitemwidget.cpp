/*
 * Shows one contact as a row of the contact list and turns clicks, hovering and menu choices on it
 * into requests. The row works on copies of the contact and presence data taken from the model
 * item behind its index, and refreshDisplay redraws name, signature, dot and avatar from those
 * copies. emitShowIM packs a chat or call into an IMParam for the KQ_Contact controller, while
 * deleting and moving leave the row as signals. If the index holds no contact item, the
 * constructor stops before any child widget is made, which is why several methods test a widget
 * pointer first.
 */
#include "kq_contact_contactitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_menu.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_winputtextdlg.h"
#include "kq_contact.h"
#include "kq_contact_wenterprisemenu.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_plaintext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The paragraph tag makes Qt treat the tooltip as rich text, which wraps long lines. The text is
// therefore escaped first, so that markup characters in a name or signature appear as typed.
QString toolTipOf(const QString& text)
{
    return QStringLiteral("<p>") + htmlEscape(text) + QStringLiteral("</p>");
}

} // namespace

KQ_Contact_ContactItemWidget::KQ_Contact_ContactItemWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_Contact_ContactItemWidget"));
    const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!item)
        return;
    item->contactData(m_contactData);
    m_contact = item->contact();

    KQ_Common_Icon icon;
    // The index is kept because slotEnterEvent passes it on to the hover card along with the
    // contact's number.
    m_avatarIndex = icon.defaultAvatarIndex(m_contactData.uri);
    m_defaultAvatar = KQ_Common_Icon::defaultAvatarPath(m_avatarIndex, 1);
    // The contact's own photo takes the place of the default picture; refreshDisplay still prefers
    // the avatar from the presence record to both.
    if (!m_contactData.photoPath.isEmpty())
        m_defaultAvatar = m_contactData.photoPath;

    initUi();
    if (m_contactData.number.isEmpty())
        m_isInLineLab->hide();
    // Must exist before initConnections, which connects its timeout. It gets no parent, so the
    // destructor deletes it.
    m_hoverTimer = new QTimer();
    m_hoverTimer->setSingleShot(true);
    initConnections();
    attachPresence();
    refreshDisplay();

    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this,
            &KQ_Contact_ContactItemWidget::slotNetDisconnected);
    connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this,
            &KQ_Contact_ContactItemWidget::slotAgainConnected);
}

KQ_Contact_ContactItemWidget::~KQ_Contact_ContactItemWidget()
{
    delete m_hoverTimer;
}

void KQ_Contact_ContactItemWidget::initUi()
{
    m_headPicBtn = new KQ_Common_Button(this);
    m_headPicBtn->setObjectName(QStringLiteral("m_headPicBtn"));
    m_headPicBtn->setFlat(true);
    m_headPicBtn->setFocusPolicy(Qt::NoFocus);
    m_headPicBtn->setCursor(Qt::PointingHandCursor);
    m_headPicBtn->setIconSize(QSize(32, 32));
    // The filter catches presses and releases on the avatar before the button handles them; see
    // eventFilter.
    m_headPicBtn->installEventFilter(this);

    m_psonInfoLab = new QLabel(this);
    m_psonInfoLab->setObjectName(QStringLiteral("m_psonInfoLab"));
    m_sigInfoLab = new QLabel(this);
    m_sigInfoLab->setObjectName(QStringLiteral("m_sigInfoLab"));
    for (QLabel* label : {m_psonInfoLab, m_sigInfoLab}) {
        label->setTextFormat(Qt::PlainText);
        // The label takes the width the row gives it, whatever its text; the text is elided to it.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Watched for resizes, after which the text has to be elided again.
        label->installEventFilter(this);
    }
    m_telBtn = new KQ_Common_Button(this);
    m_telBtn->setObjectName(QStringLiteral("m_telBtn"));
    m_telBtn->setFlat(true);
    m_telBtn->setFocusPolicy(Qt::NoFocus);
    m_telBtn->setCheckable(true);
    // Hidden until showHoverControls shows it.
    m_telBtn->hide();

    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addSpacing(8);
    texts->addWidget(m_psonInfoLab);
    texts->addSpacing(3);
    texts->addWidget(m_sigInfoLab);
    texts->addSpacing(10);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(13);
    row->addWidget(m_headPicBtn);
    row->addSpacing(13);
    // The texts take all the width the other parts leave. As the labels ignore their own size
    // hint, a long name cannot push the call button out of the row.
    row->addLayout(texts, 1);
    row->addWidget(m_telBtn);

    // The dot lies over the avatar's corner, outside the layouts.
    m_isInLineLab = new QLabel(this);
    m_isInLineLab->setObjectName(QStringLiteral("m_isInLineLab"));
    // Fixed coordinates within the row: a change to the spacing before the avatar or to the
    // avatar's size needs a matching change here.
    m_isInLineLab->setGeometry(44, 5, 9, 9);
    m_isInLineLab->raise();
}

// The hover card hangs on three of these connections: entering the avatar starts the wait, the
// timeout shows the card, and leaving stops the wait and hides the card.
void KQ_Contact_ContactItemWidget::initConnections()
{
    connect(m_telBtn, &QPushButton::clicked, this, &KQ_Contact_ContactItemWidget::slotTelCall);
    connect(m_telBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Contact_ContactItemWidget::slotChangeStatus);
    connect(m_headPicBtn, &KQ_Common_Button::sigEnterEvent, this, &KQ_Contact_ContactItemWidget::slotTimer);
    connect(m_headPicBtn, &KQ_Common_Button::sigLeaveEvent, this, &KQ_Contact_ContactItemWidget::slotLeaveEvent);
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        connect(this, &KQ_Contact_ContactItemWidget::sigShowIM, controller.data(),
                qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM));
    connect(m_hoverTimer, &QTimer::timeout, this, &KQ_Contact_ContactItemWidget::slotEnterEvent);
}

// Takes over the presence of the item at m_index and follows its changes. It adds connections
// without removing earlier ones, so updateFromIndex disconnects the old presence before calling it
// again.
void KQ_Contact_ContactItemWidget::attachPresence()
{
    // The presence the row's item holds, which the list counts and sorts the contact by: what the
    // row draws agrees with its group's count and its place.
    const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    m_presence = item ? item->presence() : XS_PresContactPresenceSP();
    if (!m_presence)
        return;
    // Read once here because the signal tells later changes, not the present state.
    m_presData = m_presence->getData();
    // Queued, so that the row is redrawn from the event loop and not in the middle of the presence
    // object's emit.
    connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
            &KQ_Contact_ContactItemWidget::slotPresInfoChanged, Qt::QueuedConnection);
    connect(m_presence.data(), &XS_PresContactPresence::sigFriendOnlineTone, this,
            &KQ_Contact_ContactItemWidget::slotFriendOnlineTone, Qt::QueuedConnection);
}

// Collects the numbers that are filled in, always in the order mobile, company, home, other. That
// is also the order of the call menu, and an empty list means the hover button is not offered.
// With mobile and home alone set, the result is those two; equal numbers are not merged.
QStringList KQ_Contact_ContactItemWidget::numberList() const
{
    QStringList numbers;
    for (const QString& number : {m_contactData.mobileNumber, m_contactData.companyNumber, m_contactData.homeNumber,
                                  m_contactData.otherNumber}) {
        if (!number.isEmpty())
            numbers.append(number);
    }
    return numbers;
}

void KQ_Contact_ContactItemWidget::refreshDisplay()
{
    if (!m_psonInfoLab)
        return;
    // The first non-empty text wins: the result for number and remark name, then the contact's
    // name, its number, its uri. A contact that has nothing but a uri therefore still gets its
    // text from that uri.
    QString name = contactServiceFormat(m_contactData.number, m_presData.remarkName);
    if (name.isEmpty())
        name = m_contactData.name;
    if (name.isEmpty())
        name = m_contactData.number;
    if (name.isEmpty())
        name = m_contactData.uri;
    m_displayName = extractNumberFromUri(name);
    // The colleague writes the signature: a direction override in it would turn the row around.
    m_signature = KQ_Platform_PlainText::oneLine(m_presData.signature);
    // Needs both full texts set above; the labels may show them cut, so the tooltips below carry
    // them whole.
    elideTexts();
    if (!m_displayName.isEmpty())
        m_psonInfoLab->setToolTip(toolTipOf(m_displayName));
    if (!m_signature.isEmpty())
        m_sigInfoLab->setToolTip(toolTipOf(m_signature));

    setStatusStyle(m_presData.status);
    // Any other markState leaves the dot shown or hidden as it was, for instance hidden by the
    // constructor for a contact without a number.
    if (m_presData.markState == 0 || m_presData.markState == 255)
        m_isInLineLab->hide();
    else if (m_presData.markState == 1 || m_presData.markState == 2)
        m_isInLineLab->show();

    QPixmap avatar;
    // load() returns false for an empty or unreadable path, so the choice falls from the presence
    // avatar to the contact's photo or default picture, and then to the built-in icon.
    if (avatar.load(m_presData.avatarPath) || avatar.load(m_defaultAvatar))
        m_headPicBtn->setIcon(QIcon(makeRoundPixmap(avatar)));
    else
        m_headPicBtn->setIcon(QIcon(QStringLiteral(":/image/global/global-avatar-userdefined-32.png")));

    // Remembered for showHoverControls, so that hovering need not collect the numbers each time.
    m_noNumbers = numberList().isEmpty();
}

void KQ_Contact_ContactItemWidget::elideTexts()
{
    // Elided to the labels' real widths; a resize elides again.
    const auto elide = [](QLabel* label, const QString& text) {
        // Cut from the stored full text, not from what the label shows, so a wider row brings the
        // letters back. Setting the text does not change the label's width, since its horizontal
        // policy is Ignored; otherwise eliding on a resize could cause the next resize.
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, label->width())));
    };
    elide(m_psonInfoLab, m_displayName);
    elide(m_sigInfoLab, m_signature);
}

// Maps 0 to online, 1 to busy, 2 to away and every other value to offline, and puts the result on
// the dot as a property for the style sheet.
void KQ_Contact_ContactItemWidget::setStatusStyle(int status)
{
    const char* look = status == 0 ? "online" : status == 1 ? "busy" : status == 2 ? "away" : "offline";
    const QString value = QString::fromLatin1(look);
    // refreshDisplay comes here on each presence change; an unchanged state is left alone to spare
    // the row a new polish.
    if (m_isInLineLab->property("STATUS").toString() == value)
        return;
    m_isInLineLab->setProperty("STATUS", value);
    // The rules of ":/qss/kq_contact_contactstatus.qss" come with the contact tree's sheet (one
    // style for every row instead of one per row); the dot is polished again to apply them.
    repolishWidget(m_isInLineLab);
}

// Points the row at the index it now stands for. If the contact there has the same uri, the index
// and the presence copy are renewed and nothing is redrawn; otherwise the row takes on the other
// contact.
void KQ_Contact_ContactItemWidget::updateFromIndex(const QModelIndex& index)
{
    m_index = index;
    const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!item || !m_psonInfoLab)
        return;
    item->presData(m_presData);
    XS_ContactData fresh;
    item->contactData(fresh);
    if (fresh.uri == m_contactData.uri)
        return;
    // Another contact now stands at this row: show it, with its own presence.
    m_contactData = fresh;
    m_contact = item->contact();
    if (!XS_PresenceFactory::getService())
        return;
    // Without this, changes of the former contact's presence would go on being drawn in a row that
    // now shows someone else.
    if (m_presence)
        disconnect(m_presence.data(), nullptr, this, nullptr);
    m_presence.reset();
    const XS_PresData kept = m_presData;
    attachPresence();
    // Without a presence object the row shows the record read from the item above.
    if (!m_presence)
        m_presData = kept;
    refreshDisplay();
}

void KQ_Contact_ContactItemWidget::slotPresInfoChanged(XS_PresData presData)
{
    m_presData = presData;
    refreshDisplay();
}

void KQ_Contact_ContactItemWidget::slotFriendOnlineTone(QString)
{
}

void KQ_Contact_ContactItemWidget::slotNetDisconnected()
{
    // 4 is none of the three named states, so the dot turns offline. m_presData.status is left
    // untouched, which lets slotAgainConnected bring the former look back.
    if (m_isInLineLab)
        setStatusStyle(4);
}

void KQ_Contact_ContactItemWidget::slotAgainConnected()
{
    if (m_isInLineLab)
        setStatusStyle(m_presData.status);
}

// ---------------------------------------------------------------- mouse

bool KQ_Contact_ContactItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_headPicBtn) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Marks a left press that began on the avatar, so that the release below can be paired
            // with it. As the filter returns true, the button itself does not see the press and
            // emits no click.
            m_avatarPressed = true;
            // Ignored, so that the tree still selects the row.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_avatarPressed) {
            // Cleared before the detail window is opened, so another opening needs a new press.
            // The release then goes on to the base class and the button.
            m_avatarPressed = false;
            slotLookPersonInfo();
        }
    } else if ((watched == m_psonInfoLab || watched == m_sigInfoLab) && event->type() == QEvent::Resize) {
        // During construction the labels do not have their width from the layout yet, so the first
        // fitting cut comes from this resize.
        elideTexts();
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Contact_ContactItemWidget::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_AbstractItemWidget::mousePressEvent(event);
    // Set after the base handler, so that its result stands: the press travels on to the parent
    // and the view can select the row.
    event->ignore();
}

void KQ_Contact_ContactItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        slotDoubleClicked();
}

void KQ_Contact_ContactItemWidget::showHoverControls(bool shown)
{
    if (!m_telBtn || m_noNumbers)
        return;
    // slotChangeStatus checks the button when the pointer enters it; clearing that here lets the
    // next hover start with the plain look.
    if (!shown)
        m_telBtn->setChecked(false);
    m_telBtn->setVisible(shown);
}

void KQ_Contact_ContactItemWidget::slotChangeStatus()
{
    m_telBtn->setChecked(true);
}

// ---------------------------------------------------------------- hover card

void KQ_Contact_ContactItemWidget::slotTimer()
{
    // The card waits half a second, so a pointer merely crossing the avatar opens none. start() on
    // a running timer begins the wait anew.
    m_hoverTimer->start(500);
}

void KQ_Contact_ContactItemWidget::slotLeaveEvent()
{
    // Stops a card that is still waiting; the call below hides one that is already shown.
    m_hoverTimer->stop();
    const QString key = m_contactData.number.isEmpty() ? QStringLiteral("KQ_Contact_WUserDefCard") : QStringLiteral("contactCard");
    // The manager hands out a plain QObject, so the card's slot is called by name. The direct call
    // has it hidden before this returns.
    if (const QSharedPointer<QObject> card = KQ_Common_WidgetMgr::getInstance()->getWidget(key))
        QMetaObject::invokeMethod(card.data(), "slotHideContactCard", Qt::DirectConnection);
}

void KQ_Contact_ContactItemWidget::slotEnterEvent()
{
    m_hoverTimer->stop();
    // The request point lies 18 to the right of the row's corner and 40 above it: a row at (300,
    // 240) asks at (318, 200). By kqContactCardPosition a card 260 wide then stands at x = 58.
    const QPoint at = mapToGlobal(QPoint(0, 0)) + QPoint(18, -40);
    const QString bundle = firstBundleNumber(m_contactData);
    const QSharedPointer<KQ_Common_WidgetMgr> widgets = KQ_Common_WidgetMgr::getInstance();
    if (!bundle.isEmpty()) {
        if (const QSharedPointer<QObject> card = widgets->getWidget(QStringLiteral("contactCard")))
            QMetaObject::invokeMethod(card.data(), "slotShowContactCard", Qt::DirectConnection, Q_ARG(QString, bundle),
                                      Q_ARG(int, at.x()), Q_ARG(int, at.y()), Q_ARG(int, m_avatarIndex));
    } else if (const QSharedPointer<QObject> card = widgets->getWidget(QStringLiteral("KQ_Contact_WUserDefCard"))) {
        // This card's slot has the same name as the other's but takes the contact id instead of a
        // number and has no avatar index. The argument types must match the slot's exactly, since
        // a mismatch shows up at run time and not when compiling.
        QMetaObject::invokeMethod(card.data(), "slotShowContactCard", Qt::DirectConnection,
                                  Q_ARG(ZELQ_ULONG, m_contactData.id), Q_ARG(int, at.x()), Q_ARG(int, at.y()));
    }
}

// ---------------------------------------------------------------- chats and calls

void KQ_Contact_ContactItemWidget::emitShowIM(int windowMode, int mediaRequest, int callOrigin, const QString& id,
                                              const QString& number, const QString& displayNumber, bool openSendFile)
{
    // Each request gets a parameter object of its own, handed on as a shared pointer, so receivers
    // may keep it after the signal returns.
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = mediaRequest;
    param->callOrigin = callOrigin;
    param->id = id;
    // A null string leaves the field as IMParam's constructor set it. slotDoubleClicked uses this
    // for an account, where it passes the id and a null number.
    if (!number.isNull())
        param->number = number;
    if (!displayNumber.isNull())
        param->displayNumber = displayNumber;
    param->openSendFile = openSendFile;
    emit sigShowIM(param);
}

// Opens one window by the best address the contact has: a chat by account number, else a chat by
// the first bundle number, else an SMS window for the first phone number. A contact with none of
// them opens nothing. The context menu's message entry uses the same path.
void KQ_Contact_ContactItemWidget::slotDoubleClicked()
{
    const QString& number = m_contactData.number;
    if (!number.isEmpty()) {
        emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, 0, number, QString());
        return;
    }
    const QString bundle = firstBundleNumber(m_contactData);
    if (!bundle.isEmpty()) {
        emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, 0, QStringLiteral(""), bundle);
        return;
    }
    const QString phone = firstPhoneNumber(m_contactData);
    if (!phone.isEmpty())
        emitShowIM(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, 0, QStringLiteral(""), phone);
}

void KQ_Contact_ContactItemWidget::slotCallNum(int _type, QString& string)
{
    // _type decides no more than whether the call is made: 0 to 4 all lead to the same audio
    // request for the given number.
    if (_type < 0 || _type > 4)
        return;
    emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, 0, m_contactData.number, string);
}

void KQ_Contact_ContactItemWidget::slotCallImMode()
{
    emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, 0, m_contactData.number, m_contactData.number);
}

void KQ_Contact_ContactItemWidget::slotSendSms()
{
    // For an account of the own domain the message goes to the mobile number, otherwise to the
    // number itself. The id passed below is the account number in both cases.
    const QString number =
        isOwnDomainAccount(m_contactData.number) ? m_contactData.mobileNumber : m_contactData.number;
    emitShowIM(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, 0, m_contactData.number, number);
}

void KQ_Contact_ContactItemWidget::slotSendFile()
{
    // No media is requested; the final true sets openSendFile, which marks this chat request as
    // one for sending a file.
    emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, 0, m_contactData.number, m_contactData.mobileNumber,
               m_contactData.mobileNumber, true);
}

void KQ_Contact_ContactItemWidget::slotSendVideoCall()
{
    // With a bundle number, that number is both id and number of a chat window. Without one the id
    // is empty and the first phone number goes to an SMS window; the video request is the same
    // either way.
    const QString bundle = firstBundleNumber(m_contactData);
    emitShowIM(bundle.isEmpty() ? EN_WINDOW_MODE_SMS : EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO, 1, bundle,
               bundle.isEmpty() ? firstPhoneNumber(m_contactData) : bundle);
}

void KQ_Contact_ContactItemWidget::slotTelCall()
{
    // The menu of the last click is kept until the next one and deleted here, so the row does not
    // gather menus.
    delete m_callMenu;
    m_callMenu = new KQ_Common_Menu(this);
    m_callMenu->setObjectName(QStringLiteral("callMenu"));
    const QStringList numbers = numberList();
    // With no number to choose from there is no menu: an account of the own domain is called
    // directly, another contact gets the SMS window.
    if (numbers.isEmpty()) {
        if (isOwnDomainAccount(m_contactData.number))
            slotCallImMode();
        else
            slotSendSms();
        return;
    }
    for (int i = 0; i < numbers.size(); ++i) {
        auto* action = new KQ_Common_Action(m_callMenu);
        action->setText(numbers.at(i));
        action->setProperty("callvalue", i);
        connect(action, &QAction::triggered, this, &KQ_Contact_ContactItemWidget::slotCallAction);
        m_callMenu->addAction(action);
    }
    // The menu opens at the button's top right corner.
    runMenu(m_callMenu, m_telBtn->mapToGlobal(QPoint(m_telBtn->width(), 0)));
}

void KQ_Contact_ContactItemWidget::runMenu(QMenu* menu, const QPoint& at)
{
    // The row may be removed while its menu runs (the contact deleted elsewhere, moved by a
    // presence change): the view then deletes this widget inside the menu's loop.
    const QPointer<KQ_Contact_ContactItemWidget> row(this);
    m_menuOpen = true;
    menu->exec(at);
    // m_menuOpen belongs to the row, so it may be written only while the row still exists.
    if (row)
        m_menuOpen = false;
}

void KQ_Contact_ContactItemWidget::slotCallAction()
{
    // The slot relies on sender(), so it has to be reached through an action's signal; a direct
    // call does nothing.
    auto* action = qobject_cast<KQ_Common_Action*>(sender());
    if (!action)
        return;
    const QString entry = action->fullText();
    const QString& number = m_contactData.number;
    // The entry's text is itself the number to call. If it is the contact's service number, the
    // call goes to a chat window: with an empty account number, mobile A and service number B, the
    // id is A and the number B. Other entries go to an SMS window with the mobile number as
    // display number.
    if (entry == m_contactData.serviceNumber) {
        emitShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO, 1, number.isEmpty() ? m_contactData.mobileNumber : number,
                   number.isEmpty() ? entry : number);
    } else {
        emitShowIM(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_AUDIO, 1, number, entry, m_contactData.mobileNumber);
    }
}

// Raises one of the controller's signals by its name. The name must be that of a signal taking a
// single QString, as sigMakeCall, sigShowHistory and sigDataShare do; a wrong one is noticed only
// at run time.
void KQ_Contact_ContactItemWidget::raiseOnController(const char* signal, const QString& text)
{
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        QMetaObject::invokeMethod(controller.data(), signal, Qt::DirectConnection, Q_ARG(QString, text));
}

void KQ_Contact_ContactItemWidget::slotCall(QString callnumber)
{
    raiseOnController("sigMakeCall", callnumber);
}

void KQ_Contact_ContactItemWidget::slotRecordMange()
{
    raiseOnController("sigShowHistory", m_contactData.number);
}

void KQ_Contact_ContactItemWidget::slotSendShareData()
{
    raiseOnController("sigDataShare", m_contactData.number);
}

void KQ_Contact_ContactItemWidget::slotSendMail()
{
    openMailClient(m_contactData.email, QString());
}

void KQ_Contact_ContactItemWidget::slotLookPersonInfo()
{
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    if (!controller)
        return;
    // The detail window goes by account number, or by the contact's primary number when there is
    // none. If that is empty too, slotShowContactDetail returns without opening a window.
    controller->slotShowContactDetail(m_contactData.number.isEmpty() ? contactPrimaryNumber(m_contactData)
                                                                     : m_contactData.number);
}

void KQ_Contact_ContactItemWidget::slotActionTriggered(int flag)
{
    // The codes are shared with whoever raises them: 30 writes an SMS to the mobile number if
    // there is one, 31 a mail, 32 asks for deletion. Other codes are ignored.
    switch (flag) {
    case 30:
        if (!m_contactData.mobileNumber.isEmpty())
            emitShowIM(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE, 0, QStringLiteral(""), m_contactData.mobileNumber,
                       m_contactData.mobileNumber);
        break;
    case 31:
        slotSendMail();
        break;
    case 32:
        slotDelContactPerson();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- menu, delete, move, edit

void KQ_Contact_ContactItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_psonInfoLab)
        return;
    auto* menu = new KQ_Contact_WEnterpriseMenu(m_contactData.id, m_contact ? m_contact->getGroupName() : QString());
    // Sent to the double-click slot, so the menu entry and a double click open the same window.
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendMsg, this, &KQ_Contact_ContactItemWidget::slotDoubleClicked);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigCallNum, this, &KQ_Contact_ContactItemWidget::slotCallNum);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigDelContactPerson, this,
            &KQ_Contact_ContactItemWidget::slotDelContactPerson);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendFile, this, &KQ_Contact_ContactItemWidget::slotSendFile);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendVideoCall, this, &KQ_Contact_ContactItemWidget::slotSendVideoCall);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigLookPersonInfo, this,
            &KQ_Contact_ContactItemWidget::slotLookPersonInfo);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendSms, this, &KQ_Contact_ContactItemWidget::slotSendSms);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigMoveContactPer, this,
            &KQ_Contact_ContactItemWidget::slotMoveContactPer);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSetNickName, this, &KQ_Contact_ContactItemWidget::slotSetNickName);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigRecordMange, this, &KQ_Contact_ContactItemWidget::slotRecordMange);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendShareData, this,
            &KQ_Contact_ContactItemWidget::slotSendShareData);
    connect(menu, &KQ_Contact_WEnterpriseMenu::sigSendMail, this, &KQ_Contact_ContactItemWidget::slotSendMail);
    runMenu(menu, event->globalPos());
    // Uses the local pointer alone, since the row may be gone after runMenu. The menu is not given
    // the row as parent, so it does not go with the row and has to be released here.
    menu->deleteLater();
}

// Removes nothing itself: it asks for the deletion by signal, with the group's name taken from the
// parent index, under which the contact stands. Without a valid parent that is a group, no request
// is made.
void KQ_Contact_ContactItemWidget::slotDelContactPerson()
{
    const QModelIndex parent = m_index.parent();
    if (!parent.isValid())
        return;
    const auto group =
        qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(parent));
    if (!group)
        return;
    // The name passed along is the one the user gave the contact, if there is one, else the
    // contact's own.
    emit sigDeleteContact(group->name(), m_contactData.id,
                          m_presData.remarkName.isEmpty() ? m_contactData.name : m_presData.remarkName);
}

void KQ_Contact_ContactItemWidget::slotMoveContactPer(QString groupName)
{
    // The move is only requested here. The old group is read from the contact object at this
    // moment, and is empty if the row has none.
    emit sigMoveContact(m_contactData.id, m_contact ? m_contact->getGroupName() : QString(), groupName);
}

void KQ_Contact_ContactItemWidget::slotSetNickName()
{
    KQ_Common_WInputTextDlg* dialog = KQ_Contact::makeRemarkNameDialog(m_presData.remarkName);
    // The text arrives through this signal while exec() runs, so the connection has to be made
    // first and the result of exec() is not needed.
    connect(dialog, &KQ_Common_WInputTextDlg::sigContentText, this, &KQ_Contact_ContactItemWidget::slotContentText);
    dialog->exec();
    delete dialog;
}

void KQ_Contact_ContactItemWidget::slotContentText(QString string)
{
    // The row shows the new remark name when the next presence record carries it.
    if (const auto item =
            qSharedPointerObjectCast<KQ_Model_ContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index)))
        item->setRemarksName(string);
}

void KQ_Contact_ContactItemWidget::slotUpdateContact(XS_ContactData contactDate, QString groupName)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(contactDate.id) : XS_ContactSP();
    if (!contact)
        return;
    // 1 and 2 are the failures told to the user, the second for a number that already exists. In
    // both cases the row keeps its former data.
    const int result = contact->modify(contactDate);
    if (result == 1 || result == 2) {
        showTipsDialog(settingBorderWidth(), result == 1 ? tr("修改联系人失败！") : tr("操作失败，已存在相同号码"));
        return;
    }
    m_contactData.clear();
    m_contactData = contactDate;
    refreshDisplay();
    // The group is handled apart from the data: a contact in "A" saved with "B" asks for a move
    // from "A" to "B", and one saved with its present group asks for none.
    const QString current = contact->getGroupName();
    if (current != groupName)
        emit sigMoveContact(contactDate.id, current, groupName);
}
