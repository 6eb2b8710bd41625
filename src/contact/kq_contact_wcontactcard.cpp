/*
 * Shows a floating card about one person: picture, name, status, signature and buttons to reach
 * them. Shown for a number, it loads record and presence through slotInitContact, which draws them
 * with slotPresInfoChanged and stays connected to later presence changes; the buttons then act on
 * the stored record. A single-shot timer hides the card a second after the pointer leaves it or a
 * hide is asked for, and a new show or the pointer coming in stops it. While the network is down,
 * the status shows as offline whatever presence says.
 */
#include "kq_contact_wcontactcard.h"

#include "kq_common_elidetextyahei.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_contact.h"
#include "kq_contact_cardplacement.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_plaintext.h"

#include <QDir>
#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const CardQss = ":/qss/kq_contact_wcontactcard.qss";

// Empty without the settings model, so no language-specific width is applied then.
QString cardLanguage()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getLanguage() : QString();
}

// The user's own card: the own primary number is the account, compared in the service's form.
bool isOwnAccount(const QString& ownNumber, const QString& account)
{
    if (account.isEmpty() || ownNumber.isEmpty())
        return false;
    if (ownNumber == account)
        return true;
    const QString a = normalizeNumber(ownNumber);
    // Two numbers that both normalise to nothing would compare equal, so an empty result does not
    // count as a match.
    return !a.isEmpty() && a == normalizeNumber(account);
}

} // namespace

KQ_Contact_WContactCard::KQ_Contact_WContactCard(QWidget* parent)
    : KQ_Common_WCard(parent)
    , hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("KQ_Contact_WContactCard"));
    // A white card whose margins are its own room inside its edge, not a shadow: a translucent one
    // loses them, edge and all, where no compositor runs, and its last line is cut at its foot.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    applyQssFile(QLatin1String(CardQss), this);
    // Has to run before the connects and statusChanged(4) below, which use the buttons and labels
    // it makes.
    initUi();
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QTimer::timeout, this, &KQ_Contact_WContactCard::slotTimerout);
    connect(m_talkBtn, &QPushButton::clicked, this, &KQ_Contact_WContactCard::slotTalkBtn);
    connect(m_telPhoneBtn, &QPushButton::clicked, this, &KQ_Contact_WContactCard::slotTelphoneBtn);
    connect(m_cameraBtn, &QPushButton::clicked, this, &KQ_Contact_WContactCard::slotCameraBtn);
    connect(m_computerBtn, &QPushButton::clicked, this, &KQ_Contact_WContactCard::slotComputerBtn);
    connect(m_atBtn, &QPushButton::clicked, this, &KQ_Contact_WContactCard::slotAtBtn);
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this,
                &KQ_Contact_WContactCard::slotNetDisconnected);
        connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this,
                &KQ_Contact_WContactCard::slotAgainConnected);
    }
    // The card starts as offline: 4 has no case of its own in statusChanged and falls to its
    // default.
    statusChanged(4);
}

KQ_Contact_WContactCard::~KQ_Contact_WContactCard() = default;

QSharedPointer<KQ_Contact_WContactCard> KQ_Contact_WContactCard::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Contact_WContactCard>();
}

// An index other than 0 and 1, a negative one included, gets the third picture, so no index is
// left without a path.
QString KQ_Contact_WContactCard::defaultAvatar(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral(":/image/global/global-avatar-contact-60card-01.png");
    case 1:
        return QStringLiteral(":/image/global/global-avatar-contact-60card-02.png");
    default:
        return QStringLiteral(":/image/global/global-avatar-contact-60card-03.png");
    }
}

