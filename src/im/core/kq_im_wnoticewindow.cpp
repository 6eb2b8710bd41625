/*
 * Builds a small fixed-size notice: title and close button on top, the text below, a row for
 * buttons at the bottom. A subclass fills in the texts and buttons and may start the auto-close
 * wait; the close button and the timeout both end in QWidget::close. The mouse handlers work on
 * that same timer, stopping it on entry and restarting it on exit, and pass left presses to the
 * virtual clicked(). openChat and messageText are static and touch no window state.
 */
#include "kq_im_wnoticewindow.h"

#include "imparam.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_instancemgr.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KQ_IM_WNoticeWindow::KQ_IM_WNoticeWindow(QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_titleLabel(new QLabel(this))
    , m_bodyLabel(new QLabel(this))
    , m_buttonRow(new QHBoxLayout)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Showing the notice must not take the keyboard focus from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_titleLabel->setObjectName(QStringLiteral("m_lNameLabel"));
    m_bodyLabel->setObjectName(QStringLiteral("m_lMsgContentLabel"));
    // Names and message texts come from other users.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // Under the default AutoText format a body such as "<b>hi</b>" would appear as a bold hi
    // instead of as typed.
    m_bodyLabel->setTextFormat(Qt::PlainText);
    auto* closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("m_bCloseButton"));
    closeButton->setFlat(true);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(m_titleLabel, 1);
    top->addWidget(closeButton, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 8, 8);
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(m_bodyLabel);
    m_buttonRow->addStretch(1);
    column->addLayout(m_buttonRow);
    setFixedSize(280, 100);
}

KQ_IM_WNoticeWindow::~KQ_IM_WNoticeWindow() = default;

QString KQ_IM_WNoticeWindow::titleText() const
{
    return m_titleLabel->text();
}

QString KQ_IM_WNoticeWindow::bodyText() const
{
    return m_bodyLabel->text();
}

int KQ_IM_WNoticeWindow::autoCloseInterval() const
{
    // A wait stopped by the mouse also reports 0, although the timer keeps its interval.
    return m_closeTimer && m_closeTimer->isActive() ? m_closeTimer->interval() : 0;
}

void KQ_IM_WNoticeWindow::setTitleText(const QString& text)
{
    m_titleLabel->setText(text);
}

void KQ_IM_WNoticeWindow::setBodyText(const QString& text)
{
    m_bodyLabel->setText(text);
}

void KQ_IM_WNoticeWindow::startAutoClose(int ms)
{
    // The timer is made on first use, so a null m_closeTimer means a notice that does not time
    // out; the mouse handlers test for that.
    if (!m_closeTimer) {
        m_closeTimer = new QTimer(this);
        m_closeTimer->setSingleShot(true);
        connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    }
    m_closeTimer->start(ms);
}

QPushButton* KQ_IM_WNoticeWindow::addButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    m_buttonRow->addWidget(button);
    return button;
}

void KQ_IM_WNoticeWindow::clicked() {}

void KQ_IM_WNoticeWindow::openChat(int chatKind, const QString& id)
{
    const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM"));
    if (!im)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = chatKind;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->id = id;
    // The slot is found by its name and argument type as text, so renaming either there compiles
    // but no longer opens the chat. The direct call finishes before im and param go out of scope.
    QMetaObject::invokeMethod(im.data(), "slotShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}

QString KQ_IM_WNoticeWindow::messageText(const QSharedPointer<XS_ImUnifiedChat>& chat, const QString& msgId)
{
    if (!chat)
        return QString();
    const XS_ImMessageSP message = chat->getMsg(msgId);
    QString text;
    if (const auto textMessage = qSharedPointerObjectCast<XS_ImText>(message))
        text = textMessage->getTextInfo().text;
    else if (const auto sms = qSharedPointerObjectCast<XS_ImIpSMS>(message))
        text = sms->getSmsInfo().text;
    // A text may end in its style (font and colour) after the marker.
    const int style = text.indexOf(KQ_Common_FaceExpressDictionary::styleMarker);
    // A marker at index 5 keeps the first five characters; one at index 0 leaves an empty text.
    if (style >= 0)
        text.truncate(style);
    return text;
}

void KQ_IM_WNoticeWindow::mousePressEvent(QMouseEvent* event)
{
    // Push buttons accept their own presses, while the labels let them through, so pressing on the
    // title or text counts as well.
    KQ_Common_QssWindow::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        clicked();
}

void KQ_IM_WNoticeWindow::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWindow::enterEvent(event);
    if (m_closeTimer)
        m_closeTimer->stop();
}

void KQ_IM_WNoticeWindow::leaveEvent(QEvent* event)
{
    // start() without an argument reuses the last interval in full: with a wait of 5000 ms,
    // entering after 3000 and leaving again gives another 5000.
    KQ_Common_QssWindow::leaveEvent(event);
    if (m_closeTimer)
        m_closeTimer->start();
}
