#pragma once

#include <QLineEdit>

// The combo box's text field: reports left clicks so that a click opens the popup.
class KQ_Common_WLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KQ_Common_WLineEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
