/*
 * Shows an arriving one-to-one message as a toast that closes by itself or opens the conversation
 * when clicked. The constructor builds the widgets from KQ_IM_ToastForm and calls setMessage,
 * which serves the first fill and later refills alike. setMessage stores peer and message id;
 * setContactInfo then fills name, picture and presence from them, getMsgContent the text line, and
 * the close timer starts again. The contact service can still correct the name through
 * slotContactInfoGetRst. A click looks the message up again and hands the chat's parameters to the
 * controller named KQ_IM.
 */
#include "kq_im_wtextarrivednotify.h"

#include "imparam.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_qsswidget.h"
#include "kq_im_noticesupport.h"
#include "kq_im_toastform.h"
#include "xs_im.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QCursor>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const TextNotifyLogTag = "KQ_IM_WTextArrivedNotify";
// Indexed by the presence status in setContactInfo, which accepts 0 to 2, so the order here is the
// order of the status values and a further name needs that range widened too.
const char* const StateNames[] = {"online", "busy", "away"};

} // namespace

KQ_IM_WTextArrivedNotify::KQ_IM_WTextArrivedNotify(QString peer, QString msgId, QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WTextArrivedNotify"));
    const KQ_IM_ToastForm form = initUi();
    KQ_IM_ToastForm::placeInitially(this);
    setMessage(peer, msgId);
    form.finish(this);
    clearFocus();
}

// The close timer is the toast's child: it stops and goes with it.
KQ_IM_WTextArrivedNotify::~KQ_IM_WTextArrivedNotify() = default;

KQ_IM_ToastForm KQ_IM_WTextArrivedNotify::initUi()
{
    const KQ_IM_ToastForm form = KQ_IM_ToastForm::build(this, true, 8);
    m_wEntire = form.entire;
    m_lPictureLabel = form.picture;
    m_lPictureLabel->setScaledContents(true);
    m_lNameLabel = form.name;
    m_lAccountLabel = form.account;
    m_lMsgContentLabel = form.content;
    m_bCloseButton = form.close;
    // The presence dot lies over the avatar's corner, outside every layout.
    m_lStatelabel = new QLabel(this);
    m_lStatelabel->setObjectName(QStringLiteral("m_lStatelabel"));
    // A starting value and place. setContactInfo sets STATUS from the presence data, and
    // resizeEvent moves the dot to its place on the panel.
    m_lStatelabel->setProperty("STATUS", QStringLiteral("online"));
    m_lStatelabel->move(60, 40);
    return form;
}

QString KQ_IM_WTextArrivedNotify::bodyText() const
{
    return m_lMsgContentLabel->fullText();
}

// Both members are stored first because the two fill methods read them. The timer restart comes
// last and does not depend on what they found, so a toast whose message cannot be looked up closes
// as well.
void KQ_IM_WTextArrivedNotify::setMessage(QString peer, QString msgId)
{
    m_sSendNum = peer;
    m_msgId = msgId;
    setContactInfo();
    getMsgContent();
    m_closeTimer = KQ_IM_NoticeSupport::restartCloseTimer(this, m_closeTimer, CloseAfterMs);
}

// The style sheet is cleared because setContactInfo gives the same label a background image for a
// real picture, which a refill would otherwise leave behind the default one.
void KQ_IM_WTextArrivedNotify::showDefaultAvatar(const XS_ContactData& data)
{
    KQ_Common_Icon icon;
    m_lPictureLabel->setStyleSheet(QString());
    m_lPictureLabel->setPixmap(QPixmap(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(data.uri), 1)));
}

void KQ_IM_WTextArrivedNotify::setContactInfo()
{
    if (m_sSendNum.isEmpty() || m_msgId.isEmpty())
        return;
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    // This method runs again with each refill; the unique connection keeps one answer from calling
    // the slot several times.
    connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this,
            &KQ_IM_WTextArrivedNotify::slotContactInfoGetRst, Qt::UniqueConnection);
    XS_ContactData data;
    contacts->getContactInfo(m_sSendNum, data);
    QString name = contactServiceFormat(data.number, data.name);
    if (name.isEmpty())
        name = senderNumber();
    m_lNameLabel->setFullText(name);

    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    if (const XS_PresContactPresenceSP person = presence->getPresence(data.number)) {
        const XS_PresData state = person->getData();
        const QPixmap avatar(state.avatarPath);
        if (!avatar.isNull()) {
            m_lPictureLabel->setStyleSheet(
                QStringLiteral("background-image:url(:image/global/global-avatar-background-32.png);"));
            m_lPictureLabel->setPixmap(makeRoundPixmap(avatar));
        } else {
            showDefaultAvatar(data);
        }
        // A status outside the table reads as offline: 2 gives "away", while 3 or -1 would index
        // outside StateNames and gives "offline" instead.
        const bool known = state.status >= 0 && state.status <= 2;
        m_lStatelabel->setProperty("STATUS", QLatin1String(known ? StateNames[state.status] : "offline"));
        // Qt does not restyle a widget when a dynamic property changes, so the sheet is set again
        // to make rules that test STATUS see the new value.
        m_lStatelabel->setStyleSheet(readTextFile(QStringLiteral(":/qss/im.qss")));
    } else {
        showDefaultAvatar(data);
    }
    // Only a stored contact has a presence dot.
    m_lStatelabel->setVisible(data.id != ZELQ_INVALID_ID);
}