void KQ_Contact_WContactCard::initUi()
{
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // The name and the signature are other people's text: as plain text, markup in them is
        // shown as typed.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_topWidget = new QWidget(this);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    m_headPictureLab = label("m_headPictureLab");
    m_headPictureLab->setScaledContents(true);
    m_headPictureLab->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the press on the picture is caught in eventFilter.
    m_headPictureLab->installEventFilter(this);
    m_nameLab = label("m_nameLab");
    m_nameLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statDisLab = label("m_statDisLab");
    m_baseStatLab = label("m_baseStatLab");
    m_talkBtn = button("m_talkBtn");
    m_telPhoneBtn = button("m_telPhoneBtn");
    m_cameraBtn = button("m_cameraBtn");
    m_computerBtn = button("m_computerBtn");
    m_atBtn = button("m_atBtn");
    m_HLine = new QFrame(this);
    m_HLine->setObjectName(QStringLiteral("m_HLine"));
    m_HLine->setFrameShape(QFrame::HLine);
    m_HLine->setFrameShadow(QFrame::Sunken);
    m_bottomWidget = new QWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("m_bottomWidget"));
    m_sigLab = label("m_sigLab");
    m_sigLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sigDisLab = label("m_sigDisLab");
    m_sigDisLab->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    statusRow->addWidget(m_statDisLab);
    statusRow->addSpacing(4);
    statusRow->addWidget(m_baseStatLab);
    statusRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(4);
    for (QPushButton* b : {m_talkBtn, m_telPhoneBtn, m_cameraBtn, m_computerBtn, m_atBtn})
        buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_nameLab);
    column->addSpacing(3);
    column->addLayout(statusRow);
    column->addSpacing(6);
    column->addLayout(buttonRow);
    // Adding widgets to a layout set on m_topWidget makes them its children, although they were
    // created with the card as parent.
    auto* top = new QHBoxLayout(m_topWidget);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_headPictureLab);
    top->addSpacing(15);
    top->addLayout(column);
    auto* bottom = new QHBoxLayout(m_bottomWidget);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addSpacing(15);
    bottom->addWidget(m_sigLab);
    bottom->addSpacing(8);
    bottom->addWidget(m_sigDisLab, 1);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // A border of 5 gives margins of 20 px and 25 on the right; without settings the border counts
    // as 0, which gives 15 and 20.
    const int b = (setting ? setting->getBorderWidth() : 0) + 15;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(b, b, b + 5, b);
    outer->setSpacing(0);
    outer->addWidget(m_topWidget);
    outer->addSpacing(4);
    outer->addWidget(m_HLine);
    outer->addWidget(m_bottomWidget);

    m_sigLab->setText(tr("签名") + QStringLiteral(" :"));
    if (cardLanguage() == QLatin1String("es_ES")) {
        m_sigLab->adjustSize();
        m_sigLab->setFixedWidth(91);
    }
    // This edition goes without the button that asks for data sharing; a hidden widget takes no
    // room in the layout, so the row closes up.
    if (setting && setting->isRcsVersion())
        m_computerBtn->setVisible(false);
}

void KQ_Contact_WContactCard::slotShowContactCard(QString serviceNumber, int xPos, int yPos, int index)
{
    // Set before the load, since slotPresInfoChanged picks the default picture by it.
    avatarIndex = index;
    slotInitContact(serviceNumber);
    // A hide still pending from the person shown before would otherwise take the new card away.
    hideTimer->stop();
    kqPlaceContactCard(this, xPos, yPos);
}

void KQ_Contact_WContactCard::slotShowContactCard(ZELQ_ULONG contactId, int xPos, int yPos, int index)
{
    avatarIndex = index;
    slotInitContact(contactId);
    hideTimer->stop();
    kqPlaceContactCard(this, xPos, yPos);
}

void KQ_Contact_WContactCard::slotInitContact(QString serviceNumber)
{
    QString account = serviceNumber;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    // Has to come before contactPresence is replaced: it disconnects through the stored pointers,
    // and the old person's changes would otherwise go on redrawing the card.
    disconnectPresence();
    contactPresence = presence ? presence->getPresence(account) : XS_PresContactPresenceSP();
    XS_ContactData own;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        // Reset first, so that fields the service does not fill keep nothing of the previous
        // person. It is filled before the drawing below, as slotPresInfoChanged reads the photo
        // and name from it.
        record = XS_ContactData();
        contacts->getContactInfo(account, record);
        contacts->getMyContactData(own);
    }
    if (contactPresence) {
        const XS_PresData data = contactPresence->getData();
        slotPresInfoChanged(data);
        connect(contactPresence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                &KQ_Contact_WContactCard::slotPresInfoChanged);
        presenceConnected = true;
        // The uri can hold more than the number given: for account "1234" and uri "+1234" the
        // own-card test below compares "+1234".
        if (data.uri.contains(account))
            account = data.uri;
    } else {
        ownPresence = presence ? presence->getMyPresence() : XS_PresMyPresenceSP();
        // Without contact presence the card may be the user's own. The own presence is used only
        // when its uri equals the account exactly; anything else is drawn as offline with the
        // default picture and connects nothing.
        if (ownPresence && ownPresence->getMyData().uri == account) {
            slotMyPresInfoChanged(ownPresence->getMyData());
            connect(ownPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this,
                    &KQ_Contact_WContactCard::slotMyPresInfoChanged);
            ownPresenceConnected = true;
        } else {
            XS_PresData fallback;
            fallback.status = 4;
            fallback.avatarPath = defaultAvatar(avatarIndex);
            slotPresInfoChanged(fallback);
        }
    }
    // On the user's own card all five buttons are off. They are set on each load, both ways,
    // because the card is reused from person to person. Without the contact service the own number
    // is empty, and they stay on.
    const bool ownCard = isOwnAccount(own.number, account);
    for (QPushButton* b : {m_talkBtn, m_telPhoneBtn, m_cameraBtn, m_computerBtn, m_atBtn})
        b->setEnabled(!ownCard);
}

