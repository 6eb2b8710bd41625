#pragma once

#include <QListView>

// The combo box's popup list, a window of its own; it asks to be hidden when it loses activation.
class KQ_Common_WListView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_Common_WListView(QWidget* parent = nullptr);

signals:
    void sigHideView();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
