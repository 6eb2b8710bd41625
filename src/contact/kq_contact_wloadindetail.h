#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;
class KQ_Common_WTitleBar;

// The result window of an import: progress "n/total", one line per contact in arrival order
// ("导入成功", "联系人已存在" or "导入失败") and the totals line.
class KQ_Contact_WLoadinDetail : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WLoadinDetail(int total, QWidget* parent = nullptr);
    ~KQ_Contact_WLoadinDetail() override;

signals:
    void sigClose();

public slots:
    void slotUpdateInfo(QString name, bool isSuccess, QString failRes);

private:
    void initUi();

    int m_count = 0;
    int m_total = 0;
    int m_successCount = 0;
    int m_failCount = 0;
    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QWidget* m_topWidget = nullptr;
    QLabel* m_textLab = nullptr;
    QLabel* m_progressLab = nullptr;
    QLabel* m_lineLab = nullptr;
    QProgressBar* m_progressbar = nullptr;
    QListWidget* m_listview = nullptr;
    QLabel* m_result = nullptr;
};
