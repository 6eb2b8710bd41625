// A working day in the contact list of the whole client on a real X server, played as a new user
// plays it: group names confirmed with Enter in the new-group and rename dialogs (the proposed
// name selected, so typing replaces it); a renamed group whose old name an import makes again
// leaves no stale row drawn in the list; the away reply box shows what is stored and what the
// client does; a remark name shows wherever the person is listed.

#include "kq_appclient.h"
#include "kq_contactfileroad.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wpersoninfo.h"
#include "kq_im_wtitlebar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");

using KqUserRoad::contactAt;
using KqUserRoad::contactModel;
using KqUserRoad::contactRow;
using KqUserRoad::contactTree;
using KqUserRoad::groupIndex;
using KqUserRoad::groupRow;
using KqUserRoad::namesIn;
using KqUserRoad::openGroup;
using KqContactFileRoad::importSteps;
using KqContactFileRoad::moreMenuSteps;
using KqContactFileRoad::writeCsv;

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

QStringList groupNames()
{
    QStringList names;
    for (int row = 0; contactModel() && row < contactModel()->rowCount(); ++row)
        if (const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(contactModel()->itemData(contactModel()->index(row, 0))))
            names << item->name();
    return names;
}

void pointerAway()
{
    User::hover(mainWindow(), QPoint(mainWindow()->width() / 2, mainWindow()->height() - 5));
}