void KQ_Contact_WContactCard::slotInitContact(ZELQ_ULONG contactId)
{
    const QString displayName = contactServiceFormat(record.number, record.name);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (contacts && contacts->getContact(contactId))
        showName(displayName);
    else
        m_nameLab->clear();
}

// The tooltip with the full name is set only when the name was shortened and is cleared otherwise,
// so that none stays from the person before. The p tag makes it rich text, so the name has to be
// escaped.
void KQ_Contact_WContactCard::showName(const QString& displayName)
{
    const QString shown = elideTextYaHei(displayName, 18, m_nameLab->width());
    m_nameLab->setText(shown);
    m_nameLab->setToolTip(shown != displayName && !displayName.isEmpty()
                              ? QStringLiteral("<p>") + htmlEscape(displayName) + QStringLiteral("</p>")
                              : QString());
}

// Draws one state of presence: a contact's first or later one, the user's own after conversion, or
// the offline fallback. It reads the photo and name from record and the default picture from
// avatarIndex, so both have to be set before.
void KQ_Contact_WContactCard::slotPresInfoChanged(XS_PresData presData)
{
    statusChanged(ZELQ_ULONG(presData.status));
    // The colleague writes the signature: drawn without the controls that would turn it around.
    const QString signature = KQ_Platform_PlainText::oneLine(presData.signature);
    // Cut to 240 px as measured in the label's font; the tooltip keeps the whole line.
    m_sigDisLab->setText(m_sigDisLab->fontMetrics().elidedText(signature, Qt::ElideRight, 240));
    m_sigDisLab->setToolTip(signature.isEmpty() ? QString() : QStringLiteral("<p>") + htmlEscape(signature) + QStringLiteral("</p>"));
    QPixmap picture;
    // A photo named by the record goes before the avatar of the presence data, which is not even
    // tried then; the default picture stands in when that avatar does not load.
    if (!record.photoPath.isEmpty()) {
        if (picture.load(record.photoPath))
            m_headPictureLab->setPixmap(makeRoundPixmap(picture));
    } else if (!picture.load(QDir::toNativeSeparators(presData.avatarPath))) {
        m_headPictureLab->setPixmap(QPixmap(defaultAvatar(avatarIndex)));
    } else {
        m_headPictureLab->setPixmap(makeRoundPixmap(picture));
        m_headPictureLab->setStyleSheet(QStringLiteral("border-image:url(:image/global/global-avatar-background-64.png);"));
    }
    // The number part comes from presence and the name from the record, so a presence change can
    // alter the line without a new record.
    showName(contactServiceFormat(presData.uri, record.name));
}

void KQ_Contact_WContactCard::slotMyPresInfoChanged(XS_PresMyData _myPresInfo)
{
    XS_PresData data;
    // Copies just the XS_PresCommData part, so that the user's own presence can be drawn by the
    // same slot as a contact's.
    static_cast<XS_PresCommData&>(data) = _myPresInfo;
    QPixmap probe;
    // Loaded only to learn whether the path gives a picture; if not, the avatar path of the
    // settings takes its place.
    if (!probe.load(data.avatarPath)) {
        if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
            data.avatarPath = setting->getMyAvatarPath();
    }
    slotPresInfoChanged(data);
}

void KQ_Contact_WContactCard::statusChanged(ZELQ_ULONG dwStatus)
{
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    // The network state goes before the status given: with no connection, an online (0) that
    // arrives late becomes 4 and shows as offline.
    if (state && state->isDisconnected())
        dwStatus = 4;
    const QString language = cardLanguage();
    // setFixedWidth below sets both bounds; without this reset the 120 px of a Russian "away"
    // would stay on the next status, whatever its text.
    m_baseStatLab->setMinimumWidth(0);
    m_baseStatLab->setMaximumWidth(QWIDGETSIZE_MAX);
    switch (dwStatus) {
    case 0:
        m_statDisLab->setProperty("STATUS", QStringLiteral("online"));
        m_baseStatLab->setText(tr("在线"));
        break;
    case 1:
        m_statDisLab->setProperty("STATUS", QStringLiteral("busy"));
        m_baseStatLab->setText(tr("忙碌"));
        break;
    case 2:
        m_statDisLab->setProperty("STATUS", QStringLiteral("away"));
        m_baseStatLab->setText(tr("离开"));
        if (language == QLatin1String("ru_RU"))
            m_baseStatLab->setFixedWidth(120);
        break;
    default:
        m_statDisLab->setProperty("STATUS", QStringLiteral("offline"));
        m_baseStatLab->setText(tr("离线"));
        if (language == QLatin1String("es_ES"))
            m_baseStatLab->setFixedWidth(100);
        break;
    }
    // Applied after STATUS has changed, because Qt does not match property selectors again by
    // itself.
    applyQssFile(QLatin1String(CardQss), m_statDisLab);
}

