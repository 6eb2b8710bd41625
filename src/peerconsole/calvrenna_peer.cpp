// calvrenna-peer: plays the other side of a running client's embedded backend from outside, one
// command per call. It sends the command to the backend's socket in the user's data directory,
// waits for the answer and prints it: 0 when done; 1 when the backend refused it, 2 for a wrong
// call of the console itself, 3 when no client can be reached. A file it offers is read here and
// sent along, so the backend keeps a copy and never opens a path given from outside.

#include "xs_localpeercommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr int AnswerMs = 15000;

void print(FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', to);
}

int refuse(const QString& why, int code)
{
    print(stderr, QStringLiteral("calvrenna-peer: ") + why);
    return code;
}

QString usage()
{
    return QStringLiteral(
               "usage: calvrenna-peer [--data-dir DIR] COMMAND [ARGUMENT...]\n"
               "Plays the other side of the running Calvrenna client: the colleagues of the signed-in user.\n"
               "WHO is an account (\"+375291000002\" or \"291000002\"), a name or a nickname. GROUP is a chat group's\n"
               "id or name (\"G1001\" or \"研发交流群\"), CHAT a multi-party chat's id or subject (\"T5001\" or\n"
               "\"周末活动讨论\"), as \"chats\" lists them; a name that several carry is refused with their ids.\n"
               "The client must run with a world that allows the console, or with KQ_PEER_CONSOLE=1. DIR is the\n"
               "client's data directory (default: $XDG_DATA_HOME/Calvrenna).\n\n"
               "commands:\n")
        + XS_LocalPeerCommand::help()
        + QStringLiteral("\nexit status: 0 done, 1 refused by the backend, 2 wrong command, 3 no client reached\n");
}

QString defaultDataDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::fromNativeSeparators(base.isEmpty() ? QDir::homePath() : base) + QStringLiteral("/Calvrenna");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString dataDir = defaultDataDir();
    if (args.value(0) == QLatin1String("--data-dir")) {
        if (args.size() < 2 || args.at(1).isEmpty())
            return refuse(QStringLiteral("--data-dir needs a folder"), 2);
        dataDir = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") || args.first() == QLatin1String("help")) {
        print(args.isEmpty() ? stderr : stdout, usage());
        return args.isEmpty() ? 2 : 0;
    }

    XS_LocalPeerCommand command;
    command.name = args.first();
    command.args = args.mid(1);
    const QString wrong = XS_LocalPeerCommand::check(command.name, command.args.size());
    if (!wrong.isEmpty())
        return refuse(wrong, 2);
    const XS_LocalPeerCommand::Spec* spec = XS_LocalPeerCommand::find(command.name);
    if (spec->fileArg >= 0 && spec->fileArg < command.args.size()) {
        const QString path = command.args.at(spec->fileArg);
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("cannot read the file %1").arg(path), 2);
        if (file.size() > XS_LocalPeerCommand::MaxContent)
            return refuse(QStringLiteral("the file %1 is larger than %2 MiB").arg(path).arg(XS_LocalPeerCommand::MaxContent / (1024 * 1024)), 2);
        command.content = file.readAll();
        command.hasContent = true;
        // The backend gets the name only.
        command.args[spec->fileArg] = QFileInfo(path).fileName();
    }

    const QString socketPath = dataDir + QLatin1Char('/') + QStringLiteral("peer.socket");
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return refuse(QStringLiteral("no client answers at %1: is it running, with the peer console allowed (KQ_PEER_CONSOLE=1)?").arg(socketPath), 3);
    socket.write(command.encode());
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(AnswerMs)) {
    }
    QByteArray answer;
    while (!answer.contains('\n') && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(AnswerMs)))
        answer += socket.readAll();
    bool ok = false;
    QString text;
    if (!XS_LocalPeerCommand::decodeAnswer(answer.trimmed(), &ok, &text))
        return refuse(QStringLiteral("the client gave no answer"), 3);
    if (!ok)
        return refuse(text, 1);
    if (!text.isEmpty())
        print(stdout, text);
    return 0;
}
