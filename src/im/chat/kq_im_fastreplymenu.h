#pragma once

#include "kq_common_menu.h"

// The fast-reply menu of a chat window; its entries come with its own Part.
class KQ_IM_FastreplyMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_IM_FastreplyMenu(QWidget* parent = nullptr);
    ~KQ_IM_FastreplyMenu() override;
};
