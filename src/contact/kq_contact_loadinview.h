#pragma once

#include "kq_common_wtableview.h"

// The table of the Outlook preview, with the tick-all header.
class KQ_Contact_LoadinView : public KQ_Common_WTableView
{
    Q_OBJECT

public:
    explicit KQ_Contact_LoadinView(QWidget* parent = nullptr);
    ~KQ_Contact_LoadinView() override;

signals:
    void sigHeadBoxChecked();
};
