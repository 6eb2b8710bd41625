// Peer-console requests: any bytes that reach the backend's socket. Whatever they hold, a request
// is refused or is a known command with a fitting number of arguments within the limits, and it
// reads back the same once encoded again.

#include "kq_fuzzsupport.h"
#include "xs_localpeercommand.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<XS_LocalPeerCommand> request = XS_LocalPeerCommand::decode(line, &error);
    if (!request) {
        KqFuzz::require(!error.isEmpty());
    } else {
        KqFuzz::require(XS_LocalPeerCommand::check(request->name, request->args.size()).isEmpty());
        for (const QString& a : request->args)
            KqFuzz::require(a.size() <= XS_LocalPeerCommand::MaxArgument);
        KqFuzz::require(request->content.size() <= XS_LocalPeerCommand::MaxContent);
        KqFuzz::require(!request->hasContent || XS_LocalPeerCommand::find(request->name)->fileArg >= 0);
        QString again;
        const std::optional<XS_LocalPeerCommand> copy = XS_LocalPeerCommand::decode(request->encode(), &again);
        KqFuzz::require(copy && copy->name == request->name && copy->args == request->args && copy->content == request->content);
    }
    bool ok = false;
    QString text;
    XS_LocalPeerCommand::decodeAnswer(line, &ok, &text);
    return 0;
}
