#pragma once

#include "kq_common_qssdialog.h"
#include "xs_call.h"

class KQ_Common_QssWidget;
class QLabel;
class QPushButton;

// The small window with the network figures of a call: receive loss, delay, jitter and the two
// bit rates (the send loss is kept but not shown). The quality indicator opens and feeds it.
class KQ_IM_WQosDetail : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WQosDetail(QWidget* parent = nullptr);
    ~KQ_IM_WQosDetail() override;

    void setQosInfo(XS_QosInfoData info);
    // The value shown on the row of that object name ("m_recvLostRatioValue" ...).
    QString valueText(const QString& objectName) const;

public slots:
    void slotClose();

private:
    void initUi();
    void retranslateUi();

    XS_QosInfoData m_info;
    KQ_Common_QssWidget* m_titleWidget;
    KQ_Common_QssWidget* m_qosInfoWidget;
    QLabel* m_title;
    QPushButton* m_btnClose;
    QLabel* m_recvLostRatio;
    QLabel* m_recvLostRatioValue;
    QLabel* m_sendLostRatio;
    QLabel* m_sendLostRatioValue;
    QLabel* m_delay;
    QLabel* m_delayValue;
    QLabel* m_jitter;
    QLabel* m_jitterValue;
    QLabel* m_recvBitRate;
    QLabel* m_recvBitRateValue;
    QLabel* m_sendBitRate;
    QLabel* m_sendBitRateValue;
};
