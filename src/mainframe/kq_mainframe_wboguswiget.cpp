#include "kq_mainframe_wboguswiget.h"

#include <QEnterEvent>

KQ_MainFrame_WBogusWiget::KQ_MainFrame_WBogusWiget(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WBogusWiget"));
    setWindowOpacity(0.02);
}

KQ_MainFrame_WBogusWiget::~KQ_MainFrame_WBogusWiget() = default;

void KQ_MainFrame_WBogusWiget::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    emit sigEnterBogusWidget();
}

void KQ_MainFrame_WBogusWiget::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    emit sigLeaveBogusWidget();
}
