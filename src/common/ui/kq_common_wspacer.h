#pragma once

#include "kq_common_qsswidget.h"

// An empty styled widget: a spacer whose size and look come from the style sheets only.
class KQ_Common_WSpacer : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WSpacer(QWidget* parent = nullptr);
};
