#pragma once

#include <QListView>

class KQ_Model_GroupMemberModel;

// The member list of the group detail window, over its own member model.
class KQ_Group_DetaiMemberListView : public QListView
{
    Q_OBJECT
public:
    explicit KQ_Group_DetaiMemberListView(QWidget* parent = nullptr);
    ~KQ_Group_DetaiMemberListView() override;

    KQ_Model_GroupMemberModel* memberModel() const { return m_model; }

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    KQ_Model_GroupMemberModel* m_model;
};
