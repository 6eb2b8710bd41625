#include "kq_im_wattendeeview.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_im_attendeebottomitem.h"
#include "kq_im_attendeeview.h"
#include "kq_im_controlstate.h"
#include "kq_model_imgroupchatmembermodel.h"

#include <QVBoxLayout>

KQ_IM_WAttendeeView::KQ_IM_WAttendeeView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
    , m_layout(new QVBoxLayout(this))
    , m_bottomWidget(new KQ_IM_AttendeeBottomItem(this))
{
    setObjectName(QStringLiteral("KQ_IM_WAttendeeView"));
    m_bottomWidget->setObjectName(QStringLiteral("m_bottomWidget"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_bottomWidget, 0);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wattendeeview.qss")));
    connect(m_bottomWidget, &KQ_IM_AttendeeBottomItem::sigClicked, this, &KQ_IM_WAttendeeView::slotViewControl);
}

KQ_IM_WAttendeeView::~KQ_IM_WAttendeeView() = default;

KQ_IM_WAttendeeView* KQ_IM_WAttendeeView::create(QSharedPointer<KQ_IM_ControlState> state, QWidget* window)
{
    if (!state)
        return nullptr;
    const bool fixedGroup = state->chatKind == EN_CHAT_KIND_GROUP;
    auto* panel = new KQ_IM_WAttendeeView(window);
    auto* list = new KQ_IM_AttendeeView(fixedGroup, state->id, nullptr);
    panel->setView(list);
    // A one-to-one window hides its panel and gets a new one when the chat becomes a
    // multi-party chat: no members to follow until then.
    if (state->chatKind == EN_CHAT_KIND_SINGLE)
        return panel;
    auto* model = new KQ_Model_ImGroupChatMemberModel(state->id, fixedGroup ? 1 : 0, nullptr);
    list->setModel(model);
    model->init();
    if (!fixedGroup && state->chatKind == EN_CHAT_KIND_MULTI) {
        if (window && window->metaObject()->indexOfSlot("slotIsChairman(bool)") >= 0)
            connect(list, SIGNAL(sigIsChairman(bool)), window, SLOT(slotIsChairman(bool)));
        emit list->sigIsChairman(model->isChairman());
    }
    return panel;
}

KQ_IM_AttendeeView* KQ_IM_WAttendeeView::listView() const
{
    return qobject_cast<KQ_IM_AttendeeView*>(view());
}

void KQ_IM_WAttendeeView::setView(QWidget* view)
{
    KQ_Common_WCompsiteView::setView(view);
    auto* list = qobject_cast<KQ_IM_AttendeeView*>(view);
    if (!view)
        return;
    m_layout->insertWidget(0, view, 1);
    if (list) {
        connect(this, &KQ_IM_WAttendeeView::sigCallTermed, list, &KQ_IM_AttendeeView::sigCallTermed, Qt::QueuedConnection);
        connect(this, &KQ_IM_WAttendeeView::sigCalling, list, &KQ_IM_AttendeeView::sigCalling, Qt::QueuedConnection);
        connect(this, &KQ_IM_WAttendeeView::sigCallConnect, list, &KQ_IM_AttendeeView::sigCallConnect, Qt::QueuedConnection);
        connect(this, &KQ_IM_WAttendeeView::sigConfMuteRst, list, &KQ_IM_AttendeeView::sigConfMuteRst, Qt::QueuedConnection);
        connect(this, &KQ_IM_WAttendeeView::sigConfUnmuteRst, list, &KQ_IM_AttendeeView::sigConfUnmuteRst,
                Qt::QueuedConnection);
    }
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void KQ_IM_WAttendeeView::setMembers(QList<KQ_Model_EtpContactData>& chosen)
{
    if (KQ_IM_AttendeeView* list = listView())
        list->setMembers(chosen);
}

void KQ_IM_WAttendeeView::slotViewControl()
{
    if (QWidget* list = view())
        list->setVisible(list->isHidden());
}
