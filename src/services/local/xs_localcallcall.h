#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// One local call. Every operation answers a safe default until its behaviour is built.
class XS_LocalCallCall : public XS_CallCall
{
    Q_OBJECT
public:
    explicit XS_LocalCallCall(QObject* parent = nullptr);
    ~XS_LocalCallCall() override;

    ZELQ_ULONG getCallId() override;
    QString getPeerNumber() override;
    QString getPeerAccount() override;
    QString getPeerName() override;
    int isVideo() override;
    bool isAudioCall() override;
    bool isConference() override;
    bool isVideoConference() override;
    int isMeetingCall() override;
    int isGroupCall() override;
    int getCallStatus() override;
    QString getConfId() override;
    QString getSubject() override;
    int answer() override;
    int answerVideo(WId localWnd, WId remoteWnd) override;
    int hangup() override;
    int hold() override;
    int unhold() override;
    int transferTo(const QString& target) override;
    void moveToMeeting(const QString& name) override;
    int addVideo(WId localWnd, WId remoteWnd) override;
    int removeVideo() override;
    int acceptVideo(WId localWnd, WId remoteWnd) override;
    int rejectVideo() override;
    int sendDtmf(int key) override;
    int setMicVolume(int volume) override;
    int setSpeakerVolume(int volume) override;
    int startAudioRecord(XS_RecordInfoData& info, int format) override;
    int stopAudioRecord(XS_RecordInfoData& info) override;
    int startVideoRecord(XS_RecordInfoData& info) override;
    int stopVideoRecord(XS_RecordInfoData& info) override;
    void getQos(XS_QosInfoData& out) override;
};
typedef QSharedPointer<XS_LocalCallCall> XS_LocalCallCallSP;
