/*
 * Shows a floating card for one contact at a time and turns clicks on it into requests to the
 * KQ_Contact controller. slotShowContactCard copies the contact's data into record and fills the
 * widgets from it; the button slots read that same copy, so they act on the contact last shown.
 * One single-shot timer closes the card: slotHideContactCard and leaving the card start it, while
 * entering the card or showing a contact stops it. Chat, calls and SMS share raiseShowIM, which
 * packs them into an IMParam for the controller's sigShowIM.
 */
#include "kq_contact_wuserdefcard.h"

#include "imparam.h"
#include "kq_common_elidetextyahei.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_contact.h"
#include "kq_contact_cardplacement.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KQ_Contact_WUserDefCard::KQ_Contact_WUserDefCard(QWidget* parent)
    : KQ_Common_WCard(parent)
    , hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("KQ_Contact_WUserDefCard"));
    // A white card whose margins are its own room inside its edge, not a shadow: a translucent one
    // loses them, edge and all, where no compositor runs, and its last line is cut at its foot.
    setAttribute(Qt::WA_TranslucentBackground, false);
    applyQssFile(QStringLiteral(":/qss/kq_contact_wuserdefcard.qss"), this);
    // Has to come before the connects below, which use the buttons it creates.
    initUi();
    // One timeout per start; starting it while it runs begins the count anew, so repeated hide
    // requests don't pile up.
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QTimer::timeout, this, &KQ_Contact_WUserDefCard::slotTimerout);
    connect(m_imBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotIM);
    connect(m_telBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotCall);
    connect(m_vedioBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotVedioCall);
    connect(m_dataShareBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotDataShare);
    connect(m_smsBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotSendSms);
    connect(m_emailBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotMail);
    connect(m_headPicBtn, &QPushButton::clicked, this, &KQ_Contact_WUserDefCard::slotShowPersonInfo);
}

KQ_Contact_WUserDefCard::~KQ_Contact_WUserDefCard() = default;

QSharedPointer<KQ_Contact_WUserDefCard> KQ_Contact_WUserDefCard::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Contact_WUserDefCard>();
}

void KQ_Contact_WUserDefCard::initUi()
{
    // Each button gets its member's name as object name, by which a style sheet can select it.
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_headPicBtn = button("m_headPicBtn");
    m_headPicBtn->setFlat(true);
    m_headPicBtn->setCursor(Qt::PointingHandCursor);
    m_accountInfo = new QLabel(this);
    m_accountInfo->setObjectName(QStringLiteral("m_accountInfo"));
    m_accountInfo->setTextFormat(Qt::RichText);
    m_statusIcon = new QLabel(this);
    m_statusIcon->setObjectName(QStringLiteral("m_statusIcon"));
    m_statusName = new QLabel(this);
    m_statusName->setObjectName(QStringLiteral("m_statusName"));
    m_imBtn = button("m_imBtn");
    m_telBtn = button("m_telBtn");
    m_vedioBtn = button("m_vedioBtn");
    m_dataShareBtn = button("m_dataShareBtn");
    m_smsBtn = button("m_smsBtn");
    m_emailBtn = button("m_emailBtn");
    // Hidden explicitly, so showing the card doesn't show them with it. A hidden widget takes no
    // room in a box layout, so the row closes up around the two left, m_telBtn and m_vedioBtn.
    for (QPushButton* hidden : {m_imBtn, m_dataShareBtn, m_smsBtn, m_emailBtn})
        hidden->setVisible(false);

    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    statusRow->addWidget(m_statusIcon);
    statusRow->addSpacing(4);
    statusRow->addWidget(m_statusName);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(4);
    for (QPushButton* b : {m_imBtn, m_telBtn, m_vedioBtn, m_dataShareBtn, m_smsBtn, m_emailBtn})
        buttonRow->addWidget(b);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_accountInfo);
    column->addSpacing(3);
    column->addLayout(statusRow);
    column->addSpacing(6);
    column->addLayout(buttonRow);
    auto* outer = new QHBoxLayout(this);
    // Keeps the content 15 pixels clear of the border on each side: with a border of 1 the margins
    // are 16.
    const int b = settingBorderWidth() + 15;
    outer->setContentsMargins(b, b, b, b);
    outer->setSpacing(0);
    outer->addWidget(m_headPicBtn);
    outer->addSpacing(15);
    outer->addLayout(column);
}

