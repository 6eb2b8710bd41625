#pragma once

#include "xs_meeting.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The conferences of the simulated service: the tables conferences, conference_participants and
// conference_attendance of the world, and what only lives while a conference runs (who is muted,
// who speaks, which conferences are locked).
//
// A participant is one person by the canonical form of its number. The chair is the canonical
// chairNumber. A conference made from a chat keeps the chat id (column chatId) and the tag
// "0fxx1grr2" + chat id at the end of its subject.
//
// The signals tell the local meeting objects and the conference window of changes; they are
// emitted only from functions the backend delivers.
class XS_LocalMeetingStore : public QObject
{
    Q_OBJECT
public:
    static XS_LocalMeetingStore* instance();

    // "0fxx1grr2": before the chat id at the end of a chat conference's subject.
    static QString chatTag();

    QVariantMap row(const QString& confId);
    static XS_MeetingManageConfInfo infoOf(const QVariantMap& row);
    // The record of an ad-hoc conference that runs from now on (merged calls, a chat's conference,
    // an escalation): chaired by chair, an hour long, several parties.
    static XS_MeetingManageConfInfo runningInfo(const QString& chair, const QString& subject, int mediaType);
    QVector<XS_MeetingManagePartInfo> participants(const QString& confId);
    // The conferences account takes part in or chairs that have not ended, by start time.
    QStringList conferencesOf(const QString& account);
    bool takesPart(const QString& confId, const QString& account);
    bool isChair(const QString& confId, const QString& account);
    // The access number of the service's conferences (config meetingAccessNumber).
    QString accessNumber();
    // The media types the service offers (config meetingMediaTypes).
    QVector<int> mediaTypes();
    // Why the service would refuse to book (or change to) this record: an EnMeetingErrorCode,
    // 0 = acceptable. 11033 no chair (a conference that starts at once is chaired by its booker),
    // 11037 media type, 11038 too long, 11040 start in the past,
    // 11030 more attendees than the service takes, 11031 anything else.
    int refusal(const XS_MeetingManageConfInfo& info, int participantCount);

    // Who chairs a conference booked or changed with these participants: the first one marked as
    // chair (kind 1), else recordChair.
    static QString chosenChair(const QString& recordChair, const QList<XS_MeetingManagePartInfo>& parts);
    // The name the world keeps and shows for a participant: a person of the directory (an account
    // holder or a person reached by number) under the directory's own name, anyone else under
    // the name given.
    static QString publicName(const QString& number, const QString& given);

    // A new conference owned by owner (its creator); the chair is the participant marked as chair,
    // else info.chairNumber, else the owner, who is added as a participant when missing. Returns the id ("" on failure). Joins the
    // caller's transaction.
    QString create(const QString& owner, XS_MeetingManageConfInfo info, QList<XS_MeetingManagePartInfo> parts, const QString& chatId);
    // Replaces the record (id, state and chat stay) and the participants; the chair is chosen as
    // for create, the old chair when nobody is.
    bool modify(const QString& confId, const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts);
    // Ending (state 3) writes the conference's real length into its duration; a booked
    // conference ended before its start goes back to not started (0) instead.
    // endedAt, when valid and earlier than now, is when it really ended.
    bool setState(const QString& confId, int state, const QDateTime& endedAt = QDateTime());
    // The state as the service elsewhere reports it, taken as it is.
    bool setStateAsTold(const QString& confId, int state);
    // A participant's presence in the running conference: 0 absent, 1 in, 2 being called; a
    // person who is no participant yet is added. -1 from participantState for a stranger.
    bool setParticipantState(const QString& confId, const QString& account, int state, const QString& name = QString());
    int participantState(const QString& confId, const QString& account);
    // Reports (participantStateChanged) everyone in the conference or being called into it but
    // the one named: who comes in learns who is there already.
    void reportParticipants(const QString& confId, const QString& except);
    // The running conference of a chat (state 2), empty when none.
    QVariantMap runningOfChat(const QString& chatId);
    // The newest conference of a chat that has not ended, empty when none.
    QVariantMap conferenceOfChat(const QString& chatId);
    void markAttended(const QString& account, const QString& confId);
    // Removes every participant state of a conference that ends (all absent).
    bool clearPresence(const QString& confId);
    // The user's call made the conference run (it was in state before): that state comes back
    // when the user leaves it empty.
    void noteStartedByJoin(const QString& confId, int before);
    // The user's last connected call of the conference ended. The people the backend plays do not
    // stay in a conference without the user, so nobody is in it any more: an ad-hoc conference
    // ends, a booked one that the user's call made run goes back to its state before. The accounts
    // that were in land in left; the state the conference takes is returned, -1 when it keeps its
    // own.
    int userLeft(const QString& confId, QStringList* left);
    // The world was just opened, so no call of an earlier run lives on and nobody is in a
    // conference: ad-hoc conferences still running were left when that run ended and end at
    // lastAlive (the world's last write); a booked one that calls held running before its time
    // goes back to not started; others keep their state (the world may have them running itself).
    void endLeftOver(const QDateTime& lastAlive);

    // Running-only state.
    bool isMuted(const QString& confId, const QString& account) const;
    void setMuted(const QString& confId, const QString& account, bool muted);
    bool isSpeaking(const QString& confId, const QString& account) const;
    void setSpeaking(const QString& confId, const QString& account, bool speaking);
    bool isLocked(const QString& confId) const;
    void setLocked(const QString& confId, bool locked);

signals:
    void conferenceAdded(QString confId);
    void conferenceChanged(QString confId);
    void conferenceStateChanged(QString confId, int state);
    void conferenceRemoved(QString confId);
    // The user entered (or left) a conference through the meeting side; the conference window follows it.
    void conferenceEntered(QString confId);
    void conferenceLeft(QString confId);
    void participantStateChanged(QString confId, QString account, int state);

private:
    XS_LocalMeetingStore();
    QString canonical(const QString& number) const;
    // The participants with the chair (a canonical number) as the only one of kind 1, prepended
    // when missing.
    QList<XS_MeetingManagePartInfo> withChair(QList<XS_MeetingManagePartInfo> parts, const QString& chair) const;
    // Writes them under the conference, in order, each named as the world names it.
    bool insertParticipants(const QString& confId, const QList<XS_MeetingManagePartInfo>& parts);

    QHash<QString, QSet<QString>> m_muted;
    QHash<QString, QSet<QString>> m_speaking;
    QSet<QString> m_locked;
    QHash<QString, int> m_stateBeforeJoin;
};
