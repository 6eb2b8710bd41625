#include "kq_contact_wcontactview.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_scrollbar.h"
#include "kq_common_treemodel.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_wblankmenu.h"
#include "kq_contact_wcontactersmenu.h"
#include "kq_contact_wgathermenu.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <utility>

const char* const KQ_Contact_WContactView::DragMimeType = "KQ_CONTACT_DRAG_MARK";

namespace {

KQ_Contact_WContactView::DragRunner& dragRunner()
{
    static KQ_Contact_WContactView::DragRunner runner;
    return runner;
}

// The height a row widget asks for, within its bounds: a row with a widget is that tall.
int wantedHeight(const QWidget* widget)
{
    return qBound(widget->minimumHeight(), widget->sizeHint().height(), widget->maximumHeight());
}

// Paints the rows' hover and selection under their widgets. A row is as tall as its widget and
// the widget fills it, so neither needs the style's measuring, which under a style sheet costs
// more than the rest of a row's layout (and the tree lays out every row again as rows arrive). A
// contact row without its widget yet has the height its widget will have. The height reads
// nothing of the option: the tree measures its rows without filling one.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(0, KQ_Contact_WContactView::isContactRow(index) ? KQ_Contact_ContactItemWidget::RowHeight : 0);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
};

} // namespace

KQ_Contact_WContactView::KQ_Contact_WContactView(QWidget* parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WContactView"));
    m_setting = qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting"))).data();
    setDragEnabled(true);
    setAcceptDrops(true);
    // Drops land on the viewport (or a row widget on it) and go up to the first widget that takes them.
    viewport()->setAcceptDrops(true);
    setHeaderHidden(true);
    setIndentation(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    setItemDelegate(new RowDelegate(this));
    // The tree's sheet styles its rows and the pinned header too: one style for all of them.
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_wcontactview.qss"))
                  + readTextFile(QStringLiteral(":/qss/kq_contact_groupitemwidget.qss"))
                  + readTextFile(QStringLiteral(":/qss/kq_contact_contactstatus.qss")));

    connect(this, &KQ_Contact_WContactView::sigShowIM, KQ_Contact::getInstance().data(),
            qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM));
    connect(KQ_Contact::getInstance().data(), &KQ_Contact::sigAddStrContact, this,
            &KQ_Contact_WContactView::slotAddStrContact);
    connect(KQ_Contact::getInstance().data(),
            qOverload<QList<XS_ContactData>, QString>(&KQ_Contact::sigAddContact), this,
            qOverload<QList<XS_ContactData>, QString>(&KQ_Contact_WContactView::slotAddContact));
    connect(KQ_Contact::getInstance().data(), qOverload<XS_ContactData>(&KQ_Contact::sigCreateContact), this,
            qOverload<XS_ContactData>(&KQ_Contact_WContactView::slotCreateContact));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KQ_Contact_WContactView::slotUpdateTopGroupItemWidget);
    m_nearRowsTimer = new QTimer(this);
    m_nearRowsTimer->setSingleShot(true);
    m_nearRowsTimer->setInterval(0);
    connect(m_nearRowsTimer, &QTimer::timeout, this, &KQ_Contact_WContactView::updateEditorGeometries);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, m_nearRowsTimer, qOverload<>(&QTimer::start));
    connect(this, &QTreeView::expanded, this, &KQ_Contact_WContactView::refreshUnfoldGroups);
    connect(this, &QTreeView::collapsed, this, &KQ_Contact_WContactView::refreshUnfoldGroups);
}

KQ_Contact_WContactView::~KQ_Contact_WContactView()
{
    delete m_csvReader;
    saveUnfoldGroups();
    // The group rows go with the viewport after this object's members: they must no longer
    // reach the header copies.
    for (KQ_Contact_GroupItemWidget* row : viewport()->findChildren<KQ_Contact_GroupItemWidget*>(Qt::FindDirectChildrenOnly))
        row->disconnect(this);
}

