#pragma once

#include "xs_localimmessage.h"
#include "xs_localimtransfer.h"

#include <QSharedPointer>

// The local voice clip message (AMR-NB). A received clip has fetched 0 until accept writes it.
class XS_LocalImVoice : public XS_LocalImMessage<XS_ImVoice>, public XS_LocalImTransfer
{
    Q_OBJECT
public:
    explicit XS_LocalImVoice(QObject* parent = nullptr);
    ~XS_LocalImVoice() override;

    XS_ImVoiceInfo getVoiceInfo() override;
    int accept(const QString& path) override;

    void applyStep(const QString& step) override;
};
typedef QSharedPointer<XS_LocalImVoice> XS_LocalImVoiceSP;
