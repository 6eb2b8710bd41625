/*
 * Shows a small notice near the bottom right of the primary screen and closes it after five
 * seconds without the pointer on it. The caller sets a title, a message and the service number
 * that the message contains. When the contact service reports the data of that number, the number
 * in the message is replaced by the name. The full message is kept beside the label because the
 * label may hold only a shortened text. One timer, created in the constructor, is stopped and
 * restarted as the pointer enters and leaves.
 */
#include "kq_contact_wpromptbox.h"

#include "kq_common_elidetextyahei.h"
#include "kq_common_functions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A text shown cut to 250 pixels at its size, in full as tool tip; an empty text changes nothing.
void setCutText(QLabel* label, const QString& text, int pixelSize)
{
    // An empty text leaves both the label and its tool tip as they were, so a text once set cannot
    // be cleared this way.
    if (text.isEmpty())
        return;
    // The paragraph tag makes the tool tip rich text, which wraps long lines; escaping keeps
    // characters of the text itself from being read as markup.
    label->setToolTip(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    label->setText(elideTextYaHei(text, pixelSize, 250));
}

} // namespace

KQ_Contact_WPromptBox::KQ_Contact_WPromptBox(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    // Without a service the notice still works, but it keeps showing the number.
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService())
        connect(service.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Contact_WPromptBox::slotContactInfoGetRst);
    initUi();
    applyQssFile(QStringLiteral(":/qss/kq_contact_wpromptbox.qss"), this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For an available area of 1920 by 1040 the top left corner goes to (1580, 940).
        move(area.width() - 340, area.height() - 100);
    }
    // The five seconds count from construction, not from show(). The enter and leave handlers use
    // the timer without a null check, so it must exist before the window is shown.
    startCloseTimer();
}

KQ_Contact_WPromptBox::~KQ_Contact_WPromptBox() = default;

void KQ_Contact_WPromptBox::initUi()
{
    setObjectName(QStringLiteral("KQ_Contact_WPromptBox"));
    // A white notice whose margins are its own room inside its edge, not a shadow: a translucent
    // one loses them, edge and all, where no compositor runs.
    setAttribute(Qt::WA_TranslucentBackground, false);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_titleTextLabel = new QLabel(this);
    m_titleTextLabel->setObjectName(QStringLiteral("m_titleTextLabel"));
    m_labelMsg = new QLabel(this);
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    for (QLabel* label : {m_titleTextLabel, m_labelMsg}) {
        // Names and messages come from outside this class; plain text keeps a label from guessing
        // that they are markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    auto* text = new QVBoxLayout;
    text->setContentsMargins(20, 10, 0, 10);
    text->setSpacing(0);
    text->addWidget(m_titleTextLabel);
    text->addSpacing(4);
    text->addWidget(m_labelMsg);
    auto* closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 4, 4, 0);
    closeColumn->setSpacing(0);
    closeColumn->addWidget(m_btnClose);
    closeColumn->addStretch();
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(text, 1);
    main->addLayout(closeColumn);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void KQ_Contact_WPromptBox::startCloseTimer()
{
    delete m_closeTimer;
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start(5000);
}

void KQ_Contact_WPromptBox::setTitle(QString text)
{
    setCutText(m_titleTextLabel, text, 14);
}

// Stores the uncut text, since a number lost in the shortening could not be found in the label
// later.
void KQ_Contact_WPromptBox::setMessage(QString text)
{
    if (!text.isEmpty())
        m_message = text;
    setCutText(m_labelMsg, text, 12);
}

void KQ_Contact_WPromptBox::setServiceNumber(QString number)
{
    m_serviceNumber = number;
}

// Answers for other numbers are ignored. With number 1001 and name Li, "1001 not added" becomes
// "Li not added". An answer that comes before both number and message are set is dropped, not
// remembered.
void KQ_Contact_WPromptBox::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    if (m_serviceNumber.isEmpty() || strServiceNum != m_serviceNumber)
        return;
    // The full message is kept as set; the tool tip shows it escaped.
    if (!m_message.contains(m_serviceNumber))
        return;
    m_message.replace(m_serviceNumber, strContactInfo.name);
    setCutText(m_labelMsg, m_message, 12);
}

// Other keys are not passed to the base class, so Escape does nothing here.
void KQ_Contact_WPromptBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        close();
}

void KQ_Contact_WPromptBox::mousePressEvent(QMouseEvent*)
{
    // Not draggable: presses and moves do nothing.
}

void KQ_Contact_WPromptBox::mouseMoveEvent(QMouseEvent*) {}

void KQ_Contact_WPromptBox::enterEvent(QEnterEvent* event)
{
    m_closeTimer->stop();
    KQ_Common_QssWindow::enterEvent(event);
}

// Leaving starts the full five seconds again, whatever was left when the pointer entered.
void KQ_Contact_WPromptBox::leaveEvent(QEvent* event)
{
    m_closeTimer->start(5000);
    KQ_Common_QssWindow::leaveEvent(event);
}
