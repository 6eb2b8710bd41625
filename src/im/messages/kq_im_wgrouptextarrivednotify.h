#pragma once

#include "kq_common_qsswindow.h"

#include <QString>
#include <QStringList>

struct KQ_IM_ToastForm;
class QLabel;
class QPushButton;
class QTimer;
class KQ_Common_ElidedLabel;
class KQ_Common_QssWidget;
class XS_ImUnifiedChat;

// The toast of a message of a multi-party chat (kind 1) or of a fixed group (kind 2) whose chat
// window is not open: the chat's name and avatar and one line for the message, emoticons shown as
// "[表情]". One per chat, refilled with each further message; it closes itself 5000 ms after its
// last refill unless the mouse rests on it, and a left click opens the chat.
class KQ_IM_WGroupTextArrivedNotify : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 5000;
    // The width the chat's name is elided to.
    static constexpr int NameWidth = 220;

    KQ_IM_WGroupTextArrivedNotify(int chatKind, QString chatId, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WGroupTextArrivedNotify() override;

    void setMessage(int chatKind, QString chatId, QString msgId);

    int chatKind() const { return m_chatKind; }
    QString chatId() const { return m_chatId; }
    QString msgId() const { return m_msgId; }
    QString bodyText() const;
    QTimer* closeTimer() const { return m_closeTimer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    KQ_IM_ToastForm initUi();
    void setChatInfo();
    QString getMsgContent(const QSharedPointer<XS_ImUnifiedChat>& chat) const;

    int m_chatKind = 0;
    QString m_chatId;
    QString m_msgId;
    QTimer* m_closeTimer = nullptr;
    QStringList m_emotionCodes;
    KQ_Common_QssWidget* m_wEntire = nullptr;
    QLabel* m_lPictureLabel = nullptr;
    KQ_Common_ElidedLabel* m_lNameLabel = nullptr;
    KQ_Common_ElidedLabel* m_lMsgContentLabel = nullptr;
    QPushButton* m_bCloseButton = nullptr;
};
