/*
 * Puts the running application into one language for as long as an object lives and back into
 * Chinese when it goes, by way of the translator, the application's style sheet and the language
 * named in the setting.
 */
#include "kq_clientlanguage.h"

#include "kq_app_startup.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QApplication>

namespace {

const QString ownLanguage = QStringLiteral("zh_CN");

void nameLanguage(const QString& language)
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->slotSetLanguage(language);
}

} // namespace

KqClientLanguage::KqClientLanguage(const QString& language)
    : m_language(language)
{
    // Chinese loads no file, so m_loaded keeps its initial true; "en" would ask for lang-en in
    // res/lang.
    if (language != ownLanguage) {
        m_loaded = m_translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/"));
        QCoreApplication::installTranslator(&m_translator);
    }
    qApp->setStyleSheet(assembleStyleSheet(language));
    nameInSetting();
}

KqClientLanguage::~KqClientLanguage()
{
    QCoreApplication::removeTranslator(&m_translator);
    qApp->setStyleSheet(assembleStyleSheet(ownLanguage));
    nameLanguage(ownLanguage);
}

void KqClientLanguage::nameInSetting() const
{
    nameLanguage(m_language);
}
