#pragma once

#include "kq_common_elidedlabel.h"

// The name of a file in a file row: its whole text shortened in the middle (the extension stays
// in sight) to the width the row gives the label, so that it never runs into the time beside it.
class KQ_IM_ElidedLabel : public KQ_Common_ElidedLabel
{
    Q_OBJECT

public:
    explicit KQ_IM_ElidedLabel(QWidget* parent = nullptr);
    ~KQ_IM_ElidedLabel() override;
};
