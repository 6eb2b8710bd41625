#pragma once

#include <QListView>

class QAction;
class QMenu;

// The recent list: one row widget per conversation, installed as the model inserts rows and
// refreshed when it reports a change; a batch delete of several selected rows; the top bar's list
// commands (655 clears the list, 656 ignores every unread reminder). Rows are never removed here:
// the conversation service is asked, and the model drops a row when the service reports it.
class KQ_Recent_WRecentView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_Recent_WRecentView(QWidget* parent = nullptr);
    ~KQ_Recent_WRecentView() override;

public slots:
    void slotClick(int command);
    void slotDelSelectItem();
    void slotUpdateContact(QString id);
    // Each row reads its time anew: at midnight today's times become "昨天", yesterday's a date.
    void slotRedrawDays();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    // The conversation ids of the rows, in the given order; rows without a recent item skipped.
    QStringList conversationIds(const QModelIndexList& indexes) const;
    // Every id collected first, then one removal per id in order.
    static void removeConversations(const QStringList& ids);
    // The menu event that follows the press at once goes nowhere.
    void swallowPressMenu();

    QMenu* m_menu;
    QAction* m_deleteAction;
    bool m_swallowMenu = false;
};
