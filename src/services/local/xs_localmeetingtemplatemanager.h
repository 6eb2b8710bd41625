#pragma once

#include "xs_meeting.h"

#include <QHash>
#include <QSharedPointer>
#include <QWeakPointer>

class XS_LocalMeetingTemplate;

// The local template manager: the signed-in user's conference templates, "default" always among
// them and never removed or renamed. Creation is refused with 11020 at the limit (the world's
// templateMax, or the count set by setMaxCount when lower), 11066 for a name in use, 11043 when
// more participants are listed than the attendee count allows, 11104 for an attendee count out of
// range.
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

    // A template's record check for creation or change (id = the changed one, -1 for a new one):
    // 0 or the error code.
    int refusal(const XS_MeetingTemplateInfo& info, int participantCount, int id);
    // Stores the participants of a template (replacing them).
    bool storeParticipants(int id, const QList<XS_MeetingManagePartInfo>& parts);

private:
    int m_maxCount = 60;
    QHash<int, QWeakPointer<XS_LocalMeetingTemplate>> m_templates;
};
typedef QSharedPointer<XS_LocalMeetingTemplateManager> XS_LocalMeetingTemplateManagerSP;
