#include "kq_common_filesystem.h"
#include "kq_common_fontalias.h"
#include "kq_common_writelog.h"
#include "kq_model_uisetting.h"
#include "kq_platform_crashdump.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// Temporary start-up until the real one lands: crash handler, settings, log, seed copy,
// translation, and a small window with what the core has.
int main(int argc, char* argv[])
{
    installCrashHandler(getAppDataDirPath());
    QApplication app(argc, argv);
    installFontAliases();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    QApplication::setApplicationName(setting->getAppName());
    KQ_Common_WriteLog::init(QStringLiteral("appui.log"));
    qDebug() << "appDirPath:" << getAppDirPath() << "appDataDirPath:" << getAppDataDirPath();
    copyDirectory(getAppDirPath() + QStringLiteral("/workdir"), getAppDataDirPath(), false);

    const QString language = setting->getLanguage();
    QTranslator translator;
    const QString qm = language == QLatin1String("zh_CN") ? QStringLiteral("qt_zh_CN.qm")
                                                            : QStringLiteral("lang-") + language + QStringLiteral(".qm");
    if (translator.load(qm, getAppDirPath() + QStringLiteral("/res/lang/")))
        QApplication::installTranslator(&translator);

    const ServerInfo server = setting->getInServiceInfo();
    const auto log = KQ_Common_WriteLog::getInstance();
    const QList<QPair<const char*, QString>> rows = {
        {QT_TRANSLATE_NOOP("main", "应用目录"), getAppDirPath()},
        {QT_TRANSLATE_NOOP("main", "数据目录"), getAppDataDirPath()},
        {QT_TRANSLATE_NOOP("main", "语言"), language},
        {QT_TRANSLATE_NOOP("main", "日志文件"), log ? log->filePath() : QString()},
        {QT_TRANSLATE_NOOP("main", "应用名称"), setting->getAppName()},
        {QT_TRANSLATE_NOOP("main", "可选语言"), setting->getLanguageList().keys().join(QStringLiteral(", "))},
        {QT_TRANSLATE_NOOP("main", "终端类型"), QString::number(setting->getTerminalType())},
        {QT_TRANSLATE_NOOP("main", "运营商版本"), setting->isRcsVersion() ? QStringLiteral("true") : QStringLiteral("false")},
        {QT_TRANSLATE_NOOP("main", "发送文件"), setting->getFileSendEnable() ? QStringLiteral("true") : QStringLiteral("false")},
        {QT_TRANSLATE_NOOP("main", "服务器"), server.hostIp + QLatin1Char(':') + server.hostPort},
        {QT_TRANSLATE_NOOP("main", "版权链接"), setting->getCopyRightUrl()},
        {QT_TRANSLATE_NOOP("main", "托盘图标"), setting->getTrayLogo()},
    };

    QWidget window;
    window.setWindowTitle(setting->getAppName());
    auto* form = new QFormLayout(&window);
    auto* logo = new QLabel;
    logo->setPixmap(QIcon(setting->getTrayLogo()).pixmap(48, 48));
    form->addRow(logo);
    for (const auto& [label, value] : rows) {
        auto* valueLabel = new QLabel(value);
        valueLabel->setTextFormat(Qt::PlainText);
        form->addRow(QCoreApplication::translate("main", label), valueLabel);
    }
    window.move(40, 40);
    window.show();
    const int code = app.exec();
    KQ_Common_WriteLog::release();
    return code;
}
