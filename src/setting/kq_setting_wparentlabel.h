#pragma once

#include <QLabel>

// The overlay that covers the settings window while a window it guards (the password window)
// is open; every press on it is reported.
class KQ_Setting_WParentLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KQ_Setting_WParentLabel(QWidget* parent = nullptr);
    ~KQ_Setting_WParentLabel() override;

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
