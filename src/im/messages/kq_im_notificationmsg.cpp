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
#include <QVBoxLayout>

namespace {

const QString ShownForm = QStringLiteral("yyyy-MM-dd hh:mm");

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
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(0);
    titleLine->setContentsMargins(0, 0, 10, 0);
    titleLine->addWidget(m_titleLab, 1);
    // A longer translation of the title keeps clear of the time.
    titleLine->addSpacing(12);
    titleLine->addWidget(m_timeLab);
    auto* content = new QVBoxLayout(m_contenWidget);
    content->setSpacing(0);
    content->setContentsMargins(10, 0, 0, 0);
    content->addSpacing(7);
    content->addLayout(titleLine);
    content->addSpacing(6);
    content->addWidget(m_nameLab);
    content->addSpacing(7);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(20, 5, 20, 5);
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
    m_nameLab->setToolTip(joined.toHtmlEscaped());
}
