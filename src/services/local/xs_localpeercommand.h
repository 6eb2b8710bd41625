#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One request of the peer console (calvrenna-peer) to the running client's backend, and the
// commands it knows. The console and the backend share this table, so that the console's help and
// its first checks say what the backend accepts.
//
// On the socket a request is one line of compact JSON, {"command": name, "args": [texts],
// "content": base64 of an offered file}, and the answer one line {"ok": bool, "text": text}. The
// backend reads requests from outside the process: decode() takes any bytes and refuses what is
// not a well-formed request of a known command with a fitting number of arguments.
class XS_LocalPeerCommand
{
public:
    struct Spec
    {
        const char* name;
        const char* arguments;   // "WHO TEXT"
        const char* summary;
        int minArgs;
        int maxArgs;
        int fileArg;             // the argument naming a file whose content goes along; -1 none
    };

    // Every command, in the order of the help.
    static const QList<Spec>& specs();
    static const Spec* find(const QString& name);
    // The list of commands for --help.
    static QString help();
    // "" when a command of that name takes that many arguments; else why not.
    static QString check(const QString& name, qsizetype argCount);

    // Limits of a request: its whole line, one argument, an offered file.
    static constexpr qsizetype MaxLine = 32 * 1024 * 1024;
    static constexpr qsizetype MaxArgument = 8192;
    static constexpr qsizetype MaxContent = 20 * 1024 * 1024;

    QByteArray encode() const;
    // nullopt and *error for anything that is not a valid request.
    static std::optional<XS_LocalPeerCommand> decode(const QByteArray& line, QString* error);

    static QByteArray encodeAnswer(bool ok, const QString& text);
    // false when the line is no answer.
    static bool decodeAnswer(const QByteArray& line, bool* ok, QString* text);

    QString name;
    QStringList args;
    QByteArray content;
    bool hasContent = false;
};
