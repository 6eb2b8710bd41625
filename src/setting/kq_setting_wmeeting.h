#pragma once

#include "kq_common_qsswidget.h"

class QPushButton;
class KQ_Setting_WMeetingTableView;

// The meeting templates page of the settings window: the user's templates in a table, with
// "创建模板" and the rows' edit and delete icons. The page edits nothing itself: it asks the
// settings controller to raise its template signals, which reach the meeting controller. Each
// showing asks for a fresh template list.
class KQ_Setting_WMeeting : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WMeeting(QWidget* parent = nullptr);
    ~KQ_Setting_WMeeting() override;

    KQ_Setting_WMeetingTableView* tableView() const { return m_tableView; }

signals:
    void sigRefreshTemplate();

public slots:
    void slotcreateTemplate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_btnCreate;
    QWidget* m_tableWidget;
    KQ_Setting_WMeetingTableView* m_tableView;
};
