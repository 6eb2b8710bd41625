/*
 * Builds a small contact card, places it at a given position and hides it again after a delay. A
 * show request stores the contact id and cancels any pending hide; a hide request only starts a
 * one-second timer, so the pointer has time to reach the card. The hovered flag and that single
 * timer are shared by the show, hide, enter and leave handlers. The call and SMS buttons close the
 * card and pass a filled IMParam on through sigConContact, while a press on the picture goes to
 * the contact controller.
 */
#include "kq_contact_wcustomcontactcard.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_contact.h"
#include "kq_contact_cardplacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KQ_Contact_WCustomContactCard::KQ_Contact_WCustomContactCard(QWidget* parent)
    : KQ_Common_WCard(parent)
    , hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("KQ_Contact_WCustomContactCard"));
    // A white card whose margins are its own room inside its edge, not a shadow: a translucent one
    // loses them, edge and all, where no compositor runs, and its last line is cut at its foot.
    setAttribute(Qt::WA_TranslucentBackground, false);
    applyQssFile(QStringLiteral(":/qss/kq_contact_wcustomcontactcard.qss"), this);
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // Plain text keeps a value with markup characters in it from being rendered as rich text.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_titlePicLab = label("m_titlePicLab");
    m_titlePicLab->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so presses on the picture are caught in eventFilter.
    m_titlePicLab->installEventFilter(this);
    m_userNameLab = label("m_userNameLab");
    m_userNameLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_userStatePngLab = label("m_userStatePngLab");
    m_userStateTextLab = label("m_userStateTextLab");
    m_userStateTextLab->setText(tr("在线"));
    m_btnAudioCall = button("m_btnAudioCall");
    m_btnSendEmail = button("m_btnSendEmail");
    m_btnSendSms = button("m_btnSendSms");

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_userStatePngLab);
    statusRow->addWidget(m_userStateTextLab);
    statusRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* b : {m_btnAudioCall, m_btnSendEmail, m_btnSendSms})
        buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(m_userNameLab);
    column->addLayout(statusRow);
    column->addLayout(buttonRow);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->addWidget(m_titlePicLab);
    outer->addLayout(column);

    // One timeout per start: without this the timer would fire again every second.
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QTimer::timeout, this, &KQ_Contact_WCustomContactCard::slotTimerout);
    connect(m_btnAudioCall, &QPushButton::clicked, this, &KQ_Contact_WCustomContactCard::slotBtnAudioCallClicked);
    connect(m_btnSendEmail, &QPushButton::clicked, this, &KQ_Contact_WCustomContactCard::slotBtnSendEmailClicked);
    connect(m_btnSendSms, &QPushButton::clicked, this, &KQ_Contact_WCustomContactCard::slotBtnSendSmsClicked);
}

KQ_Contact_WCustomContactCard::~KQ_Contact_WCustomContactCard() = default;

QSharedPointer<KQ_Contact_WCustomContactCard> KQ_Contact_WCustomContactCard::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Contact_WCustomContactCard>();
}

void KQ_Contact_WCustomContactCard::slotShowCustomContactCard(ZELQ_ULONG contactId, int xPos, int yPos)
{
    // Only the id is taken: the card's buttons act on the record's numbers, which stay empty.
    record.id = contactId;
    m_userStateTextLab->setText(tr("在线"));
    m_userNameLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A hide asked for just before, say 0.4 s ago, would otherwise close the newly shown card 0.6
    // s later.
    hideTimer->stop();
    kqPlaceContactCard(this, xPos, yPos);
}

void KQ_Contact_WCustomContactCard::slotHideCustomContactCard()
{
    // While the pointer is on the card the request is dropped, not postponed: leaveEvent starts
    // the delay later. Starting a running timer restarts it, so repeated requests count from the
    // last one.
    if (!hovered)
        hideTimer->start(1000);
}

void KQ_Contact_WCustomContactCard::slotTimerout()
{
    hide();
    // The single-shot timer has already stopped after its own timeout; this matters when the slot
    // is called directly with a hide still pending.
    hideTimer->stop();
}

void KQ_Contact_WCustomContactCard::enterEvent(QEnterEvent* event)
{
    // Set before the timer is stopped, so that later hide requests are ignored until the pointer
    // leaves.
    hovered = true;
    hideTimer->stop();
    show();
    KQ_Common_WCard::enterEvent(event);
}

void KQ_Contact_WCustomContactCard::leaveEvent(QEvent* event)
{
    hovered = false;
    hideTimer->start(1000);
    KQ_Common_WCard::leaveEvent(event);
}

void KQ_Contact_WCustomContactCard::slotBtnAudioCallClicked()
{
    // Hidden before the number is checked, so a click closes the card even if there is nothing to
    // call.
    hide();
    if (record.number.isEmpty())
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = EN_MEDIA_MODE_AUDIO;
    // For a call, id and number are the same; the SMS button fills them from two different fields.
    param->id = record.number;
    param->number = record.number;
    emit sigConContact(param);
}

void KQ_Contact_WCustomContactCard::slotBtnSendEmailClicked()
{
    // Kept without effect: the card holds no address (only the contact id).
}

void KQ_Contact_WCustomContactCard::slotBtnSendSmsClicked()
{
    hide();
    if (record.number.isEmpty())
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->windowMode = EN_WINDOW_MODE_SMS;
    param->mediaRequest = EN_MEDIA_MODE_NONE;
    param->id = record.number;
    // The message goes to the mobile number, while id still carries the record's main number, the
    // one tested above.
    param->number = record.mobileNumber;
    emit sigConContact(param);
}

bool KQ_Contact_WCustomContactCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titlePicLab && event->type() == QEvent::MouseButtonPress) {
        // The controller opens nothing for an empty number.
        if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
            controller->slotShowContactDetail(contactPrimaryNumber(record));
        // An ignored mouse press is offered on to the label's parent, while the returned true
        // keeps it from the label itself. Other events, and those of other objects, go to the base
        // class.
        event->ignore();
        hide();
        return true;
    }
    return KQ_Common_WCard::eventFilter(watched, event);
}
