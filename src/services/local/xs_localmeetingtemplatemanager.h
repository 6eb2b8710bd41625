#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local template manager of the meeting service. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingTemplateManager : public XS_MeetingTemplateManager
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingTemplateManager(QObject* parent = nullptr);
    ~XS_LocalMeetingTemplateManager() override;

    void setMaxCount(int count) override;
    void refresh() override;
    QList<XS_MeetingTemplateSP> getTemplates() override;
    XS_MeetingTemplateSP getTemplate(int id) override;
    void create(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) override;
    void remove(int id, int reserved) override;
};
typedef QSharedPointer<XS_LocalMeetingTemplateManager> XS_LocalMeetingTemplateManagerSP;
