#pragma once

#include "kq_im_wcallpanel.h"

// The audio call panel of a chat window.
class KQ_IM_WAudioControlView : public KQ_IM_WCallPanel
{
    Q_OBJECT

public:
    explicit KQ_IM_WAudioControlView(QWidget* parent = nullptr);
    ~KQ_IM_WAudioControlView() override;

signals:
    void sigMergeCalls();
    void sigCallTermed();
};
