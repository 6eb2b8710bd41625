#include "kq_im_wvideoview.h"

#include "kq_im_controlstate.h"

#include <QVBoxLayout>

KQ_IM_WVideoView::KQ_IM_WVideoView(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_state(state)
    , m_localVideo(new QWidget(this))
    , m_remoteVideo(new QWidget(this))
{
    setObjectName(QStringLiteral("KQ_IM_WVideoView"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_remoteVideo->setObjectName(QStringLiteral("m_remoteVideo"));
    m_localVideo->setObjectName(QStringLiteral("m_localVideo"));
    // The call service draws into these windows.
    m_remoteVideo->setAttribute(Qt::WA_NativeWindow);
    m_localVideo->setAttribute(Qt::WA_NativeWindow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_remoteVideo, 3);
    column->addWidget(m_localVideo, 1);
    resize(360, 320);
}

KQ_IM_WVideoView::~KQ_IM_WVideoView() = default;

WId KQ_IM_WVideoView::localWinId() const
{
    return m_localVideo->winId();
}

WId KQ_IM_WVideoView::remoteWinId() const
{
    return m_remoteVideo->winId();
}

void KQ_IM_WVideoView::slotCallStateChanged()
{
    // A video window outlives nothing: it closes with the video call.
    if (m_state && m_state->mediaMode != 2 && isVisible())
        hide();
}
