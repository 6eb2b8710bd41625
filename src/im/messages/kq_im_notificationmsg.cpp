#include "kq_im_notificationmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_im_membershipnotice.h"
#include "kq_model_immsgnotificationitemdata.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const QString ShownForm = QStringLiteral("yyyy-MM-dd hh:mm");

// The row's side margins, the block's left margin and the title line's right margin.
constexpr int RowSide = 20;
constexpr int BlockLeft = 10;
constexpr int LineRight = 10;
// Between the title (or the names) and the time.
constexpr int TimeGap = 12;

template <typename Label = QLabel>
Label* noticeLabel(QWidget* parent, const char* name)
{
    auto* result = new Label(parent);
    result->setObjectName(QLatin1String(name));
    // Member names come from the contact service: never read as markup.
    result->setTextFormat(Qt::PlainText);
    return result;
}

} // namespace

KQ_IM_NotificationMsg::KQ_IM_NotificationMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_NotificationMsg"));
    const auto data =
        qSharedPointerObjectCast<KQ_Model_ImMsgNotificationItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!data) {
        qDebug() << "KQ_IM_NotificationMsg::KQ_IM_NotificationMsg" << "isNULL";
        return;
    }
    m_notificationInfo = data->notificationInfo();

    m_contenWidget = new QWidget(this);
    m_contenWidget->setObjectName(QStringLiteral("m_contenWidget"));
    m_contenWidget->setAttribute(Qt::WA_StyledBackground);
    m_titleLab = noticeLabel<KQ_Common_ElidedLabel>(m_contenWidget, "m_titleLab");
    m_timeLab = noticeLabel(m_contenWidget, "m_timeLab");
    m_timeLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameLab = noticeLabel<KQ_Common_ElidedLabel>(m_contenWidget, "m_nameLab");
    m_titleLine = new QHBoxLayout;
    m_titleLine->setSpacing(0);
    m_titleLine->setContentsMargins(0, 0, LineRight, 0);
    m_titleLine->addWidget(m_titleLab, 1);
    // A longer translation of the title keeps clear of the time.
    m_titleLine->addSpacing(TimeGap);
    m_titleLine->addWidget(m_timeLab);
    m_nameLine = new QHBoxLayout;
    m_nameLine->setSpacing(0);
    m_nameLine->setContentsMargins(0, 0, 0, 0);
    m_nameLine->addWidget(m_nameLab, 1);
    auto* content = new QVBoxLayout(m_contenWidget);
    content->setSpacing(0);
    content->setContentsMargins(BlockLeft, 0, 0, 0);
    content->addSpacing(7);
    content->addLayout(m_titleLine);
    content->addSpacing(6);
    content->addLayout(m_nameLine);
    content->addSpacing(7);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(RowSide, 5, RowSide, 5);
    outer->addWidget(m_contenWidget);
    fill();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_notificationmsg.qss")));
}

KQ_IM_NotificationMsg::~KQ_IM_NotificationMsg() = default;

QString KQ_IM_NotificationMsg::timeText(const QString& sendTime, const QDateTime& now)
{
    const QDateTime local = KQ_Common_MessageTime::localTime(sendTime);
    return (local.isValid() ? local : now).toString(ShownForm);
}

void KQ_IM_NotificationMsg::fill()
{
    const KQ_IM_MembershipNotice notice = KQ_IM_MembershipNotice::parse(m_notificationInfo.notifyText);
    const QString joined = notice.memberNames();
    m_titleLab->setFullText(notice.title());
    m_timeLab->setText(timeText(m_notificationInfo.sendTime));
    m_nameLab->setFullText(joined);
    m_nameLab->setToolTip(htmlToolTip(joined));
}

void KQ_IM_NotificationMsg::resizeEvent(QResizeEvent* event)
{
    KQ_Common_AbstractItemWidget::resizeEvent(event);
    if (m_titleLab)
        placeTime(event->size().width());
}

void KQ_IM_NotificationMsg::placeTime(int rowWidth)
{
    // The row's height is fixed, but the name line has room beside the names: where the title and
    // the time do not fit on one line, the time moves down beside the names and the title keeps
    // the whole line, rather than being cut while the row has room for it.
    // The sheet's fonts measure the texts.
    ensurePolished();
    const int room = rowWidth - 2 * RowSide - BlockLeft - LineRight;
    const bool beside = m_titleLab->sizeHint().width() + TimeGap + m_timeLab->sizeHint().width() <= room;
    const bool besideNow = m_titleLine->indexOf(m_timeLab) >= 0;
    if (beside == besideNow)
        return;
    QHBoxLayout* from = beside ? m_nameLine : m_titleLine;
    QHBoxLayout* to = beside ? m_titleLine : m_nameLine;
    from->removeWidget(m_timeLab);
    // The gap before the time goes with it.
    delete from->takeAt(from->count() - 1);
    from->setContentsMargins(0, 0, beside ? 0 : LineRight, 0);
    to->addSpacing(TimeGap);
    to->addWidget(m_timeLab);
    to->setContentsMargins(0, 0, LineRight, 0);
}
