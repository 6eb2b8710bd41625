#pragma once

#include <QSharedPointer>

class KQ_IM_ControlState;

// What a chat window offers the code below it: its control state. The chat window lives above
// the message rows and call panels that need the state, so they reach it through this interface
// (and the class-name test of getChatControlState) instead of the window's own header.
class KQ_IM_ControlStateHolder
{
public:
    virtual ~KQ_IM_ControlStateHolder() = default;
    virtual QSharedPointer<KQ_IM_ControlState> getControlState() const = 0;
};
