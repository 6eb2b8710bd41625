// Meeting hooks of the control object, with the meeting service.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localmeetingconfcontrol.h"
#include "xs_localmeetingjoincontrol.h"
#include "xs_localmeetingschedulemanager.h"
#include "xs_localmeetingservice.h"
#include "xs_localmeetingstore.h"
#include "xs_localworld.h"

// Where a signal changes the world, the change is written here and now and the signal is posted
// afterwards, so a listener that reads the store on the signal finds the new state. The signal's
// name picks the branch, and an unknown name falls through to the last one.
void XS_LocalControl::meetingEvent(const QString& signal, const QVariantList& args)
{
    static const QString op = QStringLiteral("XS_LocalControl::meetingEvent");
    record(op, QVariantList{signal} + args);
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    if (!backend->isReady())
        return;
    // QList::value() gives an invalid QVariant past the end, so a missing argument reads as empty
    // text, 0 or false instead of failing. The branches below rely on this for arguments left out.
    const QString confId = args.value(0).toString();
    const QString owner = backend->currentAccount();
    if (signal == QLatin1String("sigStateChanged")) {
        // The conference starts or ends elsewhere.
        const int state = args.value(1).toInt();
        // An unknown conference, or a state the store does not take, ends here with no signal, so
        // listeners hear only of changes that were made.
        if (store->row(confId).isEmpty() || !store->setStateAsTold(confId, state))
            return;
        if (state == EN_MEETING_STATE_ENDED) {
            store->clearPresence(confId);
            if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active())
                calls->endConferenceCalls(confId, 0);
        }
        backend->post(op, nullptr, [confId, state] { emit XS_LocalMeetingStore::instance()->conferenceStateChanged(confId, state); });
    } else if (signal == QLatin1String("sigConfInfoChanged")) {
        // args: conference id, then optionally a new subject and a new start time.
        if (store->row(confId).isEmpty())
            return;
        // An empty subject means no change, so a subject cannot be blanked this way: an id, an
        // empty text and a time change the start time only.
        if (!args.value(1).toString().isEmpty())
            backend->world().exec(QStringLiteral("UPDATE conferences SET subject = :s WHERE conferenceId = :c"),
                                  {{QStringLiteral("s"), args.value(1).toString()}, {QStringLiteral("c"), confId}});
        // Start times are stored as UTC text: 10:00 at three hours ahead of UTC is written as
        // 07:00:00Z. A missing or unreadable time leaves the stored one.
        if (args.value(2).toDateTime().isValid())
            backend->world().exec(QStringLiteral("UPDATE conferences SET startTime = :t WHERE conferenceId = :c"),
                                  {{QStringLiteral("t"), args.value(2).toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"))},
                                   {QStringLiteral("c"), confId}});
        backend->post(op, nullptr, [confId] { emit XS_LocalMeetingStore::instance()->conferenceChanged(confId); });
    } else if (signal == QLatin1String("sigConferenceCanceled")) {
        XS_LocalWorld& world = backend->world();
        const QVariantMap binds{{QStringLiteral("c"), confId}};
        // The rows that refer to the conference go before the conference itself, all in one
        // transaction. The && chain stops at the first failed delete and hands false to
        // transaction(); the removal is announced only on success.
        const bool ok = world.transaction([&] {
            return world.exec(QStringLiteral("DELETE FROM conference_participants WHERE conferenceId = :c"), binds)
                && world.exec(QStringLiteral("DELETE FROM conference_attendance WHERE conferenceId = :c"), binds)
                && world.exec(QStringLiteral("DELETE FROM conferences WHERE conferenceId = :c"), binds);
        });
        if (ok)
            backend->post(op, nullptr, [confId] { emit XS_LocalMeetingStore::instance()->conferenceRemoved(confId); });
    } else if (signal == QLatin1String("sigNewConferenceScheduled")) {
        // Somebody else booked a conference with the user: args chair account, subject, start time,
        // minutes; the new id is not known to the caller beforehand.
        const QString chair = backend->canonical(args.value(0).toString());
        XS_MeetingManageConfInfo info;
        info.chairNumber = chair;
        info.subject = args.value(1).toString();
        // Without a valid start time the conference begins 3600 seconds, one hour, after the
        // backend's clock; a duration that is missing, zero or negative becomes 60.
        info.startTime = args.value(2).toDateTime().isValid() ? args.value(2).toDateTime() : backend->now().addSecs(3600);
        info.duration = args.value(3).toInt() > 0 ? args.value(3).toInt() : 60;
        info.presetCode = 56;
        info.presetFlag = 1;
        info.templateId = 2147483647;
        info.language = QStringLiteral("zh-CN");
        XS_MeetingManagePartInfo me;
        me.number = owner;
        // Without a chair account the signed-in user takes the chair. The user is the only
        // participant handed over, and an empty id back means that nothing is announced.
        const QString id = store->create(chair.isEmpty() ? owner : chair, info, {me}, QString());
        if (!id.isEmpty())
            backend->post(op, nullptr, [id] { emit XS_LocalMeetingStore::instance()->conferenceAdded(id); });
    } else if (signal == QLatin1String("sigConferenceInvited") || signal == QLatin1String("sigJoinResult")) {
        // The first argument is read both as confId and as a number, because the two signals
        // differ: an invitation uses only confId, a join result only the two numbers.
        const int a = args.value(0).toInt();
        const int b = args.value(1).toInt();
        backend->post(op, nullptr, [signal, confId, a, b] {
            // The service is looked up at delivery, so one destroyed in the meantime simply gets
            // no signal.
            const QSharedPointer<XS_LocalMeetingService> meetings = XS_LocalMeetingService::active();
            if (!meetings)
                return;
            if (signal == QLatin1String("sigConferenceInvited"))
                emit meetings->sigConferenceInvited(confId);
            else
                emit meetings->sigJoinResult(a, b);
        });
    } else if (signal == QLatin1String("sigPartStateChanged")) {
        // args: conference id, account, state.
        const QString account = backend->canonical(args.value(1).toString());
        const int state = args.value(2).toInt();
        if (store->row(confId).isEmpty() || !store->setParticipantState(confId, account, state))
            return;
        backend->post(op, nullptr, [confId, account, state] { emit XS_LocalMeetingStore::instance()->participantStateChanged(confId, account, state); });
    } else if (signal == QLatin1String("locked")) {
        store->setLocked(confId, args.value(1).toBool());
    } else if (signal == QLatin1String("sigRefurbishRst")) {
        backend->post(op, nullptr, [] {
            const QSharedPointer<XS_LocalMeetingService> meetings = XS_LocalMeetingService::active();
            if (!meetings)
                return;
            if (const auto manager = meetings->getScheduleManager())
                emit manager->sigRefurbishRst();
        });
    } else {
        // The control objects' signals: args conference id, then the signal's own arguments.
        const int a = args.value(1).toInt();
        // Slot 0 holds the conference id, so an id followed by 0 and 7 gives a = 0 and b = 7; a
        // signal with one argument uses a alone.
        const int b = args.value(2).toInt();
        backend->post(op, nullptr, [signal, confId, a, b] {
            const QSharedPointer<XS_LocalMeetingService> meetings = XS_LocalMeetingService::active();
            const QSharedPointer<XS_LocalMeetingConfControl> control = meetings ? meetings->liveControl(confId) : nullptr;
            if (!control)
                return;
            if (signal == QLatin1String("sigLoginResult")) {
                emit control->sigLoginResult(a, b);
            } else if (signal == QLatin1String("sigConfHangupRst")) {
                XS_MeetingOperateRst rst;
                rst.result = a;
                rst.errorCode = b;
                emit control->sigConfHangupRst(rst);
            } else if (const XS_MeetingJoinControlSP join = control->getJoinControl()) {
                // The join control is asked for only when the name matched neither signal above; a
                // name that matches nothing here has no effect.
                if (signal == QLatin1String("sigJoinConfRst"))
                    emit join->sigJoinConfRst(a);
                else if (signal == QLatin1String("sigLeaveConfRst"))
                    emit join->sigLeaveConfRst(a);
            }
        });
    }
}
