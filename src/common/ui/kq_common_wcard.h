#pragma once

#include "kq_common_qsswindow.h"

// Base of the hover cards shown next to a contact or group row.
class KQ_Common_WCard : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Common_WCard(QWidget* parent = nullptr);
    ~KQ_Common_WCard() override;

    // Shows and hides the card once without putting it on the screen: it is polished and laid
    // out, so that its first showing beside a row is ready, and no window flashes at start-up.
    void layOutAhead();
};