void KQ_Contact_WContactView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        if (!parent.isValid())
            refreshUnfoldGroups();
    });
    // Any change of the rows lets the next layout of the items run.
    const auto changed = [this] { ++m_modelChanges; };
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsInserted,
                              &QAbstractItemModel::columnsRemoved})
        connect(model, signal, this, changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, changed);
    // A group row moved (a renamed group going to its place) moves the rows under the view's top
    // with it: the row at the top stays where it stood.
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this](const QModelIndex& parent) {
        if (parent.isValid())
            return;
        const QList<GroupPlace> places = groupPlaces();
        m_topBeforeMove = rowAtTop(places);
        m_topOffsetBeforeMove = rowTop(places, m_topBeforeMove);
    });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this](const QModelIndex& parent) {
        const QPersistentModelIndex top = std::exchange(m_topBeforeMove, QPersistentModelIndex());
        if (parent.isValid() || !top.isValid())
            return;
        executeDelayedItemsLayout();
        const int shift = rowTop(groupPlaces(), top) - m_topOffsetBeforeMove;
        if (shift != 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + shift);
    });
    connect(model, &QAbstractItemModel::columnsMoved, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
}

void KQ_Contact_WContactView::refreshUnfoldGroups()
{
    QStringList open;
    for (int row = 0; model() && row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (!isExpanded(index))
            continue;
        if (const KQ_Contact_GroupItemWidget* widget = groupWidget(index))
            open.append(widget->groupName());
    }
    m_unfoldGroups = open;
}

void KQ_Contact_WContactView::saveUnfoldGroups()
{
    if (model() && model()->rowCount() > 0)
        refreshUnfoldGroups();
    // With every group closed the list saved before stays.
    const QStringList open = m_unfoldGroups;
    if (open.isEmpty())
        return;
    if (m_setting)
        m_setting->slotsetUnfoldGroup(open);
}

// ---------------------------------------------------------------- drag data

QMimeData* KQ_Contact_WContactView::createDragData(const QString& groupName, qint32 contactId)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << groupName << contactId;
    auto* data = new QMimeData;
    data->setData(QLatin1String(DragMimeType), bytes);
    return data;
}

bool KQ_Contact_WContactView::readDragData(const QMimeData* data, QString& groupName, qint32& contactId)
{
    if (!data || !data->hasFormat(QLatin1String(DragMimeType)))
        return false;
    QByteArray bytes = data->data(QLatin1String(DragMimeType));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in >> groupName >> contactId;
    return in.status() == QDataStream::Ok;
}

void KQ_Contact_WContactView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

// ---------------------------------------------------------------- rows

KQ_Contact_GroupItemWidget* KQ_Contact_WContactView::groupWidget(const QModelIndex& index) const
{
    return qobject_cast<KQ_Contact_GroupItemWidget*>(indexWidget(index));
}

KQ_Contact_ContactItemWidget* KQ_Contact_WContactView::contactWidget(const QModelIndex& index)
{
    if (auto* widget = qobject_cast<KQ_Contact_ContactItemWidget*>(indexWidget(index)))
        return widget;
    return contactItemAt(index) ? makeContactWidget(index, true) : nullptr;
}

QSharedPointer<KQ_Model_ContactItemData> KQ_Contact_WContactView::contactItemAt(const QModelIndex& index)
{
    if (!index.isValid() || !qobject_cast<const KQ_Common_TreeModel*>(index.model()))
        return {};
    // The type first: the layout asks this of every row shown.
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!item || item->type() != ITEM_TYPE_CONTACT)
        return {};
    return qSharedPointerObjectCast<KQ_Model_ContactItemData>(item);
}

bool KQ_Contact_WContactView::isContactRow(const QModelIndex& index)
{
    // The contact model's rows under a group are its contacts.
    return index.isValid() && index.parent().isValid();
}

