/*
 * Runs the table of found groups: it sets up the model, delegate and context menu, reports how far
 * the list is scrolled, and holds the join flow. Menu codes arrive in slotActionTriggered and act
 * on the current row, while the delegate calls the static joinGroup with the group that was
 * pressed. isJoinable is the common test behind the hand cursor, the menu's Join entry and
 * joinCurrentGroup.
 */
#include "kq_group_searchgrouptableview.h"

#include "kq_common_winputtextdlg.h"
#include "kq_common_wmessagebox.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_group.h"
#include "kq_group_functions.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_searchgroupdelegate.h"
#include "kq_model_groupsearchmodel.h"
#include "kq_model_uisetting.h"

#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int kColumnWidths[] = {35, 120, 100, 185, 175, 60};

} // namespace

KQ_Group_SearchGroupTableView::KQ_Group_SearchGroupTableView(QWidget* parent)
    : KQ_Common_WTableView(parent)
    , m_delegate(nullptr)
    , m_model(nullptr)
    , m_menu(nullptr)
{
    setRightSpace(20);
    m_delegate = new KQ_Group_SearchGroupDelegate(this);
    m_model = new KQ_Model_GroupSearchModel(this);
    setItemDelegate(m_delegate);
    setModel(m_model);
    // Comes after setModel, since the header has its sections from the model. The last width is
    // only a starting value, as the last section stretches.
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        horizontalHeader()->resizeSection(column, kColumnWidths[column]);
    horizontalHeader()->setStretchLastSection(true);
    m_menu = new KQ_Group_GroupRightMenu(this);
    m_menu->initSearchMenu();
    connect(m_menu, &KQ_Group_GroupRightMenu::sigActionTriggered, this, &KQ_Group_SearchGroupTableView::slotActionTriggered);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KQ_Group_SearchGroupTableView::slotScrollBarIsChanged);
}

KQ_Group_SearchGroupTableView::~KQ_Group_SearchGroupTableView() = default;

// With a range of 0 to 200, a value of 100 reports the half, and 200 reports both the half and the
// bottom. The half is reported again on each change beyond it, so a receiver has to cope with
// repeats.
void KQ_Group_SearchGroupTableView::slotScrollBarIsChanged(int value)
{
    const QScrollBar* bar = verticalScrollBar();
    if (value >= (bar->maximum() - bar->minimum()) / 2)
        emit sigScrollBarIsHalf();
    if (value == bar->maximum())
        emit sigScrollBarIsBottom();
}

// Missing data reads as not joined with policy 0, which counts as joinable, so callers check that
// the row is valid first.
bool KQ_Group_SearchGroupTableView::isJoinable(int row) const
{
    const bool joined = m_model->index(row, 5).data(Qt::DisplayRole).toBool();
    const int policy = m_model->index(row, 4).data(Qt::DisplayRole).toInt();
    return !joined && policy != 2;
}

void KQ_Group_SearchGroupTableView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (index.isValid() && index.column() == 0)
        shape = Qt::PointingHandCursor;
    else if (index.isValid() && index.column() == 5 && isJoinable(index.row()))
        shape = Qt::PointingHandCursor;
    viewport()->setCursor(shape);
    KQ_Common_WTableView::mouseMoveEvent(event);
}

void KQ_Group_SearchGroupTableView::contextMenuEvent(QContextMenuEvent*)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The one menu serves all rows, so the Join entry is set anew before each showing.
    m_menu->setJoinDisabled(!isJoinable(current.row()));
    KQ_EtpContact_ModalRunner::runMenu(m_menu->mainMenu(), QCursor::pos());
}

QString KQ_Group_SearchGroupTableView::currentGroupId() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->index(current.row(), 0).data(Qt::EditRole).toString() : QString();
}

void KQ_Group_SearchGroupTableView::slotActionTriggered(int code)
{
    const QString id = currentGroupId();
    // An empty id also covers the case of no current row.
    if (id.isEmpty())
        return;
    if (code == KQ_Group_GroupRightMenu::SearchDetails) {
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            controller->slotShowGroupDetail(id);
    } else if (code == KQ_Group_GroupRightMenu::Join) {
        joinCurrentGroup();
    }
}

void KQ_Group_SearchGroupTableView::joinCurrentGroup()
{
    const QModelIndex current = currentIndex();
    // Tested again because this method is public and can be reached without the menu's disabled
    // entry.
    if (!current.isValid() || !isJoinable(current.row()))
        return;
    joinGroup(currentGroup());
}

XS_GroupSP KQ_Group_SearchGroupTableView::currentGroup() const
{
    return groupObjectOf(currentGroupId());
}

void KQ_Group_SearchGroupTableView::joinGroup(const XS_GroupSP& group)
{
    if (!group)
        return;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const int border = setting ? setting->getBorderWidth() : 0;
    // The decision rests on the group object's own policy, not on the table's cell.
    switch (group->getInfo().joinPolicy) {
    case EN_GROUP_JOIN_ANYONE:
        group->requestJoin(QString());
        break;
    case EN_GROUP_JOIN_VERIFY: {
        auto* dialog = new KQ_Common_WInputTextDlg(border, tr("加入群组"), QString(), nullptr);
        dialog->setPlaceholderText(tr("请输入加入的原因"));
        // Only a result of 1, the accepted code, sends the request. The text is read before the
        // dialog is deleted, and cancelling sends nothing.
        if (KQ_EtpContact_ModalRunner::runDialog(dialog) == 1)
            group->requestJoin(dialog->text());
        delete dialog;
        break;
    }
    default: {
        auto* box = new KQ_Common_WMessageBox(nullptr);
        box->setText(tr("群组不允许加入"));
        KQ_EtpContact_ModalRunner::runDialog(box);
        delete box;
        break;
    }
    }
}
