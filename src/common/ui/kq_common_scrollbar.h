#pragma once

#include <QScrollBar>

class QGraphicsOpacityEffect;

// The scroll bar every list, view and editor installs: one look from the style sheets, a hover
// sheet, a "Type" variant, and sigRangeChange() when the range changes while the bar stood at
// its previous maximum (so owners can stay at the bottom as content grows).
class KQ_Common_ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    KQ_Common_ScrollBar(int type, Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void sigRangeChange();

private slots:
    void slotTimerIn();
    void slotTimerOut();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    QGraphicsOpacityEffect* m_opacityEffect;
    int m_lastMaximum;
};
