#pragma once

#include "kq_common_qsswidget.h"

#include <QColor>
#include <QFont>

// The font panel above the input tool bar; its controls come with its own Part.
class KQ_IM_WFontWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFontWidget(QWidget* parent = nullptr);
    ~KQ_IM_WFontWidget() override;

signals:
    void sigSetImTextFont(QFont font);
    void sigSetImTextColor(QColor color);

public slots:
    void slotFontWidgetIsOpen();
};
