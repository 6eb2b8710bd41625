#include "xs_localcallcall.h"

#include "xs_control.h"

XS_LocalCallCall::XS_LocalCallCall(QObject* parent)
    : XS_CallCall(parent)
{
}

XS_LocalCallCall::~XS_LocalCallCall() = default;

ZELQ_ULONG XS_LocalCallCall::getCallId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getCallId"), {});
    return ZELQ_INVALID_ID;
}

QString XS_LocalCallCall::getPeerNumber()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getPeerNumber"), {});
    return {};
}

QString XS_LocalCallCall::getPeerAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getPeerAccount"), {});
    return {};
}

QString XS_LocalCallCall::getPeerName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getPeerName"), {});
    return {};
}

int XS_LocalCallCall::isVideo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isVideo"), {});
    return 0;
}

bool XS_LocalCallCall::isAudioCall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isAudioCall"), {});
    return false;
}

bool XS_LocalCallCall::isConference()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isConference"), {});
    return false;
}

bool XS_LocalCallCall::isVideoConference()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isVideoConference"), {});
    return false;
}

int XS_LocalCallCall::isMeetingCall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isMeetingCall"), {});
    return 0;
}

int XS_LocalCallCall::isGroupCall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::isGroupCall"), {});
    return 0;
}

int XS_LocalCallCall::getCallStatus()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getCallStatus"), {});
    return 0;
}

QString XS_LocalCallCall::getConfId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getConfId"), {});
    return {};
}

QString XS_LocalCallCall::getSubject()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getSubject"), {});
    return {};
}

int XS_LocalCallCall::answer()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::answer"), {});
    return 0;
}

int XS_LocalCallCall::answerVideo(WId localWnd, WId remoteWnd)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::answerVideo"), {QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    return 0;
}

int XS_LocalCallCall::hangup()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::hangup"), {});
    return 0;
}

int XS_LocalCallCall::hold()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::hold"), {});
    return 0;
}

int XS_LocalCallCall::unhold()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::unhold"), {});
    return 0;
}

int XS_LocalCallCall::transferTo(const QString& target)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::transferTo"), {target});
    return 0;
}

void XS_LocalCallCall::moveToMeeting(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::moveToMeeting"), {name});
}

int XS_LocalCallCall::addVideo(WId localWnd, WId remoteWnd)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::addVideo"), {QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    return 0;
}

int XS_LocalCallCall::removeVideo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::removeVideo"), {});
    return 0;
}

int XS_LocalCallCall::acceptVideo(WId localWnd, WId remoteWnd)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::acceptVideo"), {QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    return 0;
}

int XS_LocalCallCall::rejectVideo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::rejectVideo"), {});
    return 0;
}

int XS_LocalCallCall::sendDtmf(int key)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::sendDtmf"), {key});
    return 0;
}

int XS_LocalCallCall::setMicVolume(int volume)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::setMicVolume"), {volume});
    return 0;
}

int XS_LocalCallCall::setSpeakerVolume(int volume)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::setSpeakerVolume"), {volume});
    return 0;
}

int XS_LocalCallCall::startAudioRecord(XS_RecordInfoData& info, int format)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::startAudioRecord"), {QVariant::fromValue(info), format});
    return 0;
}

int XS_LocalCallCall::stopAudioRecord(XS_RecordInfoData& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::stopAudioRecord"), {QVariant::fromValue(info)});
    return 0;
}

int XS_LocalCallCall::startVideoRecord(XS_RecordInfoData& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::startVideoRecord"), {QVariant::fromValue(info)});
    return 0;
}

int XS_LocalCallCall::stopVideoRecord(XS_RecordInfoData& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::stopVideoRecord"), {QVariant::fromValue(info)});
    return 0;
}

void XS_LocalCallCall::getQos(XS_QosInfoData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallCall::getQos"), {QVariant::fromValue(out)});
    out = {};
}
