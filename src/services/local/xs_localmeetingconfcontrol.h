#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local control of a running conference. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingConfControl : public XS_MeetingConfControl
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingConfControl(QObject* parent = nullptr);
    ~XS_LocalMeetingConfControl() override;

    XS_MeetingJoinControlSP getJoinControl() override;
    void endConference() override;
};
typedef QSharedPointer<XS_LocalMeetingConfControl> XS_LocalMeetingConfControlSP;
