#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class QTimer;

// The bubble beside the new-password field that names the broken rule; it hides itself after 2 s.
class KQ_Setting_WPswTips : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WPswTips(QWidget* parent = nullptr);
    ~KQ_Setting_WPswTips() override;

    QString text() const;
    QTimer* hideTimer() const;

public slots:
    void slotShowTips(QString text);
    void slotHideTips();

protected:
    // A frameless translucent window: without a compositor it is cut to its bubble.
    bool event(QEvent* event) override;

private:
    QLabel* m_textLabel = nullptr;
    QTimer* m_timer = nullptr;
};
