/*
 * Mirrors the template manager's conference templates as table rows and turns the manager's queued
 * answers into row changes. The constructor adds no rows: new templates come in through the
 * refresh slot, and the slots act only while shown is set. A changed row is replaced rather than
 * edited, by removing its item and inserting a new one at the same place. A removal goes to the
 * manager first, and the row leaves when the success answer arrives.
 */
#include "kq_model_settingmeetingmodel.h"

#include "kq_common_listnode.h"
#include "kq_model_settingmeetingitemdata.h"

#include <QIcon>
#include <QSet>

namespace {

enum SettingColumn { SettingColumnName, SettingColumnSubject, SettingColumnType };

// Taken anew for every operation: the service decides how long it keeps it.
XS_MeetingTemplateManagerSP templateManager()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    XS_MeetingTemplateManagerSP manager;
    if (service)
        service->getTemplateManager(manager);
    return manager;
}

} // namespace

KQ_Model_SettingMeetingModel::KQ_Model_SettingMeetingModel(QObject* parent)
    : KQ_Common_TableModel(parent)
    , shown(false)
{
    m_headerLabels << tr("   模板名称") << tr("   会议主题") << tr("   会议类型");
    const XS_MeetingTemplateManagerSP manager = templateManager();
    if (!manager)
        return;
    QList<XS_MeetingTemplateSP> templates;
    manager->getTemplates(templates);
    for (const XS_MeetingTemplateSP& t : std::as_const(templates))
        t->display();
    XS_MeetingTemplateManager* m = manager.data();
    // Queued delivery keeps the slots out of the manager's own calls: an answer emitted during
    // t->display() in sloRefreshRst is handled after that loop has finished, not while it is
    // replacing rows.
    connect(m, &XS_MeetingTemplateManager::sigRemoveTemplateRst, this, &KQ_Model_SettingMeetingModel::slotRemoveTemplateRst,
            Qt::QueuedConnection);
    connect(m, &XS_MeetingTemplateManager::sigRefreshRst, this, &KQ_Model_SettingMeetingModel::sloRefreshRst, Qt::QueuedConnection);
    connect(m, &XS_MeetingTemplateManager::sigTemplateModifyRst, this, &KQ_Model_SettingMeetingModel::sloTemplateModifyRst,
            Qt::QueuedConnection);
    connect(m, &XS_MeetingTemplateManager::sigDispayTemplateResult, this, &KQ_Model_SettingMeetingModel::slotTemplateDispalyRst,
            Qt::QueuedConnection);
}

KQ_Model_SettingMeetingModel::~KQ_Model_SettingMeetingModel() = default;

// Searches row by row and skips rows without a template. The result -1 may be passed straight to
// removeRowAt, which ignores it.
int KQ_Model_SettingMeetingModel::rowOfTemplate(int templateId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        XS_MeetingTemplateInfo info;
        if (templateAt(row, info) && info.id == templateId)
            return row;
    }
    return -1;
}

void KQ_Model_SettingMeetingModel::addTemplate(const XS_MeetingTemplateInfo& info, int row)
{
    // Keeps one row per template id. To replace a template, its old row must therefore be removed
    // first, or the new details are dropped here.
    if (rowOfTemplate(info.id) >= 0)
        return;
    // With 3 rows, row 1 inserts before the second one, while -1, 3 or 7 append. This also suits a
    // replaced last row: once row 2 is removed the size is 2, so row 2 means append and the
    // template returns to its place.
    if (row < 0 || row >= m_rows.size())
        row = int(m_rows.size());
    auto item = QSharedPointer<KQ_Model_SettingMeetingItemData>::create();
    item->setTemplate(info);
    beginInsertRows(QModelIndex(), row, row);
    insertRowData(item, row);
    endInsertRows();
}

void KQ_Model_SettingMeetingModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The base version is named explicitly because this class's removeRowData only asks the
    // manager and would leave the row in place, although its removal has been announced to the
    // views.
    KQ_Common_TableModel::removeRowData(row);
    endRemoveRows();
}

void KQ_Model_SettingMeetingModel::refreshTemplateRow(int templateId)
{
    const int row = rowOfTemplate(templateId);
    if (row < 0)
        return;
    const XS_MeetingTemplateManagerSP manager = templateManager();
    XS_MeetingTemplateSP t;
    if (manager)
        manager->getTemplate(t, templateId);
    // Tested before any row is touched, so the old row stays when the manager hands out no
    // template.
    if (!t)
        return;
    XS_MeetingTemplateInfo info;
    t->getInfo(info);
    removeRowAt(row);
    addTemplate(info, row);
}

