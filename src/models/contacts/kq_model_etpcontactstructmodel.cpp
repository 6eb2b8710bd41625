/*
 * Builds the department tree from asynchronous searches. startSearch() files each search in
 * m_pending under its department id and starts it; slotSearchStructRst() takes the answer, finds
 * the department in the tree, appends the children and emits sigOneSearchStructFinished. The model
 * listens to that signal itself and turns it into sigSearchStructFinished(false), while the one
 * guard timer that the searches share leads to sigSearchStructFinished(true).
 */
#include "kq_model_etpcontactstructmodel.h"

#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_etpcontactstructitemdata.h"

#include <QTimer>

namespace {

// The id under which the root is searched and its answer recognised. The root has no index of its
// own, so indexOfDepartment() maps this id to the invalid index.
const QString kRootId = QStringLiteral("ROOT");

// Null for a missing node and for item data of another type, so callers check just the result.
QSharedPointer<KQ_Model_EtpContactStructItemData> departmentOf(const KQ_Common_TreeNode* node)
{
    return node ? qSharedPointerDynamicCast<KQ_Model_EtpContactStructItemData>(node->itemData())
                : QSharedPointer<KQ_Model_EtpContactStructItemData>();
}

} // namespace

KQ_Model_EtpContactStructModel::KQ_Model_EtpContactStructModel(QObject* parent)
    : KQ_Common_TreeModel(parent)
    , m_guardTimer(new QTimer(this))
    , m_root(new KQ_Common_TreeNode)
{
    connect(m_guardTimer, &QTimer::timeout, this, &KQ_Model_EtpContactStructModel::slotSearchStructOvertime);
    auto rootItem = QSharedPointer<KQ_Model_EtpContactStructItemData>::create();
    rootItem->setService(KQ_Common_ServiceAccess::contactService());
    rootItem->setDepartmentId(kRootId);
    m_root->setItemData(rootItem);
    m_answered = false;
    startSearch(kRootId);
    m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
    setRootNode(m_root);
    connect(this, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished, this,
            &KQ_Model_EtpContactStructModel::slotOneSearchStructFinished);
    connect(this, &KQ_Model_EtpContactStructModel::sigSearchStructFinished, this,
            &KQ_Model_EtpContactStructModel::slotSearchStructFinished);
}

KQ_Model_EtpContactStructModel::~KQ_Model_EtpContactStructModel() = default;

void KQ_Model_EtpContactStructModel::searchStructure(QString departmentId)
{
    // Cleared before the start, because startSearch() sets it again when there is no service or no
    // search object.
    m_answered = false;
    startSearch(departmentId);
    m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
}

KQ_Model_EtpContactStructItemData* KQ_Model_EtpContactStructModel::itemOf(const QModelIndex& index) const
{
    // The shared pointer made here is gone on return; the node's own reference keeps the item
    // alive. Use the result at once rather than storing it.
    return departmentOf(nodeFromIndex(index)).data();
}

QVariant KQ_Model_EtpContactStructModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return QVariant();
    const KQ_Model_EtpContactStructItemData* item = itemOf(index);
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole)
        return item->name();
    // The decoration is the path as a string, not a QIcon, so whoever draws the row has to load
    // the image.
    if (role == Qt::DecorationRole)
        return item->iconPath();
    return QVariant();
}

bool KQ_Model_EtpContactStructModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::DecorationRole)
        return false;
    if (KQ_Model_EtpContactStructItemData* item = itemOf(index))
        item->setIconPath(value.toString());
    emit dataChanged(index, index);
    return true;
}

bool KQ_Model_EtpContactStructModel::hasChildren(const QModelIndex&) const
{
    // The view therefore offers to expand a department whose rowCount is still 0, and that
    // expansion is the occasion to load it.
    return true;
}

void KQ_Model_EtpContactStructModel::startSearch(const QString& departmentId)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service) {
        m_answered = true;
        emit sigSearchStructFinished(false);
        return;
    }
    XS_ContactStructureSearchConds conds;
    conds.deptId = departmentId;
    conds.searchKind = 0;
    conds.page = 1;
    conds.pageSize = KQ_Model_EtpContactRules::PageSize;
    m_task = service->createStructureSearch(conds);
    if (!m_task) {
        m_answered = true;
        emit sigSearchStructFinished(false);
        return;
    }
    // Connecting and filing the search come before start(): an answer that finds no entry in
    // m_pending is dropped. The hash also keeps the searches alive side by side, since m_task
    // holds just the latest one.
    connect(m_task.data(), &XS_ContactStructureSearch::sigSearchStructureRst, this,
            &KQ_Model_EtpContactStructModel::slotSearchStructRst);
    m_pending.insert(departmentId, m_task);
    m_task->start();
}

