/*
 * Shows one stored enterprise notice as a framed row with its time above its text. The constructor
 * builds the labels once and then calls the refresh, which reads the record again through the kept
 * index and rewrites the texts, so a later change of the row needs no new widget. Reading the
 * record and formatting the time are left to the static helpers of the system notice row.
 */
#include "kq_history_wsystemmsgcompanyitem.h"

#include "kq_common_functions.h"
#include "kq_history_wsystemmsgitem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KQ_History_WSystemMsgCompanyItem::KQ_History_WSystemMsgCompanyItem(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_History_WSystemMsgCompanyItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wsystemmsgcompanyitem.qss")));
    m_midWidget = new QWidget(this);
    m_midWidget->setObjectName(QStringLiteral("m_midWidget"));
    m_labelType = plainTextLabel(m_midWidget, "m_labelType");
    // The type and title labels are filled on refresh but stay hidden, which leaves the time and
    // the text to be seen.
    m_labelType->hide();
    m_labelTitle = plainTextLabel(m_midWidget, "m_labelTitle");
    m_labelTitle->hide();
    m_labelTime = plainTextLabel(m_midWidget, "m_labelTime");
    m_labelNote = plainTextLabel(m_midWidget, "m_labelNote");
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_labelType);
    line->addStretch();
    line->addWidget(m_labelTime);
    auto* mid = new QVBoxLayout(m_midWidget);
    mid->setSpacing(0);
    mid->setContentsMargins(8, 8, 8, 8);
    mid->addLayout(line);
    mid->addWidget(m_labelTitle);
    mid->addWidget(m_labelNote);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_midWidget);
    // Has to come last, as the refresh writes to all four labels.
    refreshItem();
}

KQ_History_WSystemMsgCompanyItem::~KQ_History_WSystemMsgCompanyItem() = default;

void KQ_History_WSystemMsgCompanyItem::refreshItem()
{
    // If the index yields no record, m_data keeps its previous content and the labels repeat it.
    KQ_History_WSystemMsgItem::recordOf(m_index, m_data);
    m_labelType->setText(tr("企业公告"));
    m_labelTitle->setText(tr("标题"));
    m_labelTime->setText(KQ_History_WSystemMsgItem::timeText(m_data));
    m_labelNote->setText(m_data.text);
}
