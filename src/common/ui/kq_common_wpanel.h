#pragma once

#include <QPoint>

#include "kq_common_qsswidget.h"

// A draggable strip with a box layout for a module's own title content; dragging it moves its window.
class KQ_Common_WPanel : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WPanel(QWidget* parent = nullptr, int direction = 0);
    ~KQ_Common_WPanel() override;

signals:
    bool sigShowMax();
    bool sigShowNormal();
    void sigMove(QPoint moveDistance);

public slots:
    void setParentMaxState(bool maximized);
    bool getParentMaxState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QPoint m_dragPoint;
    bool m_parentMaximized;
    int m_direction;
};
