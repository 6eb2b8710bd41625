#pragma once

#include "kq_common_qsswidget.h"

#include <QPointer>

class QLabel;
class QMovie;
class QPushButton;
class QTimer;
class KQ_EtpContact_WEtpContact;
class KQ_Meeting_WAddMeeting;
class KQ_Meeting_WCreateMeeting;

// The tool bar of the meetings page: refresh (an animation until the service answers, 30 s at
// most), the immediate meeting with people from the directory, booking and joining.
class KQ_Meeting_WTopBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WTopBar(QWidget* parent = nullptr);
    ~KQ_Meeting_WTopBar() override;

    // The booking form and the join window: null until first opened.
    KQ_Meeting_WCreateMeeting* createMeeting() const { return m_createMeeting; }
    KQ_Meeting_WAddMeeting* addMeeting() const { return m_addMeetingWindow; }
    KQ_EtpContact_WEtpContact* picker() const;
    bool isRefreshing() const;

public slots:
    void slotOrderMeeting();
    void slotShowAddMeeting();
    void slotRefurbishMeetingList();
    void slotRefurbishRst();
    void slotImmediateMeeting();
    void slotEtpDlgAccept();

private:
    KQ_Meeting_WCreateMeeting* createMeetingWindow();
    KQ_Meeting_WAddMeeting* addMeetingWindow();

    QPushButton* m_refurbishMeetingList;
    QLabel* m_refurbishLabel;
    QPushButton* m_immediateMeetingBtn;
    QPushButton* m_orderMeeting;
    QPushButton* m_addMeeting;
    QMovie* m_movie;
    QTimer* m_timer;
    KQ_Meeting_WAddMeeting* m_addMeetingWindow = nullptr;
    KQ_Meeting_WCreateMeeting* m_createMeeting = nullptr;
    QPointer<KQ_EtpContact_WEtpContact> m_picker;
};
