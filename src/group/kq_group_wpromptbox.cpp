/*
 * Shows a notice in the bottom right corner of the primary screen and closes it by timer. The
 * constructor builds and places the window and starts the countdown; the setters fill in the texts
 * afterwards. The pointer stops the timer on entering and restarts it on leaving. An answer from
 * the contact service can rewrite the message, for which setAccount must have named the account
 * and setMessage must have stored the text.
 */
#include "kq_group_wpromptbox.h"

#include "kq_common_serviceaccess.h"
#include "kq_common_functions.h"
#include "kq_group_functions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPromptTextWidth = 222;

} // namespace

KQ_Group_WPromptBox::KQ_Group_WPromptBox(QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_btnClose(new QPushButton(this))
    , m_labelPic(new QLabel(this))
    , m_labelGroupName(new QLabel(this))
    , m_labelMsg(new QLabel(this))
    , m_closeTimer(nullptr)
{
    // Without a service the box still works, but an account in the message is not replaced by a
    // name.
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        connect(service.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Group_WPromptBox::slotContactInfoGetRst);

    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelGroupName->setObjectName(QStringLiteral("m_labelGroupName"));
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    m_labelGroupName->setTextFormat(Qt::PlainText);
    m_labelMsg->setTextFormat(Qt::PlainText);
    m_labelGroupName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addSpacing(11);
    auto* picture = new QVBoxLayout();
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(m_labelPic, 0, Qt::AlignCenter);
    layout->addLayout(picture);
    layout->addSpacing(14);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(0, 12, 0, 12);
    texts->setSpacing(0);
    texts->addWidget(m_labelGroupName);
    texts->addWidget(m_labelMsg);
    layout->addLayout(texts, 1);
    auto* close = new QVBoxLayout();
    close->setContentsMargins(0, 4, 4, 0);
    close->addWidget(m_btnClose);
    close->addStretch();
    layout->addLayout(close);

    setObjectName(QStringLiteral("KQ_Group_WPromptBox"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // right() and bottom() are the last pixels inside the area, hence the + 1. With an
        // available area of 1920 x 1040 at 0, 0 the window's top left corner goes to 1580, 940.
        move(area.right() + 1 - 340, area.bottom() + 1 - 100);
    }
    startCloseTimer();
}

KQ_Group_WPromptBox::~KQ_Group_WPromptBox() = default;

void KQ_Group_WPromptBox::setGroupName(QString text)
{
    if (text.isEmpty())
        return;
    m_labelGroupName->setToolTip(htmlToolTip(text));
    m_labelGroupName->setText(elideTitleTextAtSize(text, kPromptTextWidth, 14));
}

void KQ_Group_WPromptBox::setMessage(QString text)
{
    if (text.isEmpty())
        return;
    // The label may hold only a shortened text, so the full one is kept here for messageToolTip()
    // and slotContactInfoGetRst().
    m_labelMsg->setProperty("fullText", text);
    m_labelMsg->setToolTip(htmlToolTip(text));
    m_labelMsg->setText(elideTitleTextAtSize(text, kPromptTextWidth, 12));
}

void KQ_Group_WPromptBox::setAccount(QString account)
{
    m_account = account;
}

QString KQ_Group_WPromptBox::groupNameText() const
{
    return m_labelGroupName->text();
}

QString KQ_Group_WPromptBox::messageText() const
{
    return m_labelMsg->text();
}

QString KQ_Group_WPromptBox::messageToolTip() const
{
    return m_labelMsg->property("fullText").toString();
}

void KQ_Group_WPromptBox::startCloseTimer()
{
    // Deleting the initial null does nothing; a later call drops the old timer, so one countdown
    // exists at a time.
    delete m_closeTimer;
    m_closeTimer = new QTimer(this);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start(CloseDelayMs);
}

void KQ_Group_WPromptBox::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    // An unset m_account is ruled out first: an empty account would equal it, and contains() is
    // true for an empty string.
    if (m_account.isEmpty() || account != m_account)
        return;
    QString full = messageToolTip();
    if (!full.contains(account))
        return;
    // With account 10023 and name Desk, "10023 has joined" becomes "Desk has joined". The full
    // text is used because the shown one may have been cut inside the account; setMessage shortens
    // the result again.
    full.replace(account, data.name);
    setMessage(full);
}

void KQ_Group_WPromptBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void KQ_Group_WPromptBox::mouseMoveEvent(QMouseEvent*) {}

void KQ_Group_WPromptBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        close();
}

void KQ_Group_WPromptBox::enterEvent(QEnterEvent* event)
{
    if (m_closeTimer)
        m_closeTimer->stop();
    KQ_Common_QssWindow::enterEvent(event);
}

void KQ_Group_WPromptBox::leaveEvent(QEvent* event)
{
    // The delay starts over in full: if the pointer leaves 8000 ms after the first start, the box
    // closes at 13000 ms.
    if (m_closeTimer)
        m_closeTimer->start(CloseDelayMs);
    KQ_Common_QssWindow::leaveEvent(event);
}
