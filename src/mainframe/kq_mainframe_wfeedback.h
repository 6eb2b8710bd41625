#pragma once

#include "kq_common_qssdialog.h"
#include "xs_om.h"
#include "zelq.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class KQ_Common_TipsDialog;

// The feedback dialog: after the user agrees to the terms of service, "发送" has the operations
// service pack the log files into "Calvrenna_log_archfile.zip" in the data directory and upload
// it, and a message tells the user how the upload ended. One dialog per process, hidden between
// uses.
class KQ_Mainframe_WFeedback : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Mainframe_WFeedback(QWidget* parent = nullptr);
    ~KQ_Mainframe_WFeedback() override;

    // The single dialog: the one in the instance registry, else a new one registered there.
    static QSharedPointer<KQ_Mainframe_WFeedback> getInstance();

    // A result message, shown without blocking; dropped while another one is open.
    void showTips(const QString& text);

    // How long an upload may take before it counts as failed (60 s).
    void setUploadTimeout(int ms);
    // The archive's file name inside the data directory.
    static QString archiveFileName();
    // The result message being shown, or null.
    KQ_Common_TipsDialog* tipsDialog() const;

public slots:
    void slotHidden();
    void slotSend();
    void slotUploadLogRst(ZELQ_INT result);
    void slotLinkCopyRightWidget(const QString& link);
    void slotCheckBoxStateChanged(int state);
    void slotTipsDlgFinished(int result);

private slots:
    void slotUploadTimeout();

private:
    void initUi();
    void initConnections();
    void followMaintain(const XS_OmMaintainSP& maintain);

    QWidget* m_titleWidget;
    QLabel* m_titleLabel;
    QPushButton* m_closeBtn;
    QWidget* m_contentWidget;
    QLabel* m_contentLabel;
    QCheckBox* m_acceptCheckBox;
    QLabel* m_urlLabel;
    QLabel* m_lineLabel;
    QWidget* m_bottomWidget;
    QPushButton* m_sendBtn;
    QPushButton* m_cancelBtn;
    QPointer<KQ_Common_TipsDialog> m_tipsDialog;
    // Runs while an upload that was started has not reported its result.
    QTimer* m_uploadTimer;
};