QModelIndex KQ_Model_EtpContactStructModel::indexOfDepartment(const QString& departmentId) const
{
    if (departmentId.isEmpty() || departmentId == kRootId)
        return QModelIndex();
    return findDepartment(QModelIndex(), departmentId);
}

QModelIndex KQ_Model_EtpContactStructModel::findDepartment(const QModelIndex& parent, const QString& departmentId) const
{
    // Depth first in row order: a department, then its subtree, then the next one.
    for (int row = 0; row < rowCount(parent); ++row) {
        // The recursion ends at departments with no loaded rows. hasChildren() could not serve as
        // the stop, as it is true for every index.
        const QModelIndex child = index(row, 0, parent);
        const KQ_Model_EtpContactStructItemData* item = itemOf(child);
        if (item && item->departmentId() == departmentId)
            return child;
        const QModelIndex found = findDepartment(child, departmentId);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void KQ_Model_EtpContactStructModel::addDepartment(const QModelIndex& parent, const XS_ContactDepartmentData& department)
{
    KQ_Common_TreeNode* parentNode = nodeFromIndex(parent);
    if (!parentNode)
        return;
    // The item is filled before the node joins the tree, so views find a complete row at
    // endInsertRows(). With two children present, the new one gets row 2. Existing children are
    // not compared, so check isLoaded() before searching a department again, or its children are
    // listed twice.
    auto item = QSharedPointer<KQ_Model_EtpContactStructItemData>::create();
    item->setIconPath(QStringLiteral(":/image/etpcontact/b-etpcontact-struct-shrink.png"));
    item->setDepartment(department);
    auto* node = new KQ_Common_TreeNode;
    node->setItemData(item);
    const int row = parentNode->childCount();
    beginInsertRows(parent, row, row);
    parentNode->appendChild(node);
    endInsertRows();
}

void KQ_Model_EtpContactStructModel::slotSearchStructRst(ZELQ_ULONG result, QString departmentId)
{
    // Only the search stored for the department counts: a department searched twice keeps the
    // later task, and the earlier one's answer (or one for a department answered already)
    // changes nothing.
    const XS_ContactStructureSearchSP task = m_pending.value(departmentId);
    if (!task || sender() != task.data())
        return;
    // The local shared pointer keeps the search alive without its entry, as the results are still
    // read below.
    m_pending.remove(departmentId);
    m_guardTimer->stop();

    const QModelIndex index = indexOfDepartment(departmentId);
    const QSharedPointer<KQ_Model_EtpContactStructItemData> item = departmentOf(nodeFromIndex(index));
    if (!item)
        return;
    if (result != 0) {
        // Not loaded: the next expansion asks again.
        item->setLoaded(false);
    } else {
        XS_ContactStructureData answer;
        task->getResults(answer);
        item->setLoaded(true);
        // Only the root's answer starts further searches. Three top departments give three more
        // searches, whose own answers find top false, so the preloading ends at the second level.
        const bool top = departmentId == kRootId;
        for (const XS_ContactDepartmentData& department : answer.departments) {
            addDepartment(index, department);
            if (top) {
                m_answered = false;
                startSearch(department.id);
                m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
            }
        }
    }
    m_answered = true;
    // The model's own slot was connected in the constructor, ahead of outside listeners. With
    // direct connections, sigSearchStructFinished is therefore heard before they get this signal.
    emit sigOneSearchStructFinished(index);
}

void KQ_Model_EtpContactStructModel::slotOneSearchStructFinished(QModelIndex)
{
    if (!m_answered)
        return;
    m_guardTimer->stop();
    emit sigSearchStructFinished(false);
}

void KQ_Model_EtpContactStructModel::slotSearchStructFinished(bool)
{
}

void KQ_Model_EtpContactStructModel::slotSearchStructOvertime()
{
    // The timer is not single-shot and would fire again after every interval. m_pending stays as
    // it is, so a late answer is still taken and adds its rows.
    m_guardTimer->stop();
    m_answered = true;
    emit sigSearchStructFinished(true);
}
