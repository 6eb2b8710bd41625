#pragma once

#include <QPushButton>
#include <QTimer>

class KQ_IM_WSoundSlider;

// A volume button of a call panel (microphone 0x400 or speaker 0x800): a click mutes or unmutes
// the device, hovering opens a volume slider right under it. The picture follows volume and mute
// through a dynamic property the style sheet selects on. Changes only go to the call.
class KQ_IM_WSoundButtonAndSlider : public QPushButton
{
    Q_OBJECT

public:
    // The volume types.
    static constexpr int MicType = 0x400;
    static constexpr int SpeakerType = 0x800;

    KQ_IM_WSoundButtonAndSlider(int volumeType, QWidget* parent = nullptr);
    ~KQ_IM_WSoundButtonAndSlider() override;

    // Puts the popup under the button and shows it.
    void showSlider();
    KQ_IM_WSoundSlider* popup() const { return m_popup; }
    int volumeType() const { return m_VolumeType; }
    bool isMuted() const { return m_muted; }
    // The value of the picture property ("mMic", "mBigSound" ...).
    QString pictureState() const;
    // The single-shot timer of a leave that closes the popup unless the pointer reached it.
    QTimer* leaveTimer() { return &m_leaveTimer; }

signals:
    void sigValueChanged(int volume, int volumeType);
    void sigMuteChanged(bool muted, int volumeType);

public slots:
    void slotMouseMoveEvent(bool isIn);
    void slotAnimateTimeout();
    void slotVolume(int value);
    void slotButtonClicked();
    void slotSetSliderPosition(int position);
    void slotVolumeChanged(int type, int volume, bool isMute);
    void slotCallMute(bool muted);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    KQ_IM_WSoundSlider* m_popup;
    bool hoverLock = false;
    int m_VolumeType;
    bool m_muted = false;
    QTimer m_leaveTimer;
};