void KQ_Contact_WUserDefCard::slotShowContactCard(ZELQ_ULONG contactId, int xPos, int yPos)
{
    // A hide still pending from the contact shown before would otherwise close the card about to
    // be filled. It is cancelled even when the lookup below finds nothing, in which case record
    // and the widgets stay as they are.
    hideTimer->stop();
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(contactId) : XS_ContactSP();
    if (!contact)
        return;
    // Kept as a copy for the button slots, which run later and do no lookup of their own; changes
    // to the contact are picked up at the next show.
    record = contact->getData();
    const QString elided = elideTextYaHei(record.name, 18, m_accountInfo->width());
    // The label renders rich text, so the name is escaped: "A<b>" appears as typed instead of
    // turning into markup. Eliding comes first, on the plain name, so that it can't cut an entity
    // such as "&lt;" in half.
    m_accountInfo->setText(QStringLiteral("<p>") + htmlEscape(elided) + QStringLiteral("</p>"));
    // The full name is offered only when the label had to shorten it. The empty string otherwise
    // matters: it clears the tooltip of the contact shown before.
    m_accountInfo->setToolTip(elided != record.name ? QStringLiteral("<p>") + htmlEscape(record.name) + QStringLiteral("</p>")
                                                    : QString());
    QPixmap picture;
    // A path whose file is gone or is no picture fails to load and gets the default avatar, like
    // an empty path.
    if (!record.photoPath.isEmpty() && picture.load(record.photoPath))
        m_headPicBtn->setIcon(QIcon(makeRoundPixmap(picture)));
    else
        m_headPicBtn->setIcon(QIcon(QStringLiteral(":/image/global/global-avatar-userdefined-64.png")));
    m_headPicBtn->setIconSize(m_headPicBtn->size());
    const bool hasPhone = !firstPhoneNumber(record).isEmpty();
    // Set both ways at each show, as the same buttons serve one contact after another.
    for (QPushButton* b : {m_telBtn, m_smsBtn, m_vedioBtn})
        b->setEnabled(hasPhone);
    activateWindow();
    kqPlaceContactCard(this, xPos, yPos);
}

void KQ_Contact_WUserDefCard::slotHideContactCard()
{
    // The second of delay lets the pointer travel from the row to the card; enterEvent then
    // cancels the hide.
    hideTimer->start(1000);
}

void KQ_Contact_WUserDefCard::slotTimerout()
{
    hide();
    hideTimer->stop();
}

void KQ_Contact_WUserDefCard::enterEvent(QEnterEvent* event)
{
    KQ_Common_WCard::enterEvent(event);
    // While the pointer is on the card no hide is pending, so it stays open until leaveEvent
    // starts the count again.
    hideTimer->stop();
    show();
}

void KQ_Contact_WUserDefCard::leaveEvent(QEvent* event)
{
    KQ_Common_WCard::leaveEvent(event);
    // Moving onto one of the card's own buttons sends the card no leave event, so this runs when
    // the pointer really goes outside.
    hideTimer->start(1000);
}

QString KQ_Contact_WUserDefCard::buttonNumber() const
{
    // The first number that isn't empty wins: with no mobile number, company "5001" and other
    // "5002", the result is "5001".
    for (const QString& number : {record.mobileNumber, record.companyNumber, record.otherNumber}) {
        if (!number.isEmpty())
            return number;
    }
    return QString();
}

void KQ_Contact_WUserDefCard::raiseShowIM(int windowMode, int mediaRequest)
{
    // Without a number or a controller the click does nothing; no window is asked for.
    const QString number = buttonNumber();
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    if (number.isEmpty() || !controller)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = mediaRequest;
    param->number = number;
    // For an SMS, displayNumber keeps the value IMParam gives it.
    if (windowMode != EN_WINDOW_MODE_SMS)
        param->displayNumber = record.mobileNumber;
    // The signal is raised by name, so the type string must match its declared parameter or Qt
    // finds no method to call. The direct connection makes the call before this returns, which
    // keeps the pointer to the local param valid throughout.
    QMetaObject::invokeMethod(controller.data(), "sigShowIM", Qt::DirectConnection,
                              QGenericArgument("QSharedPointer<IMParam>", &param));
}

void KQ_Contact_WUserDefCard::slotIM()
{
    raiseShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE);
}

void KQ_Contact_WUserDefCard::slotCall()
{
    // Same window mode as slotIM; the media request alone tells a call from a chat.
    raiseShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_AUDIO);
}

void KQ_Contact_WUserDefCard::slotVedioCall()
{
    raiseShowIM(EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO);
}

void KQ_Contact_WUserDefCard::slotSendSms()
{
    raiseShowIM(EN_WINDOW_MODE_SMS, EN_MEDIA_MODE_NONE);
}

void KQ_Contact_WUserDefCard::slotDataShare()
{
    const QString number = buttonNumber();
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    // Guarded like raiseShowIM, but the signal carries just the number, with no IMParam.
    if (!number.isEmpty() && controller)
        QMetaObject::invokeMethod(controller.data(), "sigDataShare", Qt::DirectConnection, Q_ARG(QString, number));
}

void KQ_Contact_WUserDefCard::slotMail()
{
    openMailClient(record.email, QString());
}

void KQ_Contact_WUserDefCard::slotShowPersonInfo()
{
    // The detail is asked for by phone number, not by contact id. The pointer declared in the
    // condition keeps the controller alive during the call.
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        controller->slotShowContactDetail(firstPhoneNumber(record));
}
