/*
 * Puts a fresh settings model over an application directory written by the test. The configuration
 * file and KQ_APP_DIR are set before the model is constructed, and the language and user are
 * chosen once it is registered.
 */
#include "kq_customisation.h"

#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool kqWriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // write() returns the bytes written or -1, so a short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void kqUseCustomisedModel(const QString& appDir, const QString& customisation, const QString& language)
{
    KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
    kqWriteFile(appDir + QStringLiteral("/AppConfig/kqconfig.ini"),
                (QStringLiteral("[LanguageList]\nzh_CN=简体中文\nen_US=English\n[CopyRight]\npath=res/terms/terms_\n")
                 + customisation)
                    .toUtf8());
    qputenv("KQ_APP_DIR", QFile::encodeName(appDir));
    auto* model = new KQ_Model_UISetting;
    KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Model_UISetting"), kqSharedObject(model));
    model->slotSetLanguage(language);
    // The per-user values (signature, avatar, remembered login) need a user's file.
    model->setCurrentUser(QStringLiteral("tester"));
}
