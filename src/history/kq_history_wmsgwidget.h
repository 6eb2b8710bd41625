#pragma once

#include "kq_common_qsswidget.h"
#include "xs_im.h"
#include "zelq.h"

#include <QDateTime>
#include <QMap>
#include <QModelIndex>

class KQ_History_ContactView;
class KQ_Model_HistoryContactmodel;
class KQ_History_MsgView;
class KQ_History_WSearchTitle;
class KQ_History_WTurnPage;
class QLabel;
class QStackedWidget;

// The message tab of the history window: the tree of everyone with stored chats on the left;
// on the right one page of the chosen peer's messages between the search bar and the page bar.
// Every peer opened keeps its page view for the life of the tab.
class KQ_History_WMsgWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WMsgWidget(QString id, QWidget* parent = nullptr);
    ~KQ_History_WMsgWidget() override;

    // Re-targets the tab: a fresh tree, pre-selecting the row of the id.
    void setContact(QString id);

    static constexpr int PageSize = 25;
    // Pages of a total: whole pages plus one for a remainder.
    static int pageCountOf(ZELQ_ULONG total);

    KQ_History_WSearchTitle* m_searchtitle = nullptr;
    KQ_History_WTurnPage* m_turnpage = nullptr;
    KQ_History_ContactView* m_contactview = nullptr;
    QStackedWidget* m_stackwidget = nullptr;

public slots:
    void slotContactHistoryShow(QString id, ZELQ_INT kind);
    void slotTurnPage(int code);
    void slotSearch(bool scope, QString text, QDateTime from, QDateTime to);

private:
    void buildTree();
    // The row of the peer the tab was opened for, with the id and kind its history is asked by;
    // invalid when the tree has none.
    QModelIndex askedForRow(const KQ_Model_HistoryContactmodel& model, QString& leafId, ZELQ_INT& kind) const;
    // Whether a peer of the tree, by its id, is the one the tab was opened for.
    bool isAskedFor(const QString& leafId) const;
    // Runs the query on the shown view; the new page count.
    int query();

    XS_ImHistorySearchConds searchConds;
    QMap<QString, KQ_History_MsgView*> msgViews;
    QString historyId;
    QWidget* m_leftwidget = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_hlineLab = nullptr;
    QLabel* m_vlineLab = nullptr;
    QWidget* m_rightwidget = nullptr;
};
