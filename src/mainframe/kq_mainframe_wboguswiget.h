#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

class QEnterEvent;

// The hover strip of the edge docking: an almost invisible, always-on-top window along the top
// screen edge above the docked main window, which catches the pointer for the slide-down.
class KQ_MainFrame_WBogusWiget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_MainFrame_WBogusWiget(QWidget* parent = nullptr);
    ~KQ_MainFrame_WBogusWiget() override;

signals:
    void sigEnterBogusWidget();
    void sigLeaveBogusWidget();
    void sigMoveWidget(QPoint position);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
