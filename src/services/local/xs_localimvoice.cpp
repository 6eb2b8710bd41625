#include "xs_localimvoice.h"

#include "xs_control.h"

XS_LocalImVoice::XS_LocalImVoice(QObject* parent)
    : XS_LocalImMessage<XS_ImVoice>(parent)
{
}

XS_LocalImVoice::~XS_LocalImVoice() = default;

XS_ImVoiceInfo XS_LocalImVoice::getVoiceInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVoice::getVoiceInfo"), {});
    return {};
}

int XS_LocalImVoice::accept(const QString& path)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVoice::accept"), {path});
    return 0;
}
