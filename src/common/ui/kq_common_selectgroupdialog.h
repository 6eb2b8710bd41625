#pragma once

#include <QStringList>

#include "kq_common_qssdialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStringListModel;
class KQ_Common_WTitleBar;

// Lets the user pick one of the personal contact groups.
class KQ_Common_SelectGroupDialog : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Common_SelectGroupDialog(int borderWidth, QStringList groups, QWidget* parent = nullptr);
    ~KQ_Common_SelectGroupDialog() override;

    // The chosen group, read after exec() returned Accepted.
    QString currentText();

private:
    QPushButton* m_certainBtn;
    QPushButton* m_cancelBtn;
    QLabel* m_titleLab;
    QComboBox* m_combobox;
    KQ_Common_WTitleBar* m_titleBar;
    QStringListModel* m_model;
};
