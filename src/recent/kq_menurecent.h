#pragma once

#include "kq_common_qsswidget.h"

class KQ_Common_Action;
class KQ_Common_Menu;

// Holds the recent tab's more-menu (never shown itself): "清空最近会话列表" sends the list command
// 655, "忽略所有未读提醒" 656.
class KQ_MenuRecent : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    // The list commands it sends.
    static constexpr int ClearListCommand = 655;
    static constexpr int IgnoreAllUnreadCommand = 656;

    explicit KQ_MenuRecent(QWidget* parent = nullptr);
    ~KQ_MenuRecent() override;

    KQ_Common_Menu* menu() const { return m_menuRecent; }

signals:
    void sig_m_clearDialogListAction(int command);

public slots:
    void slot_m_clearDialogListAction();
    void slot_m_ignoreAllMessageAction();

private:
    KQ_Common_Menu* m_menuRecent;
    KQ_Common_Action* m_clearDialogListAction;
    KQ_Common_Action* m_ignoreAllMessageAction;
};
