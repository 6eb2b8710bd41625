#pragma once

#include "kq_common_qsswindow.h"
#include "xs_meeting.h"

#include <QDate>
#include <QPointer>
#include <QVector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QRegularExpressionValidator;
class KQ_Common_WComboBox;
class KQ_EtpContact_WEtpContact;
class KQ_Meeting_DatePicker;
class KQ_Meeting_PartListView;
class KQ_Meeting_WCreateTitleBar;
class KQ_Model_MeetingMemberModel;

// The window in which the user books a conference: subject, audio or video, date (calendar popup),
// start, duration, attendee count and participants, optionally from a template; it also stores
// the form as a template. It hands the booking to the schedule manager and hides at once; the
// meeting controller shows a refusal. Hidden, never deleted, between bookings.
class KQ_Meeting_WCreateMeeting : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WCreateMeeting(QWidget* parent = nullptr);
    ~KQ_Meeting_WCreateMeeting() override;

    // Fills the form for a new booking.
    void initNewMeeting();
    // Empties the form (the subject and the time combos keep their content).
    void clearForm();

    QDate selectedDate() const { return m_selectedDate; }
    KQ_Meeting_PartListView* personList() const { return m_personList; }
    // The record the form would book now.
    XS_MeetingManageConfInfo fillConfInfo();

public slots:
    void slotClose();
    void slotCreateMeeting();
    void slotShowAddPerson();
    void slotShowCalendar();
    void slotSaveTemplet();
    void slotSelectDate(QDate date);
    void slotShowTemplateToUI(int row);
    void slotCalendarDeactivate();
    void slotDurTimeHourClicked();
    void slotDurTimeMiniteClicked();
    void slotRefreshRst();
    void slotRemoveTemplate(XS_MeetingOperateRst operateRst, ZELQ_INT templateId);
    void slotTemplateDispalyRst(XS_MeetingOperateRst operateRst, ZELQ_INT templateId);
    void slotEtpDialogAccept();

private:
    XS_MeetingTemplateInfo fillTemplateInfo();
    int durationMinutes();
    void loadTemplates();
    // "与会人数" shows how many people the list holds.
    void showListedCount();
    // The template's participants added (those listed already skipped).
    void addTemplateParticipants(int templateId);

    QDate m_selectedDate;
    // The count the template or the user set: the count shown follows the list above it.
    int m_chosenCount = 0;
    XS_MeetingManagePartInfo m_ownPartInfo;
    QVector<int> m_mediaTypes;
    QPointer<KQ_EtpContact_WEtpContact> m_contactPicker;
    // The template whose full record this form asked for and whose participants it still awaits;
    // -1 when none. Other windows ask templates for their records too: those answers are theirs.
    int m_awaitedTemplate = -1;
    KQ_Model_MeetingMemberModel* m_memberModel;
    KQ_Meeting_DatePicker* m_datePicker;

    KQ_Meeting_WCreateTitleBar* m_titleBar;
    KQ_Common_WComboBox* m_templetBox;
    QLineEdit* m_subjectEdit;
    QRadioButton* m_audioType;
    QRadioButton* m_videoType;
    QLineEdit* m_dateEdit;
    QPushButton* m_showCalendar;
    KQ_Common_WComboBox* m_startTimeHour;
    KQ_Common_WComboBox* m_startTimeMinute;
    KQ_Common_WComboBox* m_durTimeHour;
    KQ_Common_WComboBox* m_durTimeMinute;
    QLineEdit* m_countEdit;
    QPushButton* m_showAddPerson;
    KQ_Meeting_PartListView* m_personList;
    QPushButton* m_saveTemplet;
    QPushButton* m_createMeeting;
    QPushButton* m_cancel;
};
