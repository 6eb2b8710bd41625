#include "kq_im_callmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_im_callrecordtext.h"
#include "kq_im_callrowlayout.h"
#include "kq_model_immsgcallitemdata.h"
#include "xs_contact.h"
#include "xs_imcallresult.h"

#include <QDateTime>
#include <QLabel>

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
    // Read once the user sees it (showEvent): a missed call's record then no longer counts on the
    // conversation's missed calls. A row made on a merged chat's page behind another is not seen
    // until its tab is clicked.
    m_item = data;

    auto* center = new KQ_Common_QssWidget(this);
    center->setObjectName(QStringLiteral("m_centerWidget"));
    m_IconPngLab = KQ_IM_CallRowLayout::label(center, "m_IconPngLab");
    m_usrNameLab = KQ_IM_CallRowLayout::label(center, "m_usrNameLab");
    m_callTypeLab = KQ_IM_CallRowLayout::label(center, "m_callTypeLab");
    m_timeStartLab = KQ_IM_CallRowLayout::label(center, "m_timeStartLab", Qt::AlignRight | Qt::AlignVCenter);
    m_timeLengthLab = KQ_IM_CallRowLayout::label(center, "m_timeLengthLab", Qt::AlignRight | Qt::AlignVCenter);
    KQ_IM_CallRowLayout::layOut(this, center, m_IconPngLab, m_usrNameLab, m_timeStartLab, m_callTypeLab, m_timeLengthLab);
    fill();
}

KQ_IM_CallMsg::~KQ_IM_CallMsg() = default;

void KQ_IM_CallMsg::showEvent(QShowEvent* event)
{
    KQ_Common_AbstractItemWidget::showEvent(event);
    if (const QSharedPointer<KQ_Model_ImMsgCallItemData> item = m_item.toStrongRef()) {
        m_item.clear();
        item->setRead();
    }
}

void KQ_IM_CallMsg::fill()
{
    XS_ContactData contact;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getContactInfo(m_callInfo.peerNumber, contact);
    QString name = contact.name.isEmpty() ? contact.mobileNumber : contactServiceFormat(contact.mobileNumber, contact.nickName);
    if (name.isEmpty())
        name = contact.name;
    // A number the contact service does not know (an outside number) names the call itself: the
    // row never shows an empty name line.
    if (name.isEmpty())
        name = extractNumberFromUri(stripTelPrefix(m_callInfo.peerNumber));
    m_usrNameLab->setText(name);
    m_usrNameLab->setToolTip(htmlToolTip(name));

    const QString start = QDateTime::fromSecsSinceEpoch(m_callInfo.startTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_timeStartLab->setText(start);
    m_timeStartLab->setToolTip(start);
    const bool video = m_callInfo.mediaType == 1;
    m_callTypeLab->setText(video ? tr("视频通话") : tr("语音通话"));
    // A call that never connected says how it ended where a connected one says how long it
    // lasted; a missed call has the missed icon the call history shows for it.
    const int result = m_callInfo.stCommonInfo.msgState;
    m_timeLengthLab->setText(KQ_IM_CallRecordText::outcome(result, m_callInfo.duration));
    m_timeLengthLab->setProperty("missed", result == EN_IM_CALL_MISSED);
    m_IconPngLab->setPixmap(QPixmap(KQ_IM_CallRecordText::iconPath(m_callInfo.isOutgoing, video, result)));
}

