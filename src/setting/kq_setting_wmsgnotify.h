#pragma once

#include "kq_common_qsswidget.h"

class QCheckBox;
class QLabel;

// The notices page of the settings window: the desktop pop-up and the sound for new messages, and
// the (hidden) sound when a friend comes online; each box writes its setting when clicked.
class KQ_Setting_WMsgNotify : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WMsgNotify(QWidget* parent = nullptr);
    ~KQ_Setting_WMsgNotify() override;

public slots:
    void slotPopuWidget();
    void slotCallRing();
    void slotMsgRing();
    void slotplayMsgRing();
    void slotplayCallRing();
    void slotFriendOnlineRing();
    void slotplayOnlineRing();

private:
    QLabel* m_titleMsgNotify;
    QCheckBox* m_popuWidget;
    QCheckBox* m_msgRingCkBox;
    QCheckBox* m_friendOnlineCkBox;
};
