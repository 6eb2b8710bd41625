/*
 * Keeps one widget per member row in step with the member model and sizes the list to its rows. A
 * row widget is created in rowsInserted, filled through dataChanged, and wired with queued
 * connections in both directions: call events go down to it, its requests come back up. Requests
 * to remove a member or leave the chat find the chat through the control state of the window two
 * parents up, so they do nothing when the view is not nested that way.
 */
#include "kq_im_attendeeview.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_common_tipsdialog.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_controlstate.h"
#include "kq_model_imgroupchatmemberitemdata.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "kq_model_uisetting.h"
#include "xs_im.h"

KQ_IM_AttendeeView::KQ_IM_AttendeeView(bool isFixedGroup, QString chatId, QWidget* parent)
    : QListView(parent)
    , m_isFixedGroup(isFixedGroup ? 1 : 0)
    , m_chatId(chatId)
{
    setObjectName(QStringLiteral("KQ_IM_AttendeeView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list starts with no height and grows through dataChanged as rows arrive.
    setFixedHeight(0);
}

KQ_IM_AttendeeView::~KQ_IM_AttendeeView()
{
    // The rows go first: their data belongs to the model.
    QListView::setModel(nullptr);
    delete m_model;
}

// Detaches the old model from the view before deleting it, so that the view lets go of the rows
// while their data still exists. Setting the same model again deletes nothing.
void KQ_IM_AttendeeView::setModel(QAbstractItemModel* model)
{
    if (m_model && m_model != model) {
        QListView::setModel(nullptr);
        delete m_model;
    }
    m_model = model;
    QListView::setModel(model);
}

KQ_Model_ImGroupChatMemberModel* KQ_IM_AttendeeView::memberModel() const
{
    return qobject_cast<KQ_Model_ImGroupChatMemberModel*>(m_model);
}

// A count of 0 or less gives 0, 5 rows give 120 px, and 6 or 20 rows both give 144 px, beyond
// which the list scrolls.
int KQ_IM_AttendeeView::heightForRows(int rows)
{
    if (rows <= 0)
        return 0;
    return rows < 6 ? 24 * rows : 144;
}

// The base class goes first so that the view knows the new rows before widgets are placed on them.
// A row gets no widget when the model is not a member model or when its data is missing or of
// another type.
void KQ_IM_AttendeeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    KQ_Model_ImGroupChatMemberModel* members = memberModel();
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
        if (!members || !data || data->type() != 28)
            continue;
        // setIndexWidget takes the widget over, so it is created without a parent.
        auto* item = new KQ_IM_AttendeeItem(index, nullptr);
        connect(this, &KQ_IM_AttendeeView::sigCalling, item, &KQ_IM_AttendeeItem::slotCalling, Qt::QueuedConnection);
        connect(this, &KQ_IM_AttendeeView::sigCallTermed, item, &KQ_IM_AttendeeItem::slotCallTermed, Qt::QueuedConnection);
        connect(this, &KQ_IM_AttendeeView::sigCallConnect, item, &KQ_IM_AttendeeItem::slotCallConnect, Qt::QueuedConnection);
        connect(item, &KQ_IM_AttendeeItem::sigExitMutliIM, this, &KQ_IM_AttendeeView::slotExitMutliIM, Qt::QueuedConnection);
        connect(item, &KQ_IM_AttendeeItem::sigCanDelContact, this, &KQ_IM_AttendeeView::slotSetCanDelContact,
                Qt::QueuedConnection);
        // Queued, because removing the member takes the row out of the model: the row's own
        // handler has returned by then.
        connect(item, &KQ_IM_AttendeeItem::sigDelMember, this, &KQ_IM_AttendeeView::slotDelMember, Qt::QueuedConnection);
        connect(this, &KQ_IM_AttendeeView::sigConfMuteRst, item, &KQ_IM_AttendeeItem::slotConfMuteRst, Qt::QueuedConnection);
        connect(this, &KQ_IM_AttendeeView::sigConfUnmuteRst, item, &KQ_IM_AttendeeItem::slotConfUnmuteRst,
                Qt::QueuedConnection);
        // Placing the widget has the view run dataChanged for the row, which fills it.
        setIndexWidget(index, item);
    }
}

