#pragma once

#include "kq_common_qsswidget.h"

// The pop-up list of fast replies; its rows come with its own Part.
class KQ_IM_WFastReplyList : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFastReplyList(QWidget* parent = nullptr);
    ~KQ_IM_WFastReplyList() override;

signals:
    void sigPressedText(QString text);
    void sigItemsChanged();
};
