#pragma once

#include "kq_common_qsswindow.h"
#include "xs_meeting.h"

#include <QPointer>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTimer;
class KQ_Common_QssWidget;
class KQ_Common_WComboBox;
class KQ_EtpContact_WEtpContact;
class KQ_Meeting_DatePicker;
class KQ_Meeting_PartListView;
class KQ_Meeting_WCreateTitleBar;
class KQ_Model_MeetingMemberModel;

// One booked conference: detail mode ("会议详情", read-only, with the actions its state allows) and,
// for its chair, edit mode ("编辑会议", a form like the booking form). The edits go into a copy of
// the record as it was shown; Cancel back to detail mode shows the record as it was. Closing only
// hides the window; its meeting row deletes it.
class KQ_Meeting_WDetail : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WDetail(QString conferenceId, QWidget* parent = nullptr);
    ~KQ_Meeting_WDetail() override;

    void showDetail(bool chair, XS_MeetingManageConfInfo info);
    void showEdit(bool chair, XS_MeetingManageConfInfo info);
    bool isDetailMode() const { return m_detailMode; }
    // The record as the edits have made it so far.
    XS_MeetingManageConfInfo workingCopy() const { return m_working; }
    KQ_Meeting_PartListView* personList() const { return m_personList; }

public slots:
    void slotClose();
    void slotCancel();
    void slotSaveMeeting();
    void slotShowAddPerson();
    void slotShowCalendar();
    void slotSaveTemplet();
    void slotAddMeeting();
    void slotEidtMeeting();
    void slotCancelMeeting();
    void slotEndMeeting();
    void slotSelectDate(QDate date);
    void slotShowTemplateToUI(int index);
    void slotCalendarDeactivate();
    void slotTimeOutRefurbishTemplate();
    void slotTemplateDispalyRst(XS_MeetingOperateRst operateRst, ZELQ_INT templateId);
    void slotStartHour(int iNum);
    void slotStartMinute(int iNum);
    void slotDurHour(int iNum);
    void slotDurMinute(int iNum);
    void slotEtpDialogAccept();
    void slotDurTimeHourClicked();
    void slotDurTimeMiniteClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMode(bool detail);
    void reloadParticipants();
    void fillForm();
    void showActions();
    void loadTemplates();
    void addTemplateParticipants(int templateId);
    XS_MeetingScheduledConfSP conference() const;
    int selectedTemplateId() const;

    QString m_conferenceId;
    XS_MeetingManageConfInfo m_opened;    // the record as shown
    XS_MeetingManageConfInfo m_working;   // the copy the edit controls change
    bool m_chair = false;
    bool m_detailMode = true;
    bool m_openedAsDetail = false;
    QVector<int> m_mediaTypes;
    QPointer<KQ_EtpContact_WEtpContact> m_picker;
    KQ_Model_MeetingMemberModel* m_memberModel;
    KQ_Meeting_DatePicker* m_datePicker;
    QTimer* m_templateTimer;
    // The gaps after the subject's and the type's captions: the editors' in edit mode, the value
    // column's in detail mode.
    QList<QSpacerItem*> m_fieldGaps;
    QSpacerItem* m_typeGap = nullptr;

    KQ_Meeting_WCreateTitleBar* m_titleBar;
    KQ_Common_WComboBox* m_templetBox;
    QLineEdit* m_subjectEdit;
    QLabel* m_showSubject;
    QLabel* m_showMeetingType;
    QRadioButton* m_audioType;
    QRadioButton* m_videoType;
    QLineEdit* m_dateEdit;
    QPushButton* m_showCalendar;
    QLabel* m_showData;
    KQ_Common_WComboBox* m_startTimeHour;
    QLabel* m_showStartHour;
    KQ_Common_WComboBox* m_startTimeMinute;
    QLabel* m_showStartMinute;
    KQ_Common_WComboBox* m_durTimeHour;
    QLabel* m_showDurHour;
    KQ_Common_WComboBox* m_durTimeMinute;
    QLabel* m_showDurMinute;
    QLineEdit* m_countEdit;
    QLabel* m_showCount;
    KQ_Common_QssWidget* m_onlyDetailInfo;
    QLabel* m_showJoinID;
    QLabel* m_showMeetingID;
    KQ_Common_QssWidget* m_adimnWidget;
    QLabel* m_showAdminPasword;
    QLabel* m_showGuestPasword;
    QPushButton* m_showAddPerson;
    KQ_Meeting_PartListView* m_personList;
    QPushButton* m_saveTemplet;
    QPushButton* m_createMeeting;
    QPushButton* m_cancel;
    QPushButton* m_editeMeeting;
    QPushButton* m_cancelMeeting;
    QPushButton* m_addMeeting;
    QPushButton* m_endMeeting;
    QList<QWidget*> m_editWidgets;
    QList<QWidget*> m_detailWidgets;
};