XS_ContactData KQ_Contact_WContactView::recordAt(const QModelIndex& index)
{
    XS_ContactData data;
    if (const QSharedPointer<KQ_Model_ContactItemData> item = contactItemAt(index))
        item->contactData(data);
    return data;
}

void KQ_Contact_WContactView::adjustGroupTotal(const QString& groupName, int delta)
{
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row) {
        KQ_Contact_GroupItemWidget* widget = groupWidget(model()->index(row, 0));
        if (widget && widget->groupName() == groupName) {
            widget->adjustTotal(delta);
            return;
        }
    }
}

bool KQ_Contact_WContactView::isContactShown(ZELQ_ULONG contactId) const
{
    // The contact model keeps its rows' ids by group: asked at every addition, a walk of the rows
    // that read each row's record from the service held the window for seconds in a long list.
    if (auto* contacts = qobject_cast<KQ_Model_ContactModel*>(model()))
        return contacts->showsRecord(contactId);
    for (int row = 0; model() && row < model()->rowCount(); ++row) {
        const QModelIndex group = model()->index(row, 0);
        for (int child = 0; child < model()->rowCount(group); ++child) {
            const QModelIndex index = model()->index(child, 0, group);
            if (contactItemAt(index) && recordAt(index).id == contactId)
                return true;
        }
    }
    return false;
}

KQ_Contact_GroupItemWidget* KQ_Contact_WContactView::ensureGroupWidget(const QModelIndex& index)
{
    if (QWidget* existing = indexWidget(index))
        return qobject_cast<KQ_Contact_GroupItemWidget*>(existing);
    const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance();
    auto* widget = factory ? qobject_cast<KQ_Contact_GroupItemWidget*>(factory->createItemWidget(index, 0)) : nullptr;
    if (!widget)
        return nullptr;
    setIndexWidget(index, widget);
    connect(widget, &KQ_Contact_GroupItemWidget::sigNodeEvent, this, &KQ_Contact_WContactView::slotNodeEvent);
    connect(widget, &KQ_Contact_GroupItemWidget::sigActionTriggered, this, &KQ_Contact_WContactView::slotActionTriggered);
    connect(this, &KQ_Contact_WContactView::sigSetNodeStatus, widget, &KQ_Contact_GroupItemWidget::slotContactWTopBarMenu);
    if (auto* contacts = qobject_cast<KQ_Model_ContactModel*>(model())) {
        connect(widget, &KQ_Contact_GroupItemWidget::sigDeleteGroup, contacts, &KQ_Model_ContactModel::slotDeleteGroup);
        connect(widget, &KQ_Contact_GroupItemWidget::sigSortGroups, contacts, &KQ_Model_ContactModel::slotSortGroups);
        connect(contacts, &KQ_Model_ContactModel::sigGroupInfoChanged, widget,
                &KQ_Contact_GroupItemWidget::slotGroupInfoChanged);
    }
    // A replaced or removed group row takes its header copy with it.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        KQ_Contact_GroupItemWidget* copy = m_topGroupCopies.take(widget);
        if (!copy)
            return;
        if (copy == m_topGroupItemWidget)
            m_topGroupItemWidget = nullptr;
        // The copy may be the one whose menu removed the row: it goes once that menu has returned.
        copy->hide();
        copy->deleteLater();
    });
    return widget;
}

KQ_Contact_ContactItemWidget* KQ_Contact_WContactView::makeContactWidget(const QModelIndex& index, bool kept)
{
    const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance();
    auto* widget = factory ? qobject_cast<KQ_Contact_ContactItemWidget*>(factory->createItemWidget(index, 0)) : nullptr;
    if (!widget)
        return nullptr;
    // The item view places every editor again when one is set while it is shown; the rows'
    // places follow with the next pass of updateEditorGeometries instead.
    {
        const QScopedValueRollback<bool> inserting(m_insertingRows, true);
        setIndexWidget(index, widget);
    }
    if (kept)
        widget->setProperty("kqKeptRow", true);
    m_rowsWithWidgets.emplace_back(index);
    connect(widget, &KQ_Contact_ContactItemWidget::sigMoveContact, this, &KQ_Contact_WContactView::slotMoveContact);
    connect(widget, &KQ_Contact_ContactItemWidget::sigDeleteContact, this, &KQ_Contact_WContactView::slotDeleteContact);
    return widget;
}

