#pragma once

#include "imparam.h"

#include "xs_contact.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QString>

class KQ_Common_Menu;
class QWidget;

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

    // "sigMakeCall"(number) of the contact controller registered as "KQ_Contact"; nothing while
    // there is none.
    static void makeCall(const QString& number);
    // "slotShowContactDetail"(account or number) of the contact controller "KQ_Contact".
    static void showContactDetail(const QString& accountOrNumber);
    // Marks the conversation read; nothing for an empty id or without the service or conversation.
    static void markRead(const QString& conversationId);
    // The non-empty numbers among the mobile, company, home and other numbers, in that order.
    static QStringList numberList(const XS_ContactData& data);
    // Replaces the held call menu of a row with a new one ("callMenu", child of the row) holding
    // one entry per number (its position in the "callvalue" property), each going to the slot.
    static KQ_Common_Menu* newCallMenu(QWidget* row, QPointer<KQ_Common_Menu>& held, const QStringList& numbers, const char* slot);

    // The requests of the call button of the rows of people: an audio call to one of the person's
    // numbers (the IM window when the person has an account, else the SMS window), an audio call
    // to the person's account, and the SMS window (to the mobile number, or to the account when
    // it lies outside the user's domain).
    static QSharedPointer<IMParam> numberCallRequest(const XS_ContactData& data, const QString& number);
    static QSharedPointer<IMParam> accountCallRequest(const XS_ContactData& data);
    static QSharedPointer<IMParam> smsRequest(const XS_ContactData& data);

    // A request for a chat window (window mode 1) of the kind, with the media and the ids given.
    static QSharedPointer<IMParam> chatRequest(int chatKind, int mediaRequest, const QString& id, const QString& number = QString());

};
