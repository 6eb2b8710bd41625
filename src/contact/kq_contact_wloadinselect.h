#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class KQ_Common_WTitleBar;

// The first step of a CSV import: the file to read (chosen with "浏览"), and a copy of the
// file's template to fill in ("下载导入模板").
class KQ_Contact_WLoadinSelect : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Contact_WLoadinSelect(QWidget* parent = nullptr);
    ~KQ_Contact_WLoadinSelect() override;

signals:
    // The chosen file, after the dialog closed.
    void sigLoadinFile(QString path);

private slots:
    void slotButtonClicked();

private:
    void initUi();
    void retranslateUi();
    void downloadTemplate();

    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QLabel* m_titleLab = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QPushButton* m_selectBtn = nullptr;
    QPushButton* m_downloadBtn = nullptr;
    QLabel* m_lineLab = nullptr;
    QPushButton* m_certainBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};
