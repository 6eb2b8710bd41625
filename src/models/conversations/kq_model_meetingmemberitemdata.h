#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_meeting.h"

#include <QString>

// One participant of a conference dialog's list (item type 37): the participant record and
// whether the participant chairs the conference.
class KQ_Model_MeetingMemberItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_MeetingMemberItemData(QObject* parent = nullptr);
    ~KQ_Model_MeetingMemberItemData() override;

    // Stores the record; a chair's record (role 1) sets the administrator flag, nothing clears it here.
    void setPartInfo(const XS_MeetingManagePartInfo& info);
    bool isAdmin() const;
    // Sets the flag and emits sigAdminChange with it.
    void setAdmin(bool admin);

    QString displayName() const;
    QString serviceNumber() const;
    // The participant's number: the row's key.
    QString account() const;
    QString email() const;
    // Always empty.
    QString avatarPath() const;
    QString contactText() const;
    // The record with its role following the administrator flag (1 or 0); the stored copy too.
    XS_MeetingManagePartInfo partInfo();

signals:
    void sigAdminChange(bool admin);

private:
    XS_MeetingManagePartInfo m_partInfo;
    bool m_admin;
};
