#pragma once

#include <QString>

#include "kq_common_qssdialog.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Asks for the name of a multi-party chat that becomes a group; "忽略" keeps the default name.
class KQ_Common_WInputGroupName : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Common_WInputGroupName(QWidget* parent = nullptr);

    // The entered name, read after exec(): empty unless the dialog was accepted.
    QString text() const;

private slots:
    void slotClose();
    void slotOk();

private:
    QString m_text;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_topLayout;
    QHBoxLayout* m_bottomLayout;
    QLabel* m_title;
    QLabel* m_promptInfo;
    QLabel* m_line;
    QLineEdit* m_edit;
    QPushButton* m_close;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
