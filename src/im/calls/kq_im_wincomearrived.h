#pragma once

#include "kq_im_wnoticewindow.h"
#include "zelq.h"

// The dialog of an incoming call: it names the caller and lets the user answer or refuse; it goes
// away when the caller gives up. Closing it without an answer refuses the call.
class KQ_IM_WIncomeArrived : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WIncomeArrived(ZELQ_ULONG callId, QWidget* parent = nullptr);
    ~KQ_IM_WIncomeArrived() override;

    ZELQ_ULONG callId() const { return m_callId; }

signals:
    void sigAcceptCall(ZELQ_ULONG callId);
    void sigAcceptMeetingCall(ZELQ_ULONG callId);
    void sigForwardCallTo(ZELQ_ULONG callId, const QString& number);
    void sigRejectCall(ZELQ_ULONG callId, const QString& replyMsg);

public slots:
    void slotAccept();
    void slotReject();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotCallEnded();

private:
    ZELQ_ULONG m_callId;
    bool m_conference = false;
    bool m_answered = false;
};
