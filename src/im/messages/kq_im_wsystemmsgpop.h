#pragma once

#include "kq_im_wnoticewindow.h"

// The pop-up of a system or enterprise announcement; a click asks for the system-message window.
class KQ_IM_WSystemMsgPop : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WSystemMsgPop(QString globalMsgId, QWidget* parent = nullptr);
    ~KQ_IM_WSystemMsgPop() override;

    QString globalMsgId() const { return m_globalMsgId; }

signals:
    void sigShowSystemMsg();

protected:
    void clicked() override;

private:
    QString m_globalMsgId;
};
