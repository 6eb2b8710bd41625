#pragma once

#include "kq_common_qsswindow.h"
#include "xs_meeting.h"

#include <QMutex>

class QLabel;
class QPushButton;
class KQ_Meeting_PartListView;
class KQ_Meeting_WCreateTitleBar;
class KQ_Model_MeetingMemberModel;

// The read-only window of one past conference: subject, media type, date, start, duration,
// participant count and participants. It shows what the conference object holds at once, asks the
// service for the details and shows them with the participants when they come; a failed answer
// tells the user once and closes the window. It deletes itself when it closes.
class KQ_Meeting_WHistoryDetail : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WHistoryDetail(XS_MeetingScheduledConfSP conference, QWidget* parent = nullptr);
    ~KQ_Meeting_WHistoryDetail() override;

    // The name of an account as the contact service knows it, else its user part ("sip:u@h" -> "u").
    static QString displayNameOf(const QString& account);

    KQ_Meeting_PartListView* personList() const { return m_personList; }

public slots:
    void slotDisplayDetail(XS_MeetingOperateRst operateRst);
    void slotClose();
    void slotMeetingRecord();

private:
    void fill(const XS_MeetingManageConfInfo& info);

    XS_MeetingScheduledConfSP m_conference;
    // At most one failure message per window, also when a second failure comes while it shows.
    QMutex m_failureMutex;
    bool m_failureShown = false;
    KQ_Model_MeetingMemberModel* m_memberModel;

    KQ_Meeting_WCreateTitleBar* m_titleBar;
    QLabel* m_subjectEdit;
    QLabel* m_showMeetingType;
    QLabel* m_dateEdit;
    QLabel* m_startTimeEdit;
    QLabel* m_durTime;
    QLabel* m_countEdit;
    KQ_Meeting_PartListView* m_personList;
    QPushButton* m_meetingRecord;
};
