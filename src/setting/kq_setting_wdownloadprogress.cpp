/*
 * Shows a running download and turns the user's clicks into signals; the transfer itself is driven
 * from outside through the slots. The constructor calls initUi, which creates the widgets that the
 * other methods use without checking. Progress reports fill the bar and sizes until both counts
 * match, which accepts the dialog. The cancel button opens a confirmation in a nested event loop,
 * so reports can arrive while it is open, and m_cancelDialog lets the progress and finish slots
 * close it.
 */
#include "kq_setting_wdownloadprogress.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wdownloadcancel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WDownloadProgress::KQ_Setting_WDownloadProgress(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WDownloadProgress"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wloadprogress.qss")));
    initUi();
}

KQ_Setting_WDownloadProgress::~KQ_Setting_WDownloadProgress() = default;

void KQ_Setting_WDownloadProgress::initUi()
{
    setWindowTitle(tr("版本更新"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_title = newLabel(this, "m_title", tr("版本更新"));
    m_versionTips = newLabel(this, "m_versionTips");
    m_versionTips->setTextFormat(Qt::PlainText);
    // The file name is elided to this width before the dialog is first laid out.
    m_versionTips->setFixedWidth(300);
    m_loadprogressbar = new QProgressBar(this);
    m_loadprogressbar->setObjectName(QStringLiteral("m_loadprogressbar"));
    m_loadprogressbar->setTextVisible(false);
    m_loadprogressbar->setOrientation(Qt::Horizontal);
    m_speedLb = newLabel(this, "m_speedLb", tr("下载速度：kb/s"));
    m_sizeLb = newLabel(this, "m_sizeLb", tr("%1M/%2M").arg(0).arg(0));
    m_split = newLabel(this, "m_split");
    m_ignorBtn = newButton(this, "m_ignorBtn", tr("取消"));
    m_retryBtn = newButton(this, "m_retryBtn", tr("重试"));
    m_retryBtn->hide();

    auto* figures = new QHBoxLayout;
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(7);
    figures->addWidget(m_speedLb);
    figures->addWidget(m_sizeLb);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(30, 30, 30, 19);
    content->setSpacing(15);
    content->addWidget(m_versionTips);
    content->addWidget(m_loadprogressbar);
    content->addLayout(figures);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 5, 0, 5);
    buttonRow->setSpacing(0);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_retryBtn);
    buttonRow->addSpacing(10);
    buttonRow->addWidget(m_ignorBtn);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(0);
    body->addWidget(m_title);
    body->addLayout(content);
    body->addWidget(m_split);
    body->addLayout(buttonRow);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(body);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ignorBtn, &QPushButton::clicked, this, &KQ_Setting_WDownloadProgress::slotIgnor);
    connect(m_retryBtn, &QPushButton::clicked, this, &KQ_Setting_WDownloadProgress::slotRetry);
}

void KQ_Setting_WDownloadProgress::setFileName(const QString& fileName)
{
    QString appName;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        appName = setting->getAppName();
    // The placeholder is filled before the file name is appended, so a name that contains %1 is
    // kept as it is.
    const QString text = tr("%1 :").arg(appName) + fileName;
    m_versionTips->setText(elideTextToWidget(text, m_versionTips));
    // The tooltip carries the whole text where the label may be elided; markup characters are
    // escaped because tooltips can be read as rich text.
    m_versionTips->setToolTip(text.toHtmlEscaped());
}

// Call it once: a second call would connect slotExit again, and one click would then emit sigExit
// twice.
void KQ_Setting_WDownloadProgress::setForcedMode()
{
    m_split->hide();
    m_ignorBtn->hide();
    disconnect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_Setting_WDownloadProgress::slotExit);
}

// The unit changes at 1024 and 1048576 bytes: 1023 gives 1023.0bytes and 1024 gives 1.0kB.
// Rounding comes after the choice, so 1048575 still shows as 1024.0kB.
QString KQ_Setting_WDownloadProgress::formatSize(qint64 bytes)
{
    double value = double(bytes);
    QString unit = QStringLiteral("bytes");
    if (bytes >= 1048576) {
        value = double(bytes) / 1048576.0;
        unit = QStringLiteral("MB");
    } else if (bytes >= 1024) {
        value = double(bytes) / 1024.0;
        unit = QStringLiteral("kB");
    }
    return QStringLiteral("%1%2").arg(value, 3, 'f', 1).arg(unit);
}

KQ_Setting_WDownloadCancel* KQ_Setting_WDownloadProgress::cancelDialog() const
{
    return m_cancelDialog.data();
}

void KQ_Setting_WDownloadProgress::closeCancelDialog()
{
    if (m_cancelDialog && m_cancelDialog->isVisible())
        m_cancelDialog->close();
}

void KQ_Setting_WDownloadProgress::slotIgnor()
{
    // exec keeps delivering events, so a second call while the confirmation is open must not
    // create another one.
    if (m_cancelDialog)
        return;
    auto* confirmation = new KQ_Setting_WDownloadCancel;
    m_cancelDialog = confirmation;
    // If the download ends meanwhile, closeCancelDialog closes the confirmation, exec returns
    // Rejected and no cancel is sent.
    const int result = confirmation->exec();
    delete confirmation;
    m_cancelDialog = nullptr;
    if (result == QDialog::Accepted) {
        emit sigDownloadCancel();
        close();
    }
}

void KQ_Setting_WDownloadProgress::slotdownloadProgress(qint64 received, qint64 total)
{
    m_sizeLb->setText(QStringLiteral("%1/%2").arg(formatSize(received), formatSize(total)));
    // The maximum goes first because QProgressBar ignores a value outside its range: with the
    // default maximum of 100, a first report of 5000 bytes would leave the bar unmoved.
    m_loadprogressbar->setMaximum(int(total));
    m_loadprogressbar->setValue(int(received));
    if (received == total) {
        // Closed before accept, or the confirmation could still send a cancel for a finished
        // download.
        closeCancelDialog();
        accept();
    }
}

void KQ_Setting_WDownloadProgress::slotSetSpeed(QString speed)
{
    m_speedLb->setText(tr("下载速度：%1").arg(speed));
    // An invalid variant removes the property that marks a failure; style sheet rules on a
    // property are matched again only after a repolish.
    m_speedLb->setProperty("state", QVariant());
    repolishWidget(m_speedLb);
}

void KQ_Setting_WDownloadProgress::slotDownloadFailed()
{
    m_speedLb->setText(tr("下载失败，已下载的部分会保留"));
    m_speedLb->setProperty("state", QStringLiteral("fail"));
    repolishWidget(m_speedLb);
    m_split->show();
    m_retryBtn->show();
}

void KQ_Setting_WDownloadProgress::slotRetry()
{
    // Hidden before the signal, so that a handler that fails at once and calls slotDownloadFailed
    // leaves the button visible.
    m_retryBtn->hide();
    m_speedLb->setText(tr("下载速度：kb/s"));
    m_speedLb->setProperty("state", QVariant());
    repolishWidget(m_speedLb);
    emit sigDownloadRetry();
}

void KQ_Setting_WDownloadProgress::slotDownloadFinished()
{
    closeCancelDialog();
}

void KQ_Setting_WDownloadProgress::slotExit()
{
    emit sigExit();
    close();
}
