#include "kq_userscript.h"

#include "kq_common_action.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

constexpr int StepWaitMs = 5000;

QString entryText(QAction* action)
{
    auto* common = qobject_cast<KQ_Common_Action*>(action);
    return common ? common->fullText() : action->text();
}

bool named(const QWidget* widget, const char* classOrObjectName)
{
    return widget->objectName() == QLatin1String(classOrObjectName) || widget->inherits(classOrObjectName);
}

QPoint inWindow(QWidget* widget, QPoint pos)
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    return widget->mapTo(widget->window(), pos);
}

QWindow* handleOf(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

} // namespace

KqUserScript::KqUserScript(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &KqUserScript::tick);
}

KqUserScript::~KqUserScript() = default;

KqUserScript& KqUserScript::then(const QString& what, Ready ready, Act act)
{
    m_steps.append({what, std::move(ready), std::move(act)});
    return *this;
}

KqUserScript& KqUserScript::then(const QString& what, Act act)
{
    return then(what, [] { return true; }, std::move(act));
}

bool KqUserScript::run(int timeoutMs)
{
    m_next = 0;
    m_failure.clear();
    m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    m_timer.start();
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
    while ((m_next < m_steps.size() || m_running > 0) && m_failure.isEmpty() && QDateTime::currentMSecsSinceEpoch() < end)
        QTest::qWait(20);
    m_timer.stop();
    if (m_failure.isEmpty() && (m_next < m_steps.size() || m_running > 0))
        m_failure = m_next < m_steps.size() ? QStringLiteral("not reached: ") + m_steps.at(m_next).what
                                            : QStringLiteral("a window the steps opened is still running");
    return m_failure.isEmpty();
}

void KqUserScript::tick()
{
    if (m_next >= m_steps.size() || !m_failure.isEmpty())
        return;
    const Step& step = m_steps.at(m_next);
    if (!step.ready()) {
        if (QDateTime::currentMSecsSinceEpoch() - m_waitingSince > StepWaitMs) {
            m_failure = QStringLiteral("waited in vain: ") + step.what;
            unwind();
        }
        return;
    }
    // The step counts as taken before it acts, and acts from a timer of its own: its act may open
    // a loop in which the next steps run, and a timer does not fire again inside its own handler.
    const Act act = step.act;
    ++m_next;
    m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    ++m_running;
    QTimer::singleShot(0, this, [this, act] {
        act();
        --m_running;
        m_waitingSince = QDateTime::currentMSecsSinceEpoch();
    });
}

void KqUserScript::unwind()
{
    // The menus and dialogs the steps opened run loops of their own, inside which the script
    // waits: they are closed, so that the test gets its failure back.
    for (int round = 0; round < 20; ++round) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
        else
            break;
    }
    QTimer::singleShot(50, this, [this] {
        if (m_running > 0)
            unwind();
    });
}

QList<QWidget*> KqUserScript::windows(const char* classOrObjectName)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && named(widget, classOrObjectName))
            found.append(widget);
    return found;
}

QWidget* KqUserScript::window(const char* classOrObjectName)
{
    const QList<QWidget*> found = windows(classOrObjectName);
    return found.isEmpty() ? nullptr : found.last();
}

QMenu* KqUserScript::menuWith(const QString& entry)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || !menu->isVisible())
            continue;
        for (QAction* action : menu->actions())
            if (action->isVisible() && entryText(action) == entry)
                return menu;
    }
    return nullptr;
}

QPushButton* KqUserScript::button(QWidget* inside, const QString& textOrName)
{
    if (!inside)
        return nullptr;
    for (QPushButton* b : inside->findChildren<QPushButton*>())
        if (b->isVisible() && (b->text().trimmed() == textOrName || b->objectName() == textOrName))
            return b;
    return nullptr;
}

void KqUserScript::click(QWidget* widget, QPoint pos)
{
    // Pressed and let go apart, as a hand does: what the press set going first (an open list that
    // closes and hands the press on to where it landed) is done before the button is let go.
    const QPointer<QWindow> window = handleOf(widget);
    const QPoint at = inWindow(widget, pos);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    if (window)
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

void KqUserScript::doubleClick(QWidget* widget, QPoint pos)
{
    const QPoint at = inWindow(widget, pos);
    QWindow* window = handleOf(widget);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
}

void KqUserScript::rightClick(QWidget* widget, QPoint pos)
{
    // The press brings the context menu, whose loop runs until an entry is chosen: the button is
    // let go inside that loop, as a hand does, and the menu opens where the pointer is.
    QWindow* window = handleOf(widget);
    const QPoint at = inWindow(widget, pos);
    QCursor::setPos(window->mapToGlobal(at));
    QTimer::singleShot(0, window, [window, at] { QTest::mouseRelease(window, Qt::RightButton, {}, at); });
    QTest::mousePress(window, Qt::RightButton, {}, at);
}

void KqUserScript::hover(QWidget* widget, QPoint pos)
{
    QTest::mouseMove(handleOf(widget), inWindow(widget, pos));
}

bool KqUserScript::choose(const QString& entry)
{
    QMenu* menu = menuWith(entry);
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || entryText(action) != entry)
            continue;
        const QPoint at = menu->actionGeometry(action).center();
        hover(menu, at);
        click(menu, at);
        return true;
    }
    return false;
}

void KqUserScript::typeInto(QWidget* edit, const QString& text)
{
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // One key per character, carrying the character (the text may not be Latin-1).
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool KqUserScript::isOnTop(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    QWidget* top = widget->window();
    const QRect inTop(widget->mapTo(top, QPoint(0, 0)), widget->size());
    if (!top->rect().contains(inTop))
        return false;
    const QWidget* at = QApplication::widgetAt(widget->mapToGlobal(widget->rect().center()));
    return at && at->window() == top;
}

void KqUserScript::shoot(QWidget* window, const QString& name)
{
    if (qEnvironmentVariable("KQ_SCREENSHOT_DIR").isEmpty())
        return;
    QTest::qWait(150);
    KqTest::saveScreenshot(window, name);
}
