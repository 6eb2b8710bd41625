#include "kq_recent_rowactions.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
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
    QMetaObject::invokeMethod(KQ_Recent::getInstance().data(), "sigShowHistory", Qt::DirectConnection, Q_ARG(QString, id));
}

void KQ_Recent_RowActions::scheduleConference(int mediaType, const QString& chatId, int chatKind)
{
    const QSharedPointer<QObject> meeting = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Meeting"));
    if (!meeting)
        return;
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
    sendMailToLists(KQ_Model_RecentModel::memberEmails(chatId, fixedGroup), QStringList());
}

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

KQ_Common_Action* KQ_Recent_RowActions::addMenuEntry(QMenu* menu, const QString& text, int command, const char* property,
                                                     const QString& icon, const QString& objectName)
{
    auto* action = new KQ_Common_Action(menu);
    action->setText(text);
    action->setProperty(property, command);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    if (!objectName.isEmpty())
        action->setObjectName(objectName);
    menu->addAction(action);
    return action;
}

int KQ_Recent_RowActions::commandOf(const QObject* sender, const char* property)
{
    if (!sender)
        return -1;
    bool ok = false;
    const int command = sender->property(property).toInt(&ok);
    return ok ? command : -1;
}
