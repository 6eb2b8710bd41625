/*
 * Decides what becomes of each message, call and request to chat: a notice, an unread entry or a
 * chat window. A message for a chat without an open window can raise a notice and goes into
 * m_unreadList, and sigFlicker makes the tray icon blink until that list is empty. Requests to
 * open a chat are brought into one form in an IMParam by slotShowIM and end in openWindow, which
 * hands the request to the window. Answered calls build their own IMParam and go to openWindow
 * directly, because slotShowIM would mark them as outgoing.
 */
#include "kq_im.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_im_imviewfctory.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_makeimwidgetkey.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_model_callstate.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_call.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QDebug>
#include <QMetaObject>

namespace {

const char* const ImLogTag = "TRELVANE";

void showNotice(const QSharedPointer<QWidget>& notice)
{
    KQ_Common_NotifyWidgetMgr::getInstance()->present(notice.data());
}

// A one-to-one request whose id is the number of someone without an account asks for the chat with
// that number: the number (the id when none was given) says who and the id goes, so that every road
// reaches the number's one window, and its tools are a number's.
void asNumberChat(IMParam& p)
{
    if (!isNumberChatId(p.chatKind, p.id))
        return;
    if (p.number.isEmpty())
        p.number = p.id;
    p.id.clear();
}

} // namespace

KQ_IM::KQ_IM(QObject* parent)
    : QObject(parent)
{
    const QSharedPointer<KQ_Common_ObjectMgr> objects = KQ_Common_ObjectMgr::getInstance();
    objects->addObject(QStringLiteral("imWidgetMgr"), KQ_IM_IMWidgetMgr::getInstance());
    objects->addObject(QStringLiteral("imEmotion"), kqSharedObject<QObject>(new KQ_Common_FaceExpressDictionary(nullptr)));
    KQ_Common_MVDFactory::registerObject(QStringLiteral("imViewFactory"), KQ_IM_ImViewFctory::getInstance());

    if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
        connect(im.data(), &XS_ImService::sigMessageArrived, this, &KQ_IM::slotMessageArrived);
        connect(im.data(), &XS_ImService::sigSystemArrived, this, &KQ_IM::slotSystemMsgArrived);
        connect(im.data(), &XS_ImService::sigAllUnreadMsgsCleared, this, &KQ_IM::slotAllUnreadMsgsCleared);
        connect(im.data(), &XS_ImService::sigTwoToThreeArrived, this, &KQ_IM::slotTwoToThreeArrived);
    }
    // Queued, so that the service's emit has returned before the call is looked at: neither the
    // busy hangup nor the making of the dialog runs inside it.
    if (const XS_CallServiceSP calls = XS_CallFactory::getService())
        connect(calls.data(), &XS_CallService::sigCallArrived, this, &KQ_IM::slotCallArrived, Qt::QueuedConnection);

    // The tray icon blinks while chats wait and opens the oldest one when clicked. It is made by
    // the main window's controller, which the composition root creates first.
    if (const QSharedPointer<QObject> tray = objects->getObject(QStringLiteral("tranIconLogo"))) {
        // The tray is known here only as a QObject, hence the connects by string, whose names are
        // checked at run time alone. If it is not registered by now, the connects are not made
        // later either.
        connect(this, SIGNAL(sigFlicker(bool)), tray.data(), SLOT(slotFlicker(bool)));
        connect(tray.data(), SIGNAL(sigShowIm()), this, SLOT(slotClickLogo()));
    }
    // The slots use the list without a null check, so it has to exist before the first arrival is
    // delivered.
    m_unreadList = new UnreadList;
    if (const KQ_Model_CallStateSP callState = KQ_Model_CallState::getInstance())
        connect(callState.data(), &KQ_Model_CallState::sigMakeAudioCall, this, &KQ_IM::slotMakeAudioCall);
    // The automatic reply answers each peer once per away period.
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
        connect(presence.data(), &XS_PresenceService::sigPresMyInfoChanged, this, &KQ_IM::slotOwnPresenceChanged);
}

