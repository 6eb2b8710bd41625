/*
 * Shows one stored system notice as a row with its time above its text, and holds the static
 * helpers that the enterprise and group notice rows share. The constructor lays out the widgets
 * and ends with a refresh, which fetches the record through the kept index and writes it into
 * them. A later refresh repeats just that step.
 */
#include "kq_history_wsystemmsgitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_textbrowser.h"
#include "kq_history_rowtime.h"
#include "kq_model_systemmsgdata.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KQ_History_WSystemMsgItem::KQ_History_WSystemMsgItem(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_History_WSystemMsgItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wsystemmsgitem.qss")));
    m_midWidget = new QWidget(this);
    m_midWidget->setObjectName(QStringLiteral("m_midWidget"));
    m_labelType = new QLabel(m_midWidget);
    m_labelType->setObjectName(QStringLiteral("m_labelType"));
    // Both this label and the title label are kept hidden, so the row shows the time and the
    // notice text.
    m_labelType->hide();
    m_labelTitle = new QLabel(m_midWidget);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->hide();
    m_labelTime = new QLabel(m_midWidget);
    m_labelTime->setObjectName(QStringLiteral("m_labelTime"));
    m_textBrowerNote = new KQ_Common_TextBrowser(m_midWidget);
    m_textBrowerNote->setObjectName(QStringLiteral("m_textBrowerNote"));
    m_textBrowerNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowerNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowerNote->setFrameShape(QFrame::NoFrame);
    m_textBrowerNote->setFrameShadow(QFrame::Plain);
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_labelType);
    line->addStretch();
    line->addWidget(m_labelTime);
    auto* mid = new QVBoxLayout(m_midWidget);
    mid->setSpacing(0);
    mid->setContentsMargins(8, 8, 8, 4);
    mid->addLayout(line);
    mid->addWidget(m_textBrowerNote);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_midWidget);
    // Runs after all widgets exist, since the refresh writes to them without checking.
    refreshItem();
}

KQ_History_WSystemMsgItem::~KQ_History_WSystemMsgItem() = default;

// The cast checks the class at run time and passes null on, so an index without data and one with
// row data of another class both end in false. In that case neither out nor total is touched, and
// callers keep the values they had. Total may be null when the caller has no use for the count.
bool KQ_History_WSystemMsgItem::recordOf(const QModelIndex& index, XS_ImHistoryData& out, ZELQ_ULONG* total)
{
    const auto item = qSharedPointerObjectCast<KQ_Model_SystemMsgData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!item)
        return false;
    out = item->data();
    if (total)
        *total = item->totalCount();
    return true;
}

QString KQ_History_WSystemMsgItem::timeText(const XS_ImHistoryData& data)
{
    return KQ_History_RowTime::fullTime(data.time);
}

void KQ_History_WSystemMsgItem::refreshItem()
{
    // The result is not checked: with no record the labels show what m_data already held.
    recordOf(m_index, m_data);
    m_labelType->setText(tr("系统公告"));
    m_labelTime->setText(timeText(m_data));
    // Notices come from outside: shown as text.
    m_textBrowerNote->setPlainText(m_data.text);
}
