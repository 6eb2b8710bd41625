#pragma once

#include "kq_platform_lastinput.h"

#include <QObject>

// Last input where the system cannot tell: the keyboard, mouse, wheel and touch input that
// reaches this application (an event filter on the application object). Counts from creation.
class KQ_Platform_AppLastInput : public QObject, public KQ_Platform_LastInput
{
    Q_OBJECT
public:
    explicit KQ_Platform_AppLastInput(QObject* parent = nullptr);
    ~KQ_Platform_AppLastInput() override;

    int lastInputTick() override;
    quint32 tickCount() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint32 m_lastInput;
};
