#pragma once

#include <QString>

// The content of a message of the system chat; empty when there is none.
QString systemMessageContent(const QString& globalMsgId);