KQ_IM::~KQ_IM()
{
    m_unreadList->clear();
    delete m_unreadList;
}

QSharedPointer<KQ_IM> KQ_IM::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_IM>();
}

QList<UnreadEntry> KQ_IM::unreadEntries() const
{
    return m_unreadList->entries();
}

void KQ_IM::refuseOpenOffers()
{
    KQ_Model_ImFileOfferLife::refuseEveryOpen();
}

// ---- Arrivals ----

void KQ_IM::slotMessageArrived(ZELQ_INT iChatType, QString strChatId, QString strGlobalMsgId)
{
    // Each kind goes by a different id: a one-to-one chat by the sender's account, a multi-party
    // chat by its chat id, a fixed group by its group id. The open window, the notice and the
    // unread entry are all looked up under that id, so passing strChatId on for every kind would
    // miss them.
    switch (iChatType) {
    case EN_CHAT_KIND_SINGLE: {
        const XS_ImServiceSP im = XS_ImFactory::getService();
        if (!im)
            return;
        const XS_ImUnifiedChatSP chat = im->getUnifiedChat(strChatId);
        if (!chat) {
            ZELQ_LogErrStr("TRELVEN", "%s get XS_ImUnifiedChatSP fail by chatid:%s", "KQ_IM::slotMessageArrived",
                           strChatId.toLocal8Bit().constData());
            return;
        }
        const XS_ImMessageSP message = chat->getMsg(strGlobalMsgId);
        if (!message) {
            ZELQ_LogErrStr("TRELVEN", "%s get XS_ImMessageSP fail by msgid:%s", "KQ_IM::slotMessageArrived",
                           strGlobalMsgId.toLocal8Bit().constData());
            return;
        }
        slotMsgArrived(message->getSender(), strGlobalMsgId);
        return;
    }
    case EN_CHAT_KIND_MULTI:
        slotGroupMsgArrived(EN_CHAT_KIND_MULTI, strChatId, strGlobalMsgId);
        return;
    case EN_CHAT_KIND_GROUP: {
        const XS_ImServiceSP im = XS_ImFactory::getService();
        const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(strChatId) : XS_ImUnifiedChatSP();
        if (chat)
            slotGroupMsgArrived(EN_CHAT_KIND_GROUP, chat->getGroupId(), strGlobalMsgId);
        return;
    }
    default:
        return;
    }
}

void KQ_IM::slotMsgArrived(QString sendnum, QString msgid)
{
    // The automatic reply goes first, also to a chat whose window is open.
    sendAutoReply(sendnum);
    // An open window ends it here: no notice, no sound and no unread entry.
    if (KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, sendnum)) {
        ZELQ_LogInfoStr(ImLogTag, "%s getImWidget is not null", "KQ_IM::slotMsgArrived");
        return;
    }
    if (sendnum.isEmpty() || msgid.isEmpty())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return;
    const XS_ImUnifiedChatSP chat = im->createSingleChat(sendnum);
    if (!chat) {
        ZELQ_LogInfoStr(ImLogTag, "%s createSingleChat is null", "KQ_IM::slotMsgArrived");
        return;
    }
    const XS_ImMessageSP message = chat->getMsg(msgid);
    if (!message) {
        ZELQ_LogInfoStr(ImLogTag, "%s getMsg is null msgid(%s)", "KQ_IM::slotMsgArrived", msgid.toLocal8Bit().constData());
        return;
    }
    const int type = message->getMsgType();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Missing settings count as notice on and sound off. A type not listed below gets no notice
    // but still becomes an unread entry and starts the blinking; a location, for example, comes in
    // with neither notice nor sound.
    if (!setting || setting->getNewMsgPrompt()) {
        switch (type) {
        case EN_IM_MSG_TEXT:
        case EN_IM_MSG_IMAGE:
        case EN_IM_MSG_VOICE:
        case EN_IM_MSG_IPSMS:
        case EN_IM_MSG_VCARD:
            showTextNotice(sendnum, msgid);
            break;
        case EN_IM_MSG_FILE:
        case EN_IM_MSG_FILE2:
        case EN_IM_MSG_FILE3:
            showFileNotice(sendnum, msgid);
            break;
        default:
            break;
        }
    }
    if (setting && setting->getNewMsgVoice()) {
        if (type == EN_IM_MSG_LOCATION)
            ZELQ_LogInfoStr(ImLogTag, "%s msgtype is EN_ZELQ_DB_MSG_TYPE_LOCATION", "KQ_IM::slotMsgArrived");
        else
            KQ_Model_UISetting::playOnlineSound();
    }
    addUnread(sendnum, EN_CHAT_KIND_SINGLE);
    emit sigFlicker(true);
}

