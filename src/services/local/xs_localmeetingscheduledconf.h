#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// One local scheduled (or past) conference, read from the meeting store at each question. Its
// chair changes or cancels it (anyone else is refused with result 1); a participant joins it.
class XS_LocalMeetingScheduledConf : public XS_MeetingScheduledConf
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingScheduledConf(const QString& confId, QObject* parent = nullptr);
    ~XS_LocalMeetingScheduledConf() override;

    QString getConfId() override;
    XS_MeetingManageConfInfo getConfInfo() override;
    QVector<XS_MeetingManagePartInfo> getParticipants() override;
    int getState() override;
    int isChairman() override;
    void display(int mode) override;
    void modify(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts) override;
    // sigJoinResult: 0, or 1 with 11026 ended, 11029 locked, 11021 the user is no participant.
    void join() override;
    void cancel() override;

private:
    void postResult(const char* op, int result, int error);

    QString m_confId;
    XS_MeetingManageConfInfo m_last;   // answers after the conference is gone
};
typedef QSharedPointer<XS_LocalMeetingScheduledConf> XS_LocalMeetingScheduledConfSP;