void KQ_IM_WTextArrivedNotify::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    if (account != m_sSendNum || !XS_ContactFactory::getService())
        return;
    // A late answer that knows no name leaves the sender's number shown.
    const QString name = contactServiceFormat(data.number, data.name);
    if (!name.isEmpty())
        m_lNameLabel->setFullText(name);
}

QString KQ_IM_WTextArrivedNotify::senderNumber() const
{
    // Someone the contact service does not know (an SMS from any number) is named by the number
    // as it came, without its scheme, as the recent list names the row.
    return extractNumberFromUri(stripTelPrefix(m_sSendNum));
}

void KQ_IM_WTextArrivedNotify::getMsgContent()
{
    const QByteArray peer = m_sSendNum.toLocal8Bit();
    ZELQ_LogInfoStr(TextNotifyLogTag, "%s m_sSendNum(%s)", "KQ_IM_WTextArrivedNotify::getMsgContent", peer.constData());
    if (m_sSendNum.isEmpty() || m_msgId.isEmpty())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    // A missing service, chat or message ends in a null message here, and the text line then stays
    // as it was.
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(m_sSendNum) : XS_ImUnifiedChatSP();
    const XS_ImMessageSP message = chat ? chat->getMsg(m_msgId) : XS_ImMessageSP();
    if (!message)
        return;
    const int type = message->getMsgType();
    ZELQ_LogInfoStr(TextNotifyLogTag, "%s mstTyp:%d", "KQ_IM_WTextArrivedNotify::getMsgContent", type);
    QString line;
    switch (type) {
    case EN_IM_MSG_TEXT: line = KQ_IM_NoticeSupport::messageText(message); break;
    case EN_IM_MSG_IMAGE: line = tr("[图片]"); break;
    case EN_IM_MSG_VOICE: line = tr("[语音]"); break;
    case EN_IM_MSG_IPSMS: {
        line = KQ_IM_NoticeSupport::messageText(message);
        // The log never holds what people wrote: the length stands for the text.
        ZELQ_LogInfoStr(TextNotifyLogTag, "%s displaycontent(%d characters)", "KQ_IM_WTextArrivedNotify::getMsgContent",
                        int(line.size()));
        break;
    }
    case EN_IM_MSG_VCARD:
        KQ_IM_NoticeSupport::receiveCard(message);
        line = tr("[名片]");
        break;
    default: break;
    }
    m_lMsgContentLabel->setFullText(KQ_IM_NoticeSupport::toastLine(line));
}

// buttons() holds all pressed buttons, so a left press with the right one held down is ignored. If
// the chat or message is not found, the toast stays open and is left to its timer.
void KQ_IM_WTextArrivedNotify::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->mediaRequest = EN_MEDIA_MODE_NONE;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(m_sSendNum) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    const QByteArray peer = m_sSendNum.toLocal8Bit();
    ZELQ_LogInfoStr(TextNotifyLogTag, "%s param->id(%s)", "KQ_IM_WTextArrivedNotify::mousePressEvent", peer.constData());
    const XS_ImMessageSP message = chat->getMsg(m_msgId);
    if (!message)
        return;
    // For a peer 12345 an IP SMS gives an empty id, number 12345 and the SMS window; another type
    // gives id 12345 and the IM window.
    if (message->getMsgType() == EN_IM_MSG_IPSMS) {
        param->id.clear();
        param->windowMode = EN_WINDOW_MODE_SMS;
        param->number = m_sSendNum;
    } else {
        param->id = m_sSendNum;
        param->windowMode = EN_WINDOW_MODE_IM;
    }
    // The slot is called by name, so the argument type must match its signature. The direct call
    // returns after the slot has run, and the toast then closes, also when no controller was
    // found.
    if (const QSharedPointer<QObject> controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        QMetaObject::invokeMethod(controller.data(), "slotShowIM", Qt::DirectConnection,
                                  Q_ARG(QSharedPointer<IMParam>, param));
    close();
}

void KQ_IM_WTextArrivedNotify::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWindow::enterEvent(event);
    if (m_closeTimer)
        m_closeTimer->stop();
    setCursor(Qt::PointingHandCursor);
}

void KQ_IM_WTextArrivedNotify::leaveEvent(QEvent* event)
{
    KQ_Common_QssWindow::leaveEvent(event);
    // The full time counts again, not the rest: a toast entered after 4000 ms stays another 5000
    // ms once the mouse has left.
    if (m_closeTimer)
        m_closeTimer->start(CloseAfterMs);
    setCursor(Qt::ArrowCursor);
}

void KQ_IM_WTextArrivedNotify::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWindow::resizeEvent(event);
    // No layout moves the dot, so it follows the panel here: with m_wEntire at (10, 10) it goes to
    // (55, 14).
    m_lStatelabel->move(m_wEntire->pos() + QPoint(45, 4));
    m_lStatelabel->raise();
}
