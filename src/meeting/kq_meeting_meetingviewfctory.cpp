/*
 * Builds the meetings page and the rows of its tree. createCompsiteView makes page, view and
 * model, wires them, and only then loads the conferences, so that the parts are ready when rows
 * arrive. createItemWidget then picks the row widget by the type of the data behind an index.
 */
#include "kq_meeting_meetingviewfctory.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_instancemgr.h"
#include "kq_common_treemodel.h"
#include "kq_meeting.h"
#include "kq_meeting_groupitemwidget.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_model_meetingmodel.h"

KQ_Meeting_MeetingViewFctory::KQ_Meeting_MeetingViewFctory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_Meeting_MeetingViewFctory::~KQ_Meeting_MeetingViewFctory() = default;

QSharedPointer<KQ_Meeting_MeetingViewFctory> KQ_Meeting_MeetingViewFctory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Meeting_MeetingViewFctory>();
}

QWidget* KQ_Meeting_MeetingViewFctory::createCompsiteView(QWidget* parent)
{
    // The page is built once; later calls return the same one and do not look at parent.
    if (m_compsiteView)
        return m_compsiteView;
    auto* page = new KQ_Meeting_WMeetingCompsiteView(parent);
    auto* view = qobject_cast<KQ_Meeting_WMeetingView*>(createView());
    if (!view) {
        delete page;
        return nullptr;
    }
    page->setView(view);
    // Connected before the model is set and loaded, so the page also hears what the view reports
    // during the first fill.
    connect(view, &KQ_Meeting_WMeetingView::sigIsEmpty, page, &KQ_Meeting_WMeetingCompsiteView::slotIsShowPromptImage);
    // 刷新 answered: the days are judged as they are now, whatever the list held.
    if (const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance())
        connect(meeting.data(), &KQ_Meeting::sigRefurbishRst, view, &KQ_Meeting_WMeetingView::slotRedrawDays, Qt::QueuedConnection);
    KQ_Common_AbstractItemModel* model = createModel();
    if (!model) {
        delete page;
        return nullptr;
    }
    // Set before loading, so the view sees the conferences come in as changes of its model.
    view->setModel(model);
    if (auto* meetings = qobject_cast<KQ_Model_MeetingModel*>(model))
        meetings->loadConferences();
    // Kept only after everything worked; after a failure the next call builds anew.
    m_compsiteView = page;
    return page;
}

QWidget* KQ_Meeting_MeetingViewFctory::createItemWidget(const QModelIndex& index)
{
    // An index of another model, or an invalid one whose model is null, gets no widget.
    const auto* tree = qobject_cast<const KQ_Common_TreeModel*>(index.model());
    if (!tree)
        return nullptr;
    const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!data)
        return nullptr;
    // Day rows and conference rows share one tree; any other type gets null.
    switch (data->type()) {
    case ITEM_TYPE_MEETING_DATE: return new KQ_Meeting_GroupItemWidget(index);
    case ITEM_TYPE_MEETING: return new KQ_Meeting_MeetingItemWidget(index);
    default: return nullptr;
    }
}

KQ_Common_AbstractItemModel* KQ_Meeting_MeetingViewFctory::createModel()
{
    // The base class keeps the model, and the pointer returned is the one it holds.
    setModel(new KQ_Model_MeetingModel());
    return model();
}

QWidget* KQ_Meeting_MeetingViewFctory::createView()
{
    return new KQ_Meeting_WMeetingView();
}
