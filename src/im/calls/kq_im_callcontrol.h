#pragma once

#include "zelq.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class XS_CallCall;
class KQ_IM_ControlState;

// The call controller of one chat window (a child of the window): it places or answers the call
// the window's control state describes, follows it until it ends and keeps the control state's
// call fields current. Until the call Parts are built it does that much only: hold, transfer,
// escalation, merging and the dial pad are not handled.
class KQ_IM_CallControl : public QObject
{
    Q_OBJECT

public:
    explicit KQ_IM_CallControl(QObject* window);
    ~KQ_IM_CallControl() override;

    // Starts the call of the control state (media mode, number, call origin): an outgoing call, or
    // the answer of the incoming call named by its call id. -1 when it could not be started.
    int startCall();
    // Takes over the answered incoming call named by the control state's call id.
    void attachAnsweredCall();
    // Adds video to the running audio call.
    void requestAddVideo();
    void setVideoWindows(WId localWnd, WId remoteWnd);
    void moveAudioToMeeting();
    void startTwoToThree();

signals:
    void sigCloseIM();
    void sigCalling();
    void sigCallConnect();
    void sigCallTermed();
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigTwoToThree(QString groupId);
    void sigAddMemberCtoConf();
    void sigChangeTwoToThreeStatus(bool on);

public slots:
    void slotReCall();
    // Hangs the window's call up; its end comes back from the call.
    void slotTermCall();
    void slotMergeCalls();
    void slotCloseVideo();
    void slotDialClicked(int key);

private slots:
    void slotConnected(ZELQ_INT callType);
    void slotTermed(ZELQ_INT reason);

private:
    QSharedPointer<KQ_IM_ControlState> state() const;
    void follow(const QSharedPointer<XS_CallCall>& call);

    QPointer<QObject> m_window;
    QSharedPointer<XS_CallCall> m_call;
    WId m_localWnd = 0;
    WId m_remoteWnd = 0;
};
