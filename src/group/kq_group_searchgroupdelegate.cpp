/*
 * Draws the cells of the group search table by column and reacts to left presses on them. Painting
 * and pressing read the same row data: the group id from column 0 under the edit role, the policy
 * from column 4 and the joined flag from column 5. A press on column 0 goes to the controller,
 * while one on a joinable column 5 goes through joinClickedGroup to the table view's static
 * joinGroup.
 */
#include "kq_group_searchgroupdelegate.h"

#include "kq_group.h"
#include "kq_group_functions.h"
#include "kq_group_searchgrouptableview.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPictureSize = 20;

// Works from any cell of the row, because the id is always read from column 0.
QString groupIdOf(const QModelIndex& index)
{
    return index.sibling(index.row(), 0).data(Qt::EditRole).toString();
}

} // namespace

KQ_Group_SearchGroupDelegate::KQ_Group_SearchGroupDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
    , m_avatar(QStringLiteral(":/image/global/global-avatar-group-20.png"))
    , m_join(QStringLiteral(":/image/group/e-search-add.png"))
{
    setObjectName(QStringLiteral("KQ_Group_SearchGroupDelegate"));
}

KQ_Group_SearchGroupDelegate::~KQ_Group_SearchGroupDelegate() = default;

QString KQ_Group_SearchGroupDelegate::policyText(int policy)
{
    switch (policy) {
    case 1:
        return QCoreApplication::translate("KQ_Group_SearchGroupDelegate", "不需验证");
    case 0:
        return QCoreApplication::translate("KQ_Group_SearchGroupDelegate", "需验证");
    default:
        return QCoreApplication::translate("KQ_Group_SearchGroupDelegate", "不允许");
    }
}

void KQ_Group_SearchGroupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QStyleOptionViewItem opt(option);
    const_cast<KQ_Group_SearchGroupDelegate*>(this)->paintRowBackground(painter, opt, index, option.state & QStyle::State_Selected);
    const QRect cell = opt.rect;
    // A cell whose corner is at (0, 30) gets its picture at (5, 35), 20 pixels square.
    const QRect picture(cell.left() + 5, cell.top() + 5, kPictureSize, kPictureSize);
    switch (index.column()) {
    case 0:
        painter->drawPixmap(picture, m_avatar);
        break;
    case 1:
    case 2:
    case 3:
        drawDisplay(painter, opt, cell, index.data(Qt::DisplayRole).toString());
        break;
    case 4:
        drawDisplay(painter, opt, cell, policyText(index.data(Qt::DisplayRole).toInt()));
        break;
    // The cell has three looks: the text for a joined group, the picture for one that can be
    // joined, and nothing for a group not joined whose policy is 2.
    case 5:
        if (index.data(Qt::DisplayRole).toBool())
            drawDisplay(painter, opt, cell, tr("已加入"));
        else if (index.sibling(index.row(), 4).data(Qt::DisplayRole).toInt() != 2)
            painter->drawPixmap(picture, m_join);
        break;
    default:
        QItemDelegate::paint(painter, opt, index);
        break;
    }
    painter->restore();
}

bool KQ_Group_SearchGroupDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                               const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (!mouse || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The whole cell counts as the button, not just the picture. Returning true marks the press as
    // handled.
    if (type == QEvent::MouseButtonPress && index.column() == 0) {
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            controller->slotShowGroupDetail(groupIdOf(index));
        return true;
    }
    if (type == QEvent::MouseButtonPress && index.column() == 5) {
        // Stored before the test because joinClickedGroup takes the row from here. It is a plain
        // index, valid only while the model is unchanged, so clickedGroup resolves it before
        // joinGroup can open a dialog.
        m_clicked = index;
        const bool joined = index.data(Qt::DisplayRole).toBool();
        const int policy = index.sibling(index.row(), 4).data(Qt::DisplayRole).toInt();
        if (!joined && policy != 2)
            joinClickedGroup();
        return true;
    }
    return KQ_Common_ItemDelegate::editorEvent(event, model, option, index);
}

void KQ_Group_SearchGroupDelegate::joinClickedGroup()
{
    KQ_Group_SearchGroupTableView::joinGroup(clickedGroup());
}

XS_GroupSP KQ_Group_SearchGroupDelegate::clickedGroup() const
{
    return groupObjectOf(groupIdOf(m_clicked));
}
