/*
 * Draws one contact group as a row, with an arrow, the name and the counts "(online/total)", and
 * runs the group's menu, rename and delete. New counts and names reach the label through
 * updateLabel, showText and fitText, the last of which cuts the text to the label's width. Whether
 * the row is open is kept in the arrow label's "Style" property, true meaning closed. A left click
 * flips it and reports through sigNodeEvent. Menu choices arrive in slotActionTriggered, which
 * handles rename and delete itself and passes other known values on; rename and delete emit their
 * signals only after success.
 */
#include "kq_contact_groupitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_winputtextdlg.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_contact_wgroupmenu.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_plaintext.h"
#include "xs_contact.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A name holding right-to-left letters, drawn as an isolate: the counts after it then still read
// as they are, left to right after the name.
QString isolatedIfRightToLeft(const QString& name)
{
    const bool rightToLeft = std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    // U+2068 opens an isolate that takes its direction from its own first strong letter, and
    // U+2069 closes it. A name without right-to-left letters comes back unchanged.
    return rightToLeft ? QChar(0x2068) + name + QChar(0x2069) : name;
}

} // namespace

KQ_Contact_GroupItemWidget::KQ_Contact_GroupItemWidget(const QModelIndex& index, int total, QWidget* parent, bool open,
                                                       bool shadow)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_total(qMax(0, total))
    , m_online(0)
{
    setObjectName(QStringLiteral("KQ_Contact_GroupItemWidget"));
    m_groupItem = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (m_groupItem) {
        // A group in the setting's unfold list starts open whatever the caller passed; for the
        // others the open argument decides.
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        if (setting && setting->getUnfoldGroupList().contains(m_groupItem->name()))
            open = true;

        m_nodePicLab = new QLabel(this);
        m_nodePicLab->setObjectName(QStringLiteral("m_nodePicLab"));
        m_groupInfoLab = new QLabel(this);
        m_groupInfoLab->setObjectName(QStringLiteral("m_groupInfoLab"));
        m_groupInfoLab->setTextFormat(Qt::PlainText);
        // The label takes the room the row leaves it, whatever its text: a long name is cut to
        // it (fitText), not the counts pushed out of sight.
        m_groupInfoLab->setSizePolicy(QSizePolicy::Ignored, m_groupInfoLab->sizePolicy().verticalPolicy());
        setArrowClosed(!open);

        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addSpacing(13);
        row->addWidget(m_nodePicLab);
        row->addSpacing(10);
        row->addWidget(m_groupInfoLab, 1);
        // A widget has one layout: with a shadow that is the column, holding the row above the
        // shadow label; without one the row itself is installed.
        if (shadow) {
            auto* column = new QVBoxLayout(this);
            column->setSpacing(0);
            column->setContentsMargins(0, 0, 0, 0);
            column->addLayout(row);
            auto* shadowLab = new QLabel(this);
            shadowLab->setObjectName(QStringLiteral("shadowLab"));
            column->addWidget(shadowLab);
        } else {
            setLayout(row);
        }
        updateLabel();
        // Children are matched to slots by object name, so this comes after the labels exist and
        // are named.
        QMetaObject::connectSlotsByName(this);
    }
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_Contact_GroupItemWidget::slotNetDisconnected);
    connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_Contact_GroupItemWidget::slotAgainConnected);
}

KQ_Contact_GroupItemWidget::~KQ_Contact_GroupItemWidget() = default;

// Points the row at another index without building it anew. The online count and the arrow keep
// their values, so a caller that needs others sets them separately.
void KQ_Contact_GroupItemWidget::rebind(const QModelIndex& index, int total)
{
    m_index = index;
    m_total = qMax(0, total);
    m_groupItem = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (m_groupItem)
        updateLabel();
}

void KQ_Contact_GroupItemWidget::setOnlineCount(int online)
{
    m_online = online;
    updateLabel();
}

void KQ_Contact_GroupItemWidget::adjustTotal(int delta)
{
    // The total stops at zero: a delta of -1 on an empty group leaves 0, not -1.
    m_total = qMax(0, m_total + delta);
    updateLabel();
}

bool KQ_Contact_GroupItemWidget::isOpen() const
{
    // True only when there is an arrow label and its "Style" is false.
    return m_nodePicLab && !m_nodePicLab->property("Style").toBool();
}

QString KQ_Contact_GroupItemWidget::groupName() const
{
    return m_groupItem ? m_groupItem->name() : QString();
}

// Draws the given online count without storing it, so m_online can differ from what is shown, as
// it does while disconnected.
void KQ_Contact_GroupItemWidget::showText(int online)
{
    if (!m_groupItem || !m_groupInfoLab)
        return;
    // The counts are kept apart from the name so that fitText can run again on a resize without
    // new numbers.
    m_counts = QStringLiteral(" (%1/%2)").arg(online).arg(m_total);
    fitText();
}