void KQ_Contact_WContactView::releaseRowWidget(const QModelIndex& index)
{
    QWidget* widget = indexWidget(index);
    if (!widget)
        return;
    widget->hide();
    const QScopedValueRollback<bool> inserting(m_insertingRows, true);
    setIndexWidget(index, nullptr);
}

void KQ_Contact_WContactView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The item view places every editor again on each insertion while it is shown; here that is
    // every row of the list, so rows added one by one (an import) would cost the square.
    const QScopedValueRollback<bool> inserting(m_insertingRows, true);
    QTreeView::rowsInserted(parent, start, end);
    if (parent.isValid()) {
        // The contact rows get their widgets as they come near the view.
        ensureGroupWidget(parent);
    } else {
        for (int row = start; row <= end; ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (const KQ_Contact_GroupItemWidget* widget = ensureGroupWidget(index))
                slotJuageExpand(index, widget->groupName());
        }
    }
    // The rows' places follow with the tree's next layout of its items, once for all the rows
    // that arrived meanwhile: placing every row again for each new one grows with the square.
    scheduleDelayedItemsLayout();
}

void KQ_Contact_WContactView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The item view releases the widgets of the removed rows only, not those of their children;
    // and the row placing here never meets a removed row again, so the contact rows of a removed
    // group would stay drawn where they were (over the rows that come after).
    if (!parent.isValid() && model()) {
        for (int row = start; row <= end; ++row) {
            const QModelIndex group = model()->index(row, 0);
            for (int child = 0; child < model()->rowCount(group); ++child)
                releaseRowWidget(model()->index(child, 0, group));
        }
    }
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void KQ_Contact_WContactView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft != bottomRight || !topLeft.isValid())
        return;
    if (KQ_Contact_GroupItemWidget* group = groupWidget(topLeft)) {
        group->rebind(topLeft, model()->rowCount(topLeft));
    } else if (auto* contact = qobject_cast<KQ_Contact_ContactItemWidget*>(indexWidget(topLeft))) {
        contact->updateFromIndex(topLeft);
        const QModelIndex parent = topLeft.parent();
        if (KQ_Contact_GroupItemWidget* parentWidget = groupWidget(parent))
            parentWidget->rebind(parent, model()->rowCount(parent));
    }
}

void KQ_Contact_WContactView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (dy != 0)
        updateEditorGeometries();
}

QList<KQ_Contact_WContactView::GroupPlace> KQ_Contact_WContactView::groupPlaces() const
{
    QList<GroupPlace> places;
    const int groups = model()->rowCount();
    places.reserve(groups);
    int y = -verticalScrollBar()->value();
    for (int row = 0; row < groups; ++row) {
        GroupPlace place;
        place.index = model()->index(row, 0);
        place.top = y;
        // A group row is as tall as its widget asks (the delegate asks for nothing).
        const QWidget* widget = indexWidget(place.index);
        place.height = widget ? wantedHeight(widget) : indexRowSizeHint(place.index);
        place.rows = isExpanded(place.index) ? model()->rowCount(place.index) : 0;
        y = place.rowsTop() + place.rows * KQ_Contact_ContactItemWidget::RowHeight;
        places.append(place);
    }
    return places;
}

