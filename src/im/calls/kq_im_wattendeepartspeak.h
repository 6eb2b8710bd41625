#pragma once

#include "kq_common_qsswidget.h"

#include <QMutex>

class QHBoxLayout;
class QLabel;
class QMovie;
class QPushButton;

// The right end of an attendee row: the member's part in the chat's call. States: 0 not in the
// call (a call-again button), 1 being called (ringing), 2 in the call and silent, 3 speaking
// (animation), 4 muted, 5 no call (nothing). For the chairman the buttons work: call again, mute,
// unmute; hovering a speaker swaps the animation for a mute button.
class KQ_IM_WAttendeePartSpeak : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    enum AttendeeSpeakState { NotInCall = 0, Calling = 1, Silent = 2, Speaking = 3, Muted = 4, NoCall = 5 };

    explicit KQ_IM_WAttendeePartSpeak(QWidget* parent = nullptr);
    ~KQ_IM_WAttendeePartSpeak() override;

    void setOperable(bool operable);
    bool isOperable() const { return m_operable; }
    // 0 or 5 -> 1.
    void setCalling();
    // 1 -> 2.
    void setConnected();
    // Nothing while muted; from 2 and 3 (or any state when forced) to 3 or 2.
    void setSpeaking(bool speaking, bool force);
    void setNotInCall();
    void setMuted(bool muted);
    // Back to 5 without a redraw.
    void reset();
    int speakState() const { return m_speakState; }
    // The object name of the child on show; empty when none.
    QString shownChild() const;

signals:
    void sigMute(bool mute);
    void sigReCall();

public slots:
    void slotCall();
    void slotMute();
    void slotunMute();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void redraw();
    bool cursorInside() const;

    QHBoxLayout* m_layout;
    QLabel* m_calling;
    QMovie* m_callingMovie;
    QPushButton* m_muteBtn;
    QPushButton* m_unSpeakBtn;
    QPushButton* m_speakingBtn;
    QLabel* m_speaking;
    QMovie* m_speakingMovie;
    int m_speakState = NoCall;
    bool m_operable = false;
    QMutex m_lock;
    QPushButton* m_callBtn;
};
