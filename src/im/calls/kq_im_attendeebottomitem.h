#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class QPushButton;

// The bar under the attendee list that folds and unfolds it: its button, or a left press or
// double click anywhere on it.
class KQ_IM_AttendeeBottomItem : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_AttendeeBottomItem(QWidget* parent = nullptr);
    ~KQ_IM_AttendeeBottomItem() override;

    QPushButton* button() const { return m_showViewBtn; }

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPushButton* m_showViewBtn;
    QLabel* m_lineBottom;
};
