#pragma once

#include <QString>

// The registry key of a chat window: the chat id of the one-to-one (0) or fixed-group (2) chat as
// the IM service names it, the multi-party chat id (1) itself; "Stranger-" + the number in the form
// the service dials it (every typed form of one telephone alike) without an id, for another kind,
// or when the service or the chat is missing. An account and a number that the service maps to one
// chat so share one window. A one-to-one id that is no account is a number (isNumberChatId): its
// chat is the number's, keyed by the number given, else by that id.
QString makeImWidgetKey(int chatKind, QString id, QString number);

// Whether a one-to-one chat's id is a number of someone without an account of the service (a
// directory entry, an outside number), whose chat is the chat with that number: whichever road
// opens it, with or without the id, it is one chat, and nothing in it acts on an account.
bool isNumberChatId(int chatKind, const QString& id);
