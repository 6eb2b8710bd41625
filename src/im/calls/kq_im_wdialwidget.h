#pragma once

#include "kq_common_qssdialog.h"

// The DTMF dial pad of a chat window's call.
class KQ_IM_WDialWidget : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WDialWidget(QWidget* parent = nullptr);
    ~KQ_IM_WDialWidget() override;

    // Empties the pad's number field.
    void clearNumber();

signals:
    void sigDialButtonClicked(int key);
};