const KQ_Contact_WContactView::GroupPlace* KQ_Contact_WContactView::placeOfGroup(const QList<GroupPlace>& places,
                                                                                   const QModelIndex& contactRow)
{
    const QModelIndex group = contactRow.parent();
    if (!group.isValid() || group.parent().isValid() || group.row() >= places.size())
        return nullptr;
    const GroupPlace& place = places.at(group.row());
    return place.rows > contactRow.row() ? &place : nullptr;
}

bool KQ_Contact_WContactView::fitContactWidgets(const QList<GroupPlace>& places)
{
    // Rows within a few pages of the view have their widgets, so that scrolling meets them ready;
    // those much farther give theirs back (the widgets asked for by name stay).
    const int page = viewport()->height();
    const int rowHeight = KQ_Contact_ContactItemWidget::RowHeight;
    const int near = qMax(2 * page, 64 * rowHeight);
    const int far = 2 * near;
    QModelIndexList farAway;
    for (const QPersistentModelIndex& index : m_rowsWithWidgets) {
        const GroupPlace* place = index.isValid() ? placeOfGroup(places, index) : nullptr;
        if (!place)
            continue;
        const int top = place->rowsTop() + index.row() * rowHeight;
        if (top + rowHeight >= -far && top <= page + far)
            continue;
        const auto* widget = qobject_cast<KQ_Contact_ContactItemWidget*>(indexWidget(index));
        if (widget && !widget->property("kqKeptRow").toBool() && !widget->underMouse() && !widget->isMenuOpen())
            farAway.append(index);
    }
    // The rows in view get their widgets now; those near it, a few per turn of the event loop,
    // nearest first: a jump of the scroll bar's handle (a drag moves it many times a second) or
    // of a click on its track would otherwise make a hundred widgets or more at each move.
    QModelIndexList missing;
    QList<std::pair<int, QModelIndex>> nearby;
    for (const GroupPlace& place : places) {
        // Only the rows from just above the near band on are looked at.
        const int first = qMax(0, (-near - place.rowsTop()) / rowHeight - 1);
        for (int row = first; row < place.rows; ++row) {
            const int top = place.rowsTop() + row * rowHeight;
            if (top > page + near)
                break;
            if (top + rowHeight < -near)
                continue;
            const QModelIndex index = model()->index(row, 0, place.index);
            if (indexWidget(index))
                continue;
            if (top + rowHeight > 0 && top < page)
                missing.append(index);
            else
                nearby.append({top < 0 ? -(top + rowHeight) : top - page, index});
        }
    }
    // While the handle is held the rows near the view wait for its release: the next move of the
    // mouse would most often take them back unseen.
    const int nearNow = verticalScrollBar()->isSliderDown() ? 0 : NearRowsPerTurn;
    std::sort(nearby.begin(), nearby.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int n = 0; n < nearby.size() && n < nearNow; ++n)
        missing.append(nearby.at(n).second);
    for (const QModelIndex& index : std::as_const(farAway))
        releaseRowWidget(index);
    // No layout of the items is pending here (updateEditorGeometries ran it first): the one
    // that the new widgets ask for is theirs alone.
    int made = 0;
    for (const QModelIndex& index : std::as_const(missing))
        made += makeContactWidget(index, false) ? 1 : 0;
    if (!missing.isEmpty())
        m_widgetsOnlyLayout = true;
    // A row whose widget cannot be made would otherwise bring the next turn back at once, forever.
    return made > 0 && nearNow > 0 && nearby.size() > nearNow;
}

QList<qint64> KQ_Contact_WContactView::layoutKey() const
{
    QList<qint64> key{qint64(m_modelChanges)};
    for (int row = 0; model() && row < model()->rowCount(); ++row) {
        const QModelIndex group = model()->index(row, 0);
        const QWidget* widget = indexWidget(group);
        key << (widget ? wantedHeight(widget) : -1) << (isExpanded(group) ? model()->rowCount(group) : -1);
    }
    return key;
}

