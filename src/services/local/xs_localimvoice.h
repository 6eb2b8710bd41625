#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Voice. Every operation answers a safe default until its behaviour is built.
class XS_LocalImVoice : public XS_LocalImMessage<XS_ImVoice>
{
    Q_OBJECT
public:
    explicit XS_LocalImVoice(QObject* parent = nullptr);
    ~XS_LocalImVoice() override;

    XS_ImVoiceInfo getVoiceInfo() override;
    int accept(const QString& path) override;
};
typedef QSharedPointer<XS_LocalImVoice> XS_LocalImVoiceSP;
