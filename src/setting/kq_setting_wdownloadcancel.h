/*
 * Asks whether a running update download is to be stopped, and answers through the dialog result:
 * Accepted to stop it, Rejected to let it go on.
 */
#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;

// "取消后将终止本次更新,确定取消下载?": accepted only through "确定".
class KQ_Setting_WDownloadCancel : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WDownloadCancel(QWidget* parent = nullptr);
    ~KQ_Setting_WDownloadCancel() override;

public slots:
    void slotIgnor();
    void slotOK();

private:
    void initUi();

    QPushButton* m_closeBtn;
    QLabel* m_title;
    QLabel* m_exitTips;
    QLabel* m_spilit;
    QPushButton* m_sureBtn;
    QPushButton* m_ignorBtn;
};
