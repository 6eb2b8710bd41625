/*
 * Turns a peer console command into one line of JSON and back, with a single table deciding which
 * commands exist and how many arguments they take. The help text, the usage errors and the
 * argument counts come from that table, so a row changed there changes them all. A sender encodes
 * name, arguments and optional file content; a receiver decodes the line, which repeats the checks
 * before a command comes out. Only form is judged here: whether a person, call or chat exists is
 * left to whoever runs the command. The answer travels back as a line of its own, a flag and a
 * text.
 */
#include "xs_localpeercommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Used as a maximum argument count, so it includes the leading WHO, CREATOR or CHAT: 1 + 40 = 41.
constexpr int Many = 41;   // a multi-party chat holds at most 40 others

} // namespace

// The list is built on the first call and lives until the program ends, which is why find() may
// hand out pointers into it.
const QList<XS_LocalPeerCommand::Spec>& XS_LocalPeerCommand::specs()
{
    // The numbers in a row are the least and most arguments, then the index of the argument that
    // names a file, or -1 when the command carries none. For "picture" that is 1, 2, 1: WHO alone
    // will do, and a FILE would be args[1].
    static const QList<Spec> all = {
        {"people", "", "list the people who have an account, with presence and signature", 0, 0, -1},
        {"calls", "", "list the user's calls: peer, direction, state", 0, 0, -1},
        {"chats", "", "list the user's multi-party chats and chat groups", 0, 0, -1},
        {"windows", "", "list the client's visible windows with their buttons, labels and fields (for checks)", 0, 0, -1},
        {"files", "WHO", "list the files WHO offered the user and how each stands for WHO", 1, 1, -1},
        {"say", "WHO TEXT", "WHO sends the user a text", 2, 2, -1},
        {"picture", "WHO [FILE]", "WHO sends a picture (a small built-in one without FILE)", 1, 2, 1},
        {"file", "WHO FILE", "WHO offers the user a file (its content is copied)", 2, 2, 1},
        {"voice", "WHO [SECONDS]", "WHO sends a voice clip (1 to 60 s, default 3)", 1, 2, -1},
        {"location", "WHO PLACE LATITUDE LONGITUDE", "WHO shares a location", 4, 4, -1},
        {"card", "WHO NAME NUMBER", "WHO sends a business card", 3, 3, -1},
        {"sms", "WHO TEXT", "WHO (an account or any number) sends an SMS", 2, 2, -1},
        {"typing", "WHO", "WHO is typing in the chat with the user", 1, 1, -1},
        {"call", "WHO [audio|video]", "WHO calls the user", 1, 2, -1},
        {"answer", "WHO", "WHO takes the user's ringing call", 1, 1, -1},
        {"refuse", "WHO", "WHO refuses the user's ringing call", 1, 1, -1},
        {"busy", "WHO", "WHO is busy for the user's ringing call", 1, 1, -1},
        {"hangup", "WHO", "WHO ends the call with the user (or gives up calling)", 1, 1, -1},
        {"hold", "WHO", "WHO holds the call", 1, 1, -1},
        {"resume", "WHO", "WHO resumes the held call", 1, 1, -1},
        {"network", "WHO good|fair|poor", "the network quality of the call with WHO", 2, 2, -1},
        {"escalate", "WHO OTHER...", "WHO turns the call with the user into a conference with OTHER...", 2, Many, -1},
        {"multichat", "CREATOR MEMBER...", "CREATOR makes a multi-party chat with the user and MEMBER...", 2, Many, -1},
        {"chat-add", "CHAT MEMBER...", "MEMBER... join the multi-party chat CHAT", 2, Many, -1},
        {"chat-remove", "CHAT MEMBER...", "MEMBER... leave the multi-party chat CHAT", 2, Many, -1},
        {"group-invite", "GROUP", "the administrator of chat group GROUP invites the user", 1, 1, -1},
        {"join-request", "GROUP WHO [TEXT]", "WHO asks to join GROUP, which the user administers", 2, 3, -1},
        {"invite-accept", "GROUP WHO", "WHO accepts the user's invitation to chat group GROUP", 2, 2, -1},
        {"invite-refuse", "GROUP WHO", "WHO refuses the user's invitation to chat group GROUP", 2, 2, -1},
        {"request-accept", "GROUP", "the administrator of GROUP accepts the user's request to join it", 1, 1, -1},
        {"request-refuse", "GROUP", "the administrator of GROUP refuses the user's request to join it", 1, 1, -1},
        {"announce", "system|enterprise TEXT", "a system or enterprise announcement", 2, 2, -1},
        {"conf-invite", "WHO SUBJECT", "WHO books a conference with the user, an hour from now", 2, 2, -1},
        {"conf-call", "WHO CONFERENCE|CHAT", "WHO calls the user into a running conference or a chat's conference", 2, 2, -1},
        {"presence", "WHO online|busy|away|offline", "WHO's presence changes", 2, 2, -1},
        {"signature", "WHO TEXT", "WHO's signature changes", 2, 2, -1},
    };
    return all;
}

// The match is exact and case-sensitive; null means the command is unknown.
const XS_LocalPeerCommand::Spec* XS_LocalPeerCommand::find(const QString& name)
{
    for (const Spec& spec : specs())
        if (name == QLatin1String(spec.name))
            return &spec;
    return nullptr;
}

