#pragma once

#include <QString>

// A message that carries a transfer (file, picture, voice clip, card). The control object's
// scriptTransfer plays its steps through applyStep, each on a later turn of the event loop.
class XS_LocalImTransfer
{
public:
    virtual ~XS_LocalImTransfer() = default;

    // One step of the transfer, applied now (from a delivered function): "NN" percent done,
    // "ok", "fail", "reject", "cancel", "deliver" (the peer has the file), "timeout".
    virtual void applyStep(const QString& step) = 0;
};
