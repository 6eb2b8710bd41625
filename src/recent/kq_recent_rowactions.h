#pragma once

#include "imparam.h"

#include <QSharedPointer>
#include <QString>

class KQ_Common_Action;
class QMenu;
class QObject;

// What the recent rows and their menus hand on: removals to the conversation service, and the
// requests that other modules answer, reached by name only (the recent controller's history
// signal, the meeting controller's conferences, the group controller's details).
class KQ_Recent_RowActions
{
public:
    // Asks the conversation service to remove the conversation; nothing for an empty id or
    // without the service. The model drops the row when the service reports the removal.
    static void removeConversation(const QString& id);
    // "sigShowHistory" of the recent controller, with the id.
    static void showHistory(const QString& id);
    // "slotScheduleConference"(media type, chat id, chat kind) of the controller registered as
    // "KQ_Meeting", queued; nothing while there is none.
    static void scheduleConference(int mediaType, const QString& chatId, int chatKind);
    // "slotShowGroupDetail"(group id) of the controller registered as "KQ_Group"; nothing while
    // there is none.
    static void showGroupDetail(const QString& groupId);
    // Mail to the members of a fixed group (true) or a multi-party chat (false).
    static void mailMembers(const QString& chatId, bool fixedGroup);

    // A request for a chat window (window mode 1) of the kind, with the media and the ids given.
    static QSharedPointer<IMParam> chatRequest(int chatKind, int mediaRequest, const QString& id, const QString& number = QString());

    // A menu entry whose text is elided by KQ_Common_Action::setText, carrying its command in the
    // int property; the icon and object name are set when not empty.
    static KQ_Common_Action* addMenuEntry(QMenu* menu, const QString& text, int command, const char* property,
                                          const QString& icon = QString(), const QString& objectName = QString());
    // The command an entry carries in the property; -1 when the sender carries none.
    static int commandOf(const QObject* sender, const char* property);
};
