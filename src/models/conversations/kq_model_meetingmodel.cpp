/*
 * Keeps the conference list as a two-level tree: day rows in date order, and under each day its
 * conferences by start time. loadConferences starts a new tree, connects to the schedule manager
 * and adds what it lists; from then on the manager's notices, which carry a conference id, add,
 * remove or refresh single rows. A day row is made with its first conference and goes with its
 * last. Rows are found by walking the tree, so no separate index has to be kept in step.
 */
#include "kq_model_meetingmodel.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_treenode.h"
#include "kq_model_meetingdateitemdata.h"
#include "kq_model_meetingitemdata.h"

#include <algorithm>

namespace {

// Null for a missing node and for a node whose item is of another kind, which lets callers tell
// day rows from others.
QSharedPointer<KQ_Model_MeetingDateItemData> dateItem(const KQ_Common_TreeNode* node)
{
    return node ? qSharedPointerObjectCast<KQ_Model_MeetingDateItemData>(node->itemData()) : nullptr;
}

QSharedPointer<KQ_Model_MeetingItemData> conferenceItem(const KQ_Common_TreeNode* node)
{
    return node ? qSharedPointerObjectCast<KQ_Model_MeetingItemData>(node->itemData()) : nullptr;
}

// Days and times are the user's: the service hands out instants, which may be in UTC.
QDateTime localTime(const QDateTime& t)
{
    // An invalid time is handed back untouched. A valid one can change its day: 23:30 UTC on 3 May
    // is 01:30 on 4 May at UTC+2, and the conference belongs under 4 May.
    return t.isValid() ? t.toLocalTime() : t;
}

} // namespace

KQ_Model_MeetingModel::KQ_Model_MeetingModel(QObject* parent)
    : KQ_Common_TreeModel(parent)
{
}

KQ_Model_MeetingModel::~KQ_Model_MeetingModel() = default;

bool KQ_Model_MeetingModel::loadConferences()
{
    // The old rows go first, so when there is no manager the list ends up empty rather than out of
    // date.
    if (!resetRoot())
        return false;
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    // Cut before m_manager is replaced, as the old manager can no longer be reached through it
    // afterwards.
    if (m_manager)
        disconnect(m_manager.data(), nullptr, this, nullptr);
    m_manager = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    if (!m_manager)
        return false;
    // Connected before the list is read. A conference that is both announced and listed still gets
    // one row, because addConference turns away an id it already has.
    connectManagerSignals();
    QList<XS_MeetingScheduledConfSP> list;
    m_manager->getConfList(list);
    for (const XS_MeetingScheduledConfSP& conference : std::as_const(list))
        addConference(conference);
    return true;
}

bool KQ_Model_MeetingModel::resetRoot()
{
    auto* root = new KQ_Common_TreeNode;
    // The root carries a plain item, neither day nor conference, so both casts above give null for
    // it.
    root->setItemData(QSharedPointer<KQ_Common_AbstractItemData>::create());
    setRootNode(root);
    return rootNode() != nullptr;
}

void KQ_Model_MeetingModel::connectManagerSignals()
{
    XS_MeetingScheduleManager* manager = m_manager.data();
    // Unique: a second load must not handle every notice twice.
    connect(manager, &XS_MeetingScheduleManager::sigNewConferenceScheduled, this, &KQ_Model_MeetingModel::slotNewConferenceScheduled,
            Qt::UniqueConnection);
    connect(manager, &XS_MeetingScheduleManager::sigConferenceCanceled, this, &KQ_Model_MeetingModel::slotConferenceCanceled,
            Qt::UniqueConnection);
    connect(manager, &XS_MeetingScheduleManager::sigStateChanged, this, &KQ_Model_MeetingModel::slotStateChanged, Qt::UniqueConnection);
    connect(manager, &XS_MeetingScheduleManager::sigConfInfoChanged, this, &KQ_Model_MeetingModel::slotConfInfoChanged, Qt::UniqueConnection);
}

void KQ_Model_MeetingModel::addConference(XS_MeetingScheduledConfSP conference)
{
    if (!m_manager || !conference || !rootNode())
        return;
    QString confId;
    conference->getConfId(confId);
    // The id is unique in the whole tree, not just within a day; refreshConference must therefore
    // remove a row before adding it again.
    if (indexOfConference(confId).isValid())
        return;
    XS_MeetingManageConfInfo info;
    conference->getConfInfo(info);
    // An invalid start gives an invalid date. Such dates compare equal, so these conferences share
    // one day row.
    const QDate date = localTime(info.startTime).date();
    QModelIndex dateIndex = indexOfDate(date);
    if (!dateIndex.isValid()) {
        addDateRow(date);
        // Looked up again, since addDateRow picks the position itself and returns nothing.
        dateIndex = indexOfDate(date);
        if (!dateIndex.isValid())
            return;
    }
    auto item = QSharedPointer<KQ_Model_MeetingItemData>::create();
    // Set before the row is inserted, so that a view reading the new row at once finds its id and
    // start time.
    item->setConference(conference);
    // The start goes in unconverted: QDateTime compares instants, so UTC and local values order
    // correctly.
    const int row = confInsertRow(dateIndex, info.startTime);
    KQ_Common_TreeNode* dateNode = nodeFromIndex(dateIndex);
    auto* node = new KQ_Common_TreeNode;
    node->setItemData(item);
    // The parent link is set by hand because the node goes straight into m_children; both sides
    // must agree before the insertion is announced as finished.
    node->m_parentNode = dateNode;
    beginInsertRows(dateIndex, row, row);
    dateNode->m_children.insert(row, node);
    endInsertRows();
}