// The counterpart of slotMsgArrived for both group kinds. It sends no automatic reply and does not
// look the message up, so the message's type plays no part in notice or sound.
void KQ_IM::slotGroupMsgArrived(ZELQ_INT iChatType, QString strGroupId, QString strGlobalMsgId)
{
    if (iChatType != EN_CHAT_KIND_MULTI && iChatType != EN_CHAT_KIND_GROUP) {
        ZELQ_LogInfoStr(ImLogTag, "%s chattype is not group", "KQ_IM::slotGroupMsgArrived");
        return;
    }
    if (KQ_IM_IMWidgetMgr::getInstance()->getImWidget(iChatType, strGroupId))
        return;
    if (strGroupId.isEmpty() || strGlobalMsgId.isEmpty())
        return;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting || setting->getNewMsgPrompt())
        showGroupNotice(iChatType, strGroupId, strGlobalMsgId);
    if (setting && setting->getNewMsgVoice())
        KQ_Model_UISetting::playOnlineSound();
    addUnread(strGroupId, iChatType);
    emit sigFlicker(true);
}

// One entry per chat, however many messages wait: three messages from one peer make one entry, and
// one click on the tray icon opens it. The kind belongs to the entry because slotClickLogo needs
// it to open the right sort of window.
void KQ_IM::addUnread(const QString& id, int chatKind)
{
    const UnreadEntry entry{id, chatKind};
    if (m_unreadList->lockedIndexOf(entry, 0) == -1)
        m_unreadList->addIfAbsent(entry);
}

// An open toast is found by name, so prefix and peer must spell the key under which
// createTextArrivedWidget files it; otherwise each message would bring another toast.
void KQ_IM::showTextNotice(const QString& peer, const QString& msgid)
{
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    // One toast per peer: a further message refills it.
    if (const auto open = qSharedPointerObjectCast<KQ_IM_WTextArrivedNotify>(
            registry->getWidget(QStringLiteral("TextArrivedNotify-") + peer))) {
        open->setMessage(peer, msgid);
        return;
    }
    if (const QSharedPointer<KQ_IM_WTextArrivedNotify> toast = registry->createTextArrivedWidget(peer, msgid))
        showNotice(toast);
}

void KQ_IM::showGroupNotice(int kind, const QString& chatId, const QString& msgid)
{
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    if (const auto open = qSharedPointerObjectCast<KQ_IM_WGroupTextArrivedNotify>(
            registry->getWidget(QStringLiteral("GroupArrivedNotify-") + chatId))) {
        // Unlike the one-to-one toast, a group notice that is already open goes to the notice
        // manager again after its refill.
        open->setMessage(kind, chatId, msgid);
        KQ_Common_NotifyWidgetMgr::showNotice(open.data());
        return;
    }
    if (const QSharedPointer<KQ_IM_WGroupTextArrivedNotify> toast = registry->createGroupArrivedWidget(kind, chatId, msgid))
        showNotice(toast);
}