QString XS_LocalPeerCommand::help()
{
    QString out;
    for (const Spec& spec : specs()) {
        // Trimming drops the space left behind by commands without arguments.
        const QString call = (QLatin1String(spec.name) + QLatin1Char(' ') + QLatin1String(spec.arguments)).trimmed();
        // The negative width pads on the right to 38 characters, so the summaries line up; a
        // longer call would not be cut, only push its summary along.
        out += QStringLiteral("  %1  %2\n").arg(call, -38).arg(QLatin1String(spec.summary));
    }
    return out;
}

// Returns an empty text when the command may go on, otherwise the message to show. "chat-add" with
// one argument gets its usage line, since it needs 2 to 41.
QString XS_LocalPeerCommand::check(const QString& name, qsizetype argCount)
{
    const Spec* spec = find(name);
    // The unknown name is cut to 64 characters so that a huge one cannot swell the message.
    if (!spec)
        return QStringLiteral("unknown command \"%1\" (--help lists the commands)").arg(name.left(64));
    if (argCount < spec->minArgs || argCount > spec->maxArgs)
        return QStringLiteral("usage: %1 %2").arg(QLatin1String(spec->name), QLatin1String(spec->arguments)).trimmed();
    return QString();
}

QByteArray XS_LocalPeerCommand::encode() const
{
    QJsonObject o{{QStringLiteral("command"), name}, {QStringLiteral("args"), QJsonArray::fromStringList(args)}};
    // The flag, not the size, decides: an empty file still sends "content" as an empty text and so
    // stays distinct from no file.
    if (hasContent)
        o.insert(QStringLiteral("content"), QString::fromLatin1(content.toBase64()));
    // JSON escapes line breaks inside texts and the compact form adds none, so the final newline
    // is the only one and can mark the end of the request.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// On refusal the result is empty and the reason is in error, which must not be null; on success
// error is left untouched.
std::optional<XS_LocalPeerCommand> XS_LocalPeerCommand::decode(const QByteArray& line, QString* error)
{
    auto refuse = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    // Tested before parsing, so an oversized line costs no JSON work.
    if (line.size() > MaxLine)
        return refuse(QStringLiteral("the request is too long"));
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(QStringLiteral("the request is no JSON object"));
    const QJsonObject o = doc.object();
    const QJsonValue command = o.value(QStringLiteral("command"));
    const QJsonValue args = o.value(QStringLiteral("args"));
    const QJsonValue content = o.value(QStringLiteral("content"));
    // A missing "args" counts as an empty list, enough for "people"; an explicit null is refused,
    // as it is neither an array nor undefined.
    if (!command.isString() || !(args.isArray() || args.isUndefined()) || !(content.isString() || content.isUndefined()))
        return refuse(QStringLiteral("the request needs a \"command\" text, an \"args\" list and at most a \"content\" text"));
    XS_LocalPeerCommand out;
    out.name = command.toString();
    for (const QJsonValue& a : args.toArray()) {
        if (!a.isString())
            return refuse(QStringLiteral("every argument must be a text"));
        if (a.toString().size() > MaxArgument)
            return refuse(QStringLiteral("an argument is longer than %1 characters").arg(MaxArgument));
        out.args.append(a.toString());
    }
    // Must come before the content is looked at: once it passes, the name is known and find()
    // below cannot return null.
    const QString wrong = check(out.name, out.args.size());
    if (!wrong.isEmpty())
        return refuse(wrong);
    if (content.isString()) {
        if (find(out.name)->fileArg < 0)
            return refuse(QStringLiteral("\"%1\" carries no file").arg(out.name));
        // Without the abort option Qt skips invalid characters and would deliver a damaged file.
        // Characters outside Latin-1 become "?" here, which is no base64 either, so they are
        // refused too.
        const auto decoded = QByteArray::fromBase64Encoding(content.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return refuse(QStringLiteral("the file content is no base64"));
        // The limit applies to the decoded bytes, and a file of exactly MaxContent still passes.
        if (decoded.decoded.size() > MaxContent)
            return refuse(QStringLiteral("the file is larger than %1 MiB").arg(MaxContent / (1024 * 1024)));
        out.content = decoded.decoded;
        out.hasContent = true;
    }
    return out;
}

// Framed like a request: one compact object and a newline.
QByteArray XS_LocalPeerCommand::encodeAnswer(bool ok, const QString& text)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ok"), ok}, {QStringLiteral("text"), text}}).toJson(QJsonDocument::Compact) + '\n';
}

// False means the line is no valid answer, and ok and text then keep their old values; a refused
// command is still a valid answer, with ok set to false.
bool XS_LocalPeerCommand::decodeAnswer(const QByteArray& line, bool* ok, QString* text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line);
    // Reading before the object test is harmless: a document that failed to parse yields an empty
    // object, whose values are undefined and fail the type tests.
    const QJsonValue okValue = doc.object().value(QStringLiteral("ok"));
    const QJsonValue textValue = doc.object().value(QStringLiteral("text"));
    if (!doc.isObject() || !okValue.isBool() || !textValue.isString())
        return false;
    *ok = okValue.toBool();
    *text = textValue.toString();
    return true;
}
