#pragma once

#include "xs_meeting.h"

#include <QPointer>
#include <QSharedPointer>

class XS_LocalMeetingTemplateManager;

// One local conference template of the signed-in user, read from the world at each question.
class XS_LocalMeetingTemplate : public XS_MeetingTemplate
{
    Q_OBJECT
public:
    XS_LocalMeetingTemplate(XS_LocalMeetingTemplateManager* manager, const QString& owner, int id);
    ~XS_LocalMeetingTemplate() override;

    int getId() override;
    XS_MeetingTemplateInfo getInfo() override;
    QList<XS_MeetingManagePartInfo> getParticipants() override;
    void display() override;
    // The manager answers sigTemplateModifyRst; "default" keeps its name (refused otherwise).
    void modify(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) override;

private:
    QPointer<XS_LocalMeetingTemplateManager> m_manager;
    QString m_owner;
    int m_id;
    XS_MeetingTemplateInfo m_last;
};
typedef QSharedPointer<XS_LocalMeetingTemplate> XS_LocalMeetingTemplateSP;
