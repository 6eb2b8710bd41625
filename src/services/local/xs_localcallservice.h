#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// The local call service. Every operation answers a safe default until its behaviour is built.
class XS_LocalCallService : public XS_CallService
{
    Q_OBJECT
public:
    explicit XS_LocalCallService(QObject* parent = nullptr);
    ~XS_LocalCallService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalCallService> active();

    XS_CallCallSP getCall(ZELQ_ULONG callId) override;
    XS_CallCallSP makeAudioCall(const QString& number, const QString& accountOrId) override;
    XS_CallCallSP makeVideoCall(const QString& number, WId remoteWnd, WId localWnd, const QString& id, int reserved) override;
    XS_CallCallSP joinGroupCall(const QString& accessNumber, const QString& confId, const QString& joinCode) override;
    XS_CallCallSP mergeCalls(const QList<ZELQ_ULONG>& none, const QList<ZELQ_ULONG>& callIds) override;
    void transferNormally(XS_CallCallSP consultCall, XS_CallCallSP currentCall) override;
    int muteMicrophone() override;
    int unmuteMicrophone() override;
    int muteSpeaker() override;
    int unmuteSpeaker() override;
    int isInCall() override;
    QMap<QString, QString> getVideoDevices() override;
    XS_CallMediaSP getMedia() override;
    void setMicrophoneDevice(const QString& name) override;
    void setSpeakerDevice(const QString& name) override;
    void setVideoGrade(int grade) override;
    XS_CallHistoryQuerySP getHistoryQuery() override;
};
typedef QSharedPointer<XS_LocalCallService> XS_LocalCallServiceSP;
