#pragma once

#include "kq_common_qsswidget.h"
#include "zelq.h"

class QLabel;
class QTimer;

// How long the window's call has been running, as "hh:mm:ss", counted by a one-second tick.
class KQ_IM_WTimerWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WTimerWidget(QWidget* parent = nullptr);
    ~KQ_IM_WTimerWidget() override;

    // Counts again from 0 for a call the call service knows; for an unknown call a running count
    // goes on from 0 and a stopped one stays stopped. The label keeps its text until the next tick.
    void startCounting(ZELQ_ULONG callId);
    QString text() const;
    bool isCounting() const { return m_timer != nullptr; }
    // "hh:mm:ss"; hours of 100 and more keep all their digits.
    static QString formatDuration(int seconds);

public slots:
    void slotTimerChange(int iTime);
    void slotCallTermed(ZELQ_INT iStateCode);
    void slotCallTermed();
    void slotTimerDone();

private:
    int m_count = 0;
    QLabel* m_timeLabel;
    QTimer* m_timer = nullptr;
};
