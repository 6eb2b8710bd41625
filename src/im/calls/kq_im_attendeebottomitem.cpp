/*
 * Offers one fold signal for two ways of clicking. The checkable button flips its own check and
 * its clicked signal is passed on as sigClicked; a left press on the bar around it flips the same
 * check by hand and sends the same signal. Listeners can therefore read the new state from
 * button() in either case.
 */
#include "kq_im_attendeebottomitem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

KQ_IM_AttendeeBottomItem::KQ_IM_AttendeeBottomItem(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_showViewBtn(new QPushButton(this))
    , m_lineBottom(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_IM_AttendeeBottomItem"));
    m_showViewBtn->setObjectName(QStringLiteral("m_showViewBtn"));
    m_showViewBtn->setCheckable(true);
    m_lineBottom->setObjectName(QStringLiteral("m_lineBottom"));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(m_showViewBtn);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_lineBottom);
    connect(m_showViewBtn, &QPushButton::clicked, this, &KQ_IM_AttendeeBottomItem::sigClicked);
}

KQ_IM_AttendeeBottomItem::~KQ_IM_AttendeeBottomItem() = default;

void KQ_IM_AttendeeBottomItem::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // toggle() changes the check without sending clicked, so sigClicked has to be sent
        // separately, and it is sent once. The toggle comes first so that listeners see the new
        // state.
        m_showViewBtn->toggle();
        emit sigClicked();
    }
    // The press goes on to the bar's parent as well.
    event->ignore();
}

void KQ_IM_AttendeeBottomItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not the base handling: it would take the double click for one more press.
    if (event->button() == Qt::LeftButton) {
        // A double click arrives after a normal first press, so the two together flip the check
        // twice: from folded to unfolded and back, with two signals.
        m_showViewBtn->toggle();
        emit sigClicked();
    }
}
