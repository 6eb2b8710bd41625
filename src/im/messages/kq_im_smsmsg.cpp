#include "kq_im_smsmsg.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_messagehtml.h"
#include "kq_common_textbrowser.h"
#include "kq_im_bubbletext.h"
#include "kq_im_richtextpictures.h"
#include "kq_model_immsgsmsitemdata.h"
#include "zelq.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QString normalIcon = QStringLiteral(":/image/im/g-messages-sms-n.png");
const QString warningIcon = QStringLiteral(":/image/im/g-messages-sms-warning.png");
const char* const where = "KQ_IM_SMSMsg::KQ_IM_SMSMsg";

} // namespace

KQ_IM_SMSMsg::KQ_IM_SMSMsg(const QModelIndex& index, int listWidth, QObject* parent)
    : KQ_IM_MsgRowFrame(index, qobject_cast<QWidget*>(parent))
{
    setObjectName(QStringLiteral("KQ_IM_SMSMsg"));
    m_maxWidth = listWidth - 44;
    applyQssFile(QStringLiteral(":/qss/kq_im_smsmsg.qss"), this);
    const QSharedPointer<KQ_Model_ImMsgSmsItemData> data = itemDataAs<KQ_Model_ImMsgSmsItemData>();
    if (!data) {
        qDebug() << where << "get data fail";
        return;
    }
    m_textInfo = data->smsInfo();
    ZELQ_LogInfoStr("XS_IM_LOG", " %s.m_textInfo.stCommonInfo.bSend(%d)", where, int(m_textInfo.stCommonInfo.bSend));
    data->setRead();
    if (m_textInfo.stCommonInfo.bSend == 1) {
        ZELQ_LogInfoStr("XS_IM_LOG", " %s.m_textInfo.stCommonInfo.bSend == ZELQ_TRUE enter!!", where);
        connect(data.data(), &KQ_Model_ImMsgSmsItemData::sigIpSMSSendOK, this, &KQ_IM_SMSMsg::slotIpSMSSendOK);
        connect(data.data(), &KQ_Model_ImMsgSmsItemData::sigIpSMSSendFailed, this, &KQ_IM_SMSMsg::slotIpSMSSendFailed);
    }
    if (m_textInfo.stCommonInfo.bRead == 1)
        ZELQ_LogInfoStr("XS_IM_LOG", " %s.m_textInfo.stCommonInfo.bRead == ZELQ_TRUE enter!!", where);

    m_shownText = KQ_IM_BubbleText::shownPart(m_textInfo.text);

    m_contentEdit = createMessageBrowser();

    m_smsStatusLab = new QLabel(this);
    m_smsStatusLab->setObjectName(QStringLiteral("m_smsStatusLab"));
    FrameLook look;
    // A one-line SMS as high as a one-line text: the text's margins, the bubble no higher than
    // its lines (the row leaves it more room, its header being lower).
    look.bubbleFitsContent = true;
    look.failureMark = false;
    look.presenceHeader = false;
    const bool framed = buildFrame(m_textInfo.stCommonInfo, m_textInfo.sendTime, nullptr, look);
    if (m_isSend) {
        m_bubbleLayout->addSpacing(10);
        m_bubbleLayout->addWidget(m_smsStatusLab);
        m_bubbleLayout->addSpacing(5);
        m_bubbleLayout->addWidget(m_contentEdit);
        setStatusIcon(normalIcon);
    } else {
        // A received SMS has no status icon: its text starts at the bubble's margin, where a
        // received text's does, rather than behind an empty icon's room.
        m_smsStatusLab->hide();
        m_bubbleLayout->addWidget(m_contentEdit);
        m_bubbleLayout->setAlignment(m_contentEdit, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (framed)
        buildBubble();
    if (m_textInfo.stCommonInfo.bSend && m_textInfo.stCommonInfo.msgState == 2)
        slotIpSMSSendFailed();
}

KQ_IM_SMSMsg::~KQ_IM_SMSMsg() = default;


void KQ_IM_SMSMsg::buildBubble()
{
    const QSharedPointer<KQ_Common_FaceExpressDictionary> faces = chatEmotionDictionary();
    if (!faces)
        return;
    // The text is shown without the sender's style, in the default font, beside the status icon.
    const KQ_IM_BubbleText bubble = KQ_IM_BubbleText::measure(
        *faces, m_shownText, bubbleTextWidth() - KQ_IM_BubbleText::SmsStatusRoom, false, false);
    // As wide as a text bubble of the least width, and the status icon's room.
    showBubble(bubble, false, true, 85 + 30);
}

void KQ_IM_SMSMsg::setStatusIcon(const QString& path)
{
    m_statusPath = path;
    m_smsStatusLab->setPixmap(QPixmap(path));
}

void KQ_IM_SMSMsg::slotIpSMSSendOK()
{
    setStatusIcon(normalIcon);
}

void KQ_IM_SMSMsg::slotIpSMSSendFailed()
{
    setStatusIcon(warningIcon);
}

void KQ_IM_SMSMsg::slotDisplayOK()
{
    setStatusIcon(normalIcon);
}

void KQ_IM_SMSMsg::mousePressEvent(QMouseEvent* event)
{
    KQ_IM_MsgRowFrame::mousePressEvent(event);
    // The list sees the press as well (it starts or clears a selection across rows).
    event->ignore();
}
