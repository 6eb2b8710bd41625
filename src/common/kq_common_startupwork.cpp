#include "kq_common_startupwork.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

struct Kept
{
    QPointer<QObject> context;
    bool bound = false;
    std::function<void()> work;
};

bool g_held = false;
QList<Kept>& kept()
{
    static QList<Kept> list;
    return list;
}

// Watches the application's events for the first paint of a window, then lets the event loop
// finish that paint and flush it before the kept work runs.
class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

    // Stops watching, runs the kept work and goes.
    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        KQ_Common_StartupWork::release();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }
};

} // namespace

void KQ_Common_StartupWork::hold()
{
    g_held = true;
}

bool KQ_Common_StartupWork::isHeld()
{
    return g_held;
}

void KQ_Common_StartupWork::later(QObject* context, std::function<void()> work)
{
    if (!work)
        return;
    if (!g_held) {
        work();
        return;
    }
    kept().append({context, context != nullptr, std::move(work)});
}

void KQ_Common_StartupWork::releaseAfterFirstPaint(int fallbackMs)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!g_held || !app) {
        release();
        return;
    }
    auto* watcher = new FirstPaintWatcher(app);
    app->installEventFilter(watcher);
    QTimer::singleShot(fallbackMs, watcher, [watcher] { watcher->finish(); });
}

void KQ_Common_StartupWork::release()
{
    g_held = false;
    // Work may keep more work (which now runs at once) or end the hold again: take the list first.
    const QList<Kept> work = std::exchange(kept(), {});
    for (const Kept& item : work) {
        if (!item.bound || item.context)
            item.work();
    }
}
