#include "xs_localcallservice.h"

#include "xs_control.h"

XS_LocalCallService::XS_LocalCallService(QObject* parent)
    : XS_CallService(parent)
{
}

XS_LocalCallService::~XS_LocalCallService() = default;

XS_CallCallSP XS_LocalCallService::getCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::getCall"), {QVariant::fromValue(callId)});
    return {};
}

XS_CallCallSP XS_LocalCallService::makeAudioCall(const QString& number, const QString& accountOrId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::makeAudioCall"), {number, accountOrId});
    return {};
}

XS_CallCallSP XS_LocalCallService::makeVideoCall(const QString& number, WId remoteWnd, WId localWnd, const QString& id, int reserved)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::makeVideoCall"), {number, QVariant::fromValue(remoteWnd), QVariant::fromValue(localWnd), id, reserved});
    return {};
}

XS_CallCallSP XS_LocalCallService::joinGroupCall(const QString& accessNumber, const QString& confId, const QString& joinCode)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::joinGroupCall"), {accessNumber, confId, joinCode});
    return {};
}

XS_CallCallSP XS_LocalCallService::mergeCalls(const QList<ZELQ_ULONG>& none, const QList<ZELQ_ULONG>& callIds)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::mergeCalls"), {QVariant::fromValue(none), QVariant::fromValue(callIds)});
    return {};
}

void XS_LocalCallService::transferNormally(XS_CallCallSP consultCall, XS_CallCallSP currentCall)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::transferNormally"), {QVariant::fromValue(consultCall), QVariant::fromValue(currentCall)});
}

int XS_LocalCallService::muteMicrophone()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::muteMicrophone"), {});
    return 0;
}

int XS_LocalCallService::unmuteMicrophone()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::unmuteMicrophone"), {});
    return 0;
}

int XS_LocalCallService::muteSpeaker()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::muteSpeaker"), {});
    return 0;
}

int XS_LocalCallService::unmuteSpeaker()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::unmuteSpeaker"), {});
    return 0;
}

int XS_LocalCallService::isInCall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::isInCall"), {});
    return 0;
}

QMap<QString, QString> XS_LocalCallService::getVideoDevices()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::getVideoDevices"), {});
    return {};
}

XS_CallMediaSP XS_LocalCallService::getMedia()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::getMedia"), {});
    return {};
}

void XS_LocalCallService::setMicrophoneDevice(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::setMicrophoneDevice"), {name});
}

void XS_LocalCallService::setSpeakerDevice(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::setSpeakerDevice"), {name});
}

void XS_LocalCallService::setVideoGrade(int grade)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::setVideoGrade"), {grade});
}

XS_CallHistoryQuerySP XS_LocalCallService::getHistoryQuery()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallService::getHistoryQuery"), {});
    return {};
}
