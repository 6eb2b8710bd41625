/*
 * Runs a paged group search and shows the results as table rows. search creates a task for one
 * page and starts the protect timer; the task's answer arrives in slotSearchGroupRst, which
 * appends the found groups, and report then stores the state and signals it. Cell texts are read
 * from the group objects and the contact service at the time a view asks, so later changes need
 * only a dataChanged signal. For that reason the contact and membership slots look up the affected
 * rows and announce them without storing anything.
 */
#include "kq_model_groupsearchmodel.h"

#include "kq_common_listnode.h"
#include "kq_model_groupsearchitemdata.h"

#include <QIcon>
#include <QTimer>

namespace {

// Used both for the request and for working out the next page from the row count, so the two
// cannot drift apart.
constexpr int kPageSize = 40;
constexpr int kProtectMs = 10000;

// The order matters: slotMembershipChanged announces the range ColumnAdmin to ColumnJoined, and
// headerData compares sections against these values.
enum Column { ColumnId = 0, ColumnName = 1, ColumnNumber = 2, ColumnAdmin = 3, ColumnPolicy = 4, ColumnJoined = 5 };

// The answer of a cell that shows nothing: an empty text where the role takes a text, no value where
// a view would read an empty text as a colour, font, size or check state.
QVariant emptyFor(int role)
{
    switch (role) {
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::SizeHintRole:
        return QVariant();
    default:
        return QString();
    }
}

} // namespace

KQ_Model_GroupSearchModel::KQ_Model_GroupSearchModel(QObject* parent)
    : KQ_Common_TableModel(parent)
    , m_searchState(GROUP_SEARCH_PAGE)
    , m_protectTimer(new QTimer(this))
{
    // Registers the enum by name so that sigGroupSearchRst can also be delivered through a queued
    // connection.
    qRegisterMetaType<GroupSearchState>("GroupSearchState");
    setHeaderLabels({QString(), tr("群组名称"), tr("群组号码"), tr("管理员"), tr("身份验证"), QString()});
    m_groupService = XS_GroupFactory::getService();
    m_protectTimer->setInterval(kProtectMs);
    connect(m_protectTimer, &QTimer::timeout, this, &KQ_Model_GroupSearchModel::slotSearchProtectTimeOut);
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Model_GroupSearchModel::slotContactInfoGetRst);
    // A row says whether the user is in the group: joining from this table, an accepted
    // invitation or request, leaving or a dismissal change that while the rows are shown.
    if (const XS_GroupService* groups = m_groupService.data()) {
        // One handler serves signals with different argument lists, since Qt lets a functor take
        // fewer arguments than the signal has; the group id comes first in them. Passing this as
        // context ends the connections with the model.
        const auto membership = [this](QString groupId) { slotMembershipChanged(groupId); };
        connect(groups, &XS_GroupService::sigGroupChanged, this, membership);
        connect(groups, &XS_GroupService::sigRequestGroupRst, this, membership);
        connect(groups, &XS_GroupService::sigAcceptInvitationRst, this, membership);
        connect(groups, &XS_GroupService::sigRequestRst, this, membership);
        connect(groups, &XS_GroupService::sigMemberRemoved, this, membership);
        connect(groups, &XS_GroupService::sigGroupDismissed, this, membership);
        connect(groups, &XS_GroupService::sigGroupAdminChanged, this, membership);
    }
}

KQ_Model_GroupSearchModel::~KQ_Model_GroupSearchModel() = default;

// The state is stored before the signal, so a receiver calling searchState reads the same value.
// The number sent is that of all rows in the table, not of the last page.
void KQ_Model_GroupSearchModel::report(GroupSearchState state)
{
    m_searchState = state;
    emit sigGroupSearchRst(state, rowCount());
}

void KQ_Model_GroupSearchModel::search(const QString& keyword, bool nextPage)
{
    if (!m_groupService)
        return;
    // An empty keyword sends no request: it clears the table and reports at once that there is
    // nothing more.
    if (keyword.isEmpty()) {
        m_searchState = GROUP_SEARCH_NO_MORE;
        removeAllRows();
        emit sigGroupSearchRst(GROUP_SEARCH_NO_MORE, 0);
        return;
    }
    m_searchState = GROUP_SEARCH_RUNNING;
    int page = 1;
    if (nextPage) {
        const int rows = rowCount();
        // Rounds the rows up to whole pages and takes the one after: 40 rows give 1 + 0 + 1 = 2,
        // 45 rows give 1 + 1 + 1 = 3. Rounding up matters because appendGroup skips null groups: a
        // first page that left only 39 rows still leads to page 2 and is not asked for again.
        page = rows / kPageSize + (rows % kPageSize ? 1 : 0) + 1;
    } else {
        removeAllRows();
    }
    m_searchTask = m_groupService->createGroupSearch(page, kPageSize, keyword);
    if (m_searchTask) {
        // Connected before start, so that an answer cannot come before there is a receiver.
        connect(m_searchTask.data(), &XS_GroupSearch::sigSearchGroupRst, this, &KQ_Model_GroupSearchModel::slotSearchGroupRst);
        m_searchTask->start();
    }
    m_protectTimer->stop();
    m_protectTimer->start();
    report(GROUP_SEARCH_RUNNING);
}

