#include "kq_im_callmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_model_immsgcallitemdata.h"
#include "xs_contact.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    // Names and numbers come from the contact service: never read as markup.
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(alignment);
    return result;
}

QHBoxLayout* line(QWidget* left, QWidget* right)
{
    auto* result = new QHBoxLayout;
    result->setSpacing(0);
    result->setContentsMargins(0, 0, 0, 0);
    result->addWidget(left);
    result->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    result->addWidget(right);
    return result;
}

} // namespace

KQ_IM_CallMsg::KQ_IM_CallMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_CallMsg"));
    setAutoFillBackground(true);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_callmsg.qss")));
    const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgCallItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!data)
        return;
    m_callInfo = data->callInfo();

    auto* center = new KQ_Common_QssWidget(this);
    center->setObjectName(QStringLiteral("m_centerWidget"));
    m_IconPngLab = label(center, "m_IconPngLab");
    m_usrNameLab = label(center, "m_usrNameLab");
    m_callTypeLab = label(center, "m_callTypeLab");
    m_timeStartLab = label(center, "m_timeStartLab", Qt::AlignRight | Qt::AlignVCenter);
    m_timeLengthLab = label(center, "m_timeLengthLab", Qt::AlignRight | Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 5, 5, 5);
    column->addLayout(line(m_usrNameLab, m_timeStartLab));
    column->addLayout(line(m_callTypeLab, m_timeLengthLab));
    auto* block = new QHBoxLayout(center);
    block->setContentsMargins(0, 0, 5, 0);
    block->addWidget(m_IconPngLab);
    block->addLayout(column);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(20, 5, 20, 5);
    outer->addWidget(center);
    fill();
}

KQ_IM_CallMsg::~KQ_IM_CallMsg() = default;

QString KQ_IM_CallMsg::durationText(uint seconds)
{
    const auto two = [](uint n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(seconds / 3600) + QLatin1Char(':') + two(seconds % 3600 / 60) + QLatin1Char(':') + two(seconds % 60);
}

void KQ_IM_CallMsg::fill()
{
    XS_ContactData contact;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getContactInfo(m_callInfo.peerNumber, contact);
    QString name = contact.name.isEmpty() ? contact.mobileNumber : contactServiceFormat(contact.mobileNumber, contact.nickName);
    if (name.isEmpty())
        name = contact.name;
    m_usrNameLab->setText(name);
    m_usrNameLab->setToolTip(name.toHtmlEscaped());

    const QString start = QDateTime::fromSecsSinceEpoch(m_callInfo.startTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_timeStartLab->setText(start);
    m_timeStartLab->setToolTip(start);
    m_timeLengthLab->setText(durationText(m_callInfo.duration));
    m_callTypeLab->setText(m_callInfo.mediaType == 1 ? tr("视频通话") : tr("语音通话"));
    m_IconPngLab->setPixmap(QPixmap(m_callInfo.isOutgoing ? QStringLiteral(":/image/im/g-im-voice-call-exhaled.png")
                                                          : QStringLiteral(":/image/im/g-im-voice-call-incoming.png")));
}
