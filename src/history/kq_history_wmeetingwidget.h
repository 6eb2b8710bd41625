#pragma once

#include "kq_common_qsswidget.h"

#include <QDateTime>

class KQ_Common_WSpacer;
class KQ_History_WButton;
class KQ_History_WMeetingTableView;
class KQ_History_WSearchTitle;
class KQ_History_WTurnPage;
class QLabel;

// The conference tab of the history window: the conferences the user created or attended, page
// by page, with search.
class KQ_History_WMeetingWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WMeetingWidget(QWidget* parent = nullptr);
    ~KQ_History_WMeetingWidget() override;

    KQ_History_WButton* m_createdBnt = nullptr;
    KQ_History_WButton* m_attendedBnt = nullptr;
    KQ_History_WSearchTitle* m_searchBar = nullptr;
    KQ_History_WMeetingTableView* m_tableView = nullptr;
    KQ_History_WTurnPage* m_pageBar = nullptr;

public slots:
    // One of the two kind buttons: that kind, filtered by the search field's text.
    void slotClicked();
    void slotSearchChanged(bool scope, QString text, QDateTime from, QDateTime to);

private:
    QWidget* m_leftWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    KQ_Common_WSpacer* m_space = nullptr;
    QWidget* m_centerWidget = nullptr;
};
