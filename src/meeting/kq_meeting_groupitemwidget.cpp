/*
 * Draws the date heading of a group in a meeting list, with a timeline image and line pieces to
 * its left. The constructor only builds the widgets and keeps the index; the heading's text and
 * look come with dataChanged(), which takes the date from the model item and calls redraw(). The
 * style sheet tells today from other days by dynamic properties set there.
 */
#include "kq_meeting_groupitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_clock.h"
#include "kq_common_functions.h"
#include "kq_common_wspacer.h"
#include "kq_model_meetingdateitemdata.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kGroupItemQss = QStringLiteral(":/qss/kq_meeting_groupitemwidget.qss");

QLabel* named(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QHBoxLayout* segment(QLabel* line)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(7, 0, 11, 0);
    layout->addWidget(line);
    return layout;
}

} // namespace

KQ_Meeting_GroupItemWidget::KQ_Meeting_GroupItemWidget(QModelIndex index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    QLabel* topLine = named("m_topLine", this);
    topLine->hide();
    QLabel* leftTopLine = named("m_leftTopLine", this);
    m_image = named("m_image", this);
    QLabel* line = named("m_line", this);
    m_groupInfoLab = named("m_groupInfoLab", this);
    auto* spacer = new KQ_Common_WSpacer(this);
    spacer->setObjectName(QStringLiteral("m_rightSpacer"));

    auto* timeline = new QVBoxLayout;
    timeline->setSpacing(0);
    timeline->setContentsMargins(0, 0, 0, 0);
    timeline->addLayout(segment(leftTopLine));
    timeline->addWidget(m_image);
    timeline->addLayout(segment(line));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(18);
    row->addLayout(timeline);
    row->addSpacing(8);
    row->addWidget(m_groupInfoLab);
    row->addWidget(spacer);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topLine);
    layout->addLayout(row);
    setObjectName(QStringLiteral("KQ_Meeting_GroupItemWidget"));
    setStyleSheet(readTextFile(kGroupItemQss));
}

KQ_Meeting_GroupItemWidget::~KQ_Meeting_GroupItemWidget() = default;

void KQ_Meeting_GroupItemWidget::dataChanged(QModelIndex index)
{
    m_index = index;
    const auto data = qSharedPointerObjectCast<KQ_Model_MeetingDateItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // The new index is kept even when its item is not a date item, while the date and the drawn
    // heading stay as they were.
    if (!data) {
        qDebug() << "KQ_Meeting_GroupItemWidget::dataChanged" << "translate groupData failed";
        return;
    }
    m_date = data->date();
    redraw();
}

void KQ_Meeting_GroupItemWidget::redraw()
{
    // Today is asked for at each redraw, so a call after midnight turns "今天" into a plain date
    // such as 2014/3/5, without zero padding.
    const bool today = m_date == KQ_Common_Clock::today();
    const QString value = today ? QStringLiteral("today") : QStringLiteral("notoday");
    m_groupInfoLab->setText(today ? tr("今天") : QStringLiteral("%1/%2/%3").arg(m_date.year()).arg(m_date.month()).arg(m_date.day()));
    m_groupInfoLab->setProperty("groupinfo", value);
    m_image->setProperty("image", value);
    // Changing a dynamic property does not restyle a widget by itself, so the sheet is applied
    // again after both properties are set; otherwise the old look could remain.
    applyQssFile(kGroupItemQss, m_groupInfoLab);
    applyQssFile(kGroupItemQss, m_image);
}
