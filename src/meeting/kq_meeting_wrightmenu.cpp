/*
 * Builds a context menu whose entries depend on the type given at construction. The menu carries
 * out nothing itself: each action's trigger is passed on as a signal, and whoever opened the menu
 * has to connect to it.
 */
#include "kq_meeting_wrightmenu.h"

#include "kq_common_action.h"

KQ_Meeting_WRightMenu::KQ_Meeting_WRightMenu(int type, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_type(type)
{
    // Actions have the menu as parent and are destroyed with it.
    m_lookDetail = new KQ_Common_Action(this);
    addAction(m_lookDetail);
    addSeparator();
    connect(m_lookDetail, &QAction::triggered, this, &KQ_Meeting_WRightMenu::sigLookDetail);
    if (type == 0) {
        m_editMeeting = new KQ_Common_Action(this);
        m_cancelMeeting = new KQ_Common_Action(this);
        addAction(m_editMeeting);
        addAction(m_cancelMeeting);
        connect(m_editMeeting, &QAction::triggered, this, &KQ_Meeting_WRightMenu::sigEditMeeting);
        connect(m_cancelMeeting, &QAction::triggered, this, &KQ_Meeting_WRightMenu::sigCancelMeeting);
    } else if (type == 3) {
        m_addMeeting = new KQ_Common_Action(this);
        addAction(m_addMeeting);
        connect(m_addMeeting, &QAction::triggered, this, &KQ_Meeting_WRightMenu::sigAddMeeting);
    }
    m_lookDetail->setText(tr("查看详情"));
    // Actions that the type does not offer are still null from the header, hence the tests.
    if (m_editMeeting)
        m_editMeeting->setText(tr("编辑会议"));
    if (m_cancelMeeting)
        m_cancelMeeting->setText(tr("取消会议"));
    if (m_addMeeting)
        m_addMeeting->setText(tr("加入会议"));
}

KQ_Meeting_WRightMenu::~KQ_Meeting_WRightMenu() = default;
