#include "kq_im_winputwidget.h"

#include <QTextEdit>
#include <QVBoxLayout>

KQ_IM_WInputWidget::KQ_IM_WInputWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_editor(new QTextEdit(this))
{
    setObjectName(QStringLiteral("KQ_IM_WInputWidget"));
    m_editor->setObjectName(QStringLiteral("KQW_IM_WINPUTEDITER"));
    m_editor->setAcceptRichText(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_editor);
    setFocusProxy(m_editor);
}

KQ_IM_WInputWidget::~KQ_IM_WInputWidget() = default;

void KQ_IM_WInputWidget::takeFocus()
{
    m_editor->setFocus(Qt::OtherFocusReason);
}

void KQ_IM_WInputWidget::refreshMode() {}

bool KQ_IM_WInputWidget::hasText() const
{
    return !m_editor->document()->isEmpty();
}

void KQ_IM_WInputWidget::clearText()
{
    m_editor->clear();
}

void KQ_IM_WInputWidget::slotSendFile(QUrl) {}

void KQ_IM_WInputWidget::slotSetFont(QFont) {}

void KQ_IM_WInputWidget::slotSetColor(QColor) {}

void KQ_IM_WInputWidget::slotInputExpress(QString, QString) {}

void KQ_IM_WInputWidget::slotFastReply(QAction*) {}

void KQ_IM_WInputWidget::slotFastReply(QString) {}

void KQ_IM_WInputWidget::slotResizeViewHeight(int) {}
