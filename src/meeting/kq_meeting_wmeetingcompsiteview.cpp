/*
 * Stacks the bar, the picture and the content view in one column without margins, and ties the
 * service's refreshing to the page's visibility. The content view comes later through setView and
 * starts hidden; slotIsShowPromptImage then decides whether it or the picture is seen.
 */
#include "kq_meeting_wmeetingcompsiteview.h"

#include "kq_common_functions.h"
#include "kq_meeting_wtopbar.h"
#include "xs_meeting.h"

#include <QLabel>
#include <QVBoxLayout>

KQ_Meeting_WMeetingCompsiteView::KQ_Meeting_WMeetingCompsiteView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_WMeetingCompsiteView"));
    m_topBar = new KQ_Meeting_WTopBar(this);
    m_promptImage = new QLabel(this);
    m_promptImage->setObjectName(QStringLiteral("m_promptImage"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->addWidget(m_topBar);
    m_layout->addWidget(m_promptImage);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wmeetingcompsiteview.qss")));
    QMetaObject::connectSlotsByName(this);
}

KQ_Meeting_WMeetingCompsiteView::~KQ_Meeting_WMeetingCompsiteView() = default;

void KQ_Meeting_WMeetingCompsiteView::setView(QWidget* view)
{
    KQ_Common_WCompsiteView::setView(view);
    if (!view)
        return;
    // Stretch 1 gives the view all the height that the bar leaves.
    m_layout->addWidget(view, 1);
    // The view stays hidden until slotIsShowPromptImage(false) shows it.
    view->hide();
}

void KQ_Meeting_WMeetingCompsiteView::slotIsShowPromptImage(bool bShow)
{
    m_promptImage->setVisible(bShow);
    if (QWidget* v = view())
        v->setVisible(!bShow);
}

void KQ_Meeting_WMeetingCompsiteView::showEvent(QShowEvent* event)
{
    // Service and managers are tested one by one, so a missing one only skips its own refresh and
    // the page still shows.
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService()) {
        if (const XS_MeetingScheduleManagerSP schedule = service->getScheduleManager())
            schedule->refresh(180);
        if (const XS_MeetingTemplateManagerSP templates = service->getTemplateManager()) {
            templates->setMaxCount(60);
            templates->refresh();
        }
    }
    KQ_Common_WCompsiteView::showEvent(event);
}

void KQ_Meeting_WMeetingCompsiteView::hideEvent(QHideEvent* event)
{
    // Only the conferences have a running refresh to stop; the templates are asked for once per
    // show.
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        if (const XS_MeetingScheduleManagerSP schedule = service->getScheduleManager())
            schedule->stopRefresh();
    KQ_Common_WCompsiteView::hideEvent(event);
}
