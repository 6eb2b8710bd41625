#pragma once

#include "kq_common_menu.h"

class KQ_Common_Action;

// The context menu of a meeting row. Type 0: look, edit, cancel; 1 and 2: look; 3: look, join.
class KQ_Meeting_WRightMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WRightMenu(int type, QWidget* parent = nullptr);
    ~KQ_Meeting_WRightMenu() override;

    int menuType() const { return m_type; }

signals:
    void sigLookDetail();
    void sigAddMeeting();
    void sigEditMeeting();
    void sigCancelMeeting();
    void sigEndMeeting();

private:
    int m_type;
    KQ_Common_Action* m_lookDetail = nullptr;
    KQ_Common_Action* m_addMeeting = nullptr;
    KQ_Common_Action* m_editMeeting = nullptr;
    KQ_Common_Action* m_cancelMeeting = nullptr;
};