void KQ_Contact_WContactCard::slotNetDisconnected()
{
    statusChanged(4);
}

void KQ_Contact_WContactCard::slotAgainConnected()
{
    // The label was forced to offline, so the status is read anew from presence. statusChanged
    // asks the network state again: the status shows only if that state no longer counts as
    // disconnected when this signal arrives.
    if (contactPresence)
        statusChanged(ZELQ_ULONG(contactPresence->getData().status));
}

void KQ_Contact_WContactCard::enterEvent(QEnterEvent* event)
{
    // While this is set, slotHideContactCard does nothing; the leave that follows starts the timer
    // in its place.
    hovered = true;
    hideTimer->stop();
    show();
    KQ_Common_WCard::enterEvent(event);
}

void KQ_Contact_WContactCard::leaveEvent(QEvent* event)
{
    hovered = false;
    hideTimer->start(1000);
    KQ_Common_WCard::leaveEvent(event);
}

void KQ_Contact_WContactCard::slotHideContactCard()
{
    // The second before hiding gives the pointer time to move onto the card, where enterEvent
    // stops the timer.
    if (!hovered)
        hideTimer->start(1000);
}

// The flags tell which connection exists, so a second call changes nothing. The pointers are kept:
// slotAgainConnected still reads contactPresence.
void KQ_Contact_WContactCard::disconnectPresence()
{
    if (presenceConnected && contactPresence)
        disconnect(contactPresence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                   &KQ_Contact_WContactCard::slotPresInfoChanged);
    presenceConnected = false;
    if (ownPresenceConnected && ownPresence)
        disconnect(ownPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this,
                   &KQ_Contact_WContactCard::slotMyPresInfoChanged);
    ownPresenceConnected = false;
}

void KQ_Contact_WContactCard::slotTimerout()
{
    // A hidden card stops following presence; the next slotInitContact with a number connects it
    // again.
    disconnectPresence();
    hide();
    hideTimer->stop();
}

bool KQ_Contact_WContactCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_headPictureLab && event->type() == QEvent::MouseButtonPress) {
        // The controller opens nothing for an empty number.
        if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
            controller->slotShowContactDetail(contactPrimaryNumber(record));
        event->ignore();
        hide();
        // True keeps the label from handling the press itself.
        return true;
    }
    return KQ_Common_WCard::eventFilter(watched, event);
}

// Fills the request from the record: id takes the service number each time, number only with
// withNumber. The shared pointer keeps the request alive for as long as a receiver holds it.
void KQ_Contact_WContactCard::emitRequest(int windowMode, int mediaRequest, bool withNumber)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = mediaRequest;
    param->id = record.serviceNumber;
    if (withNumber)
        param->number = record.serviceNumber;
    emit sigConContact(param);
}

void KQ_Contact_WContactCard::slotTalkBtn()
{
    hide();
    emitRequest(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, false);
}

void KQ_Contact_WContactCard::slotTelphoneBtn()
{
    hide();
    // Without a service number the card is still hidden, but no request goes out.
    if (!record.serviceNumber.isEmpty())
        emitRequest(EN_WINDOW_MODE_CALL, EN_MEDIA_MODE_AUDIO, true);
}

void KQ_Contact_WContactCard::slotCameraBtn()
{
    hide();
    // Video is asked for in the IM window mode, while the audio call above uses the call window
    // mode.
    if (!record.serviceNumber.isEmpty())
        emitRequest(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO, true);
}

void KQ_Contact_WContactCard::slotComputerBtn()
{
    if (record.number.isEmpty())
        return;
    // The signal is looked up by its name at run time, so the compiler would not notice a rename
    // in KQ_Contact. It is given record.number, where the chat and call requests carry the service
    // number.
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        QMetaObject::invokeMethod(controller.data(), "sigDataShare", Qt::DirectConnection, Q_ARG(QString, record.number));
}

void KQ_Contact_WContactCard::slotAtBtn()
{
    hide();
    openMailClient(record.email, QString());
}
