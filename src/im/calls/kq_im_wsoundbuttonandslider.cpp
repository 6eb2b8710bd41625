/*
 * Runs a mute button with a volume slider that pops up on hover, and reports what the user does by
 * signals. Entering the button opens the popup; leaving it starts a short timer, which closes the
 * popup unless the pointer has reached it by then. Slider moves pass through slotVolume and clicks
 * through slotButtonClicked, and both emit before refreshing the picture. Changes that come from
 * the call enter by slotSetSliderPosition, slotVolumeChanged and slotCallMute, which do not emit
 * those signals, so a change is not echoed back. Every picture update ends in slotVolumeChanged.
 */
#include "kq_im_wsoundbuttonandslider.h"

#include "kq_common_functions.h"
#include "kq_common_widgetgeometry.h"
#include "kq_im_wsoundslider.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

namespace {

const char* propertyOf(int volumeType)
{
    return volumeType == KQ_IM_WSoundButtonAndSlider::MicType ? "KqImMicButtonStatus" : "KqImSoundButtonStatus";
}

// The microphone has just two pictures and ignores the volume. For the speaker, mute wins over
// volume; then 66 and up is big, 35 to 65 middle, 1 to 34 small, and 0 or less the no-sound
// picture.
QString pictureOf(int volumeType, int volume, bool muted)
{
    if (volumeType == KQ_IM_WSoundButtonAndSlider::MicType)
        return muted ? QStringLiteral("mMicMute") : QStringLiteral("mMic");
    if (muted)
        return QStringLiteral("mMuteSound");
    if (volume >= 66)
        return QStringLiteral("mBigSound");
    if (volume >= 35)
        return QStringLiteral("mMiddleSound");
    if (volume >= 1)
        return QStringLiteral("mSmallSound");
    return QStringLiteral("mNoSound");
}

} // namespace

// The popup is created without a parent so that it is a window of its own, free of the panel's
// bounds. Qt's parent ownership therefore doesn't cover it and the destructor has to delete it.
KQ_IM_WSoundButtonAndSlider::KQ_IM_WSoundButtonAndSlider(int volumeType, QWidget* parent)
    : QPushButton(parent)
    , m_popup(new KQ_IM_WSoundSlider(0, 100, nullptr))
    , m_VolumeType(volumeType)
{
    // The checked state follows the pointer, being set while it is in the popup and cleared when
    // it leaves. Mute is kept apart in m_muted, so isChecked() must not be read as muted.
    setCheckable(true);
    setChecked(false);
    const bool mic = volumeType == MicType;
    setObjectName(mic ? QStringLiteral("micButton") : QStringLiteral("soundButton"));
    m_popup->setObjectName(mic ? QStringLiteral("micWidget") : QStringLiteral("soundWidget"));
    m_popup->setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                            | Qt::WindowStaysOnTopHint);
    m_popup->hide();
    // The 100 ms give the pointer time to cross from the button into the popup before
    // slotAnimateTimeout looks at hoverLock.
    m_leaveTimer.setSingleShot(true);
    m_leaveTimer.setInterval(100);
    connect(&m_leaveTimer, &QTimer::timeout, this, &KQ_IM_WSoundButtonAndSlider::slotAnimateTimeout);
    connect(m_popup, &KQ_IM_WSoundSlider::sigMouseEvent, this, &KQ_IM_WSoundButtonAndSlider::slotMouseMoveEvent);
    connect(m_popup, &KQ_IM_WSoundSlider::sigValueChanged, this, &KQ_IM_WSoundButtonAndSlider::slotVolume);
    connect(this, &QPushButton::clicked, this, &KQ_IM_WSoundButtonAndSlider::slotButtonClicked);
}

KQ_IM_WSoundButtonAndSlider::~KQ_IM_WSoundButtonAndSlider()
{
    delete m_popup;
}

QString KQ_IM_WSoundButtonAndSlider::pictureState() const
{
    return property(propertyOf(m_VolumeType)).toString();
}

