#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// One local scheduled or past conference. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingScheduledConf : public XS_MeetingScheduledConf
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingScheduledConf(QObject* parent = nullptr);
    ~XS_LocalMeetingScheduledConf() override;

    QString getConfId() override;
    XS_MeetingManageConfInfo getConfInfo() override;
    QVector<XS_MeetingManagePartInfo> getParticipants() override;
    int getState() override;
    int isChairman() override;
    void display(int mode) override;
    void modify(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts) override;
    void join() override;
    void cancel() override;
};
typedef QSharedPointer<XS_LocalMeetingScheduledConf> XS_LocalMeetingScheduledConfSP;
