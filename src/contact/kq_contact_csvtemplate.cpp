#include "kq_contact_csvtemplate.h"

#include "kq_common_filesystem.h"
#include "kq_model_uisetting.h"
#include "kq_platform_chosenfile.h"

#include <QDebug>
#include <QFile>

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
    // Another user's link or file at the name is never written through; the user's own file there
    // (the dialog has asked) is replaced whole.
    if (!source.open(QIODevice::ReadOnly) || !KQ_Platform_ChosenFile::writeWhole(target, source.readAll())) {
        qDebug() << caller << "copy file failed!";
        return false;
    }
    return true;
}
