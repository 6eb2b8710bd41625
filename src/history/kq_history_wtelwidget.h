#pragma once

#include "kq_common_qsswidget.h"

class KQ_History_WTelCenter;
class KQ_History_WTelLeft;

// The call tab of the history window: the call kinds on the left, the call log on the right.
class KQ_History_WTelWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WTelWidget(QWidget* parent = nullptr);
    ~KQ_History_WTelWidget() override;

    KQ_History_WTelLeft* m_left = nullptr;
    KQ_History_WTelCenter* m_center = nullptr;

public slots:
    void slotHistoryTypeChanged(int kind);
};
