#pragma once

#include "kq_callinfo.h"
#include "kq_common_qssdialog.h"
#include "xs_contact.h"
#include "xs_presence.h"
#include "zelq.h"

class KQ_Model_CallState;
class QLabel;
class QPushButton;
class QRadioButton;

// The small always-on-top pop-up that announces one arriving call (the caller, or a conference's
// name and creator) and lets the user answer or refuse it; with another call running, also one the
// user answers while this one still rings, it asks whether to hold or hang that one up first. It
// also serves as the prompt of a peer's request to add video. It decides nothing about chat
// windows: it only reports the call id.
class KQ_IM_WIncomeArrived : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WIncomeArrived(ZELQ_ULONG callId, QWidget* parent = nullptr);
    ~KQ_IM_WIncomeArrived() override;

    ZELQ_ULONG callId() const { return m_callId; }
    bool isWaitingCall() const { return m_waitingCall; }
    bool isConferenceCall() const { return m_conferenceCall; }
    const XS_ContactData& contact() const { return peerContact; }
    // The caller number as the dialog looks it up: "sip:" put before an address without a scheme.
    static QString normalisedNumber(const QString& peerNumber);

signals:
    void sigAcceptCall(ZELQ_ULONG callId);
    void sigAcceptMeetingCall(ZELQ_ULONG callId);
    void sigForwardCallTo(ZELQ_ULONG callId, const QString& number);
    void sigRejectCall(ZELQ_ULONG callId, const QString& text);

public slots:
    void slotSetVideoPrompt();
    void slotAcceptButtonClicked();
    void slotRefuseButtonClicked();
    void slotAcceptaudioButtonClicked();
    void slotCallTermed(ZELQ_INT reason);
    void slotCallHeld(KQ_CallInfoSP info);
    void slotCallTermed(KQ_CallInfoSP info);
    void slotPresInfoChanged(XS_PresData data);
    void slotContactInfoGetRst(QString account, XS_ContactData data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    void retranslateUi();
    void initConnections();
    void fill();
    void fillOneToOne(const QString& number);
    void fillConference(const QString& number);
    void fillWaiting(const QString& number);
    // Another call has connected while this one rings: this one becomes a waiting call.
    void waitBehind(const KQ_CallInfoSP& other);
    // The caller's avatar and presence mark (a mark for contacts only); returns the remark name
    // the user gave the caller, empty when none.
    QString showCallerPresence(const QString& number);
    // The creator or caller shown for a conference's or waiting call.
    QString formattedCaller(const QString& number) const;
    // false when the step waits for the call-state model's answer.
    bool waitingCallStep();
    // Whether the waiting-call step may answer now; disconnects the model when it may. Without
    // the model the call is refused.
    bool currentCallGone(bool heldCounts);
    // The call the waiting-call step holds or ends: the current one, else the user's own call
    // still ringing; null when neither is left.
    KQ_CallInfoSP otherCall(KQ_Model_CallState* model) const;
    void acceptNow();
    void closeAccepted();
    void setUserName(const QString& name);
    void setDepartment(const QString& department);
    // 300 px wide and the layout's height, at least height.
    void setLayoutSize(int height);

    ZELQ_ULONG m_callId;
    XS_ContactData peerContact;
    bool m_waitingCall = false;
    // The call a waiting call waits behind can be held: a voice call that talks (the user's own
    // call still ringing, a video call or a conference can only be ended).
    bool m_canHoldOther = false;
    bool m_conferenceCall = false;

    QLabel* m_labelIcon = nullptr;
    QLabel* m_labelUserStatus = nullptr;
    QLabel* m_labelUserName = nullptr;
    QLabel* m_labelDepartMent = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnLineUp = nullptr;
    QPushButton* m_btnLineDown = nullptr;
    QLabel* m_labelIconVideo = nullptr;
    QRadioButton* m_radioKeeping = nullptr;
    QRadioButton* m_radioHangUp = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnRefuse = nullptr;
    QPushButton* m_btnMeetingvideo = nullptr;
    QPushButton* m_btnMeetingaudio = nullptr;
    QPushButton* m_btnMeetingRefuse = nullptr;
};