void KQ_Model_MeetingModel::removeConference(const QString& confId)
{
    const int dateRow = dateRowOfConference(confId);
    if (dateRow < 0)
        return;
    const QModelIndex dateIndex = index(dateRow, 0);
    KQ_Common_TreeNode* dateNode = nodeFromIndex(dateIndex);
    // Counted before the removal: 1 means that this conference is the day's last, and the day row
    // goes too.
    const int held = dateNode->childCount();
    const QModelIndex confIndex = indexOfConferenceUnder(dateIndex, confId);
    if (!confIndex.isValid())
        return;
    beginRemoveRows(dateIndex, confIndex.row(), confIndex.row());
    KQ_Common_TreeNode* node = dateNode->m_children.takeAt(confIndex.row());
    endRemoveRows();
    // takeAt leaves the node to this method. It is deleted after endRemoveRows, when the model no
    // longer shows the row.
    delete node;
    // dateRow still holds here, since taking out a child does not shift the top rows.
    if (held == 1)
        removeTopRow(dateRow);
}

void KQ_Model_MeetingModel::refreshConference(const QString& confId)
{
    if (!m_manager)
        return;
    XS_MeetingScheduledConfSP conference;
    m_manager->getConf(conference, confId);
    // When the manager yields no conference for the id, the list stays as it is.
    if (!conference)
        return;
    // A conference that keeps its start keeps its row, drawn anew: the row holds what the user has
    // open of it (the detail window, an edit under way). A new start time moves it, removed and
    // added again, to its day and place.
    const QModelIndex at = indexOfConference(confId);
    const auto item = at.isValid() ? conferenceItem(nodeFromIndex(at)) : nullptr;
    XS_MeetingManageConfInfo info;
    conference->getConfInfo(info);
    // The row's copied start is the old one and info holds the current one. A move from 10:00 to
    // 11:00 on the same day also counts as a change, as the place within the day may differ.
    if (item && item->startTime() == info.startTime) {
        emit dataChanged(at, at);
        return;
    }
    // An id that is not listed yet passes through the removal without effect and is simply added.
    removeConference(confId);
    addConference(conference);
}

void KQ_Model_MeetingModel::addDateRow(const QDate& date)
{
    KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return;
    auto item = QSharedPointer<KQ_Model_MeetingDateItemData>::create();
    item->setDate(date);
    auto* node = new KQ_Common_TreeNode;
    node->setItemData(item);
    node->m_parentNode = root;
    // Worked out before beginInsertRows, which must be told the final position.
    const int row = dateInsertRow(date);
    beginInsertRows(QModelIndex(), row, row);
    root->m_children.insert(row, node);
    endInsertRows();
}

void KQ_Model_MeetingModel::removeTopRow(int row)
{
    KQ_Common_TreeNode* root = rootNode();
    if (!root || row < 0 || row >= root->childCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    KQ_Common_TreeNode* node = root->m_children.takeAt(row);
    endRemoveRows();
    delete node;
}

QModelIndex KQ_Model_MeetingModel::indexOfDate(const QDate& date) const
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return QModelIndex();
    for (int row = 0; row < root->childCount(); ++row) {
        const auto item = dateItem(root->child(row));
        // The first top row that is no day row ends the search.
        if (!item)
            break;
        if (item->date() == date)
            return index(row, 0);
    }
    return QModelIndex();
}

QModelIndex KQ_Model_MeetingModel::indexOfConference(const QString& confId) const
{
    const int dateRow = dateRowOfConference(confId);
    // Two steps: find the day that holds the conference, then build the index beneath it, as a
    // child index needs its parent.
    return dateRow < 0 ? QModelIndex() : indexOfConferenceUnder(index(dateRow, 0), confId);
}

int KQ_Model_MeetingModel::dateRowOfConference(const QString& confId) const
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return -1;
    // Searches by id alone, not by date, because the conference's start may have changed since its
    // row was placed.
    for (int row = 0; row < root->childCount(); ++row) {
        const KQ_Common_TreeNode* dateNode = root->child(row);
        for (const KQ_Common_TreeNode* child : dateNode->m_children) {
            const auto item = conferenceItem(child);
            if (item && item->conferenceId() == confId)
                return row;
        }
    }
    return -1;
}

