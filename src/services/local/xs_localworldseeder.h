#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class XS_LocalWorld;

// Fills a new world from the world file (JSON, UTF-8). The file is checked as it is read; the
// first fault stops the seeding with a message that names the entry ("people[3]: \"name\" is
// missing"), and the caller rolls the whole world back.
//
// The file is one object:
//   formatVersion  1 (required)
//   config         {domain, countryCode ("+375"), messagingEnabled, maxFileSizeKb (20480),
//                   ownedGroupLimit (10), groupSizeLimit (200), scriptedPeers (false), peerConsole (false),
//                   meetingMediaTypes ([0,1,2,4]), meetingAccessNumber, templateMax (60), micLevel (5)}
//   departments    [{id, name, parent}] (required): a tree under the department "ROOT"
//   people         [{account, dept, enterprise, status, <XS_ContactData fields by name>}] (required);
//                   account absent = a number-only person; enterprise non-empty = another
//                   enterprise; uri, serviceNumber and number default from the account
//   accounts       [{account, password, loginKind, locked, tooManyAttempts}] (required): people
//                   who can sign in
//   presence       [{account, status, nickname, signature, phone, note, avatarPath, spare, markState}]
//                   (everyone with an account has presence; unlisted: offline)
//   contacts       [{owner, groups: [{name, members: [{account, remarkName} | {name, <fields>}]}]}]
//                   personal contact groups; an account without an entry has none; they are
//                   also the server's copy of each list (a restore brings them back)
//   chatGroups     [{groupId, number, name, admin, summary, announcement, joinPolicy, maxMembers,
//                    members: [{account, joinState, msgFilterMask}], requests: [{account, name, info, state}]}]
//   chats          [{owner, chatId, subject, chair, isMember, members: [account]}] multi-party chats
//   messages       [{owner, chatKind (0 one-to-one, 1 multi-party, 2 group), chatId, msgType, from,
//                    time, text, read, state, fileName, fileSize, duration, mediaType, isOutgoing, peerNumber}]
//   systemMessages [{owner, systemType, content, time, read}]
//   calls          [{owner, number, name, account, time, duration, type}] call history
//   conferences    [{conferenceId, owner, subject, time, immediate, duration, attendeeCount, mediaType,
//                    language, chairNumber, accessId, chairPassword, guestPassword, state,
//                    multiPartyFlag, chatId, participants: [{number, name, role, serviceNumber, email}],
//                    attended: [account]}]
//   terminals      [{id, name, number}] conference room terminals
//   templates      [{owner, id, name, subject, mediaType, duration, attendeeCount, language,
//                    participants: [...]}]; every account gets a "default" template if it has none
//   devices        {microphones: [name], speakers: [name], cameras: [{id, name}]}: fake devices
//                  in place of the machine's, for each kind named (an empty list: none)
//   om             {upgrade: {force, version, address, notes}, portalUrl, selfServiceUrl, authToken,
//                   uploadResult, server: {host, port, standbyHost, standbyPort, secureLogin}}
// Accounts may be written in any form XS_LocalNumbers accepts. Times are ISO 8601
// ("2024-05-01T10:00:00Z") or relative to the first start: "day" or "day+N" / "day-N" and a
// local time ("day-1 14:30" = yesterday at 14:30). History (messages, system messages, calls,
// ended conferences) lies in the past of the first start: when a relative time of it would lie
// ahead, all of it moves back by whole days. Messages are stored in the order of their times. A
// received file (a file message to the owner in state 5) is written into the folder of received
// files of the data directory ("recvFile"), never over a file that is there.
class XS_LocalWorldSeeder
{
public:
    static bool seed(XS_LocalWorld& world, const QByteArray& json, const QDateTime& now, QString* error);

    // A time of the world file; invalid when the text is neither form.
    static QDateTime parseTime(const QString& text, const QDateTime& now);
};
