/*
 * Assembles the message view of a chat window and makes the widgets of its rows.
 * createCompsiteView creates the frame, the list and the model in turn and joins them; if the view
 * or the model is missing it returns the frame as it stands. The window's KQ_IM_ControlState tells
 * which chat the model is for and carries the resize and clear signals. createItemWidget looks up
 * the maker of a row by its item type.
 */
#include "kq_im_imviewfctory.h"

#include "imparam.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_instancemgr.h"
#include "kq_common_listmodel.h"
#include "kq_im_controlstate.h"
#include "kq_im_rowkinds.h"
#include "kq_im_wimmsgview.h"
#include "kq_im_wimview.h"
#include "kq_model_immessagemodel.h"

#include <QMetaObject>

KQ_IM_ImViewFctory::KQ_IM_ImViewFctory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_IM_ImViewFctory::~KQ_IM_ImViewFctory() = default;

QSharedPointer<KQ_IM_ImViewFctory> KQ_IM_ImViewFctory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_IM_ImViewFctory>();
}

QWidget* KQ_IM_ImViewFctory::createCompsiteView(QWidget* window)
{
    auto* frame = new KQ_IM_WIMMsgView(window);
    QWidget* view = createView(window);
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(window);
    // Connected by name, so a renamed signal or slot shows up only as a warning at run time.
    if (state)
        connect(state.data(), SIGNAL(sigResizeView(int)), frame, SLOT(slotResizeView(int)));
    if (!view)
        return frame;
    view->setObjectName(QStringLiteral("KQ_Im_View"));
    frame->setView(view);

    KQ_Model_ImMessageModel* model = createModel(window);
    // Null when the window has no control state or its chat kind has no case in createModel.
    if (!model)
        return frame;
    if (state)
        connect(state.data(), SIGNAL(sigRemoveAllMsg()), model, SLOT(slotRemoveAllMsg()));
    // The list owns the model from here on and lets it go with itself.
    if (auto* list = qobject_cast<KQ_IM_WImView*>(view))
        list->setModel(model);
    // Runs last, when the list already has the model and the clear signal is connected.
    model->init();
    return frame;
}

KQ_Common_AbstractItemModel* KQ_IM_ImViewFctory::createModel()
{
    // A model needs a window to know its chat, so the overload that takes one does the work.
    return nullptr;
}

QWidget* KQ_IM_ImViewFctory::createItemWidget(const QModelIndex& index, int width, QObject* owner)
{
    // Sent before the index is checked, so it goes out even when no widget is made.
    if (const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(owner))
        QMetaObject::invokeMethod(state.data(), "sigNewMsgArrived", Qt::DirectConnection);
    if (!qobject_cast<const KQ_Common_ListModel*>(index.model()))
        return nullptr;
    const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!data)
        return nullptr;
    const KQ_IM_RowKind* kind = findRowKind(data->type());
    // A type without a row kind gets no widget.
    return kind ? kind->create(index, width, owner) : nullptr;
}

KQ_Model_ImMessageModel* KQ_IM_ImViewFctory::createModel(QWidget* window)
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(window);
    if (!state)
        return nullptr;
    switch (state->chatKind) {
    case EN_CHAT_KIND_SINGLE:
        // A single chat without an id is opened by its number; the other kinds use the id alone.
        return new KQ_Model_ImMessageModel(state->id.isEmpty() ? state->number : state->id, EN_CHAT_TYPE_SINGLE);
    case EN_CHAT_KIND_MULTI:
        return new KQ_Model_ImMessageModel(state->id, EN_CHAT_TYPE_MULTI);
    case EN_CHAT_KIND_GROUP:
        return new KQ_Model_ImMessageModel(state->id, EN_CHAT_TYPE_GROUP);
    default:
        return nullptr;
    }
}

QWidget* KQ_IM_ImViewFctory::createView(QWidget* window)
{
    return new KQ_IM_WImView(window, nullptr);
}