QModelIndex KQ_Model_MeetingModel::indexOfConferenceUnder(const QModelIndex& dateIndex, const QString& confId) const
{
    const KQ_Common_TreeNode* dateNode = dateIndex.isValid() ? nodeFromIndex(dateIndex) : nullptr;
    if (!dateNode)
        return QModelIndex();
    for (int row = 0; row < dateNode->childCount(); ++row) {
        const auto item = conferenceItem(dateNode->child(row));
        if (item && item->conferenceId() == confId)
            return index(row, 0, dateIndex);
    }
    return QModelIndex();
}

int KQ_Model_MeetingModel::dateInsertRow(const QDate& date) const
{
    const KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return 0;
    for (int row = 0; row < root->childCount(); ++row) {
        const auto item = dateItem(root->child(row));
        // The first later day gives the place: with 3 and 7 May listed, 5 May gets row 1, and 9
        // May falls through to the end, row 2.
        if (item && item->date() > date)
            return row;
    }
    return root->childCount();
}

int KQ_Model_MeetingModel::confInsertRow(const QModelIndex& dateIndex, const QDateTime& start) const
{
    const KQ_Common_TreeNode* dateNode = nodeFromIndex(dateIndex);
    if (!dateNode)
        return 0;
    // An equal start time goes after the conferences that have it already.
    for (int row = 0; row < dateNode->childCount(); ++row) {
        const auto item = conferenceItem(dateNode->child(row));
        // With starts at 9:00, 10:00 and 11:00, a new 10:00 gets row 2, behind the 10:00 already
        // there.
        if (item && item->startTime() > start)
            return row;
    }
    return dateNode->childCount();
}

QString KQ_Model_MeetingModel::sortKey(const QSharedPointer<KQ_Common_AbstractItemData>& item)
{
    // Fixed-width fields, largest unit first, make text order equal time order: 09:07 on 5 March
    // 2024 becomes 20240305090700.
    if (const auto conference = qSharedPointerObjectCast<KQ_Model_MeetingItemData>(item))
        return localTime(conference->startTime()).toString(QStringLiteral("yyyyMMddhhmmss"));
    if (const auto day = qSharedPointerObjectCast<KQ_Model_MeetingDateItemData>(item))
        return day->date().toString(QStringLiteral("yyyyMMdd"));
    return QString();
}

bool KQ_Model_MeetingModel::lessThan(const KQ_Common_TreeNode* a, const KQ_Common_TreeNode* b)
{
    return sortKey(a->itemData()) < sortKey(b->itemData());
}

// Column and order are ignored: conferences are always put in ascending start order within their
// day. Day rows are not touched, as dateInsertRow already places them by date.
void KQ_Model_MeetingModel::sort(int, Qt::SortOrder)
{
    KQ_Common_TreeNode* root = rootNode();
    if (!root)
        return;
    // Must come before any child moves, so that views can note their persistent indexes while the
    // old rows still hold.
    emit layoutAboutToBeChanged();
    QModelIndexList from;
    QModelIndexList to;
    for (int dateRow = 0; dateRow < root->childCount(); ++dateRow) {
        KQ_Common_TreeNode* dateNode = root->child(dateRow);
        // The old order is kept as a copy, since the sort changes m_children in place and the old
        // row numbers are needed below.
        const QList<KQ_Common_TreeNode*> before = dateNode->m_children;
        std::stable_sort(dateNode->m_children.begin(), dateNode->m_children.end(), lessThan);
        // Persistent indexes follow their rows within the day.
        for (int row = 0; row < before.size(); ++row) {
            // Nodes are matched by pointer. If A, B, C becomes C, A, B, the pairs are 0 to 1, 1 to
            // 2 and 2 to 0.
            const int moved = dateNode->m_children.indexOf(before.at(row));
            if (moved == row)
                continue;
            // Old and new index carry the same node pointer and differ in the row alone; the two
            // lists must stay paired entry by entry.
            from.append(createIndex(row, 0, before.at(row)));
            to.append(createIndex(moved, 0, before.at(row)));
        }
    }
    // Done in one call after all days are sorted, and before layoutChanged, when views look at
    // their indexes again.
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

void KQ_Model_MeetingModel::slotNewConferenceScheduled(QString confId)
{
    if (confId.isEmpty() || !m_manager)
        return;
    XS_MeetingScheduledConfSP conference;
    // The notice brings just the id, so the object is fetched from the manager; without one
    // nothing is added.
    m_manager->getConf(conference, confId);
    if (conference)
        addConference(conference);
}

void KQ_Model_MeetingModel::slotConferenceCanceled(QString confId)
{
    if (confId.isEmpty())
        return;
    // Needs no manager, as the row is found by the id copied into it. An unknown id changes
    // nothing.
    removeConference(confId);
}

void KQ_Model_MeetingModel::slotStateChanged(QString confId, ZELQ_INT)
{
    if (confId.isEmpty())
        return;
    // The new state in the notice is not used: a redrawn row can read it from its conference
    // object through confState.
    refreshConference(confId);
}

void KQ_Model_MeetingModel::slotConfInfoChanged(QString confId)
{
    if (confId.isEmpty())
        return;
    // Changed details may include the start time, in which case the refresh moves the row, perhaps
    // to another day.
    refreshConference(confId);
}
