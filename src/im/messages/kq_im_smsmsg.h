#pragma once

#include "kq_im_msgrowframe.h"
#include "xs_im.h"

class KQ_Common_TextBrowser;

// The row of an IP SMS (item type 10): the text in a bubble beside a status icon. Sent messages
// stand on the right under their time, their icon turning into a warning when sending failed;
// received ones on the left beside the sender's avatar, under the number and the time.
class KQ_IM_SMSMsg : public KQ_IM_MsgRowFrame
{
    Q_OBJECT

public:
    // listWidth: the list's width; parent: the chat window.
    KQ_IM_SMSMsg(const QModelIndex& index, int listWidth, QObject* parent);
    ~KQ_IM_SMSMsg() override;

    KQ_Common_TextBrowser* contentEdit() const { return m_contentEdit; }
    QLabel* statusIcon() const { return m_smsStatusLab; }
    QWidget* bubble() const { return m_wContent; }
    // The icon the status label shows (":/image/im/…"; empty without one).
    QString statusIconPath() const { return m_statusPath; }

public slots:
    void slotIpSMSSendOK();
    void slotIpSMSSendFailed();
    // The read report; the service gives none for an IP SMS, so nothing calls it yet.
    void slotDisplayOK();

protected:
    void buildBubble() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setStatusIcon(const QString& path);

    XS_ImTextInfo m_textInfo;
    QLabel* m_smsStatusLab = nullptr;
    KQ_Common_TextBrowser* m_contentEdit = nullptr;
    QString m_statusPath;
    // The text before the style marker: what the bubble shows.
    QString m_shownText;
};
