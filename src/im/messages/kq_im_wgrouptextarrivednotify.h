#pragma once

#include "kq_im_wnoticewindow.h"

// The toast of a multi-party (kind 1) or fixed-group (kind 2) message whose chat window is
// closed: one per chat, refilled with the newest message; it closes itself 5000 ms after its last
// refill, and a click opens the chat.
class KQ_IM_WGroupTextArrivedNotify : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    KQ_IM_WGroupTextArrivedNotify(int chatKind, QString chatId, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WGroupTextArrivedNotify() override;

    void setMessage(int chatKind, QString chatId, QString msgId);

    int chatKind() const { return m_chatKind; }
    QString chatId() const { return m_chatId; }
    QString msgId() const { return m_msgId; }

protected:
    void clicked() override;

private:
    int m_chatKind = 0;
    QString m_chatId;
    QString m_msgId;
};
