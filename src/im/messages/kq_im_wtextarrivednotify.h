#pragma once

#include "kq_im_wnoticewindow.h"

// The toast of a one-to-one message whose chat window is closed: one per peer, refilled with the
// newest message; it closes itself 5000 ms after its last refill, and a click opens the chat.
class KQ_IM_WTextArrivedNotify : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    KQ_IM_WTextArrivedNotify(QString peer, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WTextArrivedNotify() override;

    // Shows that message and starts the 5000 ms wait again.
    void setMessage(QString peer, QString msgId);

    QString peer() const { return m_sSendNum; }
    QString msgId() const { return m_msgId; }

protected:
    void clicked() override;

private:
    QString m_sSendNum;
    QString m_msgId;
};
