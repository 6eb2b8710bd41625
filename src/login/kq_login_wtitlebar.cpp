/*
 * Turns presses and drags on a thin strip into signals and leaves acting on them to the receivers.
 * The two buttons are forwarded signal to signal. A left press stores an offset, which a later
 * move subtracts from the cursor's global position to get the point sent with sigTitleMove.
 */
#include "kq_login_wtitlebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

KQ_Login_WTitleBar::KQ_Login_WTitleBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_Login_WTitleBar"));

    m_minbutton = new QPushButton(this);
    m_minbutton->setObjectName(QStringLiteral("m_minbutton"));
    m_minbutton->setToolTip(tr("最小化"));
    m_minbutton->setFocusPolicy(Qt::NoFocus);
    m_exitbutton = new QPushButton(this);
    m_exitbutton->setObjectName(QStringLiteral("m_exitbutton"));
    m_exitbutton->setToolTip(tr("关闭"));
    m_exitbutton->setFocusPolicy(Qt::NoFocus);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_minbutton);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_exitbutton);
    m_layout->addSpacing(4);

    connect(m_minbutton, &QPushButton::clicked, this, &KQ_Login_WTitleBar::sigminWindow);
    connect(m_exitbutton, &QPushButton::clicked, this, &KQ_Login_WTitleBar::sigexitWindow);

    installEventFilter(this);
    // A press on a child button is delivered to that button and not to the strip, so this one
    // needs the filter as well.
    m_minbutton->installEventFilter(this);
}

KQ_Login_WTitleBar::~KQ_Login_WTitleBar() = default;

bool KQ_Login_WTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // Any press here closes the remembered-accounts list; the press itself goes on.
    if (event->type() == QEvent::MouseButtonPress && (watched == this || watched == m_minbutton))
        emit sigCloseUserList();
    // Returning true for the press would swallow it before the button or mousePressEvent got it.
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_Login_WTitleBar::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint frameTopLeft = mapToGlobal(QPoint(0, 0));
        const QPoint global = event->globalPosition().toPoint();
        // The offset is the cursor's place in the strip plus 20 and 17. With the strip's corner at
        // (100, 50), a press at (130, 60) stores (50, 27); a move to (140, 70) then reports (90,
        // 43).
        m_dragOffsetX = global.x() - frameTopLeft.x() + 20;
        m_dragOffsetY = global.y() - frameTopLeft.y() + 17;
        // Accepted after the base (which ignores presses): the top panel must not see this
        // press, so a drag that starts here leaves the window where it is.
        event->accept();
    }
}

void KQ_Login_WTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() holds everything pressed during the move, so equality means the left button alone.
    if (event->buttons() == Qt::LeftButton) {
        const QPoint global = event->globalPosition().toPoint();
        emit sigTitleMove(QPoint(global.x() - m_dragOffsetX, global.y() - m_dragOffsetY));
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}
