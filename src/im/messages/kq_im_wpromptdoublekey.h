#pragma once

#include "kq_im_wnoticewindow.h"

// The prompt of a group verification message (an invitation or a join request).
class KQ_IM_WPromptDoubleKey : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WPromptDoubleKey(QString globalMsgId, QWidget* parent = nullptr);
    ~KQ_IM_WPromptDoubleKey() override;

    QString globalMsgId() const { return m_globalMsgId; }

private:
    QString m_globalMsgId;
};
