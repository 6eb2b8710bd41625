#pragma once

#include "kq_common_qsswidget.h"

// The emoticon picker; its pages come with its own Part.
class KQ_IM_WFaceExpress : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFaceExpress(QWidget* parent = nullptr);
    ~KQ_IM_WFaceExpress() override;

signals:
    // A pick: the emoticon's picture and code.
    void sigInputExpress(QString image, QString code);
    void sigHide();
};