void KQ_IM::showFileNotice(const QString& peer, const QString& msgid)
{
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    // Every file has a notice of its own; an open one for this very file stays as it is.
    if (registry->getWidget(QStringLiteral("FileArrivedNotify-") + peer + msgid))
        return;
    if (const QSharedPointer<KQ_IM_WFileArrivedNotify> notice = registry->createFileArrivedWidget(peer, msgid))
        showNotice(notice);
}

// Gives -1 when there is no presence service or no own presence. The callers below take whatever
// is not KQ_STATUS_AWAY as the user being back.
int KQ_IM::ownStatus()
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    const XS_PresMyPresenceSP mine = presence ? presence->getMyPresence() : XS_PresMyPresenceSP();
    if (!mine)
        return -1;
    const XS_PresMyData data = mine->getMyData();
    return data.status;
}

// Answers a peer with the set text while the user is away. Three messages from one peer during one
// absence get one answer; once the user has been back, the next absence answers that peer again.
void KQ_IM::sendAutoReply(const QString& peer)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return;
    const QString text = setting->getAutoReplyText();
    const bool on = setting->getAutoReplyStatus();
    const int status = ownStatus();
    // Ahead of the other checks, so that the answered peers are forgotten also while the reply is
    // switched off or has no text.
    if (status != KQ_STATUS_AWAY)
        m_autoReplied.clear();
    if (text.isEmpty() || !on || status != KQ_STATUS_AWAY)
        return;
    // Once per peer while away: two clients that are both away would otherwise answer each
    // other's answers for ever.
    if (m_autoReplied.contains(peer))
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(peer) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    chat->sendText(text);
    // Noted only after sending: if no chat could be had, the peer's next message tries again.
    m_autoReplied.insert(peer);
}

void KQ_IM::slotOwnPresenceChanged()
{
    // Sees the user come back even when no message arrives in between. With sendAutoReply alone,
    // the peers answered in one absence would get no answer in the next.
    if (ownStatus() != KQ_STATUS_AWAY)
        m_autoReplied.clear();
}

void KQ_IM::slotSystemMsgArrived(QString strGlobalMsgId)
{
    ZELQ_LogInfoStr("KQ_IM_LOG", "%s slotSystemMsgArrived enter, strGlobalMsgId is :%s.", "KQ_IM::slotSystemMsgArrived",
                    strGlobalMsgId.toLocal8Bit().constData());
    // A system message gets a notice at most: it adds no unread entry and does not start the
    // blinking.
    if (const QSharedPointer<QWidget> notice = KQ_IM_IMWidgetMgr::getInstance()->createSysMsgArrivedWidget(strGlobalMsgId))
        showNotice(notice);
}

void KQ_IM::slotShowSystemMsg()
{
    KQ_IM_IMWidgetMgr::getInstance()->showSystemMsgWidget();
}

void KQ_IM::slotAllUnreadMsgsCleared()
{
    m_unreadList->clear();
    emit sigFlicker(false);
}

// Each click opens one waiting chat. With two entries the first click leaves one and the icon goes
// on blinking; the second empties the list and stops it.
void KQ_IM::slotClickLogo()
{
    UnreadEntry entry;
    // 0 means that an entry was there: it is now in entry and off the list.
    if (m_unreadList->takeFirst(entry) == 0) {
        QSharedPointer<IMParam> param(new IMParam);
        param->chatKind = entry.chatKind;
        param->windowMode = EN_WINDOW_MODE_IM;
        param->mediaRequest = EN_MEDIA_MODE_NONE;
        param->id = entry.id;
        slotShowIM(param);
    }
    if (m_unreadList->isEmpty())
        emit sigFlicker(false);
}

