#pragma once

#include "kq_common_tablemodel.h"
#include "xs_contact.h"
#include "xs_group.h"

#include <QHash>
#include <QMetaType>
#include <QString>

class QTimer;

// Where a group search stands, reported after every step.
enum GroupSearchState : int {
    GROUP_SEARCH_RUNNING = 0,   // a request is running
    GROUP_SEARCH_PAGE = 1,      // a page arrived or the request failed: the next page may be asked
    GROUP_SEARCH_NO_MORE = 2,   // empty keyword, or nothing (more) found
    GROUP_SEARCH_TIMEOUT = 3,   // no answer in time
};
Q_DECLARE_METATYPE(GroupSearchState)

// The table behind the group search dialog: the groups a search task of the group service finds,
// 40 a page, with name, number, administrator, join policy and whether the user is in the group.
// A protect timer ends a search that gets no answer; only the current task's answer is taken.
class KQ_Model_GroupSearchModel : public KQ_Common_TableModel
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupSearchModel(QObject* parent = nullptr);
    ~KQ_Model_GroupSearchModel() override;

    // A first search for the keyword, or its next page.
    void search(const QString& keyword, bool nextPage);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    GroupSearchState searchState() const { return m_searchState; }

signals:
    void sigGroupSearchRst(GroupSearchState state, int rows);

public slots:
    void slotSearchGroupRst(ZELQ_INT found, ZELQ_INT result);
    void slotSearchProtectTimeOut();
    // Refreshes the administrator cells of that person when the shown text changes.
    void slotContactInfoGetRst(QString key, XS_ContactData data);
    // Redraws the joined cell of that group's rows: the user joined or left it meanwhile.
    void slotMembershipChanged(QString groupId);

private:
    XS_GroupInfo groupInfoAt(int row) const;
    void appendGroup(XS_GroupSP group);
    void report(GroupSearchState state);

    XS_GroupServiceSP m_groupService;
    XS_GroupSearchSP m_searchTask;
    GroupSearchState m_searchState;
    QTimer* m_protectTimer;
    // The administrator text each account was last shown with. The contact service answers every
    // look-up of a directory person once more later; refreshing on an answer that changes nothing
    // would make a view ask, and be answered, without end.
    mutable QHash<QString, QString> m_shownAdmins;
};
