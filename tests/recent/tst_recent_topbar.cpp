// The recent top bar: the more-menu and its list commands, "+" with the directory picker, and the
// new conversation with the people picked (a one-to-one chat, or a multi-party chat with a subject).
#include "immultiparam.h"
#include "kq_common_menu.h"
#include "kq_common_tipsdialog.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_menurecent.h"
#include "kq_model_uisetting.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_wtopbar.h"
#include "kq_recentworld.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

using namespace KqRecentWorld;

namespace {

// Drives KQ_Recent_WTopBar through its buttons and methods and checks what leaves it: signals, the
// IMParam requests gathered by ImSpy, and the createTempGroup calls logged by the test world.
// Dialogs are answered by a function handed to KQ_Recent_ModalRunner, which presses the buttons
// and returns the result. Log, runner and IM service outlive a single test, so init() empties the
// log, cleanup() brings the service back, and whoever sets a runner removes it at the end of its
// scope.
KQ_Model_EtpContactData person(const QString& name, const QString& number, const QString& serviceNumber)
{
    KQ_Model_EtpContactData entry;
    entry.contactData.name = name;
    entry.contactData.number = number;
    entry.contactData.serviceNumber = serviceNumber;
    return entry;
}

// Answers the subject dialog: with a subject (OK), or with "忽略" when the subject is empty.
class SubjectScript
{
public:
    // The runner captures this, so the object must stay alive and in place while dialogs can open.
    // There is one runner at a time: a second script takes over from the first.
    explicit SubjectScript(const QString& subject)
    {
        KQ_Recent_ModalRunner::setDialogRunner([this, subject](QDialog* dialog) {
            ++asked;
            if (subject.isEmpty()) {
                dialog->findChild<QPushButton*>(QStringLiteral("m_cancel"))->click();
            } else {
                dialog->findChild<QLineEdit*>()->setText(subject);
                dialog->findChild<QPushButton*>(QStringLiteral("m_ok"))->click();
            }
            // Read after the click, so the result is the one the pressed button has set.
            return dialog->result();
        });
    }
    // Without this the next dialog would call into a destroyed object.
    ~SubjectScript() { KQ_Recent_ModalRunner::setDialogRunner({}); }
    // Counts each dialog handed to the runner, so 0 means that none was opened.
    int asked = 0;
};

// Reading takes the calls out of the log: severalPeopleMakeAMultiPartyChat() reads after each of
// its two chats and finds one call each time.
QList<QVariantList> chatsCreated()
{
    return operations(QStringLiteral("XS_ImService::createTempGroup"));
}

} // namespace

class TestRecentTopBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startKindsWorld());
        KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
        // The default subject begins with this name, hence "Myself Bob" further down.
        KQ_Model_UISetting::getInstance()->slotSaveMyDisplayname(QStringLiteral("Myself"));
    }

    void init()
    {
        // Drops what earlier tests logged, or chatsCreated() would count their chats too.
        operations(QString());
    }

    void cleanup()
    {
        // Undoes noChatWithoutTheImService(). It is done here because a failing check leaves the
        // test function early, while cleanup() still runs.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Im, false);
    }

    void moreMenuSendsTheListCommands()
    {
        KQ_Recent_WTopBar bar;
        QSignalSpy commands(&bar, &KQ_Recent_WTopBar::sigClickMenu);
        MenuScript menus;
        // Both choices are lined up before a menu opens. Each slotMenuButton() call uses up the
        // next one, so the first click sends 655 and the second 656.
        menus.choose(QStringLiteral("清空最近会话列表"));
        menus.choose(QStringLiteral("忽略所有未读提醒"));
        bar.slotMenuButton();
        bar.slotMenuButton();
        QCOMPARE(menus.menus.first(), (QStringList{QStringLiteral("清空最近会话列表"), QStringLiteral("忽略所有未读提醒")}));
        QCOMPARE(commands.size(), 2);
        QCOMPARE(commands.at(0).first().toInt(), 655);
        QCOMPARE(commands.at(1).first().toInt(), 656);
        QCOMPARE(bar.moreMenu()->menu()->objectName(), QStringLiteral("m_menuRecent"));
    }

    void moreMenuOpensToTheLeftAtTheScreenEdge()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        KQ_Recent_WTopBar bar;
        bar.resize(300, 32);
        auto* button = bar.findChild<QPushButton*>(QStringLiteral("m_menuButton"));
        // The expected left-hand position is worked out from this width.
        const int menuWidth = bar.moreMenu()->menu()->sizeHint().width();
        MenuScript menus;

        bar.move(area.topLeft() + QPoint(20, 20));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.slotMenuButton();
        // Two pixels right of the button and level with its top: a button 20 wide puts the menu at
        // x = 22, counted from the button's left edge.
        QCOMPARE(menus.points.last(), button->mapToGlobal(QPoint(button->width() + 2, 0)));

        // Right of the button the menu would leave the screen: it opens to the button's left.
        bar.move(area.right() + 1 - bar.width() - (menuWidth / 2), area.top() + 20);
        // The window system may carry out the move later, and the menu's place depends on where
        // the bar really is. The bar ends half a menu width before the screen edge: with a screen
        // 1920 wide starting at 0 and a menu of 150, x is 1920 - 300 - 75 = 1545.
        QTRY_COMPARE(bar.pos().x(), area.right() + 1 - bar.width() - (menuWidth / 2));
        bar.slotMenuButton();
        // The same two-pixel gap on the other side: a menu 150 wide starts at -152 and ends at -2.
        QCOMPARE(menus.points.last(), button->mapToGlobal(QPoint(-menuWidth - 2, 0)));
    }

    void addButtonKeepsOnePicker()
    {
        KQ_Recent_WTopBar bar;
        QVERIFY(!bar.picker());
        QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("m_addButton")), Qt::LeftButton);
        // A QPointer turns null when its object is deleted. No event loop runs between the second
        // press and the check, so the old picker has to be gone at once, not through a deferred
        // delete.
        QPointer<KQ_EtpContact_WEtpContact> first = bar.picker();
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("KQ_EtpContact_WEtpContact"));
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        bar.slotAddButton();
        QVERIFY(!first);
        QVERIFY(bar.picker());

        // Accepted with nobody chosen: nothing opens.
        ImSpy im;
        // Stands by so that an unwanted dialog is counted instead of waiting for a user.
        SubjectScript subject{QString()};
        bar.picker()->accept();
        QVERIFY(im.params.isEmpty());
        QCOMPARE(subject.asked, 0);
    }

    void onePersonOpensAChat()
    {
        KQ_Recent_WTopBar bar;
        ImSpy im;
        SubjectScript subject(QStringLiteral("unused"));
        // A single person takes the direct way: no subject is asked for, no group is created, and
        // the chat's id is the person's number.
        bar.openChosen({person(QStringLiteral("Bob"), QString::fromLatin1(Bob), QString::fromLatin1(Bob))});
        QCOMPARE(subject.asked, 0);
        QVERIFY(chatsCreated().isEmpty());
        QCOMPARE(im.params.size(), 1);
        const IMParam chat = im.params.first();
        // Kind 0 is the one-to-one chat; the multi-party test below expects 1.
        QCOMPARE((QList<int>{chat.chatKind, chat.windowMode, chat.mediaRequest}), (QList<int>{0, 1, 0}));
        QCOMPARE(chat.id, QString::fromLatin1(Bob));
        QVERIFY(!chat.showStrangerTip);
    }

    void severalPeopleMakeAMultiPartyChat()
    {
        KQ_Recent_WTopBar bar;
        ImSpy im;
        // "忽略": the default subject from the names of those with a service number.
        {
            SubjectScript subject{QString()};
            bar.openChosen({person(QStringLiteral("Bob"), QString::fromLatin1(Bob), QString::fromLatin1(Bob)),
                            person(QStringLiteral("Walk-in"), QString(), QString())});
            QCOMPARE(subject.asked, 1);
        }
        const QList<QVariantList> created = chatsCreated();
        QCOMPARE(created.size(), 1);
        // Walk-in has no number and is left out of both subject and members, yet still counts as a
        // second person chosen, which is why a subject was asked for at all.
        QCOMPARE(created.first().value(0).toString(), QStringLiteral("Myself Bob"));
        // The own account is part of the default subject but is not passed as a member.
        QCOMPARE(created.first().value(1).toStringList(), QStringList{QString::fromLatin1(Bob)});
        QCOMPARE(im.params.size(), 1);
        QCOMPARE(im.params.first().chatKind, 1);
        QVERIFY(!im.params.first().id.isEmpty());
        // The tip is due here because Walk-in, who was chosen, could not be taken along.
        QVERIFY(im.params.first().showStrangerTip);

        // A subject given; everybody with a number: no tip.
        SubjectScript subject(QStringLiteral("Plans"));
        bar.openChosen({person(QStringLiteral("Bob"), QString::fromLatin1(Bob), QString::fromLatin1(Bob)),
                        person(QStringLiteral("Carol"), QString::fromLatin1(Carol), QString())});
        const QList<QVariantList> second = chatsCreated();
        QCOMPARE(second.size(), 1);
        QCOMPARE(second.first().value(0).toString(), QStringLiteral("Plans"));
        // Carol's entry has a number but no service number, and she becomes a member by that
        // number.
        QCOMPARE(second.first().value(1).toStringList(), (QStringList{QString::fromLatin1(Bob), QString::fromLatin1(Carol)}));
        QCOMPARE(im.params.size(), 2);
        QVERIFY(!im.params.last().showStrangerTip);
    }

    // More people than a multi-party chat takes, or none who take instant messages: no chat, and
    // the user is told why, before a subject is asked for when too many were chosen.
    void aChatThatCannotBeMadeIsToldSo()
    {
        KQ_Recent_WTopBar bar;
        ImSpy im;
        QStringList told;
        int asked = 0;
        // SubjectScript would not do here: this runner has to tell the message dialog, whose text
        // it collects, from the subject dialog, which it counts and cancels.
        KQ_Recent_ModalRunner::setDialogRunner([&](QDialog* dialog) {
            if (qobject_cast<KQ_Common_TipsDialog*>(dialog)) {
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        told << label->text();
                return int(QDialog::Accepted);
            }
            ++asked;
            dialog->findChild<QPushButton*>(QStringLiteral("m_cancel"))->click();
            return dialog->result();
        });
        // The runner refers to told and asked on this stack frame. The guard is declared after
        // them and so runs before they go, also when a check fails.
        const auto restore = qScopeGuard([] { KQ_Recent_ModalRunner::setDialogRunner({}); });

        QList<KQ_Model_EtpContactData> many;
        // The bound is inclusive, which makes one person more than the limit. Each gets a number
        // of their own: n = 3 gives +375295000003.
        for (int n = 0; n <= IMMultiParam::MostMembers; ++n) {
            const QString number = QStringLiteral("+37529%1").arg(5000000 + n);
            many << person(QStringLiteral("P%1").arg(n), number, number);
        }
        bar.openChosen(many);
        QCOMPARE(told, QStringList{QStringLiteral("所选人总数不得大于40")});
        QCOMPARE(asked, 0);

        told.clear();
        bar.openChosen({person(QStringLiteral("Walk-in"), QStringLiteral("+375447777701"), QString()),
                        person(QStringLiteral("Courier"), QStringLiteral("+375447777702"), QString())});
        // Unlike the case of too many, this refusal comes after the subject has been asked for.
        QCOMPARE(asked, 1);
        QCOMPARE(told, QStringList{QStringLiteral("所选人总数不得小于2")});
        QVERIFY(im.params.isEmpty());
    }

    void noChatWithoutTheImService()
    {
        KQ_Recent_WTopBar bar;
        ImSpy im;
        SubjectScript subject(QStringLiteral("Plans"));
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Im);
        // Called directly, past openChosen(). The empty result says that no chat was made, and the
        // missing service is noticed before the subject dialog would open.
        QVERIFY(bar.startMultiChat({QStringLiteral("Me")}, {QString::fromLatin1(Bob), QString::fromLatin1(Carol)}).isEmpty());
        QCOMPARE(subject.asked, 0);
        QVERIFY(im.params.isEmpty());
    }

    void defaultSubject_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("subject");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"A"} << "A";
        QTest::newRow("two") << QStringList{"A", "B"} << "A B";
        QTest::newRow("three") << QStringList{"A", "B", "C"} << "A B...C";
        // From three names on the subject keeps the first two and the last, so C drops out here.
        // One or two names are just joined by a space.
        QTest::newRow("four") << QStringList{"A", "B", "C", "D"} << "A B...D";
    }

    void defaultSubject()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, subject);
        QCOMPARE(KQ_Recent_WTopBar::defaultSubject(names), subject);
    }
};

KQ_TEST_MAIN(TestRecentTopBar)
#include "tst_recent_topbar.moc"
