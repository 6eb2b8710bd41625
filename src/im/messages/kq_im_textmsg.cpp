/*
 * Builds a text message's row around the frame it inherits: the constructor copies the message
 * from the item data, creates the browser, has buildFrame place it and then has buildBubble
 * measure and show the text. Link clicks are handled here, while the browser's scroll and
 * selection signals are passed on as the row's own.
 */
#include "kq_im_textmsg.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_messagehtml.h"
#include "kq_common_textbrowser.h"
#include "kq_im_bubbletext.h"
#include "kq_im_richtextpictures.h"
#include "kq_model_immsgtextitemdata.h"
#include "zelq.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>

KQ_IM_TextMsg::KQ_IM_TextMsg(const QModelIndex& index, int width, QObject* owner)
    : KQ_IM_MsgRowFrame(index, qobject_cast<QWidget*>(owner))
{
    setObjectName(QStringLiteral("KQ_IM_TextMsg"));
    m_maxWidth = width - 44;
    const QSharedPointer<KQ_Model_ImMsgTextItemData> data = itemDataAs<KQ_Model_ImMsgTextItemData>();
    if (!data)
        return;
    connect(data.data(), &KQ_Model_ImMsgTextItemData::sigTextSendFailed, this, &KQ_IM_TextMsg::slotTextSendFailed);
    m_textInfo = data->textInfo();
    data->setRead();

    m_contentEdit = createMessageBrowser();
    connect(m_contentEdit, &QTextBrowser::anchorClicked, this, &KQ_IM_TextMsg::slotopenLinks);
    connect(m_contentEdit, &KQ_Common_TextBrowser::sigMoveScroller, this, &KQ_IM_MsgRowFrame::sigMoveScroller);
    connect(m_contentEdit, &KQ_Common_TextBrowser::sigSelectText, this, &KQ_IM_MsgRowFrame::sigSelectText);

    if (buildFrame(m_textInfo.stCommonInfo, m_textInfo.sendTime, m_contentEdit)) {
        m_bubbleLayout->setAlignment(m_contentEdit, Qt::AlignLeft | Qt::AlignVCenter);
        buildBubble();
    }
    // The signal connected above reports only failures still to come; a message that had failed
    // before this row was made is recognised by its state.
    if (m_textInfo.stCommonInfo.bSend && m_textInfo.stCommonInfo.msgState == 2)
        slotTextSendFailed();
}

KQ_IM_TextMsg::~KQ_IM_TextMsg() = default;

void KQ_IM_TextMsg::buildBubble()
{
    const QSharedPointer<KQ_Common_FaceExpressDictionary> faces = chatEmotionDictionary();
    // Without the emoticon dictionary the text cannot be measured, so the bubble is left unfilled.
    if (!faces)
        return;
    const KQ_IM_BubbleText bubble =
        KQ_IM_BubbleText::measure(*faces, KQ_Common_MessageHtml::bodyOf(m_textInfo.text), bubbleTextWidth(), true);
    showBubble(bubble, true, false);
}

void KQ_IM_TextMsg::slotopenLinks(const QUrl& url)
{
    KQ_Common_MessageHtml::openLink(url);
}

void KQ_IM_TextMsg::slotTextSendFailed()
{
    ZELQ_LogInfoStr("TRELVANE", "%s send Text Failed", "KQ_IM_TextMsg::slotTextSendFailed");
    // The mark can be null, so the slot checks before showing it.
    if (m_sendFail)
        m_sendFail->show();
}
