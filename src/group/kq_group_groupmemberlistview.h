#pragma once

#include <QListView>

class KQ_Model_GroupMemberModel;

// The creation wizard's member list: the signed-in user first (the administrator), then the
// people picked in the directory, each on a row with a remove button.
class KQ_Group_GroupMemberListView : public QListView
{
    Q_OBJECT
public:
    explicit KQ_Group_GroupMemberListView(QWidget* parent = nullptr);
    ~KQ_Group_GroupMemberListView() override;

    KQ_Model_GroupMemberModel* memberModel() const { return m_model; }

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    KQ_Model_GroupMemberModel* m_model;
};