void KQ_Contact_GroupItemWidget::fitText()
{
    if (!m_groupItem || !m_groupInfoLab)
        return;
    // A stored name's control characters and bidirectional controls are not drawn: a
    // right-to-left override would turn the counts after it around ("(75912/0)" for 21957), and a
    // bell or an escape would draw as a box.
    const QString name = KQ_Platform_PlainText::withoutControls(m_groupItem->name());
    const QString whole = isolatedIfRightToLeft(name) + m_counts;
    const QFontMetrics metrics = m_groupInfoLab->fontMetrics();
    const int room = m_groupInfoLab->contentsRect().width();
    // Before the label has a width there is nothing to fit to, so the whole text is set; a later
    // resize fits it. The tool tip is cleared because nothing is cut, and an earlier, narrower fit
    // may have left one.
    if (room <= 0 || metrics.horizontalAdvance(whole) <= room) {
        m_groupInfoLab->setText(whole);
        m_groupInfoLab->setToolTip(QString());
        return;
    }
    // The counts stay whole; the name gives way, its whole form in the tool tip.
    const int forName = qMax(0, room - metrics.horizontalAdvance(m_counts));
    // The isolate goes on after the cut, so that eliding cannot drop its closing character and let
    // the name's direction reach the counts.
    m_groupInfoLab->setText(isolatedIfRightToLeft(metrics.elidedText(name, Qt::ElideRight, forName)) + m_counts);
    m_groupInfoLab->setToolTip(whole);
}

void KQ_Contact_GroupItemWidget::resizeEvent(QResizeEvent* event)
{
    KQ_Common_AbstractItemWidget::resizeEvent(event);
    fitText();
}

void KQ_Contact_GroupItemWidget::updateLabel()
{
    if (!m_groupItem)
        return;
    // The name as last drawn; slotGroupInfoChanged compares against it to tell whether a report is
    // for this row.
    m_name = m_groupItem->name();
    showText(m_online);
}

void KQ_Contact_GroupItemWidget::setArrowClosed(bool closed)
{
    if (!m_nodePicLab)
        return;
    m_nodePicLab->setProperty("Style", closed);
    m_nodePicLab->setEnabled(closed);
    // A changed dynamic property does not restyle a widget by itself, so the label is polished
    // again after both changes.
    repolishWidget(m_nodePicLab);
}

// Sets the arrow only: 0 closes it, 1 opens it, other values leave it. No sigNodeEvent is sent,
// unlike on a click.
void KQ_Contact_GroupItemWidget::slotContactWTopBarMenu(int value)
{
    if (value == 0)
        setArrowClosed(true);
    else if (value == 1)
        setArrowClosed(false);
}

void KQ_Contact_GroupItemWidget::slotToggleIndicator()
{
    if (!m_nodePicLab)
        return;
    const bool wasClosed = m_nodePicLab->property("Style").toBool();
    setArrowClosed(!wasClosed);
    // The old closed state is also the new open state: a closed row sends true, as it has just
    // been opened.
    emit sigNodeEvent(m_index, wasClosed);
}

void KQ_Contact_GroupItemWidget::slotActionTriggered(int value)
{
    if (!m_groupItem)
        return;
    switch (value) {
    case 50:
    case 51:
    case 52:
    case 53:
    case 55:
    case 58:
        // These choices are left to whoever listens to the signal. Values not listed in the
        // switch, such as 54, are dropped.
        emit sigActionTriggered(value);
        break;
    case 56:
        openRenameDialog();
        break;
    case 57:
        deleteGroup();
        break;
    default:
        break;
    }
}

void KQ_Contact_GroupItemWidget::openRenameDialog()
{
    // exec() runs an event loop in which this row may be deleted, for instance by a listener to a
    // signal sent from slotContentText. The guard is tested before a member is touched again.
    const QPointer<KQ_Contact_GroupItemWidget> alive(this);
    do {
        m_renameAgain = false;
        // While this is set, slotContentText asks for another round through m_renameAgain instead
        // of opening a second dialog from inside the first one's signal.
        m_renaming = true;
        auto* dialog = new KQ_Common_WInputTextDlg(settingBorderWidth(), tr("重命名分组"), QString());
        dialog->setWindowTitle(tr("重命名分组"));
        dialog->setText(m_groupItem->name());
        dialog->setMaxLength(KQ_Contact_WCreateNewGroup::NameMaxLength);
        dialog->selectAll();
        connect(dialog, &KQ_Common_WInputTextDlg::sigContentText, this, &KQ_Contact_GroupItemWidget::slotContentText);
        dialog->exec();
        delete dialog;
        if (!alive || !m_groupItem)
            return;
        m_renaming = false;
    } while (m_renameAgain);
}

