#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_meeting.h"

#include <QModelIndex>

class QLabel;
class QPushButton;
class KQ_Common_ElidedLabel;
class KQ_Common_QssWidget;
class KQ_Meeting_WDetail;
class KQ_Model_MeetingItemData;

// One conference of the meetings tree: media and state icon, time, subject, creator, and a join
// button while it runs and the user is not in it. Its context menu and hover buttons look at,
// edit, cancel and join; it owns the conference's detail window.
class KQ_Meeting_MeetingItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_Meeting_MeetingItemWidget(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_Meeting_MeetingItemWidget() override;

    // The view's entry when the model changed the row's data.
    void dataChanged(QModelIndex index);
    // "22:00-23:30", or with both dates past midnight ("3/5 23:30-3/6 00:30").
    static QString timeText(const XS_MeetingManageConfInfo& info);

    XS_MeetingManageConfInfo rowConf() const { return m_rowConf; }
    QString chairName() const { return m_chairName; }
    KQ_Meeting_WDetail* detailWindow() const { return m_detailWindow; }
    // The menu type for the chair test and state: 0, 1, 2, 3; -1 for none.
    static int menuTypeFor(bool chair, int state);
    // The fixed height (134 with the join area, 85 without): the tree sizes the row by it.
    QSize sizeHint() const override;

signals:
    void sigHeightChange();

public slots:
    void slotLookDetail();
    void slotAddMeeting();
    void slotEditMeeting();
    void slotCancelMeeting();
    void slotEndMeeting();
    void slotDispayResult(XS_MeetingOperateRst operateRst);
    void slotModifyResult(XS_MeetingOperateRst operateRst);
    void slotStateChanged(ZELQ_INT iNewState);
    void slotConfInfoChanged(bool bDisplay = false);
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);
    void slotJoinResult(XS_MeetingOperateRst operateRst);
    void slotCancelResult(XS_MeetingOperateRst operateRst);
    void slotCallArrived(ZELQ_ULONG dwCallId);
    void slotCallTermed(ZELQ_INT iStateCode);
    void slotLoginResult(ZELQ_INT iResult, ZELQ_INT iStateCode);
    void slotHangupRst(XS_MeetingOperateRst operateRst);
    void slotJoinConfRst(ZELQ_INT iResult);
    void slotLeaveConfRst(ZELQ_INT iResult);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QSharedPointer<KQ_Model_MeetingItemData> item() const;
    bool isChair() const;
    // The user chairs it and it has not begun: it may be edited and cancelled.
    bool canChange() const;
    // The record with a tagged subject replaced by its chat's name.
    XS_MeetingManageConfInfo freshRecord() const;
    void showJoinArea(bool shown);
    void redraw();
    void elideCreator();
    void followControls();
    // Opens (and makes at first use) the detail window for viewing or editing.
    void openDetail(bool edit);

    QModelIndex m_rowIndex;
    XS_MeetingManageConfInfo m_rowConf;
    KQ_Meeting_WDetail* m_detailWindow = nullptr;
    QString m_chairName;
    XS_CallServiceSP m_callService;
    // The control object of the conference the row follows: held so that its signals keep coming.
    XS_MeetingConfControlSP m_control;

    QLabel* m_meetingType;
    QLabel* m_meetingTime;
    QPushButton* m_editMeeting;
    QPushButton* m_cancelMeeting;
    KQ_Common_ElidedLabel* m_meetingSubject;
    QLabel* m_meetingCreater;
    KQ_Common_QssWidget* m_addWidget;
    QPushButton* m_addMeeting;
};