void KQ_IM_AttendeeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>&)
{
    if (auto* item = qobject_cast<KQ_IM_AttendeeItem*>(indexWidget(topLeft)))
        item->refresh(topLeft, m_isFixedGroup, m_chatId);
    else if (auto* other = qobject_cast<KQ_IM_AttendeeItem*>(indexWidget(bottomRight)))
        other->refresh(bottomRight, m_isFixedGroup, m_chatId);
    // The height is worked out here too, because this call follows each newly placed row: the
    // first member takes the list from 0 to 24 px.
    updateGeometries();
    setFixedHeight(heightForRows(model() ? model()->rowCount() : 0));
}

void KQ_IM_AttendeeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListView::rowsAboutToBeRemoved(parent, start, end);
    updateGeometries();
    // The rows are still in the model at this point, so they are subtracted: 7 rows with rows 2 to
    // 3 going leaves 5, hence 120 px.
    const int remaining = (model() ? model()->rowCount() : 0) - (end - start + 1);
    setFixedHeight(heightForRows(qMax(0, remaining)));
}

void KQ_IM_AttendeeView::setMembers(QList<KQ_Model_EtpContactData>& chosen)
{
    KQ_Model_ImGroupChatMemberModel* members = memberModel();
    if (!members)
        return;
    const QStringList accounts = members->memberAccounts();
    if (accounts.isEmpty())
        return;
    for (KQ_Model_EtpContactData& entry : chosen) {
        if (entry.checked && accounts.contains(entry.chosenNumber))
            entry.checked = false;
    }
    // Runs from the end, so a removal does not shift the entries still to be looked at. With A
    // ticked but already a member, B ticked and C not ticked, only B remains.
    for (int i = chosen.size() - 1; i >= 0; --i) {
        if (!chosen.at(i).checked)
            chosen.removeAt(i);
    }
}

QWidget* KQ_IM_AttendeeView::chatWindow() const
{
    QWidget* panel = parentWidget();
    return panel ? panel->parentWidget() : nullptr;
}

void KQ_IM_AttendeeView::slotSetCanDelContact(bool can)
{
    canDelContact = can;
}

bool KQ_IM_AttendeeView::slotGetCanDelContact()
{
    return canDelContact;
}

bool KQ_IM_AttendeeView::slotIsChairMan()
{
    const KQ_Model_ImGroupChatMemberModel* members = memberModel();
    return members && members->isChairman();
}

QString KQ_IM_AttendeeView::slotGetChairMan()
{
    const KQ_Model_ImGroupChatMemberModel* members = memberModel();
    return members ? members->chairmanAccount() : QString();
}

void KQ_IM_AttendeeView::slotDelMember(QString account)
{
    QWidget* window = chatWindow();
    const QSharedPointer<KQ_IM_ControlState> state = window ? getChatControlState(window) : QSharedPointer<KQ_IM_ControlState>();
    if (!state)
        return;
    // The menu offered removing to the chairman only; the right is checked again.
    if (!slotIsChairMan())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(state->id) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    // Zero means success. The row goes only after the chat has accepted the removal; on failure
    // the list stays as it was and the user is told.
    if (chat->removeMember(account) != 0) {
        const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();
        auto* tips = new KQ_Common_TipsDialog(settings ? settings->getBorderWidth() : 0, tr("删除联系人失败。"));
        tips->exec();
        delete tips;
        return;
    }
    if (KQ_Model_ImGroupChatMemberModel* members = memberModel())
        members->removeRowAt(members->rowOfAccount(account));
}

void KQ_IM_AttendeeView::slotExitMutliIM()
{
    QWidget* window = chatWindow();
    const QSharedPointer<KQ_IM_ControlState> state = window ? getChatControlState(window) : QSharedPointer<KQ_IM_ControlState>();
    if (!state)
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(state->id) : XS_ImUnifiedChatSP();
    if (!chat)
        return;
    if (!chat->getMyMember())
        QMetaObject::invokeMethod(window, "slotExitMultiChat", Qt::QueuedConnection);
}
