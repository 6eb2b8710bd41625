#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

class XS_LocalMeetingJoinControl;

// The local control of a conference. Only its chair may end it (refused with result 1). It
// reports the user logged into the conference (sigLoginResult(0, 2)) and the conference's end
// (sigConfHangupRst with result 0).
class XS_LocalMeetingConfControl : public XS_MeetingConfControl
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingConfControl(const QString& confId, QObject* parent = nullptr);
    ~XS_LocalMeetingConfControl() override;

    XS_MeetingJoinControlSP getJoinControl() override;
    void endConference() override;

private:
    QString m_confId;
    QSharedPointer<XS_LocalMeetingJoinControl> m_join;
};
typedef QSharedPointer<XS_LocalMeetingConfControl> XS_LocalMeetingConfControlSP;
