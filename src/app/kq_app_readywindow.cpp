/*
 * Fills a two-column form once, in the constructor, from the settings model, the folder functions
 * and the log, so later changes to a setting do not show. Closing the window only emits sigClosed;
 * runApplication connects that to KQ_App::slotExit, because the last window closing does not end
 * the client.
 */
#include "kq_app_readywindow.h"

#include "kq_common_filesystem.h"
#include "kq_common_writelog.h"
#include "kq_model_uisetting.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>

KQ_App_ReadyWindow::KQ_App_ReadyWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KQ_App_ReadyWindow"));
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const ServerInfo server = setting->getInServiceInfo();
    // Without a log object the log file row stays, with an empty value.
    const QSharedPointer<KQ_Common_WriteLog> log = KQ_Common_WriteLog::getInstance();
    const auto yesNo = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const QList<QPair<QString, QString>> rows = {
        {tr("应用目录"), getAppDirPath()},
        {tr("数据目录"), getAppDataDirPath()},
        {tr("语言"), setting->getLanguage()},
        {tr("日志文件"), log ? log->filePath() : QString()},
        {tr("应用名称"), setting->getAppName()},
        {tr("可选语言"), setting->getLanguageList().keys().join(QStringLiteral(", "))},
        {tr("终端类型"), QString::number(setting->getTerminalType())},
        {tr("运营商版本"), yesNo(setting->isRcsVersion())},
        {tr("发送文件"), yesNo(setting->getFileSendEnable())},
        {tr("服务器"), server.hostIp + QLatin1Char(':') + server.hostPort},
        {tr("版权链接"), setting->getCopyRightUrl()},
        {tr("托盘图标"), setting->getTrayLogo()},
    };

    setWindowTitle(setting->getAppName());
    auto* form = new QFormLayout(this);
    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(setting->getTrayLogo()).pixmap(48, 48));
    form->addRow(logo);
    auto* ready = new QLabel(tr("客户端已就绪"), this);
    ready->setObjectName(QStringLiteral("m_readyLab"));
    form->addRow(ready);
    for (const auto& [label, value] : rows) {
        auto* valueLabel = new QLabel(value, this);
        // The default, Qt::AutoText, would render a path or setting that looks like markup as rich
        // text.
        valueLabel->setTextFormat(Qt::PlainText);
        form->addRow(label, valueLabel);
    }
}

KQ_App_ReadyWindow::~KQ_App_ReadyWindow() = default;

void KQ_App_ReadyWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Sent from inside the close event, before Qt hides the window. runApplication owns the window
    // through a unique_ptr, so a directly connected slot must not delete it here.
    emit sigClosed();
}