void KQ_IM_WSoundButtonAndSlider::showSlider()
{
    // Just below the button; just above it where the screen ends below (a chat window dragged
    // down), so that the pointer still passes straight into it; never past the screen's edges.
    m_popup->ensurePolished();
    // The popup's final size is needed before it can be placed, and it depends on the style sheet,
    // hence the polishing first.
    m_popup->adjustSize();
    QRect place(mapToGlobal(QPoint(0, sizeHint().height())), m_popup->size());
    // screenAt gives null when the button's centre lies on no screen, for example when the window
    // is dragged partly off it; the widget's own screen then serves.
    const QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect bounds = screen->availableGeometry();
        // With a screen bottom of 1079, a button top at 1040 and a hint height of 30, a popup 150
        // high would span 1070 to 1219. Its bottom is moved to 1039, one pixel above the button.
        if (place.bottom() > bounds.bottom())
            place.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
        place = movedInside(place, bounds);
    }
    m_popup->move(place.topLeft());
    m_popup->show();
}

void KQ_IM_WSoundButtonAndSlider::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    if (isEnabled())
        showSlider();
}

void KQ_IM_WSoundButtonAndSlider::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (!isEnabled())
        return;
    setChecked(false);
    m_leaveTimer.start();
}

// hoverLock means the pointer is inside the popup. In that case the popup stays open, and
// slotMouseMoveEvent closes it when the pointer leaves.
void KQ_IM_WSoundButtonAndSlider::slotAnimateTimeout()
{
    if (!hoverLock)
        m_popup->hide();
}

// Leaving the popup hides it at once, without the delay used for the button. If the pointer goes
// back onto the button, enterEvent opens it again.
void KQ_IM_WSoundButtonAndSlider::slotMouseMoveEvent(bool isIn)
{
    hoverLock = isIn;
    setChecked(isIn);
    if (!isIn)
        m_popup->hide();
}

void KQ_IM_WSoundButtonAndSlider::slotVolume(int value)
{
    emit sigValueChanged(value, m_VolumeType);
    slotVolumeChanged(m_VolumeType, value, m_muted);
}

// The slider is disabled while muted but keeps its position, so unmuting finds the right picture
// again: at 70 the speaker goes from "mBigSound" to "mMuteSound" and back.
void KQ_IM_WSoundButtonAndSlider::slotButtonClicked()
{
    m_muted = !m_muted;
    m_popup->setEnabled(!m_muted);
    emit sigMuteChanged(m_muted, m_VolumeType);
    slotVolumeChanged(m_VolumeType, m_popup->sliderPosition(), m_muted);
}

// Blocking the slider's signals also bypasses the clamping in
// KQ_IM_WSoundSlider::slotValueChanged, so the position should already lie within 0 to 100.
void KQ_IM_WSoundButtonAndSlider::slotSetSliderPosition(int position)
{
    {
        // The call's own volume is no change of the user's to send back.
        const QSignalBlocker quiet(m_popup->slider());
        m_popup->slotSetSliderPosition(position);
    }
    slotVolumeChanged(m_VolumeType, position, m_muted);
}

// Calls for the other volume type are dropped, so a panel can send the same change to both of its
// buttons. isMute affects the picture only; m_muted is changed by slotButtonClicked and
// slotCallMute.
void KQ_IM_WSoundButtonAndSlider::slotVolumeChanged(int type, int volume, bool isMute)
{
    if (!m_popup || type != m_VolumeType || (type != MicType && type != SpeakerType))
        return;
    // The panels' first call, made while the button is still hidden, sets the slider.
    if (!isMute && !isVisible()) {
        const QSignalBlocker quiet(m_popup->slider());
        m_popup->slotSetSliderPosition(volume);
    }
    // The style sheet selects on this property, so it has to be applied again after the property
    // changes or the old picture stays.
    setProperty(propertyOf(m_VolumeType), pictureOf(m_VolumeType, volume, isMute));
    applyQssFile(QStringLiteral(":/qss/audioandvideo.qss"), this);
}

// Does what a click does but with a given state and without sigMuteChanged, as the call already
// knows about it.
void KQ_IM_WSoundButtonAndSlider::slotCallMute(bool muted)
{
    m_muted = muted;
    m_popup->setEnabled(!muted);
    slotVolumeChanged(m_VolumeType, m_popup->sliderPosition(), m_muted);
}
