/*
 * Shows the signatures as a list of fixed size and turns a change of the current row into a signal
 * carrying that row's text, after which the list hides itself.
 */
#include "kq_im_smssignlistwidget.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"

KQ_IM_SmsSignListWidget::KQ_IM_SmsSignListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::ListMode);
    setMovement(QListView::Free);
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("KQ_IM_SmsSignListWidget"));
    applyQssFile(QStringLiteral(":/qss/kq_im_smssignlistwidget.qss"), this);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_IM_SmsSignListWidget::~KQ_IM_SmsSignListWidget() = default;

void KQ_IM_SmsSignListWidget::setSignatureList(QStringList list)
{
    for (const QString& signature : list)
        addItem(signature);
    setFixedWidth(178);
    // Three signatures give 20 * 3 + 10 = 70 px and four give 90; from five on the height stays at
    // 90. An empty list is 10 px high.
    setFixedHeight(list.size() <= 4 ? 20 * int(list.size()) + 10 : 90);
    // Unique, so filling the list again does not make one pick arrive twice.
    connect(this, &QListWidget::currentTextChanged, this, &KQ_IM_SmsSignListWidget::slotSelectText, Qt::UniqueConnection);
}

void KQ_IM_SmsSignListWidget::slotSelectText(QString text)
{
    emit sigSelectSignText(text);
    hide();
}
