#pragma once

#include "kq_common_qsswindow.h"

#include <QSharedPointer>

class KQ_IM_ControlState;

// The video area of a chat window's video call: a window of its own beside the chat window, with
// the native areas the call service draws the local and the remote picture in.
class KQ_IM_WVideoView : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WVideoView(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent = nullptr);
    ~KQ_IM_WVideoView() override;

    WId localWinId() const;
    WId remoteWinId() const;

signals:
    void sigCloseVideo();
    void sigTermCall();

public slots:
    void slotCallStateChanged();

private:
    QSharedPointer<KQ_IM_ControlState> m_state;
    QWidget* m_localVideo;
    QWidget* m_remoteVideo;
};