// Writes out only on success; after false it keeps its earlier content, so callers test the result
// first.
bool KQ_Model_SettingMeetingModel::templateAt(int row, XS_MeetingTemplateInfo& out) const
{
    const auto item = qSharedPointerObjectCast<KQ_Model_SettingMeetingItemData>(rowData(row));
    if (!item)
        return false;
    out = item->templateInfo();
    return true;
}

void KQ_Model_SettingMeetingModel::removeRowData(int row)
{
    const XS_MeetingTemplateManagerSP manager = templateManager();
    if (!manager)
        return;
    XS_MeetingTemplateInfo info;
    if (!templateAt(row, info))
        return;
    if (info.name == QLatin1String("default")) {
        emit sigShowTips(tr("默认模板无法删除！"));
        return;
    }
    // The row stays for now. slotRemoveTemplateRst looks it up again by id when the answer comes,
    // since rows may have moved in the meantime.
    manager->remove(info.id, 0);
}

void KQ_Model_SettingMeetingModel::sloRefreshRst()
{
    if (!shown)
        return;
    const XS_MeetingTemplateManagerSP manager = templateManager();
    if (!manager)
        return;
    QList<XS_MeetingTemplateSP> templates;
    manager->getTemplates(templates);
    if (templates.isEmpty()) {
        removeAllRows();
        return;
    }
    // Collects the ids the manager still holds; rows whose id is not among them are dropped at the
    // end.
    QSet<int> listed;
    for (const XS_MeetingTemplateSP& t : std::as_const(templates)) {
        const int id = t->getId();
        XS_MeetingTemplateInfo info;
        t->getInfo(info);
        listed.insert(id);
        const int row = rowOfTemplate(id);
        if (row >= 0) {
            // A template that has a row keeps its place.
            removeRowAt(row);
            addTemplate(info, row);
        } else {
            addTemplate(info, -1);
        }
        t->display();
    }
    // Runs from the last row upwards because a removal shifts the rows below it: dropping rows 1
    // and 2 takes 2 first, and index 1 is still right afterwards.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        XS_MeetingTemplateInfo info;
        if (templateAt(row, info) && !listed.contains(info.id))
            removeRowAt(row);
    }
}

void KQ_Model_SettingMeetingModel::slotTemplateDispalyRst(XS_MeetingOperateRst, ZELQ_INT templateId)
{
    if (shown)
        refreshTemplateRow(templateId);
}

void KQ_Model_SettingMeetingModel::sloTemplateModifyRst(ZELQ_INT templateId, XS_MeetingOperateRst rst)
{
    if (shown && rst.result == 0)
        refreshTemplateRow(templateId);
}

void KQ_Model_SettingMeetingModel::slotRemoveTemplateRst(XS_MeetingOperateRst rst, ZELQ_INT templateId)
{
    // A result of 0 is success. A template that has no row gives -1 here, and nothing happens.
    if (shown && rst.result == 0)
        removeRowAt(rowOfTemplate(templateId));
}

QVariant KQ_Model_SettingMeetingModel::data(const QModelIndex& index, int role) const
{
    // An empty text would be taken for a size of nothing.
    if (role == Qt::SizeHintRole)
        return QVariant();
    if (role != Qt::DisplayRole || !index.isValid() || index.model() != this)
        return QString();
    XS_MeetingTemplateInfo info;
    if (!templateAt(index.row(), info))
        return QString();
    switch (index.column()) {
    case SettingColumnName: return info.name;
    case SettingColumnSubject: return info.subject;
    case SettingColumnType:
        // Types 0 and 4 read as audio conference, 1, 2 and 5 as video conference; another number,
        // such as 3, leaves the cell empty.
        switch (info.mediaType) {
        case 0:
        case 4: return tr("音频会议");
        case 1:
        case 2:
        case 5: return tr("视频会议");
        default: return QString();
        }
    default: return QString();
    }
}

QVariant KQ_Model_SettingMeetingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Each section but the first carries the icon: with three labels, sections 1 and 2.
    if (orientation == Qt::Horizontal && section > 0 && section < m_headerLabels.size() && role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    return KQ_Common_TableModel::headerData(section, orientation, role);
}
