/*
 * Plays the other people of the world: one text command makes somebody else write, call, invite or
 * change presence towards the signed-in user, or lists what there is to name. run() checks the
 * general conditions and dispatch() picks the handler by the command's name. A handler turns its
 * arguments into accounts, calls or chats, checks their state and only then hands the action to
 * XS_LocalControl. The lookups return nothing on failure and leave the reason in m_error, which
 * failed() passes on; fail() carries a reason of the handler's own. One object serves one command,
 * so m_error starts empty.
 */
#include "xs_localpeeractions.h"

#include "xs_control.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimstore.h"
#include "xs_localmediafiles.h"
#include "xs_localmeetingstore.h"
#include "xs_localpeercommand.h"
#include "xs_localreceivepath.h"
#include "xs_localshared.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

using XS_LocalShared::k;

using XS_LocalShared::world;

// The position in the list is the status number, from 0 for "online" to 4 for "offline". It is
// read both ways, by presenceName() and by presence(), so the order must not change.
const QStringList& presenceNames()
{
    static const QStringList names = {k("online"), k("busy"), k("away"), k("hidden"), k("offline")};
    return names;
}

} // namespace

// The signed-in account is read once, so all steps of a command work for the same user.
XS_LocalPeerActions::XS_LocalPeerActions(const XS_LocalPeerCommand& command)
    : m_command(command)
    , m_owner(XS_LocalBackend::instance()->currentAccount())
{
}

