/*
 * Turns a user's actions into Qt events sent to the client's widgets. Rows of the recent list are
 * found by the label they show, and openFromRecent builds on that search and on doubleClick.
 * whenModalShows works from a timer, because a click that opens a modal dialog does not return
 * until the dialog is closed.
 */
#include "kq_appsteps.h"

#include "kq_appclient.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_recent_wrecentview.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace KqAppSteps {

std::unique_ptr<KqAppClient> signedInClient(Peers peers)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    auto client = std::make_unique<KqAppClient>();
    if (!KqAppClient::signInDemoAdministrator())
        return nullptr;
    if (peers == Peers::PlayedByTest)
        XS_LocalControl::instance()->setScriptedPeers(false);
    return client;
}

void typeText(QWidget* widget, const QString& text)
{
    // One character beyond ASCII sends the whole text the other way: "ab" is typed as two keys,
    // "ab中" is committed in a single event. An empty text counts as ASCII and types nothing.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(widget, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

void doubleClick(QWidget* widget, const QPoint& pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    // Qt reports the second press of a double click as a double-click event, so a plain press here
    // would make two single clicks.
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

QWidget* recentRow(const QString& name)
{
    const auto frame = KQ_MainFrame::mainFrame();
    auto* view = frame ? frame->findChild<KQ_Recent_WRecentView*>() : nullptr;
    // Null before the main window or its list exists, so callers can treat that like a missing
    // row.
    if (!view || !view->model())
        return nullptr;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QWidget* widget = view->indexWidget(view->model()->index(row, 0));
        const auto* label = widget ? widget->findChild<QLabel*>(QStringLiteral("m_psonInfoLab")) : nullptr;
        // A prefix match: "Li" also finds "Lin" when that row comes first, so pass enough of the
        // name to tell rows apart.
        if (label && widget->isVisible() && label->text().startsWith(name))
            return widget;
    }
    return nullptr;
}

bool openFromRecent(const QString& name)
{
    QWidget* row = recentRow(name);
    if (!row)
        return false;
    const auto* label = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
    doubleClick(row, label->geometry().center());
    return true;
}

void whenModalShows(const std::function<bool(QWidget*)>& answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    // A dialog that never shows stops the waiting after 20 s; the test's own check then fails.
    auto tries = std::make_shared<int>(200);
    // The count is shared through a pointer because the lambda's own copies are const. The timer
    // keeps firing inside the dialog's nested event loop.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        // An answer of true ends the waiting without using up a try; a false one, or no visible
        // dialog, costs one and the next tick asks again.
        if ((modal && modal->isVisible() && answer(modal)) || --*tries == 0)
            timer->deleteLater();
    });
    timer->start();
}

void screenshot(const QString& name)
{
    KqUserRoad::screenshot(name, 300);
}

} // namespace KqAppSteps