void KQ_Contact_WContactView::doItemsLayout()
{
    const bool widgetsOnly = std::exchange(m_widgetsOnlyLayout, false);
    QList<qint64> key = layoutKey();
    if (widgetsOnly && key == m_laidOut)
        return;
    QTreeView::doItemsLayout();
    m_laidOut = std::move(key);
}

void KQ_Contact_WContactView::updateGeometries()
{
    const QScopedValueRollback<bool> measuring(m_measuringRows, true);
    QTreeView::updateGeometries();
}

void KQ_Contact_WContactView::initViewItemOption(QStyleOptionViewItem* option) const
{
    if (!m_measuringRows)
        QTreeView::initViewItemOption(option);
}

void KQ_Contact_WContactView::updateEditorGeometries()
{
    if (m_placingRows || !model())
        return;
    if (m_insertingRows) {
        scheduleDelayedItemsLayout();
        return;
    }
    // A pending layout of the items is done first; it places the rows itself through here.
    m_placingRows = true;
    executeDelayedItemsLayout();
    const QList<GroupPlace> places = groupPlaces();
    if (fitContactWidgets(places))
        m_nearRowsTimer->start();
    m_placingRows = false;

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int left = columnViewportPosition(0);
    const int width = columnWidth(0);
    const auto place = [&](const QModelIndex& index, QWidget* widget, int top, int height) {
        option.rect = QRect(left, top, width, height);
        widget->show();
        if (QAbstractItemDelegate* delegate = itemDelegateForIndex(index))
            delegate->updateEditorGeometry(widget, option, index);
    };
    for (const GroupPlace& group : places)
        if (QWidget* widget = indexWidget(group.index))
            place(group.index, widget, group.top, group.height);
    // The widgets of rows not shown (a closed group) wait out of sight; the list of rows with
    // widgets forgets those given back or gone.
    const auto gone = std::remove_if(m_rowsWithWidgets.begin(), m_rowsWithWidgets.end(), [&](const QPersistentModelIndex& index) {
        QWidget* widget = index.isValid() ? indexWidget(index) : nullptr;
        if (!widget)
            return true;
        if (const GroupPlace* group = placeOfGroup(places, index))
            place(index, widget, group->rowsTop() + index.row() * KQ_Contact_ContactItemWidget::RowHeight, wantedHeight(widget));
        else
            widget->hide();
        return false;
    });
    m_rowsWithWidgets.erase(gone, m_rowsWithWidgets.end());
    // A group renamed, deleted or grown under the header changes what the top shows.
    pinGroupHeader(places);
}

// ---------------------------------------------------------------- expansion

void KQ_Contact_WContactView::slotNodeEvent(QModelIndex index, bool needExpand)
{
    auto* sender = qobject_cast<KQ_Contact_GroupItemWidget*>(this->sender());
    if (!sender)
        return;
    const QModelIndex row = indexAt(sender->mapTo(viewport(), QPoint(0, 0)) + QPoint(1, 1));
    if (!row.isValid() || !index.isValid())
        return;
    if (needExpand)
        expand(row);
    else
        collapse(row);
}

void KQ_Contact_WContactView::slotJuageExpand(QModelIndex index, QString groupname)
{
    const QSharedPointer<QObject> found = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting"));
    const auto setting = qSharedPointerObjectCast<KQ_Model_UISetting>(found);
    if (setting && setting->getUnfoldGroupList().contains(groupname))
        expand(index);
}

void KQ_Contact_WContactView::slotWheelEvent(QWheelEvent* event)
{
    QTreeView::wheelEvent(event);
}

void KQ_Contact_WContactView::slotUpdateTopGroupItemWidget()
{
    if (model())
        pinGroupHeader(groupPlaces());
}

int KQ_Contact_WContactView::rowTop(const QList<GroupPlace>& places, const QModelIndex& index)
{
    if (!index.parent().isValid())
        return index.row() < places.size() ? places.at(index.row()).top : 0;
    const GroupPlace* place = placeOfGroup(places, index);
    return place ? place->rowsTop() + index.row() * KQ_Contact_ContactItemWidget::RowHeight : 0;
}

