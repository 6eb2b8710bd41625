#pragma once

#include <QPushButton>

class QLabel;

// The tab button of the history tabs' left columns: two labels with the same text, one shown
// while the button is checked and the other while it is not, so the style sheet can draw them
// apart.
class KQ_History_WButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KQ_History_WButton(QWidget* parent = nullptr);
    ~KQ_History_WButton() override;

    void setText(const QString& text);
    void setChecked(bool checked);

    QLabel* m_unChecked = nullptr;
    QLabel* m_checked = nullptr;

public slots:
    void slotClicked();

private:
    void showState(bool checked);
};
