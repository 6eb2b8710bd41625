#pragma once

#include "kq_common_qsswidget.h"
#include "kq_mainframe_widgettype.h"

class QHBoxLayout;
class QPushButton;

// The four tab buttons of the main window (recent, contacts, groups, meetings): keeps exactly one
// checked and reports a click as the tab's WidgetType, also for the tab already chosen.
class KQ_MainFrame_WTabBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_WTabBar(QWidget* parent = nullptr);
    ~KQ_MainFrame_WTabBar() override;

    // The edition without groups and meetings: hides those two buttons (their pages stay).
    void hideRcsTabs();

signals:
    void sigTabbarToggleWidget(WidgetType type);

public slots:
    void slotClickedOnContactButton();
    void slotClickedOnRecentButton();
    void slotClickedOnMeetingButton();
    void slotClickedOnGroupButton();

private:
    void choose(QPushButton* button, WidgetType type);
    void retranslateUi();

    QPushButton* m_bContactButton = nullptr;
    QPushButton* m_bRecentButton = nullptr;
    QPushButton* m_bMeetingButton = nullptr;
    QPushButton* m_bGroupButton = nullptr;
    QHBoxLayout* m_layout = nullptr;
};
