#pragma once

#include "kq_common_qssdialog.h"

class KQ_Common_WTitleBar;
class KQ_History_WMeetingWidget;
class KQ_History_WMsgWidget;
class KQ_History_WSystemMsgWidget;
class KQ_History_WTelWidget;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;

// The history manager: a frameless window with the message and call tabs (the conference and
// system-message tab buttons stay hidden in this edition).
class KQ_History_Wmainwindow : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_History_Wmainwindow(QString id, QWidget* parent = nullptr);
    ~KQ_History_Wmainwindow() override;

    // The message tab re-targeted to the id (the tab buttons keep their check state).
    void showHistoryOf(QString id);

    KQ_History_WMsgWidget* msgWidget = nullptr;
    KQ_History_WTelWidget* telWidget = nullptr;
    KQ_History_WMeetingWidget* meetingWidget = nullptr;
    KQ_History_WSystemMsgWidget* systemMsgWidget = nullptr;
    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QPushButton* m_msgBtn = nullptr;
    QPushButton* m_telBtn = nullptr;
    QPushButton* m_meetingBtn = nullptr;
    QPushButton* m_sysBtn = nullptr;
    QStackedWidget* m_stackwidget = nullptr;

signals:
    void sigClose();

public slots:
    void slotChangeWidget();

private:
    void setupUi();
    void retranslateUi();
    void initConnections();

    QString historyId;
    QWidget* m_topwidget = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_lineLab = nullptr;
    QWidget* m_leftwidget = nullptr;
    QLabel* m_vlineLab = nullptr;
    QButtonGroup* m_buttons = nullptr;
};
