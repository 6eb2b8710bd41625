/*
 * Shows a short text in a small window of its own and hides it after two seconds. slotShowTips
 * places the bubble and starts the timer, and slotHideTips ends it.
 */
#include "kq_setting_wpswtips.h"

#include "kq_common_qsswindow.h"

#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

KQ_Setting_WPswTips::KQ_Setting_WPswTips(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("m_textlabel"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_textLabel);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &KQ_Setting_WPswTips::slotHideTips);
}

KQ_Setting_WPswTips::~KQ_Setting_WPswTips() = default;

bool KQ_Setting_WPswTips::event(QEvent* event)
{
    return handleFramelessEvent(this, event, [this, event] { return KQ_Common_QssWidget::event(event); });
}

QString KQ_Setting_WPswTips::text() const
{
    return m_textLabel->text();
}

QTimer* KQ_Setting_WPswTips::hideTimer() const
{
    return m_timer;
}

void KQ_Setting_WPswTips::slotShowTips(QString text)
{
    // An empty text is the request to hide the bubble early; the timer is stopped because nothing
    // is left to hide.
    if (text.isEmpty()) {
        m_timer->stop();
        if (isVisible())
            hide();
        return;
    }
    if (m_textLabel->text() != text) {
        // Hidden first so that the bubble is placed afresh for the new text.
        m_textLabel->clear();
        m_textLabel->setText(text);
        hide();
    }
    m_textLabel->adjustSize();
    // Starting a running timer restarts it, so a repeated text stays for another full 2000 ms.
    m_timer->start();
    show();
    QWidget* anchor = parentWidget();
    // The bubble is a window, so it needs screen coordinates: a parent at (100, 200) puts it at
    // (108, 181).
    move(anchor ? anchor->mapToGlobal(QPoint(8, -19)) : QCursor::pos());
}

void KQ_Setting_WPswTips::slotHideTips()
{
    // Emptied so that text() reports nothing once the time is up.
    m_textLabel->clear();
    if (isVisible())
        hide();
}
