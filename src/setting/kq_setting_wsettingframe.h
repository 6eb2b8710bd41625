#pragma once

#include "kq_common_qsswindow.h"

// The frame window that follows the settings window, 20 px out on every side: hidden when the
// settings window is minimised, shown when it is activated, moved along with it, closed with it.
// Only its ring is part of the window, so it never covers the settings window. Without a
// compositor it is never shown.
class KQ_Setting_WSettingFrame : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    static constexpr int RingWidth = 20;

    explicit KQ_Setting_WSettingFrame(QWidget* parent = nullptr);
    ~KQ_Setting_WSettingFrame() override;

    void setVisible(bool visible) override;

signals:
    void sigActivate();

public slots:
    // Puts the frame RingWidth pixels up and left of the settings window's position.
    void slotMove(QPoint windowPos) override;
    void slotShowActivate();
    void slotShowMinSize();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
