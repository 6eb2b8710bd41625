/*
 * Carries out what the recent rows and their menus ask for, without keeping any state of its own.
 * Conversations are handled through the conversation service, while other modules are looked up by
 * registered name and called by method name through the meta-object system, which avoids including
 * their headers. The remaining functions build call menus from a contact's numbers and fill
 * IMParam requests, with chatRequest as the common base that the others adjust.
 */
#include "kq_recent_rowactions.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_menu.h"
#include "kq_model_recentmodel.h"
#include "kq_recent.h"
#include "xs_conversation.h"

#include <QIcon>
#include <QMenu>
#include <QMetaObject>

void KQ_Recent_RowActions::removeConversation(const QString& id)
{
    if (id.isEmpty())
        return;
    if (const XS_ConversationServiceSP service = XS_ConversationFactory::getService())
        service->removeConversation(id);
}

void KQ_Recent_RowActions::showHistory(const QString& id)
{
    // Invoking a signal by name emits it, and with a direct connection its direct receivers have
    // run before this returns.
    QMetaObject::invokeMethod(KQ_Recent::getInstance().data(), "sigShowHistory", Qt::DirectConnection, Q_ARG(QString, id));
}

void KQ_Recent_RowActions::scheduleConference(int mediaType, const QString& chatId, int chatKind)
{
    const QSharedPointer<QObject> meeting = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Meeting"));
    if (!meeting)
        return;
    // Queued, so this returns before the conference slot runs; the arguments are copied into the
    // event. The names and types in Q_ARG must match the slot's signature, since a mismatch shows
    // up at run time and not when compiling.
    QMetaObject::invokeMethod(meeting.data(), "slotScheduleConference", Qt::QueuedConnection, Q_ARG(int, mediaType),
                              Q_ARG(QString, chatId), Q_ARG(int, chatKind));
}

void KQ_Recent_RowActions::showGroupDetail(const QString& groupId)
{
    const QSharedPointer<QObject> group = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Group"));
    if (!group)
        return;
    QMetaObject::invokeMethod(group.data(), "slotShowGroupDetail", Qt::DirectConnection, Q_ARG(QString, groupId));
}

void KQ_Recent_RowActions::mailMembers(const QString& chatId, bool fixedGroup)
{
    // The flag decides how the model looks up the members' addresses; the second list passed to
    // the mail function stays empty.
    sendMailToLists(KQ_Model_RecentModel::memberEmails(chatId, fixedGroup), QStringList());
}

void KQ_Recent_RowActions::makeCall(const QString& number)
{
    const QSharedPointer<QObject> contact = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Contact"));
    if (contact)
        QMetaObject::invokeMethod(contact.data(), "sigMakeCall", Qt::DirectConnection, Q_ARG(QString, number));
}

void KQ_Recent_RowActions::showContactDetail(const QString& accountOrNumber)
{
    const QSharedPointer<QObject> contact = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Contact"));
    if (contact)
        QMetaObject::invokeMethod(contact.data(), "slotShowContactDetail", Qt::DirectConnection, Q_ARG(QString, accountOrNumber));
}

void KQ_Recent_RowActions::markRead(const QString& conversationId)
{
    if (conversationId.isEmpty())
        return;
    const XS_ConversationServiceSP service = XS_ConversationFactory::getService();
    if (!service)
        return;
    if (const XS_ConversationConverSP conversation = service->getConversation(conversationId))
        conversation->markRead();
}

QStringList KQ_Recent_RowActions::numberList(const XS_ContactData& data)
{
    // Empty numbers are dropped, so a position does not tell the kind: with no mobile number, a
    // company number 100 and a home number 200, position 0 is 100.
    QStringList numbers;
    for (const QString& number : {data.mobileNumber, data.companyNumber, data.homeNumber, data.otherNumber})
        if (!number.isEmpty())
            numbers.append(number);
    return numbers;
}

// The slot is the text made by SLOT() and must belong to the row's class. The row owns the menu,
// and the caller's pointer turns null by itself if the row destroys it first.
KQ_Common_Menu* KQ_Recent_RowActions::newCallMenu(QWidget* row, QPointer<KQ_Common_Menu>& held, const QStringList& numbers, const char* slot)
{
    // Removes the menu of the previous use with its actions, so that menus do not pile up on the
    // row; on first use the pointer is null and deleting it does nothing.
    delete held.data();
    held = new KQ_Common_Menu(row);
    held->setObjectName(QStringLiteral("callMenu"));
    for (int at = 0; at < numbers.size(); ++at) {
        // Children of the menu: they go with it when the next use replaces it.
        auto* action = new KQ_Common_Action(held.data());
        action->setText(numbers.at(at));
        // The slot has to look this position up in the same list that was passed in, because the
        // property holds no number.
        action->setProperty("callvalue", at);
        QObject::connect(action, SIGNAL(triggered()), row, slot);
        held->addAction(action);
    }
    return held;
}

// The first bundle number becomes the id and the chosen number the one to call. With no bundle
// number the id is empty, and the window mode set by chatRequest changes from IM to SMS while the
// audio request stays.
QSharedPointer<IMParam> KQ_Recent_RowActions::numberCallRequest(const XS_ContactData& data, const QString& number)
{
    const QString bundle = firstBundleNumber(data);
    QSharedPointer<IMParam> param = chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_AUDIO, bundle, number);
    if (bundle.isEmpty())
        param->windowMode = EN_WINDOW_MODE_SMS;
    return param;
}

QSharedPointer<IMParam> KQ_Recent_RowActions::accountCallRequest(const XS_ContactData& data)
{
    // The account serves both as the id and as the number to call.
    return chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_AUDIO, data.number, data.number);
}

QSharedPointer<IMParam> KQ_Recent_RowActions::smsRequest(const XS_ContactData& data)
{
    // Only the number switches between mobile and account; the id is the account in both cases. An
    // account in the user's own domain is thus reached through its mobile number.
    const QString number = isOwnDomainAccount(data.number) ? data.mobileNumber : data.number;
    QSharedPointer<IMParam> param = chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, data.number, number);
    param->windowMode = EN_WINDOW_MODE_SMS;
    return param;
}

// Each call returns a fresh object, so callers may change it, as the SMS variants do with the
// window mode. Fields not set here keep the defaults of IMParam.
QSharedPointer<IMParam> KQ_Recent_RowActions::chatRequest(int chatKind, int mediaRequest, const QString& id, const QString& number)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = chatKind;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = mediaRequest;
    param->id = id;
    param->number = number;
    return param;
}

