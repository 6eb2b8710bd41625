#pragma once

#include <QListView>

class KQ_Model_SystemMsgModel;

// The list of stored system notices of the system-message tab: a row widget by notice kind on
// every row; after each answer it reports the page count.
class KQ_History_WSystemMsgView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_History_WSystemMsgView(QWidget* parent = nullptr);
    ~KQ_History_WSystemMsgView() override;

    void query(int kind, int page, const QString& keyword);
    void clearRows();

    static constexpr int PageSize = 25;

signals:
    void sigGroupMsgPageCount(int count);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;

private:
    KQ_Model_SystemMsgModel* m_model = nullptr;
};
