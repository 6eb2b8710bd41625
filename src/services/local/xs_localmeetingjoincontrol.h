#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local join control of a running conference. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingJoinControl : public XS_MeetingJoinControl
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingJoinControl(QObject* parent = nullptr);
    ~XS_LocalMeetingJoinControl() override;


};
typedef QSharedPointer<XS_LocalMeetingJoinControl> XS_LocalMeetingJoinControlSP;
