#pragma once

#include "kq_im_wcallpanel.h"

// The control strip of a chat window's video call.
class KQ_IM_WVideoControlView : public KQ_IM_WCallPanel
{
    Q_OBJECT

public:
    explicit KQ_IM_WVideoControlView(QWidget* parent = nullptr);
    ~KQ_IM_WVideoControlView() override;
};
