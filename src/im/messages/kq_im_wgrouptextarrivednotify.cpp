/*
 * Shows a one-line toast for a message of a multi-party chat or a group and opens that chat on a
 * left click. The constructor builds the labels, loads the emoticon codes and then calls
 * setMessage, which also serves each later refill. setMessage stores the ids and restarts the
 * close timer, then setChatInfo looks the chat up in the IM service and getMsgContent turns the
 * message into its line. The mouse handlers stop and start that same timer.
 */
#include "kq_im_wgrouptextarrivednotify.h"

#include "imparam.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_qsswidget.h"
#include "kq_im_membershipnotice.h"
#include "kq_im_noticesupport.h"
#include "kq_im_richtextpictures.h"
#include "kq_im_toastform.h"
#include "xs_group.h"
#include "xs_im.h"

#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

KQ_IM_WGroupTextArrivedNotify::KQ_IM_WGroupTextArrivedNotify(int chatKind, QString chatId, QString msgId,
                                                             QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WGroupTextArrivedNotify"));
    const KQ_IM_ToastForm form = initUi();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wgrouptextarrivednotify.qss")));
    KQ_IM_ToastForm::placeInitially(this);
    const auto faces = chatEmotionDictionary();
    // Without a dictionary the list stays empty and emoticon codes appear as typed.
    if (faces)
        m_emotionCodes = faces->codes();
    // Must follow initUi and the loading of the codes: it writes to the labels and may replace
    // codes in the text.
    setMessage(chatKind, chatId, msgId);
    form.finish(this);
}

// The close timer is the toast's child: it stops and goes with it.
KQ_IM_WGroupTextArrivedNotify::~KQ_IM_WGroupTextArrivedNotify() = default;

KQ_IM_ToastForm KQ_IM_WGroupTextArrivedNotify::initUi()
{
    const KQ_IM_ToastForm form = KQ_IM_ToastForm::build(this, false, 10);
    m_wEntire = form.entire;
    m_lPictureLabel = form.picture;
    m_lNameLabel = form.name;
    m_lMsgContentLabel = form.content;
    m_bCloseButton = form.close;
    return form;
}

QString KQ_IM_WGroupTextArrivedNotify::bodyText() const
{
    return m_lMsgContentLabel->fullText();
}

void KQ_IM_WGroupTextArrivedNotify::setMessage(int chatKind, QString chatId, QString msgId)
{
    m_chatKind = chatKind;
    m_chatId = chatId;
    m_msgId = msgId;
    // The timer is null on the first call, so the returned one has to be kept for the mouse
    // handlers and the next refill.
    m_closeTimer = KQ_IM_NoticeSupport::restartCloseTimer(this, m_closeTimer, CloseAfterMs);
    setChatInfo();
}

void KQ_IM_WGroupTextArrivedNotify::setChatInfo()
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (m_chatId.isEmpty() || m_msgId.isEmpty() || !im)
        return;
    XS_ImUnifiedChatSP chat;
    QString name;
    QString avatar;
    if (m_chatKind == EN_CHAT_KIND_MULTI) {
        chat = im->getUnifiedChat(m_chatId);
        if (chat)
            name = chat->getName();
        avatar = QStringLiteral(":/image/global/global-avatar-sms-32.png");
    } else if (m_chatKind == EN_CHAT_KIND_GROUP) {
        chat = im->getGroupChat(m_chatId);
        const XS_GroupServiceSP groups = XS_GroupFactory::getService();
        const XS_GroupSP group = groups ? groups->getGroup(m_chatId) : XS_GroupSP();
        // Leaves before any label is touched; a group's name comes from the group service, while a
        // multi-party chat carries its own.
        if (!group)
            return;
        name = group->getInfo().name;
        avatar = QStringLiteral(":/image/global/global-avatar-group-32.png");
    }
    // A chat the service does not know shows nothing of its own.
    if (!chat)
        return;
    m_lPictureLabel->setPixmap(QPixmap(avatar));
    m_lNameLabel->setFullText(elideTitleText(name, NameWidth));
    // This check also guards getMsgContent, which uses the message without a null test.
    if (chat->getMsg(m_msgId))
        m_lMsgContentLabel->setFullText(getMsgContent(chat));
}

QString KQ_IM_WGroupTextArrivedNotify::getMsgContent(const QSharedPointer<XS_ImUnifiedChat>& chat) const
{
    const XS_ImMessageSP message = chat->getMsg(m_msgId);
    QString line;
    switch (message->getMsgType()) {
    case EN_IM_MSG_TEXT: {
        line = KQ_IM_NoticeSupport::messageText(message);
        const QString face = tr("[表情]");
        for (const QString& code : m_emotionCodes) {
            // An empty code would make the first replace below turn every space into the face
            // text.
            if (code.isEmpty())
                continue;
            // The code with its trailing space goes first, so that the space is swallowed too:
            // with a code ":)", "hi :) all" becomes "hi [表情]all". The second replace catches codes
            // with no space after them.
            line.replace(code + QLatin1Char(' '), face, Qt::CaseSensitive);
            line.replace(code, face, Qt::CaseSensitive);
        }
        break;
    }
    case EN_IM_MSG_IMAGE: line = tr("[图片]"); break;
    case EN_IM_MSG_VOICE: line = tr("[语音]"); break;
    case EN_IM_MSG_IPSMS: line = KQ_IM_NoticeSupport::messageText(message); break;
    case EN_IM_MSG_NOTIFICATION:
        // A new chat arrives with the notice of who joined it: that is its line.
        if (const auto notice = qSharedPointerObjectCast<XS_ImNotification>(message))
            return KQ_IM_MembershipNotice::parse(notice->getNotificationInfo().notifyText).oneLine();
        break;
    case EN_IM_MSG_VCARD:
        KQ_IM_NoticeSupport::receiveCard(message);
        line = tr("[名片]");
        break;
    default: break;
    }
    return KQ_IM_NoticeSupport::toastLine(line);
}

void KQ_IM_WGroupTextArrivedNotify::mousePressEvent(QMouseEvent* event)
{
    // buttons() holds all the buttons down at this moment, so a left press with another button
    // held is ignored as well.
    if (event->buttons() != Qt::LeftButton)
        return;
    if (m_chatKind != EN_CHAT_KIND_MULTI && m_chatKind != EN_CHAT_KIND_GROUP)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = m_chatKind;
    param->mediaRequest = EN_MEDIA_MODE_NONE;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->id = m_chatId;
    if (const QSharedPointer<QObject> controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        QMetaObject::invokeMethod(controller.data(), "slotShowIM", Qt::DirectConnection,
                                  Q_ARG(QSharedPointer<IMParam>, param));
    close();
}

void KQ_IM_WGroupTextArrivedNotify::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWindow::enterEvent(event);
    if (m_closeTimer)
        m_closeTimer->stop();
}

void KQ_IM_WGroupTextArrivedNotify::leaveEvent(QEvent* event)
{
    KQ_Common_QssWindow::leaveEvent(event);
    // Leaving grants the full 5000 ms again, not what remained on entry.
    if (m_closeTimer)
        m_closeTimer->start(CloseAfterMs);
}
