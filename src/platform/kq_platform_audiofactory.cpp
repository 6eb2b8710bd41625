#include "kq_platform_audiofactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>
#include <QThread>

namespace {

// Looked for under each plug-in path ("<executable's folder>/plugins" in the client).
const char* const kPluginName = "calvrenna/kq_audio";

KQ_Platform_AudioFactory* load()
{
    QPluginLoader loader(QString::fromLatin1(kPluginName));
    QObject* root = loader.instance();
    auto* factory = qobject_cast<KQ_Platform_AudioFactory*>(root);
    if (!factory) {
        qWarning().noquote() << "sound output not available, no sound will be played:" << loader.errorString();
        return nullptr;
    }
    // The first sound may be a voice clip, asked for on the player's own thread, which ends with
    // the clip: the root object goes to the thread that outlives it.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && root->thread() == QThread::currentThread() && root->thread() != app->thread())
        root->moveToThread(app->thread());
    return factory;
}

} // namespace

KQ_Platform_AudioFactory* KQ_Platform_AudioFactory::loaded()
{
    // A static's first initialisation runs once; a second thread waits for it.
    static KQ_Platform_AudioFactory* const factory = load();
    return factory;
}
