#pragma once

#include "xs_group.h"

#include "kq_common_wtableview.h"

class KQ_Group_GroupRightMenu;
class KQ_Group_SearchGroupDelegate;
class KQ_Model_GroupSearchModel;

// The table of found groups: avatar, name, number, administrator, join policy and a join button.
// Half of the scroll range and its end are reported (the dialog then asks for the next page).
class KQ_Group_SearchGroupTableView : public KQ_Common_WTableView
{
    Q_OBJECT
public:
    explicit KQ_Group_SearchGroupTableView(QWidget* parent = nullptr);
    ~KQ_Group_SearchGroupTableView() override;

    KQ_Model_GroupSearchModel* searchModel() const { return m_model; }
    KQ_Group_GroupRightMenu* searchMenu() const { return m_menu; }

    // The join flow for the group: at once for groups anyone may join, with a reason for groups
    // that verify, a box for groups nobody may join.
    static void joinGroup(const XS_GroupSP& group);
    void joinCurrentGroup();

signals:
    void sigScrollBarIsBottom();
    void sigScrollBarIsHalf();

public slots:
    void slotActionTriggered(int code);
    void slotScrollBarIsChanged(int value);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString currentGroupId() const;
    // The group object of the current row; null without a row, service or object.
    XS_GroupSP currentGroup() const;
    bool isJoinable(int row) const;

    KQ_Group_SearchGroupDelegate* m_delegate;
    KQ_Model_GroupSearchModel* m_model;
    KQ_Group_GroupRightMenu* m_menu;
};
