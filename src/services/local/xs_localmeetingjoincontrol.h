#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local join control of a conference: reports the user entering (sigJoinConfRst(0)) and
// leaving (sigLeaveConfRst(0)) it, as the meeting store tells.
class XS_LocalMeetingJoinControl : public XS_MeetingJoinControl
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingJoinControl(const QString& confId, QObject* parent = nullptr);
    ~XS_LocalMeetingJoinControl() override;

private:
    QString m_confId;
};
typedef QSharedPointer<XS_LocalMeetingJoinControl> XS_LocalMeetingJoinControlSP;
