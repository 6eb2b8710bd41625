/*
 * Turns the meeting store's signals about one conference into the join and leave results its
 * listeners wait for. It starts nothing itself.
 */
#include "xs_localmeetingjoincontrol.h"

#include "xs_localbackend.h"
#include "xs_localmeetingstore.h"

XS_LocalMeetingJoinControl::XS_LocalMeetingJoinControl(const QString& confId, QObject* parent)
    : XS_MeetingJoinControl(parent)
    , m_confId(confId)
{
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    // Other participants' changes arrive here too, so both the conference and the current account
    // must match.
    connect(store, &XS_LocalMeetingStore::participantStateChanged, this, [this](const QString& id, const QString& account, int state) {
        if (id == m_confId && account == XS_LocalBackend::instance()->currentAccount() && state == 1)
            emit sigJoinConfRst(0);
    });
    connect(store, &XS_LocalMeetingStore::conferenceLeft, this, [this](const QString& id) {
        if (id == m_confId)
            emit sigLeaveConfRst(0);
    });
}

XS_LocalMeetingJoinControl::~XS_LocalMeetingJoinControl() = default;
