#pragma once

#include "kq_common_wtableview.h"

#include <QDateTime>
#include <QPointer>

class KQ_Common_TipsDialog;
class KQ_History_MeetingDelegate;
class KQ_Model_HistoryMeetingModel;
class QLabel;
class QMovie;

// The conference log table: 25 past conferences a page, created or attended by the user, or of
// a keyword. The search runs in the conference service; a loading animation covers the table
// while it runs, and a search that times out is reported in a tips dialog. A click on a subject
// opens that conference.
class KQ_History_WMeetingTableView : public KQ_Common_WTableView
{
    Q_OBJECT

public:
    explicit KQ_History_WMeetingTableView(QWidget* parent = nullptr);
    ~KQ_History_WMeetingTableView() override;

    void initView() override;
    void initConnections() override;
    // The tips dialog with the text, in place of one still open; nothing for an empty text.
    void showTips(QString text);

    static constexpr int ColumnWidths[5] = {140, 128, 88, 128, 100};
    static constexpr int LoadingSize = 36;

    KQ_Model_HistoryMeetingModel* historyModel = nullptr;
    QLabel* loadingLabel = nullptr;
    QLabel* loadingGifLabel = nullptr;
    QMovie* loadingMovie = nullptr;
    QPointer<KQ_Common_TipsDialog> tipsDialog;

signals:
    void sigViewChanged(int currentPage, int pageCount, int pageSize);

public slots:
    void slotSearchChanged(bool attended, bool scope, QString text, QDateTime from, QDateTime to);
    void slotTrunPage(int code);
    void slotSearchTypeChanged(int kind);
    void slotClicked(const QModelIndex& index);
    void slotSearchFinished(int currentPage, int pageCount, int pageSize);
    void slotSearchStart();
    void slotSearchFinished(int code);
    void slotTipsDlgFinished(int result);
    void slotUpdateView();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KQ_History_MeetingDelegate* meetingDelegate = nullptr;
};