// total is the number of the account's unread messages, handled the number of settled incoming
// files among them. Texts, outgoing messages and ids without a message add to total alone: two
// settled files and one text give total 3 and handled 2. Without a service or a chat both are 0.
void KQ_IM::countHandledUnread(const QString& account, int& total, int& handled)
{
    total = 0;
    handled = 0;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(account) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    const QStringList ids = chat->getUnreadMsgs();
    total = ids.size();
    for (const QString& id : ids) {
        const XS_ImMessageSP message = chat->getMsg(id);
        if (!message || message->isOutgoing())
            continue;
        const int type = message->getMsgType();
        if (type != EN_IM_MSG_FILE && type != EN_IM_MSG_FILE2 && type != EN_IM_MSG_FILE3)
            continue;
        const XS_ImFileSP file = qSharedPointerObjectCast<XS_ImFile>(message);
        if (!file)
            continue;
        const int state = file->getFileInfo().stCommonInfo.msgState;
        // Settled means any state but waiting or sending. A file still marked as waiting counts as
        // well once isReceived is set.
        if ((state != EN_FILE_STATE_WAITING && state != EN_FILE_STATE_SENDING)
            || (state == EN_FILE_STATE_WAITING && file->isReceived() != 0))
            ++handled;
    }
}

void KQ_IM::slotRemovUnReadMsg(QString readAccout)
{
    if (readAccout.isEmpty())
        return;
    int total = 0;
    int handled = 0;
    countHandledUnread(readAccout, total, handled);
    // The entry goes only when nothing is left to handle: 2 of 3 keeps it, 3 of 3 removes it, and
    // so does 0 of 0, when the chat has no unread messages.
    if (handled != total)
        return;
    m_unreadList->removeById(readAccout);
    if (m_unreadList->isEmpty())
        emit sigFlicker(false);
}

// ---- Opening chats ----

void KQ_IM::openWindow(IMParam* param)
{
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(param);
    if (!window)
        return;
    window->activateWindow();
    // Direct, so that the slot has run before this returns: slotTwoToThreeArrived passes a param
    // from its own stack, and the accept slots let go of theirs right afterwards. A queued call
    // would get a pointer to an object that is gone.
    QMetaObject::invokeMethod(window, "slotChangeParam", Qt::DirectConnection, Q_ARG(IMParam*, param));
}

// Completes a request and opens its chat. It writes into the caller's own IMParam, so id, number,
// modes and origin can differ afterwards from what was passed in.
void KQ_IM::slotShowIM(QSharedPointer<IMParam> imParam)
{
    if (!imParam)
        return;
    IMParam& p = *imParam;
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    // Comes before callOrigin is worked out, so that a request made offline ends with
    // EN_CALL_ORIGIN_NONE.
    if (global && global->isDisconnected() && p.mediaRequest != EN_MEDIA_MODE_NONE) {
        // The chat opens all the same, without the call.
        p.mediaRequest = EN_MEDIA_MODE_NONE;
        showTipsDialog(settingBorderWidth(), tr("您当前处于离线状态，无法发起呼叫"));
    }
    if (p.chatKind == EN_CHAT_KIND_SINGLE && !p.id.isEmpty()) {
        if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
            QString converted;
            // Any result but 0 leaves the id as it was given.
            if (contacts->convertServiceNum(QString(p.id), converted) == 0)
                p.id = converted;
        }
    }
    // The chat's unread entry is under the id its messages came with, also for a number.
    const QString unreadId = p.id;
    asNumberChat(p);
    // The target decides the window mode. An id keeps the mode asked for, except that a bundle
    // account gets IM. A number alone gets SMS, unless it is a bundle account itself: then it is
    // copied into id and the mode is IM. For a plain number 100200 from slotMakeCall, id stays
    // empty, the mode is SMS and an empty displayNumber becomes 100200.
    if (!p.id.isEmpty()) {
        if (isBundleAccount(p.id))
            p.windowMode = EN_WINDOW_MODE_IM;
    } else if (!p.number.isEmpty()) {
        p.windowMode = EN_WINDOW_MODE_SMS;
        if (isBundleAccount(p.number)) {
            p.id = p.number;
            p.windowMode = EN_WINDOW_MODE_IM;
        }
        if (p.displayNumber.isEmpty())
            p.displayNumber = p.number;
    }
    // Goes by mediaRequest alone, whatever the caller had put in: any media asked for here counts
    // as a call going out.
    p.callOrigin = p.mediaRequest != EN_MEDIA_MODE_NONE ? EN_CALL_ORIGIN_OUTGOING : EN_CALL_ORIGIN_NONE;
    openWindow(imParam.data());

    // A request that came with a number alone has no earlier id; then p.id, which a bundle number
    // has filled above, names the entry.
    if (!m_unreadList->isEmpty())
        m_unreadList->removeById(unreadId.isEmpty() ? p.id : unreadId);
    if (m_unreadList->isEmpty())
        emit sigFlicker(false);
}

