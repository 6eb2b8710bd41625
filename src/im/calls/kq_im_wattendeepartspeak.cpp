#include "kq_im_wattendeepartspeak.h"

#include "kq_common_functions.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QMutexLocker>
#include <QPushButton>

namespace {

QPushButton* stateButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    b->hide();
    return b;
}

QLabel* movieLabel(QWidget* parent, const char* name, QMovie* movie)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMovie(movie);
    label->hide();
    return label;
}

} // namespace

KQ_IM_WAttendeePartSpeak::KQ_IM_WAttendeePartSpeak(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_callingMovie(new QMovie(QStringLiteral(":/image/im/g-icons-calling.gif")))
    , m_speakingMovie(new QMovie(QStringLiteral(":/image/im/g-icons-spokes-n.gif")))
{
    setObjectName(QStringLiteral("KQ_IM_WAttendeePartSpeak"));
    m_calling = movieLabel(this, "m_calling", m_callingMovie);
    m_callBtn = stateButton(this, "m_callBtn");
    m_muteBtn = stateButton(this, "m_muteBtn");
    m_unSpeakBtn = stateButton(this, "m_unSpeakBtn");
    m_speakingBtn = stateButton(this, "m_speakingBtn");
    m_speaking = movieLabel(this, "m_speaking", m_speakingMovie);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(m_calling), static_cast<QWidget*>(m_callBtn),
                       static_cast<QWidget*>(m_muteBtn), static_cast<QWidget*>(m_unSpeakBtn),
                       static_cast<QWidget*>(m_speakingBtn), static_cast<QWidget*>(m_speaking)})
        m_layout->addWidget(w);
    m_callBtn->setToolTip(tr("重新呼叫"));
    m_muteBtn->setToolTip(tr("取消静音"));
    m_unSpeakBtn->setToolTip(tr("静音"));
    m_speakingBtn->setToolTip(tr("静音"));
    applyQssFile(QStringLiteral(":/qss/kq_im_wattendeepartspeak.qss"), this);
    connect(m_callBtn, &QPushButton::clicked, this, &KQ_IM_WAttendeePartSpeak::slotCall);
    connect(m_unSpeakBtn, &QPushButton::clicked, this, &KQ_IM_WAttendeePartSpeak::slotMute);
    connect(m_speakingBtn, &QPushButton::clicked, this, &KQ_IM_WAttendeePartSpeak::slotMute);
    connect(m_muteBtn, &QPushButton::clicked, this, &KQ_IM_WAttendeePartSpeak::slotunMute);
    m_callingMovie->start();
    m_speakingMovie->start();
}

KQ_IM_WAttendeePartSpeak::~KQ_IM_WAttendeePartSpeak()
{
    delete m_callingMovie;
    delete m_speakingMovie;
}

void KQ_IM_WAttendeePartSpeak::setOperable(bool operable)
{
    m_operable = operable;
    for (QPushButton* b : {m_callBtn, m_muteBtn, m_unSpeakBtn, m_speakingBtn})
        b->setEnabled(operable);
}

void KQ_IM_WAttendeePartSpeak::setCalling()
{
    QMutexLocker lock(&m_lock);
    if (m_speakState == NotInCall || m_speakState == NoCall) {
        m_speakState = Calling;
        redraw();
    }
}

void KQ_IM_WAttendeePartSpeak::setConnected()
{
    QMutexLocker lock(&m_lock);
    if (m_speakState == Calling) {
        m_speakState = Silent;
        redraw();
    }
}

void KQ_IM_WAttendeePartSpeak::setSpeaking(bool speaking, bool force)
{
    QMutexLocker lock(&m_lock);
    if (m_speakState == Muted)
        return;
    if (m_speakState == Silent || m_speakState == Speaking || force) {
        m_speakState = speaking ? Speaking : Silent;
        redraw();
    }
}

void KQ_IM_WAttendeePartSpeak::setNotInCall()
{
    QMutexLocker lock(&m_lock);
    m_speakState = NotInCall;
    redraw();
}

void KQ_IM_WAttendeePartSpeak::setMuted(bool muted)
{
    QMutexLocker lock(&m_lock);
    m_speakState = muted ? Muted : Silent;
    redraw();
}

void KQ_IM_WAttendeePartSpeak::reset()
{
    m_speakState = NoCall;
}

bool KQ_IM_WAttendeePartSpeak::cursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void KQ_IM_WAttendeePartSpeak::redraw()
{
    for (QWidget* w : {static_cast<QWidget*>(m_calling), static_cast<QWidget*>(m_callBtn),
                       static_cast<QWidget*>(m_muteBtn), static_cast<QWidget*>(m_unSpeakBtn),
                       static_cast<QWidget*>(m_speakingBtn), static_cast<QWidget*>(m_speaking)})
        w->hide();
    switch (m_speakState) {
    case NotInCall:
        m_callBtn->show();
        break;
    case Calling:
        m_calling->show();
        break;
    case Silent:
        m_unSpeakBtn->show();
        break;
    case Speaking:
        // Only the chairman's pointer turns the animation into its mute button.
        if (m_operable && cursorInside())
            m_speakingBtn->show();
        else
            m_speaking->show();
        break;
    case Muted:
        m_muteBtn->show();
        break;
    default:
        break;
    }
}

QString KQ_IM_WAttendeePartSpeak::shownChild() const
{
    for (QWidget* w : {static_cast<QWidget*>(m_calling), static_cast<QWidget*>(m_callBtn),
                       static_cast<QWidget*>(m_muteBtn), static_cast<QWidget*>(m_unSpeakBtn),
                       static_cast<QWidget*>(m_speakingBtn), static_cast<QWidget*>(m_speaking)}) {
        if (w->isVisibleTo(this))
            return w->objectName();
    }
    return QString();
}

void KQ_IM_WAttendeePartSpeak::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    if (m_operable && m_speakState == Speaking) {
        const bool inside = cursorInside();
        m_speakingBtn->setVisible(inside);
        m_speaking->setVisible(!inside);
    }
}

void KQ_IM_WAttendeePartSpeak::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    if (m_speakState == Speaking) {
        m_speakingBtn->hide();
        m_speaking->show();
    } else if (m_speakState == Silent) {
        m_speakingBtn->hide();
        m_speaking->hide();
        m_unSpeakBtn->show();
    }
}

void KQ_IM_WAttendeePartSpeak::slotCall()
{
    m_speakState = Calling;
    redraw();
    emit sigReCall();
}

void KQ_IM_WAttendeePartSpeak::slotMute()
{
    m_speakState = Muted;
    redraw();
    emit sigMute(true);
}

void KQ_IM_WAttendeePartSpeak::slotunMute()
{
    m_speakState = Silent;
    redraw();
    emit sigMute(false);
}