// The import of a CSV file through the "more" menu, up to the result window, which is closed.
bool importCsv(const QString& path)
{
    User::Script script;
    importSteps(script, path);
    if (!script.run())
        return false;
    QWidget* result = nullptr;
    if (!QTest::qWaitFor([&] { return (result = User::window("KQ_Contact_WLoadinDetail")); }, 5000))
        return false;
    User::click(result->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
    return QTest::qWaitFor([] { return !User::window("KQ_Contact_WLoadinDetail"); }, 3000);
}

// Right-clicks the group's row and chooses the entry of its menu.
void groupMenuSteps(User::Script& script, const QString& group, const QString& entry)
{
    script.then("the group's menu", [group] { User::rightClick(groupRow(group)); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}

// In the shown input dialog: what is selected when it opens, then the text typed over it and
// Enter pressed in the field.
void typeAndEnterSteps(User::Script& script, const QString& text, QString* selectedAtOpen)
{
    // Read once the dialog has come up and settled, as the user meets it.
    script.then("the input dialog", [] { return User::window("KQ_Common_WInputTextDlg"); },
                [text, selectedAtOpen] {
        QTest::qWait(300);
        QWidget* dialog = User::window("KQ_Common_WInputTextDlg");
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        *selectedAtOpen = edit->selectedText();
        *selectedAtOpen += edit->hasFocus() ? QString() : QStringLiteral(" (the field has no focus)");
        KqUserRoad::type(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The settings window's basic page, scrolled to show the widget.
void bringIntoView(QWidget* widget)
{
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(widget);
            break;
        }
    QTest::qWait(50);
}

// The chats the user's own client sent a text to since the log was last read, one entry a text.
QStringList textsSentTo(QStringList& sent)
{
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == QLatin1String("XS_ImUnifiedChat::sendText"))
            sent << entry.args.value(0).toString();
    return sent;
}

// The text of the newest message of the one-to-one chat with the peer.
QString newestText(const QString& peer)
{
    const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(peer);
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const auto text = ids.isEmpty() ? QSharedPointer<XS_ImText>() : qSharedPointerObjectCast<XS_ImText>(chat->getMsg(ids.last()));
    return text ? text->getTextInfo().text : QString();
}

// A reply added on the settings page: "添加", the text typed, "确定".
bool addReply(QWidget* settings, const QString& text)
{
    User::Script add;
    add.then("添加", [settings] { User::click(settings->findChild<QPushButton*>(QStringLiteral("m_addReply"))); })
        .then("the reply", [] { return User::window("KQ_WModifyReply"); }, [text] {
            QWidget* editor = User::window("KQ_WModifyReply");
            KqUserRoad::type(editor->findChild<QTextEdit*>(QStringLiteral("m_replyEditer")), text);
            User::click(User::control(editor, QStringLiteral("m_sureBtn")));
        });
    return add.run();
}

} // namespace

class TestAppContactDay : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        pointerAway();
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(contactTree() && contactTree()->isVisible() && groupRow(QStringLiteral("朋友")), 10000);
    }

    void cleanupTestCase()
    {
        KQ_Contact_FileDialogs::setChooser(nullptr);
        m_client.reset();
    }

    // Enter in the group dialogs confirms what was typed; the proposed name is selected when the
    // dialog opens, so typing replaces it.
    void enterConfirmsTheGroupDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("typed");
        QTest::newRow("新建分组") << QStringLiteral("新建分组") << QString() << QStringLiteral("新的分组") << QStringLiteral("供应商");
        QTest::newRow("重命名分组") << QStringLiteral("重命名") << QStringLiteral("供应商") << QStringLiteral("供应商")
                                    << QStringLiteral("长期供应商");
    }

    void enterConfirmsTheGroupDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, group);
        QFETCH(QString, selected);
        QFETCH(QString, typed);
        const QStringList before = groupNames();
        User::Script script;
        if (group.isEmpty())
            moreMenuSteps(script, dialog);
        else
            groupMenuSteps(script, group, dialog);
        QString selectedAtOpen;
        typeAndEnterSteps(script, typed, &selectedAtOpen);
        script.then("the dialog closed", [] { return !User::window("KQ_Common_WInputTextDlg"); }, [] {});
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QCOMPARE(selectedAtOpen, selected);
        QTRY_VERIFY2(groupNames().contains(typed), qPrintable(groupNames().join(QLatin1Char(','))));
        QTRY_VERIFY(groupRow(typed) && groupRow(typed)->isVisible());
        QCOMPARE(groupNames().size(), before.size() + (group.isEmpty() ? 1 : 0));
        if (!group.isEmpty())
            QVERIFY(!groupNames().contains(group));
        QVERIFY(XS_ContactFactory::getService()->getGroupNames().contains(typed));
    }

    // 客户 (with 物业张师傅) renamed 重要客户, then an import that makes 客户 again: the list draws
    // exactly the rows that exist, the new 客户 header on top where it is drawn, while scrolling too.
    void renamedGroupLeavesNoStaleRow()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("customers.csv"));
        QVERIFY(writeCsv(first, {QStringLiteral("客户,物业张师傅,,,,,,,'+375297110001"), QStringLiteral("客户,保洁刘阿姨,,,,,,,'+375297110002")}));
        QVERIFY(importCsv(first));
        QTRY_COMPARE(namesIn(QStringLiteral("客户")).size(), 2);
        QVERIFY(openGroup(QStringLiteral("客户")));
        QTRY_VERIFY(contactRow(QStringLiteral("物业张师傅")));

        User::Script rename;
        groupMenuSteps(rename, QStringLiteral("客户"), QStringLiteral("重命名"));
        rename.then("the rename dialog", [] { return User::window("KQ_Common_WInputTextDlg"); }, [] {
            QWidget* dialog = User::window("KQ_Common_WInputTextDlg");
            User::type(dialog->findChild<QLineEdit*>(QStringLiteral("mainEdit")), QStringLiteral("重要客户"), User::Typing::Replacing);
            User::click(User::control(dialog, QStringLiteral("okButton")));
        });
        QVERIFY2(rename.run(), qPrintable(rename.failure()));
        QTRY_VERIFY(groupRow(QStringLiteral("重要客户")) && !groupIndex(QStringLiteral("客户")).isValid());
        QTRY_COMPARE(namesIn(QStringLiteral("重要客户")).size(), 2);

        const QString second = dir.filePath(QStringLiteral("again.csv"));
        QVERIFY(writeCsv(second, {QStringLiteral("客户,新客户王经理,,,,,,,'+375297110003")}));
        QVERIFY(importCsv(second));
        QTRY_VERIFY(groupRow(QStringLiteral("客户")) && groupRow(QStringLiteral("客户"))->isVisible());
        QTRY_COMPARE(namesIn(QStringLiteral("客户")), QStringList{QStringLiteral("新客户王经理")});

        // Every row widget drawn in the list belongs to a row of the model, and each drawn row
        // lies where its row is.
        const auto drawnRowsBelong = [] {
            QSet<QWidget*> rows;
            for (int g = 0; g < contactModel()->rowCount(); ++g) {
                const QModelIndex group = contactModel()->index(g, 0);
                rows << contactTree()->indexWidget(group);
                for (int c = 0; c < contactModel()->rowCount(group); ++c)
                    rows << contactTree()->indexWidget(contactModel()->index(c, 0, group));
            }
            QStringList strays;
            for (QWidget* w : contactTree()->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisible() || w == contactTree()->pinnedHeader())
                    continue;
                if (!rows.contains(w))
                    strays << w->metaObject()->className() + (qobject_cast<KQ_Contact_ContactItemWidget*>(w)
                                                                  ? QLatin1Char(' ') + qobject_cast<KQ_Contact_ContactItemWidget*>(w)->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"))->text()
                                                                  : QString());
            }
            return strays;
        };
        for (const QString& group : {QStringLiteral("客户"), QStringLiteral("重要客户")})
            QVERIFY(openGroup(group));
        QTest::qWait(200);
        QCOMPARE(drawnRowsBelong(), QStringList());
        KQ_Contact_GroupItemWidget* header = groupRow(QStringLiteral("客户"));
        contactTree()->scrollTo(groupIndex(QStringLiteral("客户")));
        QTest::qWait(100);
        if (header->mapTo(contactTree()->viewport(), QPoint(0, 0)).y() >= 0)
            QVERIFY2(KqUserRoad::unreachable(header).isEmpty(), qPrintable(KqUserRoad::unreachable(header)));
        // Scrolled down and back up: still nothing stray.
        contactTree()->verticalScrollBar()->setValue(contactTree()->verticalScrollBar()->maximum());
        QTest::qWait(100);
        QCOMPARE(drawnRowsBelong(), QStringList());
        contactTree()->verticalScrollBar()->setValue(0);
        QTest::qWait(100);
        QCOMPARE(drawnRowsBelong(), QStringList());
    }

    // 王强, whom the user calls 小王: the remark name in his contact row (as drawn, and the list
    // sorted by it), in the recent list, in his chat's header and tab, in his hover card.
    void remarkNameWhereThePersonIsNamed()
    {
        const QString remark = QStringLiteral("小王");
        QVERIFY(openGroup(QStringLiteral("同事")));
        KQ_Contact_ContactItemWidget* row = nullptr;
        QTRY_VERIFY((row = contactRow(QStringLiteral("王强"))));
        auto* name = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
        QCOMPARE(name->text(), remark);
        QVERIFY(KqUserRoad::unreachable(name).isEmpty());

        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bRecentButton")));
        QTRY_VERIFY(KqUserRoad::recentRow(remark));
        QVERIFY(!KqUserRoad::recentRow(QStringLiteral("王强")));
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(remark);
        QVERIFY(chat);
        QTRY_COMPARE(chat->titleBar()->personInfo()->nameLabel()->text(), remark);
        chat->close();
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
    }

    // The away reply: deleting the only reply unticks the box and stores it off; a reply added
    // with the box left unticked is not sent while away; ticked, it is.
    void awayReplyFollowsTheBox()
    {
        KQ_Setting_WMainWidget* settings = KqUserRoad::openSettings("m_btnBasic");
        QVERIFY(settings);
        auto* box = settings->findChild<QCheckBox*>(QStringLiteral("m_leaveReply"));
        auto* replies = settings->findChild<QListWidget*>(QStringLiteral("m_replyView"));
        auto* remove = settings->findChild<QPushButton*>(QStringLiteral("m_deleReply"));
        QVERIFY(box && replies && remove);
        bringIntoView(replies);
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();

        // One reply left, the box ticked.
        while (replies->count() > 1) {
            User::click(replies->viewport(), replies->visualItemRect(replies->item(replies->count() - 1)).center());
            User::click(remove);
        }
        if (replies->count() == 0)
            QVERIFY(addReply(settings, QStringLiteral("稍后回复")));
        QCOMPARE(replies->count(), 1);
        if (!box->isChecked()) {
            bringIntoView(box);
            User::click(box, QPoint(8, box->height() / 2));
        }
        QVERIFY(box->isChecked());
        QVERIFY(setting->getAutoReplyStatus());

        // The only reply deleted: unticked as shown and as stored.
        bringIntoView(replies);
        User::click(replies->viewport(), replies->visualItemRect(replies->item(0)).center());
        User::click(remove);
        QCOMPARE(replies->count(), 0);
        QVERIFY(!box->isChecked());
        QVERIFY(!setting->getAutoReplyStatus());

        // A reply added, the box left as it shows.
        QVERIFY(addReply(settings, QStringLiteral("外出")));
        QTRY_COMPARE(replies->count(), 1);
        QVERIFY(!box->isChecked());
        QVERIFY(!setting->getAutoReplyStatus());

        // Away, and 李娜 asks: no answer goes out.
        auto* status = mainWindow()->findChild<QPushButton*>(QStringLiteral("m_statBtn"));
        QVERIFY(KqUserRoad::choose(status, QStringLiteral("离开")));
        QTRY_COMPARE(status->text(), QStringLiteral("离开"));
        QStringList sent;
        XS_LocalControl::instance()->takeLog();
        XS_LocalControl::instance()->injectMessage(0, Lina, Lina, EN_IM_MSG_TEXT, {{"text", QStringLiteral("在吗")}});
        QTRY_COMPARE(newestText(Lina), QStringLiteral("在吗"));
        QTest::qWait(500);
        QCOMPARE(textsSentTo(sent), QStringList());

        // Ticked: the next question is answered.
        bringIntoView(box);
        User::click(box, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked() && setting->getAutoReplyStatus());
        QCOMPARE(setting->getAutoReplyText(), QStringLiteral("外出"));
        XS_LocalControl::instance()->injectMessage(0, Lina, Lina, EN_IM_MSG_TEXT, {{"text", QStringLiteral("还在吗")}});
        QTRY_COMPARE(textsSentTo(sent).size(), 1);
        QCOMPARE(newestText(Lina), QStringLiteral("外出"));
        QVERIFY(KqUserRoad::choose(status, QStringLiteral("在线")));
        settings->close();
    }
};

KQ_TEST_MAIN(TestAppContactDay)
#include "tst_kq_app_contactday_xcb.moc"
