#pragma once

#include "kq_common_qssdialog.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A simple modal message box: close button, one centred message, OK. Esc does not close it.
class KQ_Common_WMessageBox : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Common_WMessageBox(QWidget* parent = nullptr);
    ~KQ_Common_WMessageBox() override;

    // An empty text keeps the previous message.
    void setText(QString text);

public slots:
    void slotClickBtnOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_btnClose;
    QLabel* m_labelMsg;
    QPushButton* m_btnLine;
    QPushButton* m_btnOk;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_topLayout;
    QHBoxLayout* m_messageLayout;
    QHBoxLayout* m_lineLayout;
    QHBoxLayout* m_bottomLayout;
};
