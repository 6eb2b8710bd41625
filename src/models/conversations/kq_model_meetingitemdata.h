#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_meeting.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QString>

// A conference row of the conference list (item type 36). It holds the conference object, copies
// its start time and id when the object is set, answers the meeting pages' questions from the
// object and relays the object's result signals, so that a page hears the answer on the row.
class KQ_Model_MeetingItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_MeetingItemData(QObject* parent = nullptr);
    ~KQ_Model_MeetingItemData() override;

    // Stores the object, relays its signals and copies start time and id from its record. A null
    // object is only stored.
    void setConference(XS_MeetingScheduledConfSP conference);
    // Empty until a conference was set.
    QString conferenceId() const;
    // The start time copied from the record; null until a conference was set.
    QDateTime startTime() const;
    // Asks the object for fresh details (answer sigDispayResult): 0, or 2147483647 without an object.
    int requestDetail();
    // The object's record into out; out stays as passed without an object.
    void confInfo(XS_MeetingManageConfInfo& out) const;
    // EnMeetingState of the object; 3 (ended) without one.
    int confState() const;
    // Non-zero when the user chairs the conference; 0 without an object.
    int isChairman() const;

signals:
    void sigDispayResult(XS_MeetingOperateRst rst);
    void sigStateChanged(ZELQ_INT state);
    void sigConfInfoChanged();
    void sigModifyResult(XS_MeetingOperateRst rst);
    void sigCancelResult(XS_MeetingOperateRst rst);
    void sigJoinResult(XS_MeetingOperateRst rst);

private:
    XS_MeetingScheduledConfSP m_conference;
    QDateTime m_startTime;
    QString m_confId;
    QList<QMetaObject::Connection> m_relays;
};
