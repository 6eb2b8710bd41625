#pragma once

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

// A one-line notice strip of a chat window (icon, message, close button): the strangers tip, and
// the network tip that hides itself 5 s after it was last shown. Closing it gives its 30 px back
// to the message view.
class KQ_IM_WTipView : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WTipView(QWidget* chatWindow);
    ~KQ_IM_WTipView() override;

    // The message and its tool tip.
    void setTipText(const QString& text);
    QString tipText() const;
    // Shows the strip for 5 s from now.
    void showTip();

    QPushButton* closeButton() const { return m_btnClose; }
    QLabel* messageLabel() const { return m_labMsg; }
    QTimer* hideTimer() const { return m_hideTimer; }

public slots:
    void slotBtnCloseClicked();
    void slotTimeOut();

private:
    QWidget* m_chatWindow = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_labTipPng = nullptr;
    QLabel* m_labMsg = nullptr;
    QTimer* m_hideTimer = nullptr;
};
