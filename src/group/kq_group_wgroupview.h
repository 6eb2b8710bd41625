#pragma once

#include <QListView>

class KQ_Group_GroupRightMenu;

// The list of the user's groups: one row widget per group, 50 px high; on the empty area the
// context menu offers "新建群组" and "查找群组".
class KQ_Group_WGroupView : public QListView
{
    Q_OBJECT
public:
    explicit KQ_Group_WGroupView(QWidget* parent = nullptr);
    ~KQ_Group_WGroupView() override;

    KQ_Group_GroupRightMenu* listMenu() const { return m_menu; }

signals:
    void sigClickMenu(int code);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    KQ_Group_GroupRightMenu* m_menu;
};
