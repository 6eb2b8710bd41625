// The contact list's rows as drawn while colleagues' presence changes, also with a modal prompt
// (the sign-out question) open over the main window: every row shown in a group is the person of
// its place in the model, once, nobody of the group is missing, and the screen shows it so.

#include "kq_appclient.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactmodel.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString Group = QStringLiteral("同事");

// The names the group's places in the model hold, and the names the rows drawn at those places
// show (the row widget under each place's middle); "?" where no row is drawn.
QPair<QStringList, QStringList> placesAndRows()
{
    KQ_Contact_WContactView* tree = contactTree();
    const QModelIndex group = groupIndex(Group);
    QStringList model;
    QStringList drawn;
    for (int row = 0; group.isValid() && row < tree->model()->rowCount(group); ++row) {
        const QModelIndex index = tree->model()->index(row, 0, group);
        auto* widget = contactTree()->contactWidget(index);
        model.append(widget ? widget->displayName() : QStringLiteral("(no row)"));
        QWidget* at = tree->viewport()->childAt(tree->visualRect(index).center());
        while (at && !qobject_cast<KQ_Contact_ContactItemWidget*>(at))
            at = at->parentWidget();
        auto* shown = qobject_cast<KQ_Contact_ContactItemWidget*>(at);
        drawn.append(shown && shown->isVisible() ? shown->displayName() : QStringLiteral("?"));
    }
    return {model, drawn};
}

// Whether the screen shows each of the group's rows as the tree draws it now, apart from rows
// under another window (the prompt); the names of those that differ.
QStringList staleOnScreen()
{
    KQ_Contact_WContactView* tree = contactTree();
    const QModelIndex group = groupIndex(Group);
    QWidget* tips = window("KQ_Common_TipsDialog");
    const QRect covered = tips ? tips->frameGeometry() : QRect();
    const QImage now = tree->viewport()->grab().toImage();
    QStringList stale;
    for (int row = 0; group.isValid() && row < tree->model()->rowCount(group); ++row) {
        const QModelIndex index = tree->model()->index(row, 0, group);
        const QRect rect = tree->visualRect(index).intersected(tree->viewport()->rect());
        const QRect global(tree->viewport()->mapToGlobal(rect.topLeft()), rect.size());
        if (rect.isEmpty() || global.intersects(covered))
            continue;
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), rect.width(), rect.height()).toImage();
        if (screen != now.copy(rect).convertToFormat(screen.format()))
            stale.append(tree->model()->index(row, 0, group).data().toString() + QString::number(row));
    }
    return stale;
}

} // namespace

class TestAppContactRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(openGroup(Group), 5000);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void rowsFollowPresenceUnderThePrompt()
    {
        QTRY_COMPARE(placesAndRows().second, placesAndRows().first);
        QStringList failures;
        Script prompt;
        prompt.then(QStringLiteral("注销"), [] { chooseMainMenu(QStringLiteral("注销")); })
            .then(QStringLiteral("the prompt, then presence changes"), [] { return window("KQ_Common_TipsDialog") != nullptr; },
                  [&failures] {
                      const QList<QPair<QString, int>> changes = {{QStringLiteral("+375291000002"), 4},
                                                                  {QStringLiteral("+375291000006"), 0},
                                                                  {QStringLiteral("+375291000002"), 0},
                                                                  {QStringLiteral("+375291000007"), 1}};
                      for (const auto& change : changes) {
                          XS_LocalControl::instance()->setPresence(change.first, change.second);
                          const auto same = [] {
                              const auto both = placesAndRows();
                              return both.first == both.second && both.first.size() == 5 && staleOnScreen().isEmpty();
                          };
                          if (!QTest::qWaitFor(same, 3000)) {
                              const auto both = placesAndRows();
                              failures.append(both.first.join(QLatin1Char(',')) + QStringLiteral(" drawn as ") + both.second.join(QLatin1Char(','))
                                              + QStringLiteral("; stale on the screen: ") + staleOnScreen().join(QLatin1Char(',')));
                          }
                      }
                      if (QWidget* tips = window("KQ_Common_TipsDialog"))
                          tips->close();
                  });
        QVERIFY2(prompt.run(), qPrintable(prompt.failure()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppContactRows)
#include "tst_kq_app_contactrows_xcb.moc"
