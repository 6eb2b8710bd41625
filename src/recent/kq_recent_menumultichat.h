#pragma once

#include "kq_common_menu.h"

// The menu of a multi-party chat row: chat, call, video conference, data sharing, mail, delete,
// history and leaving the chat. The RCS edition offers no calls, video or data sharing.
class KQ_Recent_MenuMultiChat : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuMultiChat(QWidget* parent = nullptr);
    ~KQ_Recent_MenuMultiChat() override;

signals:
    void sigActionTriggered(int command);

private slots:
    void slotActionClicked();
};