QModelIndex KQ_Contact_WContactView::rowAtTop(const QList<GroupPlace>& places)
{
    // The row under the viewport's point (1, 1), found from the groups' places: the item view's
    // own search walks every row above it.
    const int y = 1;
    for (const GroupPlace& place : places) {
        if (y < place.top)
            break;
        if (y < place.rowsTop())
            return place.index;
        const int rowsBottom = place.rowsTop() + place.rows * KQ_Contact_ContactItemWidget::RowHeight;
        if (y < rowsBottom)
            return place.index.model()->index((y - place.rowsTop()) / KQ_Contact_ContactItemWidget::RowHeight, 0, place.index);
    }
    return QModelIndex();
}

void KQ_Contact_WContactView::pinGroupHeader(const QList<GroupPlace>& places)
{
    const QModelIndex top = rowAtTop(places);
    if (groupWidget(top)) {
        if (m_topGroupItemWidget)
            m_topGroupItemWidget->hide();
        m_topGroupItemWidget = nullptr;
        return;
    }
    const QModelIndex parent = top.parent();
    KQ_Contact_GroupItemWidget* real = groupWidget(parent);
    if (!parent.isValid() || !real)
        return;
    KQ_Contact_GroupItemWidget* copy = m_topGroupCopies.value(real);
    if (!copy || copy != m_topGroupItemWidget) {
        if (m_topGroupItemWidget)
            m_topGroupItemWidget->hide();
        m_topGroupItemWidget = nullptr;
    }
    if (!copy) {
        copy = new KQ_Contact_GroupItemWidget(parent, real->totalCount(), this, real->isOpen(), true);
        copy->setOnlineCount(real->onlineCount());
        copy->setObjectName(QStringLiteral("TopGroupItemWidget"));
        // The copy is the row for the user: a click opens or closes the real group, the wheel
        // scrolls the list, and its menu is the real row's, acting on the list as that one does.
        copy->setMenuRow(real);
        connect(copy, &KQ_Contact_GroupItemWidget::sigNodeEvent, real, &KQ_Contact_GroupItemWidget::slotToggleIndicator);
        connect(copy, &KQ_Contact_GroupItemWidget::sigWheelEvent, this, &KQ_Contact_WContactView::slotWheelEvent);
        // The copy shows the counts of its group as they change.
        connect(real, &KQ_Contact_GroupItemWidget::sigNumberChange, copy,
                &KQ_Contact_GroupItemWidget::slotGroupNumberChanged);
        m_topGroupCopies.insert(real, copy);
    }
    m_topGroupItemWidget = copy;
    // The copy's arrow turned when a click on it closed the group; the group opened again by its
    // row, by 全部展开 or at sign-in leaves the copy as it was: it shows the row's arrow.
    if (copy->isOpen() != real->isOpen())
        copy->slotContactWTopBarMenu(real->isOpen() ? 1 : 0);
    copy->move(0, 0);
    copy->setMinimumSize(real->width(), real->height() + 4);
    copy->setMaximumSize(real->width(), real->height() + 4);
    if (!copy->isVisible()) {
        copy->show();
        copy->raise();
    }
}

// ---------------------------------------------------------------- mouse

QWidget* KQ_Contact_WContactView::rowWidgetAt(const QPoint& pos) const
{
    for (QWidget* w = viewport()->childAt(pos); w && w != viewport(); w = w->parentWidget()) {
        if (qobject_cast<KQ_Contact_ContactItemWidget*>(w) || qobject_cast<KQ_Contact_GroupItemWidget*>(w))
            return w;
    }
    return nullptr;
}