// A failed request reports GROUP_SEARCH_PAGE, which lets the user try that page again, while a
// successful one with nothing found ends the paging. When called directly, sender is null and the
// answer is taken as the current task's.
void KQ_Model_GroupSearchModel::slotSearchGroupRst(ZELQ_INT found, ZELQ_INT result)
{
    // A replaced task may still answer; only the current one counts.
    if (sender() && sender() != m_searchTask.data())
        return;
    m_protectTimer->stop();
    m_searchState = GROUP_SEARCH_PAGE;
    if (result != 0 || !m_searchTask) {
        report(GROUP_SEARCH_PAGE);
        return;
    }
    if (found == 0) {
        report(GROUP_SEARCH_NO_MORE);
        return;
    }
    QList<XS_GroupInfo> results;
    m_searchTask->getResults(results);
    for (const XS_GroupInfo& info : std::as_const(results))
        appendGroup(m_searchTask->getGroup(info));
    report(GROUP_SEARCH_PAGE);
}

// The timer is not single-shot: without the stop, the timeout would be reported again every 10
// seconds.
void KQ_Model_GroupSearchModel::slotSearchProtectTimeOut()
{
    // The task goes on: a late answer still counts.
    m_protectTimer->stop();
    report(GROUP_SEARCH_TIMEOUT);
}

// An account last shown as its bare number has that number stored; an answer with a name differs
// from it and redraws the cell, and data then stores the name. The next answer with the same name
// returns early, which ends the cycle. An account not shown yet has no entry and passes the check.
void KQ_Model_GroupSearchModel::slotContactInfoGetRst(QString key, XS_ContactData data)
{
    const auto shown = m_shownAdmins.constFind(key);
    if (shown != m_shownAdmins.constEnd() && (data.name.isEmpty() || data.name == shown.value()))
        return;
    for (int row = 0; row < rowCount(); ++row) {
        if (groupInfoAt(row).adminAccount != key)
            continue;
        const QModelIndex cell = index(row, ColumnAdmin);
        emit dataChanged(cell, cell);
    }
}

void KQ_Model_GroupSearchModel::slotMembershipChanged(QString groupId)
{
    // Goes through all rows without stopping at a match, as appendGroup does not check whether a
    // group is already listed.
    for (int row = 0; row < rowCount(); ++row) {
        if (groupInfoAt(row).groupId != groupId)
            continue;
        emit dataChanged(index(row, ColumnAdmin), index(row, ColumnJoined));
    }
}

void KQ_Model_GroupSearchModel::appendGroup(XS_GroupSP group)
{
    if (!group)
        return;
    auto item = QSharedPointer<KQ_Model_GroupSearchItemData>::create(nullptr);
    item->setGroup(group);
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    appendRowData(item);
    endInsertRows();
}

// Gives an empty info for a row with other item data, so callers can compare or show its fields
// without a check.
XS_GroupInfo KQ_Model_GroupSearchModel::groupInfoAt(int row) const
{
    const auto item = qSharedPointerObjectCast<KQ_Model_GroupSearchItemData>(rowData(row));
    return item ? item->groupInfo() : XS_GroupInfo();
}

QVariant KQ_Model_GroupSearchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const int column = index.column();
    // The edit role carries the group id in the first column, whose displayed text stays empty;
    // this is how a view gets from a row to its group.
    if (role == Qt::EditRole)
        return column == ColumnId ? QVariant(groupInfoAt(index.row()).groupId) : QVariant(QString());
    if (role != Qt::DisplayRole)
        return emptyFor(role);
    switch (column) {
    case ColumnName:
        return groupInfoAt(index.row()).name;
    case ColumnNumber:
        return groupInfoAt(index.row()).number;
    case ColumnAdmin: {
        const QString admin = groupInfoAt(index.row()).adminAccount;
        const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        if (!contacts)
            return admin;
        XS_ContactData data;
        contacts->getContactInfo(admin, data);
        // Falls back to the account while the contact service has no name. The shown text is
        // remembered for slotContactInfoGetRst, which is why the map is mutable in this const
        // method.
        const QString text = data.name.isEmpty() ? admin : data.name;
        m_shownAdmins.insert(admin, text);
        return text;
    }
    case ColumnPolicy:
        return groupInfoAt(index.row()).joinPolicy;
    case ColumnJoined: {
        const auto item = qSharedPointerObjectCast<KQ_Model_GroupSearchItemData>(rowData(index.row()));
        // A row without group data counts as joined.
        if (!item)
            return 1;
        // Any group state other than 0 counts as being in the group, and so does owning it.
        return item->groupState() != 0 || item->isOwner() != 0;
    }
    default:
        return emptyFor(role);
    }
}

QVariant KQ_Model_GroupSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only sections 2 to 5 get the separator icon; other requests go to the base, which holds the
    // labels set in the constructor.
    if (role == Qt::DecorationRole && section >= ColumnNumber && section <= ColumnJoined)
        return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    return KQ_Common_TableModel::headerData(section, orientation, role);
}
