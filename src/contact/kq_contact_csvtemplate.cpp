#include "kq_contact_csvtemplate.h"

#include "kq_common_filesystem.h"
#include "kq_model_uisetting.h"
#include "kq_platform_privatefiles.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

QString KQ_Contact_CsvTemplate::path()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString language = setting ? setting->getLanguage() : QString();
    QString suffix = QStringLiteral("En");
    if (language == QLatin1String("zh_CN"))
        suffix = QStringLiteral("Ch");
    else if (language == QLatin1String("ru_RU"))
        suffix = QStringLiteral("Ru");
    return getAppDirPath() + QStringLiteral("/res/contacts_template") + suffix + QStringLiteral(".csv");
}

bool KQ_Contact_CsvTemplate::copyTo(const QString& target, const char* caller)
{
    QFile source(path());
    if (!source.exists()) {
        qDebug() << caller << "demo csv is not exist";
        return false;
    }
    QSaveFile out(target);
    if (!source.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || !KQ_Platform_PrivateFiles::writeAll(out, source.readAll())
        || !out.commit()) {
        qDebug() << caller << "copy file failed!";
        return false;
    }
    return true;
}
