#pragma once

#include "kq_common_menu.h"
#include "xs_call.h"

// The menu of a call in the call log: "重新呼叫" calls the other party again, by video for the
// video kinds.
class KQ_History_TelMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    KQ_History_TelMenu(XS_CallHistoryData call, QWidget* parent = nullptr);
    ~KQ_History_TelMenu() override;

public slots:
    void slotReCall();

private:
    XS_CallHistoryData m_call;
};