// The text leaves as the call-state model's own signal, raised by name, so showing it is up to
// whoever is connected to sigShowDlgInfo. An empty text is dropped.
void KQ_IM::showDlgInfo(const QString& text)
{
    if (text.isEmpty())
        return;
    if (const KQ_Model_CallStateSP callState = KQ_Model_CallState::getInstance())
        QMetaObject::invokeMethod(callState.data(), "sigShowDlgInfo", Qt::DirectConnection, Q_ARG(QString, text));
}

// Creates the temporary group first, then opens its window through the other slotShowIM with the
// new chat id. Both limits are inclusive: exactly FewestMembers or exactly MostMembers members
// still pass.
void KQ_IM::slotShowIM(QSharedPointer<IMParam> imParamSP, IMMultiParamSP chatMultiParam)
{
    if (!imParamSP || !chatMultiParam || imParamSP->chatKind != EN_CHAT_KIND_MULTI || !KQ_Model_CallState::getInstance())
        return;
    const QString tooFew = tr("所选人总数不得小于") + QString::number(IMMultiParam::FewestMembers);
    const QString tooMany = tr("所选人总数不得大于") + QString::number(IMMultiParam::MostMembers);
    const int count = chatMultiParam->members.size();
    if (count < IMMultiParam::FewestMembers) {
        showDlgInfo(tooFew);
        return;
    }
    if (count > IMMultiParam::MostMembers) {
        showDlgInfo(tooMany);
        return;
    }
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return;
    int error = 0;
    const XS_ImUnifiedChatSP chat = im->createTempGroup(chatMultiParam->subject, chatMultiParam->members, error);
    if (!chat) {
        // The service's own verdict on the group: 1 and 2 repeat the two size messages, 3 is a
        // failed creation, and any other value ends the request without a word to the user.
        if (error == 1)
            showDlgInfo(tooFew);
        else if (error == 2)
            showDlgInfo(tooMany);
        else if (error == 3)
            showDlgInfo(tr("创建临时群失败！"));
        return;
    }
    IMParam& p = *imParamSP;
    p.id = chat->getChatId();
    p.windowMode = EN_WINDOW_MODE_IM;
    // An audio request carries the chat id as its number too and goes on to the window. A video
    // request opens no window here: it leaves as a signal to schedule a conference.
    if (p.mediaRequest == EN_MEDIA_MODE_AUDIO) {
        p.number = p.id;
    } else if (p.mediaRequest == EN_MEDIA_MODE_VIDEO) {
        emit sigScheduleConference(2, p.id, true);
        return;
    }
    slotShowIM(imParamSP);
}

namespace {

// A request for an outgoing audio call.
QSharedPointer<IMParam> audioCallParam(int windowMode, const QString& id, const QString& number)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = EN_MEDIA_MODE_AUDIO;
    param->callOrigin = EN_CALL_ORIGIN_OUTGOING;
    param->id = id;
    param->number = number;
    return param;
}

} // namespace

void KQ_IM::slotMakeCall(QString callNumber)
{
    // SMS mode for a number; slotShowIM switches to IM mode when it is an account.
    if (!callNumber.isEmpty())
        slotShowIM(audioCallParam(EN_WINDOW_MODE_SMS, QString(), callNumber));
}

