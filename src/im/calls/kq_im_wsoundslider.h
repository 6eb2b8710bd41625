#pragma once

#include "kq_common_qsswidget.h"

class QSlider;

// The vertical volume slider that pops up under a volume button. The handle may travel a little
// past both ends; what it reports is kept between min and max.
class KQ_IM_WSoundSlider : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    KQ_IM_WSoundSlider(int min, int max, QWidget* parent = nullptr);
    ~KQ_IM_WSoundSlider() override;

    int sliderPosition() const;
    QSlider* slider() const { return m_mainSlider; }

signals:
    void sigValueChanged(int value);
    void sigMouseEvent(bool isIn);

public slots:
    void slotSetSliderPosition(int position);
    void slotValueChanged(int value);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_min;
    int m_max;
    QSlider* m_mainSlider;
};
