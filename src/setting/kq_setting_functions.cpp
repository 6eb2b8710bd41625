#include "kq_setting_functions.h"

#include "kq_common_instancemgr.h"
#include "kq_setting.h"
#include "kq_model_uisetting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

QSharedPointer<KQ_Model_UISetting> existingUISetting()
{
    return qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

QString cutVersionText(QString version)
{
    const qsizetype dash = version.indexOf(QLatin1Char('-'));
    if (dash >= 0 && dash - 3 >= 0)
        version = version.left(dash - 3);
    version.remove(QLatin1Char('V'));
    return version;
}

QString shownClientVersion()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (setting && setting->isRcsVersion())
        return QStringLiteral("1.7.13");
    return QStringLiteral("V1.1.1.6-01010100");
}

QPixmap aboutLogoPixmap()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        return QPixmap();
    QPixmap logo;
    const QString path = setting->getAboutLogo();
    if (path.isEmpty() || !logo.load(path))
        logo.load(QStringLiteral(":/image/setting/z-popup-aboutus.png"));
    return logo;
}

QString copyrightLabelText()
{
    QString url;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        url = setting->getCopyRightUrl();
    return QCoreApplication::translate("KQ_Setting_WAbout", "版权所有 © Morvex。保留所有权利。")
        + QStringLiteral("<br/><a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), QCoreApplication::translate("KQ_Setting_WAbout", "服务条款"));
}

void openCopyrightLink(const QString& url, QDialog* dialog)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    KQ_Setting::getInstance()->slotShowCopyRightWidget();
    dialog->reject();
}
