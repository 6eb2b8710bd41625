#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QWidget;

// Checks each top-level window shown while it lives, once laid out, then closes it; a window
// that has pages is checked again on each page turnPage shows. What the checks find, named by
// the window's class and page, gathers in clipped.
class KqWindowChecker : public QObject
{
public:
    // What a page of the window shows wrong, one finding each.
    using Checks = std::function<QStringList(QWidget*)>;
    // Shows the window's next page; false when there is none.
    using PageTurner = std::function<bool(QWidget*)>;

    // A window of a test's table: how the client opens it, and its pages (none: one page).
    struct Window
    {
        const char* name;
        std::function<void()> open;
        PageTurner turnPage;
    };

    explicit KqWindowChecker(Checks checks);
    ~KqWindowChecker() override;

    // The columns "language" and "window" (an index into windows) and a row
    // "<language> <window name>" for each window in each of the client's languages.
    static void addRows(const QList<Window>& windows);

    // Opens the window as the client does and waits for it to be checked and closed; false when
    // no window came up.
    bool checkOpened(const Window& window);

    PageTurner turnPage;
    // Windows of these classes (or of classes inheriting them) are left alone.
    QStringList skippedClasses;
    // How long a shown window gets to be laid out, and each page before it is checked (ms).
    int layoutWait = 100;
    int pageWait = 0;
    // With KQ_SCREENSHOT_DIR set and this not empty, each page is saved there as
    // <shotPrefix>-<class>-<page>.
    QString shotPrefix;
    QStringList clipped;
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check(const QPointer<QWidget>& window);

    Checks m_checks;
    QList<QPointer<QWidget>> m_known;
};
