#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// One local conference template. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingTemplate : public XS_MeetingTemplate
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingTemplate(QObject* parent = nullptr);
    ~XS_LocalMeetingTemplate() override;

    int getId() override;
    XS_MeetingTemplateInfo getInfo() override;
    QList<XS_MeetingManagePartInfo> getParticipants() override;
    void display() override;
    void modify(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) override;
};
typedef QSharedPointer<XS_LocalMeetingTemplate> XS_LocalMeetingTemplateSP;
