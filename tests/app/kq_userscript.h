#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QMenu;
class QPushButton;
class QWidget;

// A user's road through the client: each step waits until what it needs is shown, then acts on it
// as a user does (mouse and key events on the visible widgets). The steps run from a timer, so
// they go on inside the event loops of the menus and dialogs that earlier steps opened.
class KqUserScript : public QObject
{
    Q_OBJECT
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    explicit KqUserScript(QObject* parent = nullptr);
    ~KqUserScript() override;

    // A step that acts once ready() holds (within 5 s, or the script fails there).
    KqUserScript& then(const QString& what, Ready ready, Act act);
    // A step that acts at once.
    KqUserScript& then(const QString& what, Act act);
    // Runs the steps and waits until the last has acted and every loop it opened has ended;
    // false, with the step that waited in vain in failure(), otherwise.
    bool run(int timeoutMs = 30000);
    QString failure() const { return m_failure; }

    // ---- What a user sees and does ----

    // The shown top-level widget of that class name or object name; the last shown when several.
    static QWidget* window(const char* classOrObjectName);
    // Every shown top-level widget of that class name or object name.
    static QList<QWidget*> windows(const char* classOrObjectName);
    // The shown menu that offers an entry of that text (its full text when elided).
    static QMenu* menuWith(const QString& entry);
    // A shown push button of that text (or object name) inside the widget.
    static QPushButton* button(QWidget* inside, const QString& textOrName);
    // Clicks, double clicks, hovers and right clicks through the widget's window, as the window
    // system delivers them (a right click also brings the context menu).
    static void click(QWidget* widget, QPoint pos = QPoint(-1, -1));
    static void doubleClick(QWidget* widget, QPoint pos = QPoint(-1, -1));
    static void rightClick(QWidget* widget, QPoint pos = QPoint(-1, -1));
    static void hover(QWidget* widget, QPoint pos = QPoint(-1, -1));
    // Clicks the entry of that text in the shown menu offering it; false when none does.
    static bool choose(const QString& entry);
    // Clicks into a line edit, selects what it holds and types the text.
    static void typeInto(QWidget* edit, const QString& text);
    // Whether the widget is shown, lies inside its window and is not covered there by another
    // window at its centre.
    static bool isOnTop(QWidget* widget);
    // With KQ_SCREENSHOT_DIR set, the window as drawn is saved there as name.png.
    static void shoot(QWidget* window, const QString& name);

private:
    void tick();
    // Closes the open menus and dialogs until the loops of the steps have ended.
    void unwind();

    struct Step
    {
        QString what;
        Ready ready;
        Act act;
    };
    QList<Step> m_steps;
    int m_next = 0;
    int m_running = 0;
    qint64 m_waitingSince = 0;
    QString m_failure;
    QTimer m_timer;
};
