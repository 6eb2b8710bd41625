#include "kq_im_wtoolbar.h"

KQ_IM_WToolBar::KQ_IM_WToolBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WToolBar"));
}

KQ_IM_WToolBar::~KQ_IM_WToolBar() = default;

void KQ_IM_WToolBar::disableAll() {}

void KQ_IM_WToolBar::hideExtraButton()
{
    m_extraButtonShown = false;
}

void KQ_IM_WToolBar::showExtraButton()
{
    m_extraButtonShown = true;
}

void KQ_IM_WToolBar::updateModeButtons() {}

void KQ_IM_WToolBar::updateButtonsForChatKind() {}

void KQ_IM_WToolBar::chooseFileToSend() {}

void KQ_IM_WToolBar::slotCallStateChanged() {}