void KQ_Contact_WContactView::mousePressEvent(QMouseEvent* event)
{
    QWidget* row = rowWidgetAt(event->position().toPoint());
    const bool onContact = qobject_cast<KQ_Contact_ContactItemWidget*>(row) != nullptr;
    const bool onGroup = qobject_cast<KQ_Contact_GroupItemWidget*>(row) != nullptr;
    if (event->button() == Qt::RightButton) {
        if (selectionModel() && selectionModel()->selectedRows().size() >= 2) {
            openSelectionMenu();
            return;
        }
        if (onContact) {
            // The row opens its own menu; the tree still selects it.
            event->ignore();
            QTreeView::mousePressEvent(event);
            return;
        }
        if (onGroup) {
            event->ignore();
            return;
        }
        auto* menu = new KQ_Contact_WBlankMenu();
        connect(menu, &KQ_Contact_WBlankMenu::sigActionTriggered, this, &KQ_Contact_WContactView::slotActionTriggered);
        menu->exec(QCursor::pos());
        menu->deleteLater();
        return;
    }
    if (event->button() == Qt::LeftButton && onGroup) {
        // Group rows are never selected by the mouse.
        event->ignore();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void KQ_Contact_WContactView::openSelectionMenu()
{
    bool numberless = false;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (contactItemAt(index) && recordAt(index).number.isEmpty())
            numberless = true;
    }
    KQ_Contact_ValueMenu* menu = numberless ? static_cast<KQ_Contact_ValueMenu*>(new KQ_Contact_WGatherMenu())
                                            : new KQ_Contact_WContactersMenu();
    connect(menu, &KQ_Contact_ValueMenu::sigActionTriggered, this, &KQ_Contact_WContactView::slotActionTriggered);
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void KQ_Contact_WContactView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    QWidget* widget = index.isValid() ? indexWidget(index) : nullptr;
    if (!widget || qobject_cast<KQ_Contact_GroupItemWidget*>(widget))
        return;
    auto* row = qobject_cast<KQ_Contact_ContactItemWidget*>(widget);
    if (row && (event->buttons() & Qt::LeftButton))
        startContactDrag(row);
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        QTreeView::mouseMoveEvent(event);
}

void KQ_Contact_WContactView::startContactDrag(KQ_Contact_ContactItemWidget* row)
{
    QPixmap picture(240, 50);
    picture.fill(QColor(229, 229, 229, 255));
    {
        QPainter painter(&picture);
        if (const auto* avatar = row->findChild<QPushButton*>(QStringLiteral("m_headPicBtn")))
            painter.drawPixmap(QRect(12, 9, 32, 32), avatar->icon().pixmap(32, 32));
        painter.setPen(QColor(51, 51, 51, 204));
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPointSize(14);
        painter.setFont(font);
        if (const auto* name = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab")))
            painter.drawText(QPoint(56, 28), name->text());
    }
    const XS_ContactSP contact = row->contact();
    auto* drag = new QDrag(this);
    drag->setMimeData(createDragData(contact ? contact->getGroupName() : QString(), qint32(row->contactData().id)));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(0, 0));

    collapseAll();
    refreshUnfoldGroups();
    emit sigSetNodeStatus(0);
    setItemsExpandable(false);
    if (dragRunner())
        dragRunner()(drag);
    else
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // Expanding comes back however the drag ended, inside the tree or not.
    setItemsExpandable(true);
    drag->deleteLater();
}

void KQ_Contact_WContactView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragMimeType)))
        event->accept();
    else
        event->ignore();
}

void KQ_Contact_WContactView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragMimeType))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void KQ_Contact_WContactView::dropEvent(QDropEvent* event)
{
    setItemsExpandable(true);
    QString oldGroup;
    qint32 id = 0;
    const QModelIndex index = indexAt(event->position().toPoint());
    KQ_Contact_GroupItemWidget* target = index.isValid() ? groupWidget(index) : nullptr;
    if (!target || !readDragData(event->mimeData(), oldGroup, id))
        return;
    slotMoveContact(ZELQ_ULONG(id), oldGroup, target->groupName());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
