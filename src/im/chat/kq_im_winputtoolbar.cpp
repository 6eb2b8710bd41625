#include "kq_im_winputtoolbar.h"

KQ_IM_WInputToolBar::KQ_IM_WInputToolBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WInputToolBar"));
}

KQ_IM_WInputToolBar::~KQ_IM_WInputToolBar() = default;

void KQ_IM_WInputToolBar::setSignatureEditMode(bool on)
{
    m_signatureEditMode = on;
}

QString KQ_IM_WInputToolBar::signatureText() const
{
    return QString();
}

void KQ_IM_WInputToolBar::closeFontPanel() {}

void KQ_IM_WInputToolBar::updateExpressionButton() {}

void KQ_IM_WInputToolBar::setFlags(bool, bool) {}
