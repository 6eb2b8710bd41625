#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

class QEnterEvent;
class QTimer;

// The hover strip of the edge docking: an almost invisible, always-on-top window along the top
// screen edge above the docked main window, which catches the pointer for the slide-down. Its
// near transparency needs a compositor; without one it would be a solid bar, so it stays off the
// screen and watches the pointer instead, telling its coming and going the same way.
class KQ_MainFrame_WBogusWiget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_MainFrame_WBogusWiget(QWidget* parent = nullptr);
    ~KQ_MainFrame_WBogusWiget() override;

    // True when the strip watches the pointer in place of showing itself.
    bool watchesPointer() const { return m_pointerWatch != nullptr; }

signals:
    void sigEnterBogusWidget();
    void sigLeaveBogusWidget();
    void sigMoveWidget(QPoint position);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void checkPointer();

    QTimer* m_pointerWatch = nullptr;
    bool m_pointerInside = false;
};
