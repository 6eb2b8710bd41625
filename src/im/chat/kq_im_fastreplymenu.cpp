#include "kq_im_fastreplymenu.h"

KQ_IM_FastreplyMenu::KQ_IM_FastreplyMenu(QWidget* parent)
    : KQ_Common_Menu(parent)
{
}

KQ_IM_FastreplyMenu::~KQ_IM_FastreplyMenu() = default;
