#pragma once

#include "kq_common_menu.h"

// The menu of the system-message row: "查看系统消息" (1) and "从对话列表删除" (0).
class KQ_Recent_MenuSystemMsg : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuSystemMsg(QWidget* parent = nullptr);
    ~KQ_Recent_MenuSystemMsg() override;

signals:
    void sigSystemMsgAction(int command);

private slots:
    void slotMenuAction();
};
