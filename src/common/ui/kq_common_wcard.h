#pragma once

#include "kq_common_qsswindow.h"

// Base of the hover cards shown next to a contact or group row.
class KQ_Common_WCard : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Common_WCard(QWidget* parent = nullptr);
    ~KQ_Common_WCard() override;
};
