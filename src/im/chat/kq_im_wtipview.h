#pragma once

#include "kq_common_qsswidget.h"

class QLabel;

// A tip strip of the chat window (strangers, network failure).
class KQ_IM_WTipView : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WTipView(QWidget* parent = nullptr);
    ~KQ_IM_WTipView() override;

    void setTipText(const QString& text);
    QString tipText() const;
    void showTip();

private:
    QLabel* m_tipLabel;
};