// serviceNum may be empty: slotShowIM then goes by the number and replaces the IM mode with SMS,
// unless the number is a bundle account. Without a number nothing happens.
void KQ_IM::slotMakeAudioCall(QString strCallNum, QString serviceNum)
{
    // The call-state model's request for a consultative transfer.
    if (!strCallNum.isEmpty())
        slotShowIM(audioCallParam(EN_WINDOW_MODE_IM, serviceNum, strCallNum));
}

// ---- Incoming calls ----

void KQ_IM::slotCallArrived(ZELQ_ULONG dwCallId)
{
    const KQ_Model_CallStateSP callState = KQ_Model_CallState::getInstance();
    if (!callState)
        return;
    const int check = callState->checkCanMakeCall(false);
    if (check == 2 || check == 5) {
        // Two calls already, or a video call or conference runs: the arriving call is turned away
        // unseen, so for the caller and the records the user missed it.
        const XS_CallServiceSP service = XS_CallFactory::getService();
        if (const XS_CallCallSP call = service ? service->getCall(dwCallId) : XS_CallCallSP())
            call->hangupBusy();
        qDebug() << "KQ_IM::slotCallArrived : " << "IM" << 550;
        return;
    }
    const QSharedPointer<KQ_IM_WIncomeArrived> dialog = KQ_IM_IMWidgetMgr::getInstance()->createCallArriveWidget(dwCallId);
    if (!dialog)
        return;
    // From here on the call is left alone until the user's answer comes through one of these four
    // signals. They are connected before the dialog is presented, so that no answer is missed.
    connect(dialog.data(), &KQ_IM_WIncomeArrived::sigAcceptCall, this, &KQ_IM::slotAcceptCall);
    connect(dialog.data(), &KQ_IM_WIncomeArrived::sigAcceptMeetingCall, this, &KQ_IM::slotAcceptMeetingCall);
    connect(dialog.data(), &KQ_IM_WIncomeArrived::sigForwardCallTo, this, &KQ_IM::slotForwardCallTo);
    connect(dialog.data(), &KQ_IM_WIncomeArrived::sigRejectCall, this, &KQ_IM::slotRejectCall);
    showNotice(dialog);
}

namespace {

// The request that answers an incoming call in the caller's chat window.
QSharedPointer<IMParam> answeredCallParam(ZELQ_ULONG callId, bool asAudio)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP();
    // The call can be gone by the time the user answers; the null result then makes the accept
    // slots do nothing.
    if (!call)
        return QSharedPointer<IMParam>();
    QSharedPointer<IMParam> param(new IMParam);
    const QString peer = call->getPeerNumber();
    // Video needs both a video call and an answer that did not ask for audio:
    // slotAcceptMeetingCall passes asAudio, so there even a video call is requested as audio.
    param->mediaRequest = !asAudio && call->isVideo() != 0 ? EN_MEDIA_MODE_VIDEO : EN_MEDIA_MODE_AUDIO;
    param->callOrigin = EN_CALL_ORIGIN_INCOMING;
    param->callId = callId;
    // The call of a chat's conference is taken in that chat, where its members are shown, not
    // in a personal chat with whoever rang.
    if (const XS_ImServiceSP im = call->isGroupCall() != 0 && !call->getConfId().isEmpty() ? XS_ImFactory::getService() : XS_ImServiceSP()) {
        // When the conference has no chat, the call falls through to the caller's personal chat
        // below. Otherwise the chat is a fixed group if getGroupChat finds its id, and multi-party
        // if not.
        if (const XS_ImUnifiedChatSP chat = im->getConfChat(call->getConfId()); chat && !chat->getChatId().isEmpty()) {
            param->id = chat->getChatId();
            param->chatKind = im->getGroupChat(param->id) ? EN_CHAT_KIND_GROUP : EN_CHAT_KIND_MULTI;
            param->windowMode = EN_WINDOW_MODE_IM;
            return param;
        }
    }
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->id = peer;
    param->number = peer;
    // The caller's chat opens as every other road opens it: a caller with a service account
    // (whatever form the network gives the number in) is an IM chat under the account; only a
    // number without one gets the SMS chat.
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        QString converted;
        if (!peer.isEmpty() && contacts->convertServiceNum(QString(peer), converted) == 0)
            param->id = converted;
    }
    // Worked out before asNumberChat, which may clear param->id. The first test takes the number
    // as the network gave it, the second the account it was converted to.
    param->windowMode = isOwnDomainAccount(peer) || isBundleAccount(param->id) ? EN_WINDOW_MODE_IM : EN_WINDOW_MODE_SMS;
    asNumberChat(*param);
    return param;
}

} // namespace

