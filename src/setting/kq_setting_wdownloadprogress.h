#pragma once

#include "kq_common_qssdialog.h"

#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class KQ_Setting_WDownloadCancel;

// The progress of an upgrade download: bar, speed and sizes. It accepts itself when the reported
// count reaches the total; "取消" asks for confirmation and then cancels (rejected). A failed
// transfer is said in place of the speed, with "重试", which goes on from the bytes received. In
// forced mode there is no cancel button and the close button ends the client.
class KQ_Setting_WDownloadProgress : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WDownloadProgress(QWidget* parent = nullptr);
    ~KQ_Setting_WDownloadProgress() override;

    // "<application name> :" followed by the package's file name, elided to the label.
    void setFileName(const QString& fileName);
    void setForcedMode();
    // "512.0bytes", "1.5kB", "3.0MB": one decimal, the unit straight after.
    static QString formatSize(qint64 bytes);
    // The cancel confirmation while it is open.
    KQ_Setting_WDownloadCancel* cancelDialog() const;

signals:
    void sigDownloadCancel();
    void sigDownloadContinue();
    void sigDownloadPause();
    void sigExit();
    void sigDownloadRetry();

public slots:
    void slotIgnor();
    void slotdownloadProgress(qint64 received, qint64 total);
    void slotSetSpeed(QString speed);
    void slotDownloadFinished();
    void slotDownloadFailed();
    void slotRetry();
    void slotExit();

private:
    void initUi();
    void closeCancelDialog();

    QPointer<KQ_Setting_WDownloadCancel> m_cancelDialog;
    QPushButton* m_closeBtn;
    QLabel* m_title;
    QLabel* m_versionTips;
    QProgressBar* m_loadprogressbar;
    QLabel* m_speedLb;
    QLabel* m_sizeLb;
    QLabel* m_split;
    QPushButton* m_ignorBtn;
    QPushButton* m_retryBtn;
};
