#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class KQ_Common_MoveLabel;

// The zoom slider of the avatar editor: a track and a knob dragged along it, in whole percent.
// Releasing the knob snaps the value to the nearest multiple of 10.
class KQ_Setting_wImgSlider : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_wImgSlider(QWidget* parent = nullptr);
    ~KQ_Setting_wImgSlider() override;

    // Sets the value from outside without emitting sigPercentage.
    void setPercent(int value);
    void setMinimum(int percent);
    void moveKnobTo(int position);
    // The percent a knob position stands for, rounded up to the next whole percent.
    int percentAt(int x) const;

    int value() const;
    int minimum() const;
    int travel() const;
    KQ_Common_MoveLabel* knob() const;

signals:
    void sigPercentage(int percent);

public slots:
    void slotMoveSlider(QPoint distance);
    void slotRleaseMouse();
    void slotPercentOnSlider(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_line = nullptr;
    KQ_Common_MoveLabel* m_knob = nullptr;
    int m_maximum = 100;
    int m_minimum = 0;
    int m_step = 1;
    int m_travel = 0;
    int m_vspace = 0;
    int m_pos = 0;
    int m_knobX = 0;
    int m_value = 0;
    bool m_suppress = false;
};