void KQ_IM::slotAcceptCall(ZELQ_ULONG dwCallId)
{
    if (const QSharedPointer<IMParam> param = answeredCallParam(dwCallId, false))
        openWindow(param.data());
}

void KQ_IM::slotAcceptMeetingCall(ZELQ_ULONG dwCallId)
{
    if (const QSharedPointer<IMParam> param = answeredCallParam(dwCallId, true))
        openWindow(param.data());
}

void KQ_IM::slotRejectCall(ZELQ_ULONG dwCallId, QString replyMsg)
{
    Q_UNUSED(replyMsg)
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(dwCallId) : XS_CallCallSP();
    if (!call)
        return;
    // A conference call is not hung up here: the signal leaves it to its receiver.
    if (call->isConference())
        emit sigRejectConferenceCall(dwCallId);
    else
        call->hangup();
}

void KQ_IM::slotForwardCallTo(ZELQ_ULONG dwCallId, QString toNumber)
{
    Q_UNUSED(toNumber)
    // The dialog's forward request has no effect: the call is left as it is.
    if (const XS_CallServiceSP service = XS_CallFactory::getService())
        service->getCall(dwCallId);
}

// Takes a running call over into a chat window; attachCall and callId tell that window which call
// it is. With chat state 1 the target is the multi-party chat, otherwise a one-to-one request with
// the group id as its number. An empty group id opens nothing here and is passed on by signal.
void KQ_IM::slotTwoToThreeArrived(QString strGroupId, ZELQ_ULONG dwCallId)
{
    if (strGroupId.isEmpty()) {
        emit sigFromCallTwoToThree(dwCallId);
        return;
    }
    IMParam param;
    param.chatKind = EN_CHAT_KIND_SINGLE;
    param.windowMode = EN_WINDOW_MODE_IM;
    param.mediaRequest = EN_MEDIA_MODE_AUDIO;
    param.callOrigin = EN_CALL_ORIGIN_INCOMING;
    param.number = strGroupId;
    param.callId = dwCallId;
    param.attachCall = true;
    if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
        const XS_ImUnifiedChatSP chat = im->getMultiChat(strGroupId);
        // An unknown group ends here, before any window has let go of its call.
        if (!chat)
            return;
        if (chat->getConfState() == 1) {
            param.chatKind = EN_CHAT_KIND_MULTI;
            param.id = chat->getChatId();
        }
    }
    // The call moves to the multi-party window: the window that held it goes back to its chat,
    // and closing it later leaves the conference alone.
    if (param.chatKind == EN_CHAT_KIND_MULTI) {
        // Runs before openWindow, so that the old window has let go of the call when the new one
        // gets it. The target's own window is passed over, or it would drop the very call it is to
        // show. With call 7 in peer A's window and chat G as the target, A's window lets go and
        // one already open for G does not.
        for (const QSharedPointer<KQ_IM_WIMWidget>& window : KQ_IM_IMWidgetMgr::getInstance()->imWidgets()) {
            const QSharedPointer<KQ_IM_ControlState> state = window ? window->getControlState() : nullptr;
            if (state && state->callId == dwCallId && !(state->chatKind == EN_CHAT_KIND_MULTI && state->id == param.id))
                window->letCallGo();
        }
    }
    openWindow(&param);
}
