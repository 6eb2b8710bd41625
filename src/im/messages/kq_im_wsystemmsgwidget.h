#pragma once

#include "kq_common_qsswindow.h"

// The system-message window: one at a time, kept by the chat-window registry while it is open.
class KQ_IM_WSystemMsgWidget : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WSystemMsgWidget(QWidget* parent = nullptr);
    ~KQ_IM_WSystemMsgWidget() override;

signals:
    // The user closed the window; the registry then deletes it.
    void sigClose();
    void sigShowHistory(QString account);
};
