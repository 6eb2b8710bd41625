#pragma once

#include "kq_common_qssdialog.h"

// Base of the detail dialogs kept one per person: the owner refreshes and shows an open one
// again instead of opening a second.
class KQ_Common_WDetail : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Common_WDetail(QWidget* parent = nullptr);
    ~KQ_Common_WDetail() override;

    // Places the dialog near the point; nothing in the base.
    virtual void showAtPosition(int x, int y);
    // Fills the dialog again from its data.
    virtual void updateContent() = 0;
};
