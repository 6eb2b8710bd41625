/*
 * Builds the title row: the label at the left after a 20 px gap, and a column at the right with
 * the window buttons at its top. The buttons' signals are only passed on, so the owner has to
 * minimise or close the window itself.
 */
#include "kq_etpcontact_wtitlewidget.h"

#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

KQ_EtpContact_WTitleWidget::KQ_EtpContact_WTitleWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_topBar(new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 0))
{
    setObjectName(QStringLiteral("KQ_EtpContact_WTitleWidget"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setText(tr("企业通讯录"));
    m_topBar->setObjectName(QStringLiteral("topBar"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(20);
    layout->addWidget(m_titleLabel);
    auto* right = new QVBoxLayout();
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_topBar);
    // Keeps the right column at least 520 px wide and takes up the height left under the button
    // bar, which holds the bar at the top edge.
    right->addItem(new QSpacerItem(520, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(right);
    // Applied after the object names are set, so that style rules selecting by name can match.
    applyQssFile(QStringLiteral(":/qss/kq_etpcontact_wtitlewidget.qss"), this);

    connect(m_topBar, &KQ_Common_WTitleBar::sigShowMin, this, &KQ_EtpContact_WTitleWidget::sigShowMin);
    connect(m_topBar, &KQ_Common_WTitleBar::sigClose, this, &KQ_EtpContact_WTitleWidget::sigClose);
}

KQ_EtpContact_WTitleWidget::~KQ_EtpContact_WTitleWidget() = default;

void KQ_EtpContact_WTitleWidget::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

QString KQ_EtpContact_WTitleWidget::title() const
{
    return m_titleLabel->text();
}
