#pragma once

#include <QPoint>

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class KQ_Common_WSpacer;

// Title row of a frameless window: optional logo, title, minimise, maximise and close buttons
// chosen by a mask. Dragging it moves its window; a double click clicks the maximise button.
class KQ_Common_WTitleBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    enum ButtonMask { LogoLabel = 1, TitleLabel = 2, MaxButton = 4, MinButton = 8, CloseButton = 16 };
    // The type: what the bar lies on, which picks icons that show there (grey on a light surface,
    // white on the primary blue).
    enum Surface { OnLightSurface = 0, OnPrimarySurface = 1 };

    explicit KQ_Common_WTitleBar(QWidget* parent = nullptr, int buttonMask = CloseButton, int type = 0);
    ~KQ_Common_WTitleBar() override;

    void setTitle(QString title);

signals:
    void sigShowMin();
    bool sigShowMax();
    bool sigShowNormal();
    void sigClose();
    void sigMove(QPoint moveDistance);

public slots:
    // Unchecks the maximise button when the window is maximised, checks it otherwise; its tooltip
    // says what a click does.
    void slotSetMaxState(bool Maximized);

protected slots:
    void slotMaxButtonClicked();

protected:
    void initUi();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    int m_buttonMask;
    QHBoxLayout* m_layout;
    KQ_Common_WSpacer* m_leftSpace;
    KQ_Common_WSpacer* m_logoSpace;
    KQ_Common_WSpacer* m_centerSpace;
    KQ_Common_WSpacer* m_minBtnSpace;
    KQ_Common_WSpacer* m_maxSpace;
    KQ_Common_WSpacer* m_rightSpace;
    QLabel* m_logoLable;
    QLabel* m_titleLable;
    QPushButton* m_minButton;
    QPushButton* m_maxButton;
    QPushButton* m_closeButton;
    QPoint m_dragPoint;
    int m_type;
};
