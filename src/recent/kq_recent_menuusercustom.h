#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

class KQ_Common_Action;
class KQ_Recent_MenuBuilder;

// The menu of a user-defined contact's row: a call to one of its numbers, video call (when it has
// an account), delete, history and details.
class KQ_Recent_MenuUserCustom : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuUserCustom(QWidget* parent = nullptr);
    ~KQ_Recent_MenuUserCustom() override;

    void initMenu(const XS_ContactData& data);
    void setVideoVisible(bool visible);

signals:
    void sigUserCustomAction(int command);

private slots:
    void slotMenuAction();

private:
    // The call sub-menu's entries: mobile (1), company (2), home (3), other (4).
    void addNumberActions(KQ_Recent_MenuBuilder& build, const XS_ContactData& data);

    KQ_Common_Action* m_remove = nullptr;
    KQ_Common_Menu* m_callMenu = nullptr;
    KQ_Common_Action* m_video = nullptr;
    KQ_Common_Action* m_history = nullptr;
    KQ_Common_Action* m_detail = nullptr;
};
