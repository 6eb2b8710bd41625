#pragma once

#include "kq_common_qsswindow.h"
#include "xs_contact.h"

#include <QString>

struct KQ_IM_ToastForm;
class QLabel;
class QPushButton;
class QTimer;
class KQ_Common_ElidedLabel;
class KQ_Common_QssWidget;

// The toast of a one-to-one message whose chat window is not open: the peer's name, avatar and
// presence and one line for the message. The IM controller keeps one per peer and refills it
// with each further message; it closes itself 5000 ms after its last refill unless the mouse
// rests on it, and a left click opens the chat (the SMS window for an IP SMS).
class KQ_IM_WTextArrivedNotify : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 5000;

    KQ_IM_WTextArrivedNotify(QString peer, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WTextArrivedNotify() override;

    // Stores both, fills the header and the line, and counts the 5000 ms anew.
    void setMessage(QString peer, QString msgId);

    QString peer() const { return m_sSendNum; }
    QString msgId() const { return m_msgId; }
    QString bodyText() const;
    // The running close timer; null before the first fill.
    QTimer* closeTimer() const { return m_closeTimer; }

public slots:
    // The contact service's late answer: the name of the toast's peer.
    void slotContactInfoGetRst(QString account, XS_ContactData data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KQ_IM_ToastForm initUi();
    void setContactInfo();
    QString senderNumber() const;
    void getMsgContent();
    void showDefaultAvatar(const XS_ContactData& data);

    QString m_sSendNum;
    QString m_msgId;
    QTimer* m_closeTimer = nullptr;
    KQ_Common_QssWidget* m_wEntire = nullptr;
    QLabel* m_lPictureLabel = nullptr;
    KQ_Common_ElidedLabel* m_lNameLabel = nullptr;
    QLabel* m_lAccountLabel = nullptr;
    KQ_Common_ElidedLabel* m_lMsgContentLabel = nullptr;
    QLabel* m_lStatelabel = nullptr;
    QPushButton* m_bCloseButton = nullptr;
};
