/*
 * Catches windows through an event filter on the application and checks them from a timer, so the
 * work goes on even while open() sits in a dialog's own event loop. A first Show event queues
 * check(), which notes the class in seen, gathers findings page by page and closes the window.
 * checkOpened() waits on seen to learn that this has begun.
 */
#include "kq_windowchecker.h"

#include "kq_testenv.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

KqWindowChecker::KqWindowChecker(Checks checks)
    : m_checks(std::move(checks))
{
    qApp->installEventFilter(this);
}

KqWindowChecker::~KqWindowChecker()
{
    qApp->removeEventFilter(this);
}

void KqWindowChecker::addRows(const QList<Window>& windows)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    // A row carries only an index, so the test must look it up in the same list; three windows
    // give 4 x 3 = 12 rows.
    for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
        for (int w = 0; w < windows.size(); ++w)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), QLatin1String(windows.at(w).name))))
                << QString::fromLatin1(language) << w;
}

bool KqWindowChecker::checkOpened(const Window& window)
{
    turnPage = window.turnPage;
    window.open();
    if (!QTest::qWaitFor([this] { return !seen.isEmpty(); }, 5000))
        return false;
    // Room for the check to go through the pages and close the window, then for it to go.
    QTest::qWait(150);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool KqWindowChecker::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || !widget || !widget->isWindow() || qobject_cast<QMenu*>(widget)
        || widget->windowType() == Qt::ToolTip || widget->windowType() == Qt::Popup || m_known.contains(widget))
        return false;
    for (const QString& skipped : skippedClasses)
        if (widget->inherits(skipped.toLatin1().constData()))
            return false;
    // Noted before the timer starts, so a window shown again is not queued twice; the QPointer
    // turns null when the window dies, so a new one at its address still counts as unknown.
    m_known.append(widget);
    const QPointer<QWidget> shown(widget);
    QTimer::singleShot(layoutWait, this, [this, shown] { check(shown); });
    return false;
}

void KqWindowChecker::check(const QPointer<QWidget>& window)
{
    // The window may have been hidden or destroyed during layoutWait.
    if (!window || !window->isVisible())
        return;
    const QString name = QString::fromLatin1(window->metaObject()->className());
    seen << name;
    for (int page = 0;; ++page) {
        if (pageWait > 0)
            QTest::qWait(pageWait);
        if (!shotPrefix.isEmpty())
            KqTest::saveScreenshot(window, QStringLiteral("%1-%2-%3").arg(shotPrefix, name).arg(page));
        for (const QString& cut : m_checks(window))
            clipped << name + QStringLiteral(" [") + QString::number(page) + QStringLiteral("] ") + cut;
        if (!turnPage || !turnPage(window))
            break;
        QCoreApplication::processEvents();
    }
    // reject() ends a dialog's exec(), letting an open() blocked in it return.
    if (auto* dialog = qobject_cast<QDialog*>(window.data()))
        dialog->reject();
    else
        window->close();
}
