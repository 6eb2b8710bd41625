#pragma once

#include <QTreeView>

// The tree of the meetings tab: date rows with their conference rows, every row a widget from the
// page factory. It says when its first day comes and when its last one goes (sigIsEmpty). The
// date rows follow the day: they are drawn anew when the day changes.
class KQ_Meeting_WMeetingView : public QTreeView
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WMeetingView(QWidget* parent = nullptr);
    ~KQ_Meeting_WMeetingView() override;

signals:
    void sigIsEmpty(bool empty);

public slots:
    void slotHeightChanged();
    // The date rows judge their day anew ("今天" moves on at midnight, and with the answer to 刷新).
    void slotRedrawDays();

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
};
