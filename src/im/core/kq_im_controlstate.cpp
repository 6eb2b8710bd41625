#include "kq_im_controlstate.h"

#include "imparam.h"
#include "kq_im_controlstateholder.h"
#include "kq_model_uisetting.h"
#include "xs_call.h"

KQ_IM_ControlState::KQ_IM_ControlState(QObject* parent)
    : QObject(parent)
{
    // A volume stored in the settings reaches the call of every open chat window.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        connect(setting.data(), &KQ_Model_UISetting::sigVolumeChanged, this, &KQ_IM_ControlState::slotSetVolume);
}

KQ_IM_ControlState::~KQ_IM_ControlState() = default;

QString KQ_IM_ControlState::groupChatId() const
{
    if (chatKind == EN_CHAT_KIND_MULTI || chatKind == EN_CHAT_KIND_GROUP)
        return id;
    return QString();
}

void KQ_IM_ControlState::emitControlStateChanged()
{
    emit sigControlStateChanged();
}

void KQ_IM_ControlState::emitSetVideoPopuPos()
{
    emit sigSetVideoPopuPos();
}

void KQ_IM_ControlState::emitCallStateChanged()
{
    emit sigCallStateChanged();
}

void KQ_IM_ControlState::slotSetVolume(EnVolumeType volumeType, int value, bool isMute)
{
    Q_UNUSED(isMute)
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return;
    const XS_CallCallSP call = service->getCall(callId);
    if (!call)
        return;
    if (volumeType == VOLUME_MICROPHONE)
        call->setMicVolume(value);
    else if (volumeType == VOLUME_SPEAKER)
        call->setSpeakerVolume(value);
}

QSharedPointer<KQ_IM_ControlState> getChatControlState(QObject* window)
{
    if (!window || !window->inherits("KQ_IM_WIMWidget"))
        return QSharedPointer<KQ_IM_ControlState>();
    const auto* holder = dynamic_cast<const KQ_IM_ControlStateHolder*>(window);
    return holder ? holder->getControlState() : QSharedPointer<KQ_IM_ControlState>();
}

void resizeChatView(const QSharedPointer<KQ_IM_ControlState>& state, int delta)
{
    if (state)
        QMetaObject::invokeMethod(state.data(), "sigResizeView", Qt::DirectConnection, Q_ARG(int, delta));
}