void KQ_Contact_GroupItemWidget::deleteGroup()
{
    // The stored name goes to the service and into the signal; the cleaned one below is for
    // display only, as it may no longer match the group.
    const QString name = m_groupItem->name();
    // The name as the row shows it: an override in it would turn the rest of the question around.
    const QString shown = KQ_Platform_PlainText::withoutControls(name);
    auto* ask = new KQ_Common_TipsDialog(settingBorderWidth(), tr("确定删除分组%1，删除分组会删除分组下的全部联系人").arg(shown));
    const int answer = ask->exec();
    delete ask;
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // Only the answer 1 deletes; any other way out of the question changes nothing.
    if (answer != 1 || !service)
        return;
    if (service->deleteGroup(name) == 1)
        emit sigDeleteGroup(name);
    else
        showTipsDialog(settingBorderWidth(), tr("删除分组%1失败").arg(shown));
}

void KQ_Contact_GroupItemWidget::slotDeleteContact(QString, ZELQ_ULONG)
{
    adjustTotal(-1);
}

void KQ_Contact_GroupItemWidget::slotContentText(QString text)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service || !m_groupItem)
        return;
    QStringList names = service->getGroupNames();
    // The group's own name is no clash. With groups A and B, renaming A to B finds a duplicate,
    // while entering A again falls through to the unchanged-name return below.
    names.removeOne(m_groupItem->name());
    if (names.contains(text)) {
        QString candidate = KQ_Contact_WCreateNewGroup::uniqueGroupName(text, names);
        auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), tr("该分组名已存在，自动命名为：%1").arg(candidate));
        const int answer = tip->exec();
        delete tip;
        // Accepting takes the proposed free name. Refusing brings the rename dialog back: through
        // the loop in openRenameDialog when that is running, otherwise by starting it.
        if (answer == 1)
            renameTo(candidate.remove(QLatin1Char('\n')));
        else if (m_renaming)
            m_renameAgain = true;
        else
            slotActionTriggered(56);
        return;
    }
    if (text == m_groupItem->name())
        return;
    renameTo(text.remove(QLatin1Char('\n')));
}

// Needs a group item, which slotContentText has checked. The item is renamed only once the call
// reports 1, and the label is redrawn before sigSortGroups, so listeners find the row already
// under its new name.
void KQ_Contact_GroupItemWidget::renameTo(const QString& name)
{
    if (m_groupItem->renameGroup(name) == 1) {
        m_groupItem->setName(name);
        updateLabel();
        emit sigSortGroups(name);
    } else {
        showTipsDialog(settingBorderWidth(), tr("重命名分组失败"));
    }
}

void KQ_Contact_GroupItemWidget::slotGroupInfoChanged(QString groupname, int online, int total)
{
    // Reports for other groups are ignored, so many rows can listen to one source.
    if (groupname != m_name)
        return;
    m_online = online;
    m_total = qMax(0, total);
    updateLabel();
    emit sigNumberChange(m_online, m_total);
}

// Takes counts meant for this row, with no name to check, and does not send sigNumberChange.
void KQ_Contact_GroupItemWidget::slotGroupNumberChanged(int online, int total)
{
    m_online = online;
    m_total = qMax(0, total);
    updateLabel();
}

void KQ_Contact_GroupItemWidget::slotNetDisconnected()
{
    // The stored online count stays for the return of the connection.
    showText(0);
}

void KQ_Contact_GroupItemWidget::slotAgainConnected()
{
    updateLabel();
}

void KQ_Contact_GroupItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    KQ_Common_AbstractItemWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        slotToggleIndicator();
}

// Does nothing of its own: each of a double click's two releases toggles the row, which so ends as
// it began.
void KQ_Contact_GroupItemWidget::mouseDoubleClickEvent(QMouseEvent*)
{
}

void KQ_Contact_GroupItemWidget::wheelEvent(QWheelEvent* event)
{
    KQ_Common_AbstractItemWidget::wheelEvent(event);
    emit sigWheelEvent(event);
}

void KQ_Contact_GroupItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // With a menu row set, that row opens the menu and receives the choice, so rename and delete
    // run there and not on this widget.
    if (m_menuRow)
        m_menuRow->openMenu(event->globalPos());
    else
        openMenu(event->globalPos());
}

void KQ_Contact_GroupItemWidget::setMenuRow(KQ_Contact_GroupItemWidget* row)
{
    m_menuRow = row;
}

void KQ_Contact_GroupItemWidget::openMenu(const QPoint& globalPos)
{
    if (!m_groupItem)
        return;
    // The menu learns whether the group is empty from the total as it stands now, so it is built
    // anew for each opening.
    auto* menu = new KQ_Contact_WGroupMenu(m_total == 0);
    connect(menu, &KQ_Contact_WGroupMenu::sigActionTriggered, this, &KQ_Contact_GroupItemWidget::slotActionTriggered);
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // The default group can be neither renamed nor deleted from this menu.
    if (setting && m_groupItem->name() == setting->getDefaultGroup())
        menu->hideRenameAndDelete();
    menu->exec(globalPos);
    menu->deleteLater();
}
