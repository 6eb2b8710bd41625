#pragma once

#include <QStackedWidget>

// The main window's stacked pages, a class of its own so that style sheets can select it.
class KQ_Common_WStackWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WStackWidget(QWidget* parent = nullptr);
};
