#pragma once

#include "kq_common_qsswidget.h"

// The banner of SMS mode above the input tool bar.
class KQ_IM_WSmsModeWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WSmsModeWidget(QWidget* parent = nullptr);
    ~KQ_IM_WSmsModeWidget() override;
};