// The order of the checks matters: the lookups need an open world, and the sign-in check needs the
// account the constructor reads. Handlers take their required arguments with args.at() and do not
// count them, so the number of arguments must be right before this is called.
XS_LocalPeerActions::Answer XS_LocalPeerActions::run(const XS_LocalPeerCommand& command)
{
    if (!XS_LocalBackend::instance()->isReady())
        return {false, k("the backend has no world open")};
    if (!XS_LocalPeerCommand::find(command.name))
        return {false, XS_LocalPeerCommand::check(command.name, command.args.size())};
    XS_LocalPeerActions actions(command);
    // These two work without a signed-in user: "people" then marks nobody as signed in, and
    // "windows" reads only widgets.
    if (actions.m_owner.isEmpty() && command.name != QLatin1String("people") && command.name != QLatin1String("windows"))
        return {false, k("nobody is signed in")};
    return actions.dispatch();
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::dispatch()
{
    using A = XS_LocalPeerActions;
    // Built once and shared by all later commands, so the handlers get the object as a parameter
    // and capture nothing. Where commands share a method, a lambda fixes its argument: "busy" is
    // answerCall(1) and "refuse" is answerCall(2).
    static const QHash<QString, std::function<Answer(A&)>> handlers = {
        {k("people"), &A::listPeople},
        {k("calls"), &A::listCalls},
        {k("chats"), &A::listChats},
        {k("windows"), &A::listWindows},
        {k("files"), &A::listFiles},
        {k("say"), [](A& a) { return a.message(EN_IM_MSG_TEXT); }},
        {k("picture"), [](A& a) { return a.message(EN_IM_MSG_IMAGE); }},
        {k("file"), [](A& a) { return a.message(EN_IM_MSG_FILE); }},
        {k("voice"), [](A& a) { return a.message(EN_IM_MSG_VOICE); }},
        {k("location"), [](A& a) { return a.message(EN_IM_MSG_LOCATION); }},
        {k("card"), [](A& a) { return a.message(EN_IM_MSG_VCARD); }},
        {k("sms"), [](A& a) { return a.message(EN_IM_MSG_IPSMS); }},
        {k("typing"), &A::typing},
        {k("call"), &A::call},
        {k("answer"), [](A& a) { return a.answerCall(-1); }},
        {k("refuse"), [](A& a) { return a.answerCall(2); }},
        {k("busy"), [](A& a) { return a.answerCall(1); }},
        {k("hangup"), [](A& a) { return a.answerCall(0); }},
        {k("hold"), [](A& a) { return a.holdCall(true); }},
        {k("resume"), [](A& a) { return a.holdCall(false); }},
        {k("network"), &A::network},
        {k("escalate"), &A::escalate},
        {k("multichat"), &A::multichat},
        {k("chat-add"), [](A& a) { return a.changeMembers(true); }},
        {k("chat-remove"), [](A& a) { return a.changeMembers(false); }},
        {k("group-invite"), &A::groupInvite},
        {k("join-request"), &A::joinRequest},
        {k("invite-accept"), [](A& a) { return a.answerInvitation(true); }},
        {k("invite-refuse"), [](A& a) { return a.answerInvitation(false); }},
        {k("request-accept"), [](A& a) { return a.answerRequest(true); }},
        {k("request-refuse"), [](A& a) { return a.answerRequest(false); }},
        {k("announce"), &A::announce},
        {k("conf-invite"), &A::confInvite},
        {k("conf-call"), &A::confCall},
        {k("presence"), &A::presence},
        {k("signature"), &A::signature},
    };
    // A name that XS_LocalPeerCommand knows but the table above lacks is answered as not built, so
    // a new command needs an entry in both.
    const auto handler = handlers.constFind(m_command.name);
    return handler == handlers.constEnd() ? fail(k("\"%1\" is not built").arg(m_command.name)) : (*handler)(*this);
}

// ---- Arguments ----

QString XS_LocalPeerActions::person(const QString& any)
{
    // Finds the one person meant by an account, number, name or nickname. The account form is
    // tried first, so a text that is both an account and somebody's name means the account. On
    // failure the result is empty and m_error says why.
    const QString wanted = any.trimmed();
    QString found;
    const QString canonical = XS_LocalBackend::instance()->canonical(wanted);
    if (!wanted.isEmpty() && world().hasAccount(canonical)) {
        found = canonical;
    } else if (!wanted.isEmpty()) {
        // The join with accounts leaves out people who have only a number, while the left join
        // keeps those without a presence row. With DISTINCT, several rows mean several people.
        const QList<QVariantMap> rows = world().select(
            k("SELECT DISTINCT p.account FROM people p JOIN accounts a ON a.account = p.account LEFT JOIN presence r ON r.account = p.account "
              "WHERE p.name = :n OR r.nickname = :n"),
            {{k("n"), wanted}});
        // A shared name is refused rather than settled by picking the first row, which could act
        // for the wrong person.
        if (rows.size() > 1) {
            m_error = k("several people are called \"%1\": name the account").arg(wanted);
            return QString();
        }
        if (!rows.isEmpty())
            found = rows.first().value(k("account")).toString();
    }
    if (found.isEmpty()) {
        m_error = k("nobody with an account is \"%1\" (\"people\" lists them)").arg(wanted.left(64));
        return QString();
    }
    // Commands act for somebody else, so the user is refused here for all handlers at once, also
    // when found by name.
    if (found == m_owner) {
        m_error = k("\"%1\" is the signed-in user").arg(wanted);
        return QString();
    }
    return found;
}

QString XS_LocalPeerActions::personOrNumber(const QString& any)
{
    // A known person comes first, then any text that peerId() can turn into a number. If that
    // fails too, or gives the user's own number, the reason person() left in m_error stands.
    const QString account = person(any);
    if (!account.isEmpty())
        return account;
    const QString number = XS_LocalImStore::instance()->peerId(any);
    if (number.isEmpty() || number == m_owner)
        return QString();
    // person() has set a reason by now, though the lookup worked in the end; left there, it would
    // pass for a failure.
    m_error.clear();
    return number;
}

QStringList XS_LocalPeerActions::people(const QStringList& any, const QStringList& notThese)
{
    // All or nothing: the first name that cannot be resolved empties the whole list. notThese
    // holds those who already have a part in the command, such as the creator of a chat.
    QStringList out;
    for (const QString& a : any) {
        const QString who = person(a);
        if (who.isEmpty())
            return {};
        // Compared after the lookup, so an account and a nickname of the same person count as
        // naming them twice.
        if (notThese.contains(who) || out.contains(who)) {
            m_error = k("\"%1\" is named twice").arg(a);
            return {};
        }
        out.append(who);
    }
    return out;
}

XS_LocalCallCallSP XS_LocalPeerActions::callWith(const QString& peer)
{
    const QSharedPointer<XS_LocalCallService> service = XS_LocalCallService::active();
    if (service) {
        // The first call that is not over counts. Ending and ended calls can still be in the list,
        // and taking one would hide a newer call with the same person.
        for (const XS_LocalCallCallSP& c : service->calls()) {
            const bool over = c->state() == XS_LocalCallCall::Ending || c->state() == XS_LocalCallCall::Ended;
            if (!over && (c->setup().peerAccount == peer || c->setup().peerNumber == peer))
                return c;
        }
    }
    // Also set when the caller hopes for no call, as call() and confCall() do; they ignore it and
    // go on.
    m_error = k("the user has no call with %1").arg(XS_LocalImStore::instance()->personName(peer));
    return {};
}

QString XS_LocalPeerActions::byIdOrName(const QString& any, const QString& sql, const QVariantMap& binds, const QString& what)
{
    // The query must name its result column id and compare with :w, which is added here to the
    // caller's binds.
    const QString wanted = any.trimmed();
    QVariantMap all = binds;
    all.insert(k("w"), wanted);
    QStringList named;
    for (const QVariantMap& r : world().select(sql, all)) {
        const QString id = r.value(k("id")).toString();
        // An id wins over names, even when rows matching by name came before it. If one chat's
        // subject is the id of another chat, that text means the other chat.
        if (id == wanted)
            return id;
        if (!named.contains(id))
            named.append(id);
    }
    // A single match by name is enough. With several the ids are listed for the user to choose
    // from; with none m_error stays empty, so that the caller can word its own reason or try
    // another meaning.
    if (named.size() == 1)
        return named.first();
    if (named.size() > 1)
        m_error = k("several %1 are called \"%2\": %3 (name one by its id)").arg(what, wanted.left(64), named.join(k(", ")));
    return QString();
}

QString XS_LocalPeerActions::multiChat(const QString& any)
{
    // Only multi-party chats the user still belongs to can be named, by id or by subject.
    const QString chatId = byIdOrName(any,
                                      k("SELECT chatId AS id FROM chats WHERE owner = :o AND kind = 1 AND isMember = 1 AND (chatId = :w OR subject = :w) "
                                        "ORDER BY chatId"),
                                      {{k("o"), m_owner}}, k("multi-party chats"));
    // An ambiguous subject has set its own reason already, which must not be replaced by "no
    // chat".
    if (chatId.isEmpty() && m_error.isEmpty())
        m_error = k("\"%1\" is no multi-party chat of the user (\"chats\" lists them)").arg(any.left(64));
    return chatId;
}

QString XS_LocalPeerActions::chatGroup(const QString& any)
{
    // A dismissed group no longer answers to its name, which a newer group may bear, but it still
    // answers to its id.
    const QString groupId = byIdOrName(any, k("SELECT groupId AS id FROM chat_groups WHERE groupId = :w OR (name = :w AND dismissed = 0) ORDER BY groupId"),
                                       {}, k("chat groups"));
    if (groupId.isEmpty() && m_error.isEmpty())
        m_error = k("\"%1\" is no chat group").arg(any.left(64));
    return groupId;
}

QString XS_LocalPeerActions::presenceName(int status) const
{
    // A number outside the list gives "unknown" instead of an index error.
    return presenceNames().value(status, k("unknown"));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::fail(const QString& why) const
{
    return {false, why};
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::failed() const
{
    // For use right after a lookup that failed, while m_error holds its reason.
    return {false, m_error};
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::done(const QString& what)
{
    return {true, what};
}

// ---- Lists ----

XS_LocalPeerActions::Answer XS_LocalPeerActions::listPeople()
{
    QStringList lines;
    for (const QVariantMap& r : world().select(
             k("SELECT p.account, p.name, r.status, r.signature FROM people p JOIN accounts a ON a.account = p.account "
               "LEFT JOIN presence r ON r.account = p.account ORDER BY p.position"))) {
        const QString account = r.value(k("account")).toString();
        const QVariant status = r.value(k("status"));
        // A person without a presence row has a null status and is shown as 4, "offline". The
        // user's own row says "(signed in)" instead of a status.
        const QString state = account == m_owner ? k("(signed in)") : presenceName(status.isNull() ? 4 : status.toInt());
        lines.append(k("%1  %2  %3  %4").arg(account, r.value(k("name")).toString(), state, r.value(k("signature")).toString()).trimmed());
    }
    return done(lines.join(QLatin1Char('\n')));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::listCalls()
{
    QStringList lines;
    // Without an active call service the answer is an empty list, not a failure.
    if (const QSharedPointer<XS_LocalCallService> service = XS_LocalCallService::active()) {
        for (const XS_LocalCallCallSP& c : service->calls()) {
            // Indexed by the call's state, so the order must follow the enum of XS_LocalCallCall
            // and a new state needs a word here. The first two states both read "ringing".
            static const char* const states[] = {"ringing", "ringing", "connected", "ending", "ended"};
            QString line = k("%1  %2  %3  %4").arg(c->setup().peerNumber, c->setup().peerName,
                                                   c->setup().outgoing ? k("outgoing") : k("incoming"), k(states[c->state()]));
            if (c->setup().video)
                line += k("  video");
            if (c->isHeld())
                line += k("  held");
            if (!c->setup().confId.isEmpty())
                line += k("  conference ") + c->setup().confId;
            lines.append(line);
        }
    }
    return done(lines.join(QLatin1Char('\n')));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::listChats()
{
    QStringList lines;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Multi-party chats come from the user's own rows: chats and chat_members are kept per owner,
    // so both queries bind the owner.
    for (const QVariantMap& r : world().select(k("SELECT chatId, subject FROM chats WHERE owner = :o AND kind = 1 AND isMember = 1 ORDER BY chatId"),
                                               {{k("o"), m_owner}})) {
        const QString id = r.value(k("chatId")).toString();
        QStringList members;
        for (const QVariantMap& m : world().select(k("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position"),
                                                  {{k("o"), m_owner}, {k("c"), id}}))
            members.append(m.value(k("account")).toString());
        lines.append(k("%1  multi-party  %2  %3").arg(id, r.value(k("subject")).toString(), members.join(QLatin1Char(','))));
    }
    // Chat groups are shared rather than kept per owner, so membership decides. joinState 0 is a
    // member who has joined; a group with a mere invitation is left out.
    for (const QVariantMap& r : world().select(k("SELECT g.groupId FROM chat_groups g JOIN chat_group_members m ON m.groupId = g.groupId "
                                                 "WHERE m.account = :o AND m.joinState = 0 AND g.dismissed = 0 ORDER BY g.groupId"),
                                               {{k("o"), m_owner}})) {
        const QString id = r.value(k("groupId")).toString();
        lines.append(k("%1  group  %2  %3").arg(id, store->groupName(id), store->groupMembers(id).join(QLatin1Char(','))));
    }
    return done(lines.join(QLatin1Char('\n')));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::listFiles()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    // WHO's copies of what WHO sent the user, read as WHO's sent-file rows read their states.
    const QHash<int, QString> states = {{EN_FILE_STATE_SENDING, k("sending")},  {EN_FILE_STATE_SENT, k("offered")},
                                        {EN_FILE_STATE_PEER_RECEIVED, k("taken")}, {EN_FILE_STATE_SEND_FAILED, k("failed")},
                                        {EN_FILE_STATE_FAILED, k("refused")},      {EN_FILE_STATE_CANCELED, k("cancelled")}};
    QStringList lines;
    // The owner is WHO and the chat is the user, which selects WHO's side of the one-to-one chat.
    // Three message types count as files.
    for (const QVariantMap& r : world().select(k("SELECT time, fileName, state FROM messages WHERE owner = :w AND chatId = :u AND chatKind = 0 "
                                                 "AND isSend = 1 AND msgType IN (:f1, :f2, :f3) ORDER BY seq"),
                                               {{k("w"), who},
                                                {k("u"), m_owner},
                                                {k("f1"), int(EN_IM_MSG_FILE)},
                                                {k("f2"), int(EN_IM_MSG_FILE2)},
                                                {k("f3"), int(EN_IM_MSG_FILE3)}})) {
        // A state without a word in the table is shown as its number, so the row is not lost.
        const int state = r.value(k("state")).toInt();
        lines.append(k("%1  %2  %3").arg(r.value(k("time")).toString(), r.value(k("fileName")).toString(),
                                         states.value(state, QString::number(state))));
    }
    return done(lines.join(QLatin1Char('\n')));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::listWindows()
{
    // What the client shows, for checks from outside: each visible window, then its visible
    // buttons, labels, line edits and editable text fields with their texts (a button without
    // one: its tool tip), in screen coordinates, tab-separated.
    auto line = [](const char* kind, const QWidget* w, const QString& text) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        // Tabs separate the fields and line breaks the entries, so both become blanks inside a
        // text.
        QString shown = text;
        shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
        // Name and text are filled in by one arg() call, the last, so a "%1" or "%7" inside them
        // stays as it is. Texts are cut to 200 characters.
        return k("%1\t%2,%3\t%4x%5\t%6\t%7").arg(QLatin1String(kind)).arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height()).arg(w->objectName(),
                                                                                                                             shown.left(200));
    };
    QStringList lines;
    // Widgets exist only under a QApplication; in a program without one the list is empty.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return done(QString());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        lines.append(line("window", window, window->windowTitle()));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // A widget counts as visible only when its parents up to the window are, so controls
            // on a hidden page drop out here.
            if (!child->isVisible())
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                lines.append(line("button", button, button->text().isEmpty() ? button->toolTip() : button->text()));
            else if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty())
                lines.append(line("label", label, label->text()));
            else if (auto* edit = qobject_cast<QLineEdit*>(child))
                // A password never leaves the window.
                lines.append(line("edit", edit, edit->echoMode() == QLineEdit::Normal ? edit->text() : QString()));
            else if (auto* text = qobject_cast<QTextEdit*>(child); text && !text->isReadOnly())
                lines.append(line("edit", text, text->toPlainText()));   // a chat's input
        }
    }
    return done(lines.join(QLatin1Char('\n')));
}

// ---- Messages ----

XS_LocalPeerActions::Answer XS_LocalPeerActions::message(int msgType)
{
    // Checks the arguments for the type of message, builds the payload and lets the message arrive
    // as one from WHO. Nothing is sent until the checks of its type have passed.
    const QStringList& a = m_command.args;
    // A text message may come from a bare telephone number; the other types need a person with an
    // account.
    const QString who = msgType == EN_IM_MSG_IPSMS ? personOrNumber(a.at(0)) : person(a.at(0));
    if (who.isEmpty())
        return failed();
    QVariantMap payload;
    switch (msgType) {
    case EN_IM_MSG_TEXT:
    case EN_IM_MSG_IPSMS:
        if (a.at(1).trimmed().isEmpty())
            return fail(k("the text is empty"));
        payload.insert(k("text"), a.at(1));
        break;
    case EN_IM_MSG_IMAGE:
    case EN_IM_MSG_FILE: {
        if (a.size() < 2)
            break;   // a picture of its own
        const QString name = XS_LocalReceivePath::namePart(a.at(1));
        // The argument is only a name; the bytes have to come along with the command.
        if (!m_command.hasContent)
            return fail(k("no content came with the file %1").arg(name.left(64)));
        // Checked after cutting, on the very name that goes into the payload, not on the text as
        // it was typed.
        if (!XS_LocalReceivePath::isSafeName(name))
            return fail(k("\"%1\" is no plain file name").arg(name.left(64)));
        if (m_command.content.isEmpty())
            return fail(k("the file %1 is empty").arg(name));
        // The setting is in KiB: the default 20480 allows 20971520 bytes. With 0, a negative value
        // or text that is no number there is no limit.
        const qint64 limit = world().config(k("maxFileSizeKb"), k("20480")).toLongLong() * 1024;
        if (limit > 0 && m_command.content.size() > limit)
            return fail(k("the file %1 is larger than the service takes (%2 KiB)").arg(name).arg(limit / 1024));
        // Decided by decoding the content, so a picture's suffix on another kind of file does not
        // help.
        if (msgType == EN_IM_MSG_IMAGE && QImage::fromData(m_command.content).isNull())
            return fail(k("the file %1 is no picture").arg(name));
        payload.insert(k("fileName"), name);
        payload.insert(k("data"), m_command.content);
        break;
    }
    case EN_IM_MSG_VOICE: {
        // Stays true when no length is given, and the clip then lasts 3 seconds. With a text such
        // as "abc" toInt() sets it to false.
        bool number = true;
        const int seconds = a.size() > 1 ? a.at(1).toInt(&number) : 3;
        if (!number || seconds < 1 || seconds > 60)
            return fail(k("a voice clip lasts 1 to 60 seconds"));
        payload.insert(k("duration"), seconds);
        break;
    }
    case EN_IM_MSG_LOCATION: {
        bool latOk = false;
        bool lonOk = false;
        const double lat = a.at(2).toDouble(&latOk);
        const double lon = a.at(3).toDouble(&lonOk);
        // The question mark ends the name in the text built below, so a name containing one could
        // not be told from the coordinates.
        if (a.at(1).trimmed().isEmpty() || a.at(1).contains(QLatin1Char('?')))
            return fail(k("the place needs a name without \"?\""));
        if (!latOk || !lonOk || !std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
            return fail(k("the latitude lies between -90 and 90, the longitude between -180 and 180"));
        // A place "Cafe" at 53.9 and 27.5 becomes "Cafe?53.9,27.5?".
        payload.insert(k("text"), k("%1?%2,%3?").arg(a.at(1)).arg(lat).arg(lon));
        break;
    }
    case EN_IM_MSG_VCARD:
        // The two bars separate name and number in the card's text, so the name must not contain
        // them. The number passes when peerId() can make something of it.
        if (a.at(1).trimmed().isEmpty() || a.at(1).contains(k("||")) || XS_LocalImStore::instance()->peerId(a.at(2)).isEmpty())
            return fail(k("a card needs a name and a telephone number"));
        payload.insert(k("text"), a.at(1) + k("||") + a.at(2));
        break;
    default: break;
    }
    // In a one-to-one chat the other person is both the chat and the sender, so who is given
    // twice. An empty id means that the message was not taken.
    const QString id = XS_LocalControl::instance()->injectMessage(0, who, who, msgType, payload);
    if (id.isEmpty())
        return fail(k("the message was refused"));
    return done(k("message %1").arg(id));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::typing()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    // The call reports nothing back, so the answer only tells that the event was passed on.
    XS_LocalControl::instance()->peerTyping(who);
    return done(k("%1 is typing").arg(XS_LocalImStore::instance()->personName(who)));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::announce()
{
    const QStringList kinds = {k("system"), k("enterprise")};
    // The position is the value stored as systemType: 0 for "system", 1 for "enterprise". Changing
    // the order would swap the two kinds.
    const int kind = kinds.indexOf(m_command.args.at(0));
    if (kind < 0)
        return fail(k("an announcement is \"system\" or \"enterprise\""));
    if (m_command.args.at(1).trimmed().isEmpty())
        return fail(k("the text is empty"));
    // No person is behind an announcement: it goes into the system chat, with "system" as its
    // sender.
    const QString id = XS_LocalControl::instance()->injectMessage(3, XS_LocalImStore::systemChatId(), k("system"), EN_IM_MSG_SYSTEM,
                                                                  {{k("systemType"), kind}, {k("text"), m_command.args.at(1)}});
    return id.isEmpty() ? fail(k("the announcement was refused")) : done(k("message %1").arg(id));
}

// ---- Calls ----

XS_LocalPeerActions::Answer XS_LocalPeerActions::call()
{
    const QStringList& a = m_command.args;
    const QString who = person(a.at(0));
    if (who.isEmpty())
        return failed();
    // The second argument may be left out, which makes an audio call.
    if (a.size() > 1 && a.at(1) != QLatin1String("audio") && a.at(1) != QLatin1String("video"))
        return fail(k("a call is \"audio\" or \"video\""));
    // One running call for each person: later commands name a call by its person, and callWith()
    // finds only the first.
    if (callWith(who))
        return fail(k("%1 is in a call with the user already").arg(XS_LocalImStore::instance()->personName(who)));
    const ZELQ_ULONG id = XS_LocalControl::instance()->incomingCall(who, a.size() > 1 && a.at(1) == QLatin1String("video"));
    return id == ZELQ_INVALID_ID ? fail(k("the call was refused")) : done(k("call %1").arg(id));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::answerCall(int how)
{
    // The value of how chooses what the other side does: -1 takes the call, 0 hangs up, 1 refuses
    // as busy and 2 refuses. The last three go to peerHangup() as they are.
    const QString who = person(m_command.args.at(0));
    // callWith() is skipped when nobody was found, because it would replace person()'s reason in
    // m_error with its own.
    const XS_LocalCallCallSP c = who.isEmpty() ? XS_LocalCallCallSP() : callWith(who);
    if (!c)
        return failed();
    XS_LocalControl* control = XS_LocalControl::instance();
    // Hanging up fits a running call in either direction, ringing or connected, so it is handled
    // before the check for a ringing call.
    if (how == 0) {
        control->peerHangup(c->getCallId(), 0);
        return done(k("call %1 ended").arg(c->getCallId()));
    }
    // Taking or refusing is possible only while the user is calling WHO. An incoming call is the
    // user's to answer.
    if (!c->setup().outgoing || c->state() != XS_LocalCallCall::Dialing)
        return fail(k("the user's call to %1 is not ringing").arg(c->setup().peerName));
    if (how < 0) {
        control->peerAnswer(c->getCallId(), c->connectedType());
        return done(k("call %1 taken").arg(c->getCallId()));
    }
    control->peerHangup(c->getCallId(), how);
    return done(k("call %1 %2").arg(c->getCallId()).arg(how == 1 ? k("refused as busy") : k("refused")));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::holdCall(bool hold)
{
    const QString who = person(m_command.args.at(0));
    const XS_LocalCallCallSP c = who.isEmpty() ? XS_LocalCallCallSP() : callWith(who);
    if (!c)
        return failed();
    // A ringing call cannot be held; callWith() lets it through, so the state is tested here.
    if (c->state() != XS_LocalCallCall::Connected)
        return fail(k("the call with %1 is not connected").arg(c->setup().peerName));
    if (hold)
        XS_LocalControl::instance()->peerHold(c->getCallId());
    else
        XS_LocalControl::instance()->peerUnhold(c->getCallId());
    return done(k("call %1 %2").arg(c->getCallId()).arg(hold ? k("held") : k("resumed")));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::network()
{
    const QString who = person(m_command.args.at(0));
    const XS_LocalCallCallSP c = who.isEmpty() ? XS_LocalCallCallSP() : callWith(who);
    if (!c)
        return failed();
    // The position is the level given to setNetwork(): "good" is 0, "fair" 1 and "poor" 2. Any
    // other word gives -1 and is refused.
    const int level = QStringList{k("good"), k("fair"), k("poor")}.indexOf(m_command.args.at(1));
    if (level < 0)
        return fail(k("the network is \"good\", \"fair\" or \"poor\""));
    if (c->state() != XS_LocalCallCall::Connected)
        return fail(k("the call with %1 is not connected").arg(c->setup().peerName));
    XS_LocalControl::instance()->setNetwork(c->getCallId(), level);
    return done(k("call %1: network %2").arg(c->getCallId()).arg(m_command.args.at(1)));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::escalate()
{
    const QString who = person(m_command.args.at(0));
    const XS_LocalCallCallSP c = who.isEmpty() ? XS_LocalCallCallSP() : callWith(who);
    if (!c)
        return failed();
    // A call that already belongs to a conference cannot be turned into one again.
    if (c->state() != XS_LocalCallCall::Connected || c->setup().conference)
        return fail(k("the call with %1 is no connected one-to-one call").arg(c->setup().peerName));
    // WHO is in the call already and must not be named among those who join.
    const QStringList others = people(m_command.args.mid(1), {who});
    if (others.isEmpty())
        return failed();
    // The chat id is made first, because the conference is created together with its chat and the
    // answer names both.
    const QString chatId = XS_LocalImStore::instance()->newTempGroupId();
    const QString confId = XS_LocalControl::instance()->twoToThreeArrived(chatId, c->getCallId(), others);
    if (confId.isEmpty())
        return fail(k("the escalation was refused"));
    return done(k("conference %1, chat %2").arg(confId, chatId));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::confCall()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    // A chat or chat group may be named; a conference goes by its id.
    QString target = m_command.args.at(1);
    // Looks through the user's multi-party chats and joined groups in one query, so a name used by
    // both a chat and a group is reported as ambiguous. ORDER BY 1 sorts the combined rows by
    // their only column.
    const QString chat = byIdOrName(target,
                                    k("SELECT chatId AS id FROM chats WHERE owner = :o AND kind = 1 AND isMember = 1 AND (chatId = :w OR subject = :w) "
                                      "UNION SELECT g.groupId FROM chat_groups g JOIN chat_group_members m ON m.groupId = g.groupId "
                                      "WHERE m.account = :o AND m.joinState = 0 AND g.dismissed = 0 AND (g.groupId = :w OR g.name = :w) ORDER BY 1"),
                                    {{k("o"), m_owner}}, k("chats"));
    // An empty result alone is no failure here: the text may be a conference id and is passed on
    // as typed. This test must come before callWith(), which fills m_error when there is no call,
    // the case wanted below.
    if (!m_error.isEmpty())
        return failed();
    if (!chat.isEmpty())
        target = chat;
    if (callWith(who))
        return fail(k("%1 is in a call with the user already").arg(XS_LocalImStore::instance()->personName(who)));
    const ZELQ_ULONG id = XS_LocalControl::instance()->incomingCall(who, false, false, false, QString(), QString(), target);
    // Whether the target names a running conference or chat of both is found out only by the
    // attempt, so one reason covers these cases.
    if (id == ZELQ_INVALID_ID)
        return fail(k("%1 cannot call the user into \"%2\": no running conference or chat of both").arg(XS_LocalImStore::instance()->personName(who),
                                                                                                       target.left(64)));
    return done(k("call %1").arg(id));
}

// ---- Chats and groups ----

XS_LocalPeerActions::Answer XS_LocalPeerActions::multichat()
{
    const QString creator = person(m_command.args.at(0));
    if (creator.isEmpty())
        return failed();
    // The creator takes part already, so naming them again is refused. The user cannot be named
    // either, since person() rejects the signed-in account.
    const QStringList members = people(m_command.args.mid(1), {creator});
    if (members.isEmpty())
        return failed();
    const QString id = XS_LocalControl::instance()->peerMultiChat(creator, members);
    return id.isEmpty() ? fail(k("the chat was refused")) : done(k("chat %1").arg(id));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::changeMembers(bool join)
{
    const QString chatId = multiChat(m_command.args.at(0));
    if (chatId.isEmpty())
        return failed();
    // The membership as the user's copy of the chat has it, read before the change so that each
    // name can be checked against it.
    QStringList current;
    for (const QVariantMap& m : world().select(k("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c"),
                                              {{k("o"), m_owner}, {k("c"), chatId}}))
        current.append(m.value(k("account")).toString());
    const QStringList who = people(m_command.args.mid(1), {});
    if (who.isEmpty())
        return failed();
    // Everybody is checked before the event goes out, so one wrong name leaves the chat unchanged.
    for (const QString& w : who) {
        // One comparison serves both directions: on joining, a name already in the list is
        // refused, and on leaving, a name missing from it.
        if (current.contains(w) == join)
            return fail(k("%1 %2 of the chat").arg(XS_LocalImStore::instance()->personName(w), join ? k("is a member") : k("is no member")));
    }
    if (join && current.size() + who.size() > 41)
        return fail(k("a multi-party chat holds at most 40 others"));
    // The event takes two lists, those who join and those who leave; the one that does not apply
    // stays empty.
    XS_LocalControl::instance()->chatEvent(chatId, k("sigMembersUpdated"),
                                           {join ? who : QStringList(), join ? QStringList() : who});
    return done(k("chat %1: %2 %3").arg(chatId, who.join(QLatin1Char(',')), join ? k("joined") : k("left")));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::groupInvite()
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString groupId = chatGroup(m_command.args.at(0));
    if (groupId.isEmpty())
        return failed();
    // chatGroup() finds groups the user belongs to as well, and a member cannot be invited again.
    if (store->groupMembers(groupId).contains(m_owner))
        return fail(k("the user is a member of %1 already").arg(groupId));
    const QString id = XS_LocalControl::instance()->groupInvite(groupId, QString());
    return id.isEmpty() ? fail(k("the invitation was refused")) : done(k("message %1").arg(id));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::joinRequest()
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString groupId = chatGroup(m_command.args.at(0));
    if (groupId.isEmpty())
        return failed();
    // A request to join is for the group's administrator to decide, so the user sees one only in a
    // group they administer.
    if (store->groupAdmin(groupId) != m_owner)
        return fail(k("%1 (%2) is no chat group the user administers").arg(store->groupName(groupId), groupId));
    const QString who = person(m_command.args.at(1));
    if (who.isEmpty())
        return failed();
    if (store->groupMembers(groupId).contains(who))
        return fail(k("%1 is a member of %2 already").arg(store->personName(who), groupId));
    // The third argument, the words sent with the request, may be missing; value(2) then gives
    // empty text where at(2) would be out of range.
    const QString id = XS_LocalControl::instance()->groupJoinRequest(groupId, who, QString(), m_command.args.value(2));
    return id.isEmpty() ? fail(k("the request was refused")) : done(k("message %1").arg(id));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::answerInvitation(bool accept)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString groupId = chatGroup(m_command.args.at(0));
    if (groupId.isEmpty())
        return failed();
    const QString who = person(m_command.args.at(1));
    if (who.isEmpty())
        return failed();
    // Only a row with joinState 1, an invitation not yet answered, can be accepted or refused. A
    // person without a row was never invited, and one with 0 has joined already.
    const QVariant state = world().scalar(k("SELECT joinState FROM chat_group_members WHERE groupId = :g AND account = :a"),
                                          {{k("g"), groupId}, {k("a"), who}});
    if (!state.isValid() || state.toInt() != 1)
        return fail(k("%1 has no open invitation to %2 (%3)").arg(store->personName(who), store->groupName(groupId), groupId));
    // The event carries the answer as a number: 1 accepts, 2 refuses.
    XS_LocalControl::instance()->groupEvent(k("sigInvitationRst"), {groupId, who, accept ? 1 : 2});
    return done(k("%1 %2 the invitation to %3 (%4)").arg(store->personName(who), accept ? k("accepts") : k("refuses"), store->groupName(groupId), groupId));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::answerRequest(bool accept)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString groupId = chatGroup(m_command.args.at(0));
    if (groupId.isEmpty())
        return failed();
    // Here the user is the one who asked. In this table an open request is state 2, not 1 as for
    // an invitation in chat_group_members.
    const QVariant state = world().scalar(k("SELECT state FROM chat_group_requests WHERE groupId = :g AND account = :a"),
                                          {{k("g"), groupId}, {k("a"), m_owner}});
    if (!state.isValid() || state.toInt() != 2)
        return fail(k("the user has no open request to join %1 (%2)").arg(store->groupName(groupId), groupId));
    XS_LocalControl::instance()->groupEvent(k("sigRequestRst"), {groupId, accept ? 1 : 2});
    // The answer names the group's administrator, as the one who decides on requests.
    return done(k("%1 %2 the user's request to join %3 (%4)")
                    .arg(store->personName(store->groupAdmin(groupId)), accept ? k("accepts") : k("refuses"), store->groupName(groupId), groupId));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::confInvite()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    const QString subject = m_command.args.at(1).trimmed();
    if (subject.isEmpty() || subject.size() > 64)
        return fail(k("the subject has 1 to 64 characters"));
    // The event reports nothing back, so the number of conferences before and after tells whether
    // one was booked.
    const int before = world().scalar(k("SELECT COUNT(*) FROM conferences"), {}, 0).toInt();
    XS_LocalControl::instance()->meetingEvent(k("sigNewConferenceScheduled"), {who, subject, QDateTime(), 60});
    if (world().scalar(k("SELECT COUNT(*) FROM conferences"), {}, 0).toInt() == before)
        return fail(k("the conference was refused"));
    return done(k("conference booked by %1").arg(XS_LocalImStore::instance()->personName(who)));
}

// ---- Presence ----

XS_LocalPeerActions::Answer XS_LocalPeerActions::presence()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    const int status = presenceNames().indexOf(m_command.args.at(1));
    // "hidden" has a number, 3, and is shown in lists, but it cannot be set by this command.
    if (status < 0 || status == 3)
        return fail(k("presence is \"online\", \"busy\", \"away\" or \"offline\""));
    XS_LocalControl::instance()->setPresence(who, status);
    return done(k("%1 is %2").arg(XS_LocalImStore::instance()->personName(who), m_command.args.at(1)));
}

XS_LocalPeerActions::Answer XS_LocalPeerActions::signature()
{
    const QString who = person(m_command.args.at(0));
    if (who.isEmpty())
        return failed();
    // setPresenceData() takes a whole record, so the present values are read and given back with
    // only the signature changed. A field not copied here would be emptied, which also holds for
    // fields added to XS_PresCommData later.
    const QVariantMap row = world().selectOne(k("SELECT * FROM presence WHERE account = :a"), {{k("a"), who}});
    XS_PresCommData data;
    // A person without a presence row stays 4, "offline"; a new signature alone does not bring
    // them online.
    data.status = row.value(k("status"), 4).toInt();
    data.nickname = row.value(k("nickname")).toString();
    data.signature = m_command.args.at(1);
    data.phone = row.value(k("phone")).toString();
    data.note = row.value(k("note")).toString();
    data.avatarPath = row.value(k("avatarPath")).toString();
    data.spare = row.value(k("spare")).toString();
    XS_LocalControl::instance()->setPresenceData(who, data);
    return done(k("%1's signature changed").arg(XS_LocalImStore::instance()->personName(who)));
}
