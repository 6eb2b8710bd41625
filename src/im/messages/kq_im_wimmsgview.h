#pragma once

#include "kq_common_wcompsiteview.h"

class QVBoxLayout;

// The frame of a chat window's message list. Panels opening or closing below it change its height
// by a step (slotResizeView), the drag between list and input sets it (slotResizeViewHeight); the
// layout may size it freely again afterwards.
class KQ_IM_WIMMsgView : public KQ_Common_WCompsiteView
{
    Q_OBJECT

public:
    explicit KQ_IM_WIMMsgView(QWidget* parent = nullptr);
    ~KQ_IM_WIMMsgView() override;

    void setView(QWidget* view) override;
    QSize sizeHint() const override;

public slots:
    void slotResizeView(int delta);
    void slotResizeViewHeight(int height) override;

private:
    void rememberLimits();

    QVBoxLayout* m_layout;
    mutable bool m_firstSizeHint = true;
    bool m_limitsSaved = false;
    int m_savedMinHeight = 0;
    int m_savedMaxHeight = 0;
};
