#pragma once

#include <QString>

// The registry key of a chat window: the chat id of the one-to-one (0) or fixed-group (2) chat as
// the IM service names it, the multi-party chat id (1) itself; "Stranger-" + the number in the form
// the service dials it (every typed form of one telephone alike) without an id, for another kind,
// or when the service or the chat is missing. An account and a number that the service maps to one
// chat so share one window.
QString makeImWidgetKey(int chatKind, QString id, QString number);
