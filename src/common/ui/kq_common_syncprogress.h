#pragma once

#include "kq_common_qssdialog.h"
#include "zelq.h"

#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class KQ_Common_WSpacer;
class KQ_Common_WTitleBar;

// Progress and result of a contact-list restore or backup: follows the contact service's
// progress and completion signals, says so when it failed, and after completion closes by
// itself after a five-second countdown shown on its OK button. Ends with 1 after a successful
// sync (closed by OK or by the countdown), else 0. The caller runs it with exec().
class KQ_Common_SyncProgress : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Common_SyncProgress(int borderWidth, QString title, QString text, QWidget* parent = nullptr);
    ~KQ_Common_SyncProgress() override;

protected slots:
    void slotOkClicked();
    void slotClickCancelBtn();
    void slotSetSilderValue(ZELQ_ULONG progressNum);
    void slotUpdateSyncProcess(ZELQ_ULONG dwSyncType, ZELQ_ULONG progressNum);
    void slotContactSyncCompleted(ZELQ_ULONG dwSyncType, ZELQ_BOOL Success, ZELQ_ULONG dwErrCode);
    void slotAutoCloseTimeout();

private:
    void initUi();
    void initConnections();
    void showCountdown();
    void finishWithResult();

    int m_borderWidth;
    QString m_title;
    QString m_text;
    KQ_Common_WSpacer* m_spacerAboveErrInfo;
    QLabel* m_errInfoLab;
    QString m_okText;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    QLabel* m_contentLab;
    QLabel* m_lineLab;
    QLabel* m_titleLab;
    KQ_Common_WTitleBar* m_titleBar;
    QProgressBar* m_slider;
    QTimer* m_timer;
    int m_countdown;
    int m_result;
    // The service whose signals this dialog follows until completion.
    QPointer<QObject> m_contactService;
};
