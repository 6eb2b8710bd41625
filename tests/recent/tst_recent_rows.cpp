// The recent rows against the local backend: the rules every row follows (last message, badges,
// plain text), the system-message row, the group-chat row with its card, details and menu, and
// the multi-party row with its elided subject and menu.
#include "kq_common_button.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_model_recentmodel.h"
#include "kq_recent.h"
#include "kq_recent_itemgroupchatwidget.h"
#include "kq_recent_itemmultichatwidget.h"
#include "kq_recent_itemsystemmsgwidget.h"
#include "kq_recent_recentviewfctory.h"
#include "kq_recent_rowtext.h"
#include "kq_recent_wrecentview.h"
#include "kq_openedurls.h"
#include "kq_recentworld.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSignalSpy>

using namespace KqRecentWorld;

namespace {

// The dictionary's style marker, written out: a copy of its static could be made before it.
const QString marker = QStringLiteral("#{clfabd22-5fd5-45e4-a34e-bed4782f7992}#");

// Stands in for the group hover card ("groupCard").
class FakeGroupCard : public QWidget
{
    Q_OBJECT
public:
    // Each entry holds the arguments of one show request in the order group id, x, y, size, so a
    // test can compare a whole call with a single QVariantList.
    QList<QVariantList> shows;
    int hides = 0;
public slots:
    // Only the group id is kept from the info structure; the remaining arguments are recorded
    // unchanged.
    void slotShowGroupCard(XS_GroupInfo info, int x, int y, QSize size) { shows.append({info.groupId, x, y, size}); }
    void slotHideGroupCard() { ++hides; }
};

// Stands in for the group and meeting controllers, found by name.
class FakeController : public QObject
{
    Q_OBJECT
public:
    // One instance of this class serves as the group controller and another as the meeting
    // controller, so each test reads details from the first and conferences from the second.
    QStringList details;
    QList<QVariantList> conferences;
public slots:
    void slotShowGroupDetail(QString groupId) { details.append(groupId); }
    // Kind tells the two chat rows apart: the group row sends 2 and the multi-party row 1. Media
    // is 4 for data sharing, and 1 or 2 for a video call, depending on the meeting service's
    // right.
    void slotScheduleConference(int media, QString chatId, int kind) { conferences.append({media, chatId, kind}); }
};

// A missing label gives the text "<no label>" instead of a crash, so a failed comparison tells an
// absent label from an empty one.
QString textOf(QWidget* row, const char* name)
{
    auto* label = row->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

QString toolTipOf(QWidget* row, const char* name)
{
    auto* label = row->findChild<QLabel*>(QLatin1String(name));
    return label ? label->toolTip() : QStringLiteral("<no label>");
}

// Asks isHidden() and not isVisible(), so the answer depends on the label's own state and not on
// whether its parents are on screen. A missing label also counts as not shown, which is why the
// test for a row without a call badge looks the label up directly.
bool shown(QWidget* row, const char* name)
{
    auto* label = row->findChild<QLabel*>(QLatin1String(name));
    return label && !label->isHidden();
}

// Finds the avatar button by object name, so mouse events can be sent to it and not to the row
// around it.
KQ_Common_Button* avatarOf(QWidget* row)
{
    return row->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"));
}

} // namespace

// Drives real row widgets in a list view built on the local backend and observes them from
// outside: label texts, recorded service calls, and fakes registered under the names the rows look
// up. The fakes are registered once for the run and live as long as the test object, so a test
// that needs a page calls startPage() first to build a fresh one and empty their records. Tests
// change stored conversations or inject events, let the row catch up through refreshItem() or
// drain(), and then compare. The getters that single tests switch to null are restored in
// cleanup().
class TestRecentRows : public QObject
{
    Q_OBJECT

private:
    // The registries receive these same shared objects, so what a row calls there can be read back
    // here. They outlive each page, and their lists grow until startPage() clears them.
    QSharedPointer<FakeController> m_group = kqSharedObject(new FakeController);
    QSharedPointer<FakeController> m_meeting = kqSharedObject(new FakeController);
    QSharedPointer<FakeGroupCard> m_card = kqSharedObject(new FakeGroupCard);
    // Takes the mail links the rows open.
    KqOpenedUrls m_mail{{QStringLiteral("mailto")}};

    // Builds the standard world with its page and sets every recorder back to zero, so counts in a
    // test start from its own actions. A failing check leaves only this helper, so each caller
    // still verifies the row it looks up.
    void startPage()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        // The window has to be shown for the layout to give rows their real size and position;
        // clicks at fixed points and the expected card position depend on that.
        listView()->window()->show();
        m_group->details.clear();
        m_meeting->conferences.clear();
        m_card->shows.clear();
        m_card->hides = 0;
        m_mail.urls.clear();
        // The result is dropped: the call is made for its effect on the operation log, as later
        // checks compare complete lists of recorded calls.
        operations(QString());
    }

private slots:
    // Qt Test runs this once, before the first test function. The emoticon dictionary and the
    // fakes are therefore in place before any row is built or any message text converted.
    void initTestCase()
    {
        QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"),
                                                              kqSharedObject(new KQ_Common_FaceExpressDictionary(nullptr))));
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Group"), m_group));
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Meeting"), m_meeting));
        QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("groupCard"), m_card));
    }

    // Qt Test runs this after every test function and data row, also after a failed one, so a
    // getter forced to null in one test can't reach the next.
    void cleanup()
    {
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_GroupService::getGroup"), false);
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ImService::getMultiChat"), false);
    }

    // ---- What every row does ----

    void shownLastMessage_data()
    {
        // The columns are the raw stored text, the message type that selects the rule, and the
        // text expected in the row.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text") << "see you" << 0 << "see you";
        // The type is decisive here: type 3 gives a fixed label and the stored text plays no part.
        QTest::newRow("picture, whatever its text") << "photo.png" << 3 << "[图片]";
        QTest::newRow("card") << "Bob||123" << 10 << "[名片]";
        // The marker separates the message from its style data. "hi", marker, "font:12" is cut at
        // the marker and leaves "hi".
        QTest::newRow("style suffix dropped") << "hi" + marker + "font:12" << 0 << "hi";
        QTest::newRow("marker twice: cut at the second") << "a" + marker + "b" + marker + "c" << 0 << "a" + marker + "b";
        // One blank after a code goes away together with the code, so "ok [smile] then" loses the
        // gap before "then", while the blank in front of the code stays.
        QTest::newRow("code and a blank") << "ok [smile] then" << 0 << "ok [表情]then";
        QTest::newRow("two codes in a row") << "[smile][laugh]" << 0 << "[表情][表情]";
        QTest::newRow("codes are case-sensitive") << "[Smile]" << 0 << "[Smile]";
        // The suffix is dropped and the code still replaced, so both rules apply to the same text.
        QTest::newRow("emoticons of a style-suffixed text") << "[wink]" + marker + "x" << 0 << "[表情]";
        // In types 2 and 8 the text is a file name. A name may contain something that looks like
        // an emoticon code, and it has to appear exactly as the file is called.
        QTest::newRow("file: its name, no emoticon") << "[smile].txt" << 2 << "[smile].txt";
        // U+202E turns the display direction to right-to-left, so this name would be drawn as
        // "exe.txt" and hide its real extension. The control is removed and "txt.exe" remains.
        QTest::newRow("file: bidirectional controls out") << QStringLiteral("\u202Etxt.exe") << 8 << "txt.exe";
        // Tags and entities inside an ordinary message aren't interpreted; only a text that is a
        // whole HTML document is converted, as the next row shows.
        QTest::newRow("markup-like text as typed") << "a<b>c</b> &lt; d" << 0 << "a<b>c</b> &lt; d";
        // Three rules meet: the style suffix is cut off, the document becomes "x & [smile]", and
        // then the code is replaced, which gives "x & [表情]".
        QTest::newRow("an HTML document: its plain text") << "<html><head></head><body><p>x &amp; [smile]</p></body></html>" + marker + "font:12" << 0 << "x & [表情]";
        // File names don't go through the HTML conversion. Read as HTML, everything from "<!--" on
        // would be a comment, and the ".exe" at the end would vanish from the row.
        QTest::newRow("file: an unclosed comment in its name") << "invoice.txt<!--.exe" << 2 << "invoice.txt<!--.exe";
    }

    // Tests the conversion on its own, without a page. The emoticon codes are passed in as an
    // argument, so the result follows from the three inputs.
    void shownLastMessage()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, shown);
        QCOMPARE(KQ_Recent_RowText::shownLastMessage(text, type, KQ_Recent_RowText::emoticonCodes()), shown);
    }

    // A badge shows counts from 1 to 99 as numbers and larger ones as an ellipsis; zero and
    // negative counts hide it. Visible texts begin with three blanks. For hidden badges the text
    // column stays empty and isn't compared.
    void badges_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << false << QString();
        QTest::newRow("-1") << -1 << false << QString();
        QTest::newRow("1") << 1 << true << "   1";
        QTest::newRow("99") << 99 << true << "   99";
        QTest::newRow("100") << 100 << true << "   ...";
        QTest::newRow("150") << 150 << true << "   ...";
    }

    void badges()
    {
        QFETCH(int, count);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        // A label without a parent is hidden until something shows it, so the visible cases prove
        // that setBadge() shows the label itself and doesn't merely set its text.
        QLabel badge(QStringLiteral("before"));
        KQ_Recent_RowText::setBadge(&badge, count);
        QCOMPARE(!badge.isHidden(), visible);
        if (visible)
            QCOMPARE(badge.text(), text);
        // Hidden, then shown again when the count rises.
        KQ_Recent_RowText::setBadge(&badge, 0);
        QVERIFY(badge.isHidden());
        KQ_Recent_RowText::setBadge(&badge, 2);
        QVERIFY(!badge.isHidden());
        QCOMPARE(badge.text(), QStringLiteral("   2"));
    }

    // Follows one row through three states: as first built, after its stored conversation changed,
    // and after the conversation left the model.
    void rowsFollowTheirConversation()
    {
        startPage();
        auto* group = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(group);
        QCOMPARE(textOf(group, "m_psonInfoLab"), QStringLiteral("Team"));
        QCOMPARE(textOf(group, "m_sigInfoLab"), QStringLiteral("agenda"));
        QCOMPARE(textOf(group, "m_timeLab"), QStringLiteral("2024/05/01"));
        // No missed calls are stored yet, so the call badge has to start hidden; the change from 0
        // to 2 below then proves that it comes back.
        QVERIFY(!shown(group, "m_callInfoLab"));

        // Missed calls from 0 to 2 show the badge again; outside text stays plain, its tool tip escaped.
        setStored(QStringLiteral("G1"), 120, 2, QStringLiteral("<b>[smile] x</b>"));
        group->refreshItem();
        QVERIFY(shown(group, "m_callInfoLab"));
        QCOMPARE(textOf(group, "m_callInfoLab"), QStringLiteral("   2"));
        // The stored unread count of 120 is above 99, hence the ellipsis; the two missed calls fit
        // and appear as a number.
        QCOMPARE(textOf(group, "m_msgInfoLab"), QStringLiteral("   ..."));
        // The code and its following blank are replaced inside the typed tags, which stay visible
        // as characters: "<b>[smile] x</b>" becomes "<b>[表情]x</b>".
        QCOMPARE(textOf(group, "m_sigInfoLab"), QStringLiteral("<b>[表情]x</b>"));
        QCOMPARE(group->findChild<QLabel*>(QStringLiteral("m_sigInfoLab"))->textFormat(), Qt::PlainText);
        // Qt tool tips detect rich text by themselves, so the label's plain-text format doesn't
        // protect them. Escaping the brackets and wrapping the result in a paragraph makes the tip
        // show the same characters as the label.
        QCOMPARE(toolTipOf(group, "m_sigInfoLab"), QStringLiteral("<p>&lt;b&gt;[表情]x&lt;/b&gt;</p>"));

        // A row whose conversation went keeps what it showed.
        setStored(QStringLiteral("G1"), 0, 0, QStringLiteral("later"));
        model()->removeRowAt(model()->rowOfConversation(QStringLiteral("G1")));
        // The store now says "later", so the old text surviving this refresh shows that the row
        // leaves its labels alone once the model has no entry for it.
        group->refreshItem();
        QCOMPARE(textOf(group, "m_sigInfoLab"), QStringLiteral("<b>[表情]x</b>"));
    }

    // ---- The system-message row ----

    void systemRowTitleAndNote_data()
    {
        QTest::addColumn<int>("msgType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("noteTip");
        // The note the row shows before the change. Cases that expect it are those where the
        // message gives no usable note and the old one has to remain.
        const QString was = QStringLiteral("maintenance");
        QTest::newRow("announcement") << 7 << 0 << "server update" << "系统公告" << "server update" << false;
        QTest::newRow("enterprise notice") << 7 << 1 << "holiday" << "企业公告" << "holiday" << false;
        // Verification texts are fields separated by "||". The first is 0 for an invitation and
        // the third names the group, so "0||a||G" reads as an administrator's invitation to group
        // G.
        QTest::newRow("invitation") << 7 << 2 << "0||a||G" << "群验证消息" << "管理员邀请您加入群G" << true;
        // A first field of 1 is a request to join: the third field is again the group, and the
        // sixth, here P, the applicant.
        QTest::newRow("join request") << 7 << 2 << "1||x||G||y||z||P" << "群验证消息" << "P申请加入群G" << true;
        // Missing fields count as empty, so a shortened text still gives the sentence, only
        // without the name.
        QTest::newRow("invitation without its group") << 7 << 2 << "0||a" << "群验证消息" << "管理员邀请您加入群" << true;
        QTest::newRow("join request without applicant") << 7 << 2 << "1||x||G" << "群验证消息" << "申请加入群G" << true;
        // The kind alone sets the title, so it changes even though a first field of 5 yields no
        // new note.
        QTest::newRow("verification of another form") << 7 << 2 << "5||x||G" << "群验证消息" << was << false;
        QTest::newRow("unknown kind") << 7 << 3 << "other" << "系统公告" << was << false;
        // Kind 1 would mean an enterprise notice, but it counts only for message type 7; with type
        // 0 the title is the general one and the note stays.
        QTest::newRow("not a system message") << 0 << 1 << "text" << "系统公告" << was << false;
    }

    void systemRowTitleAndNote()
    {
        QFETCH(int, msgType);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(bool, noteTip);
        startPage();
        auto* row = rowOf<KQ_Recent_ItemSystemMsgWidget>(QStringLiteral("system"));
        QVERIFY(row);
        // Checks the starting title and note first, so a case that expects the old note really
        // proves that it was kept.
        QCOMPARE(textOf(row, "m_msgTitleLab"), QStringLiteral("系统公告"));
        QCOMPARE(textOf(row, "m_msgNoteLab"), QStringLiteral("maintenance"));

        setStored(QStringLiteral("system"), 0, 0, text, msgType, kind);
        row->refreshItem();
        QCOMPARE(textOf(row, "m_msgTitleLab"), title);
        QCOMPARE(textOf(row, "m_msgNoteLab"), note);
        // Only the notes composed from a verification text carry a tool tip; for announcements and
        // unchanged notes it has to be empty.
        QCOMPARE(toolTipOf(row, "m_msgNoteLab"), noteTip ? KQ_Recent_RowText::toolTip(note) : QString());
        // The system row has no call badge at all. Looking for the label itself tells that apart
        // from a badge that is merely hidden.
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("m_callInfoLab")));
    }

    // Covers the life of the system row: its unread badge, the ways to open the system messages,
    // and its removal from the list.
    void systemRowOpensTheWindowAndDeletes()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemSystemMsgWidget>(QStringLiteral("system"));
        QVERIFY(row);
        // The badge counts the unread system messages.
        QCOMPARE(textOf(row, "m_msgUnreadLab"), QStringLiteral("   1"));
        QVERIFY(!XS_LocalControl::instance()->injectMessage(3, QString(), QStringLiteral("system"), 7,
                                                           {{"text", "0||a||G"}, {"systemType", 2}}).isEmpty());
        // Lets the pending notification arrive. No refreshItem() follows, so the new badge and
        // note show that the row reacts to an incoming message by itself.
        drain();
        QCOMPARE(textOf(row, "m_msgUnreadLab"), QStringLiteral("   2"));
        QCOMPARE(textOf(row, "m_msgNoteLab"), QStringLiteral("管理员邀请您加入群G"));
        XS_LocalControl::instance()->markAllRead();
        drain();
        row->refreshItem();
        QVERIFY(!shown(row, "m_msgUnreadLab"));
        // The counter runs through the rest of the test: the left double click makes it 1, the
        // right one leaves it at 1, the avatar makes it 2 and the menu entry 3.
        QSignalSpy opened(KQ_Recent::getInstance().data(), &KQ_Recent::sigShowSystemMsg);
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(opened.size(), 1);
        QTest::mouseDClick(row, Qt::RightButton, {}, QPoint(200, 20));
        QCOMPARE(opened.size(), 1);
        // A double click on the avatar travels on to the row.
        QTest::mouseDClick(avatarOf(row), Qt::LeftButton);
        QCOMPARE(opened.size(), 2);

        MenuScript menus;
        // The choice has to be set before the event is sent, because the menu has already opened
        // and closed when sendEvent() returns.
        menus.choose(QStringLiteral("查看系统消息"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QApplication::sendEvent(row, &menuEvent);
        QCOMPARE(menus.menus.first(), (QStringList{QStringLiteral("查看系统消息"), QStringLiteral("-"), QStringLiteral("从对话列表删除")}));
        QCOMPARE(opened.size(), 3);
        menus.choose(QStringLiteral("从对话列表删除"));
        QApplication::sendEvent(row, &menuEvent);
        const QList<QVariantList> removed = operations(QStringLiteral("XS_ConversationService::removeConversation"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().value(0).toString(), QStringLiteral("system"));
    }

    // ---- The group-chat row ----

    void groupCardFollowsTheAvatar()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(row);
        // In and out within the delay: no card, one hide.
        row->slotEnterEvent();
        // This wait has to stay shorter than CardDelayMs, or the card would be due before the
        // pointer leaves.
        QTest::qWait(100);
        row->slotLeaveEvent();
        // Waits beyond the full delay, counted anew after leaving, so an empty list means that the
        // pending card was cancelled and not just that it was still to come.
        QTest::qWait(KQ_Recent_ItemGroupChatWidget::CardDelayMs + 200);
        QVERIFY(m_card->shows.isEmpty());
        QCOMPARE(m_card->hides, 1);

        // Staying: the card of the group beside the row.
        m_card->resize(260, 180);
        row->slotEnterEvent();
        QTRY_COMPARE(m_card->shows.size(), 1);
        const QPoint corner = row->mapToGlobal(QPoint(0, 0));
        // The card is requested 18 pixels right of and 40 above the row's top left corner, in
        // screen coordinates. A row at (100, 300) asks for the card at (118, 260), and the size
        // passed is the card widget's own.
        QCOMPARE(m_card->shows.first(), (QVariantList{QStringLiteral("G1"), corner.x() + 18, corner.y() - 40, QSize(260, 180)}));
    }

    void groupAvatarPressOpensTheDetails()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(row);
        // Taken before any click, as the selection checks below compare with this model index.
        const int rowIndex = model()->rowOfConversation(QStringLiteral("G1"));
        QTest::mousePress(avatarOf(row), Qt::RightButton);
        QTest::mouseRelease(avatarOf(row), Qt::RightButton);
        QVERIFY(m_group->details.isEmpty());
        QCOMPARE(m_card->hides, 0);
        // A press on the row goes on to the list, which selects it.
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(200, 20));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(listView()->selectionModel()->selectedIndexes().value(0).row(), rowIndex);
        // The press on the row has already selected it. Without clearing that, the later check
        // couldn't show that the press on the avatar selects the row too.
        listView()->clearSelection();
        QTest::mousePress(avatarOf(row), Qt::LeftButton);
        QCOMPARE(m_group->details, QStringList{QStringLiteral("G1")});
        QCOMPARE(m_card->hides, 1);
        // The press went on to the list, which selected the row.
        QCOMPARE(listView()->selectionModel()->selectedIndexes().value(0).row(), rowIndex);
        // A double click on the avatar opens the details too; a double click on the row the chat.
        QTest::mouseRelease(avatarOf(row), Qt::LeftButton);
        ImSpy im;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(im.params.size(), 1);
        // Chat kind 2 stands for a group chat; the multi-party row opens its chats with kind 1.
        QCOMPARE(im.params.first().chatKind, 2);
        QCOMPARE(im.params.first().id, QStringLiteral("G1"));
    }

    void groupMenuMarksTheMessageSetting()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(row);
        MenuScript menus;
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        // The entries before and after the message setting are kept apart, because the setting is
        // a submenu whose expected text also lists its own entries in brackets.
        const QStringList head{QStringLiteral("发起即时消息"), QStringLiteral("发起呼叫"), QStringLiteral("发起视频呼叫"), QStringLiteral("发起数据共享"),
                               QStringLiteral("发送邮件"), QStringLiteral("-")};
        const QStringList tail{QStringLiteral("-"), QStringLiteral("从对话列表删除"), QStringLiteral("-"), QStringLiteral("历史记录管理器"),
                               QStringLiteral("查看群组详情")};
        QApplication::sendEvent(row, &menuEvent);
        QCOMPARE(menus.menus.last(), head + QStringList{QStringLiteral("群消息设置[接收并提示,接收不提示]")} + tail);
        // Describes each entry of the submenu in the last menu as text, checked and has an icon,
        // with 1 or 0 for the flags; "接收并提示:1:1" is the marked one. It needs a menu that has
        // already been shown and that contains a submenu.
        const auto marks = [&menus] {
            QMenu* setting = nullptr;
            for (QAction* action : menus.shown.last()->actions())
                if (action->menu())
                    setting = action->menu();
            QStringList out;
            for (QAction* action : setting->actions())
                out.append(QStringLiteral("%1:%2:%3").arg(action->text()).arg(action->isChecked()).arg(!action->icon().isNull()));
            return out;
        };
        QCOMPARE(marks(), (QStringList{QStringLiteral("接收并提示:1:1"), QStringLiteral("接收不提示:0:0")}));

        // "接收不提示" asks the group object; once the service confirms, the menu marks it.
        menus.choose(QStringLiteral("接收不提示"));
        QApplication::sendEvent(row, &menuEvent);
        // The second entry is sent as mask 1 for this group, and exactly one request is made.
        QCOMPARE(operations(QStringLiteral("XS_Group::setMsgFilterMask")), (QList<QVariantList>{{QStringLiteral("G1"), 1}}));
        // The service's confirmation arrives here. The menu is then opened afresh, and its marks
        // have moved to the other entry.
        drain();
        QApplication::sendEvent(row, &menuEvent);
        QCOMPARE(marks(), (QStringList{QStringLiteral("接收并提示:0:0"), QStringLiteral("接收不提示:1:1")}));
    }

    void groupWithoutItsGroupObject()
    {
        startPage();
        // Set only after the page exists, so the row is built normally and meets the missing group
        // object in the refresh below.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_GroupService::getGroup"));
        auto* row = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(row);
        row->refreshItem();
        MenuScript menus;
        menus.choose(QStringLiteral("接收不提示"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QApplication::sendEvent(row, &menuEvent);
        QVERIFY(operations(QStringLiteral("XS_Group::setMsgFilterMask")).isEmpty());
        // The six entries of the menu's first part, separator included, take the indexes 0 to 5,
        // so the message setting is at 6.
        QMenu* setting = menus.shown.last()->actions().at(6)->menu();
        QVERIFY(setting);
        // With no group object to ask, the menu falls back to marking the first entry, "接收并提示".
        QVERIFY(setting->actions().at(0)->isChecked());
        // No group id: no card and no chat from a double click; the menu works by the conversation id.
        row->slotEnterEvent();
        QTest::qWait(KQ_Recent_ItemGroupChatWidget::CardDelayMs + 100);
        QVERIFY(m_card->shows.isEmpty());
        ImSpy im;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QVERIFY(im.params.isEmpty());
        row->slotActionTriggered(0);
        QCOMPARE(im.params.size(), 1);
        QCOMPARE(im.params.first().id, QStringLiteral("G1"));
    }

    // Calls the menu commands by number. The numbers follow the menu order, leaving out separators
    // and the setting submenu: 1 call, 2 video, 3 data sharing, 4 mail, 5 remove, 6 history, 7
    // details.
    void groupCommands()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemGroupChatWidget>(QStringLiteral("G1"));
        QVERIFY(row);
        ImSpy im;
        QSignalSpy history(KQ_Recent::getInstance().data(), &KQ_Recent::sigShowHistory);
        row->slotActionTriggered(1);
        QCOMPARE(im.params.size(), 1);
        const IMParam call = im.params.first();
        QCOMPARE((QList<int>{call.chatKind, call.windowMode, call.mediaRequest}), (QList<int>{2, 1, 1}));
        QCOMPARE(call.id, QStringLiteral("G1"));
        // For a group call the number is the group id as well.
        QCOMPARE(call.number, QStringLiteral("G1"));

        row->slotActionTriggered(2);
        row->slotActionTriggered(3);
        // Queued: the meeting controller acts after the current event.
        QVERIFY(m_meeting->conferences.isEmpty());
        QTRY_COMPARE(m_meeting->conferences.size(), 2);
        // The requests arrive in the order they were made: first video, whose media value depends
        // on the meeting service's right, then data sharing with 4.
        QCOMPARE(m_meeting->conferences.at(0), (QVariantList{meetingServiceHasRight1() ? 1 : 2, QStringLiteral("G1"), 2}));
        QCOMPARE(m_meeting->conferences.at(1), (QVariantList{4, QStringLiteral("G1"), 2}));

        row->slotActionTriggered(4);
        QCOMPARE(m_mail.urls.size(), 1);
        // All addresses go into one mail link, each followed by a semicolon, with an empty
        // subject.
        QCOMPARE(m_mail.urls.first(), mailtoUrl(QStringLiteral("bob@test.example;carol@test.example;"), QString()));
        row->slotActionTriggered(6);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().first().toString(), QStringLiteral("G1"));
        row->slotActionTriggered(7);
        QCOMPARE(m_group->details, QStringList{QStringLiteral("G1")});
        row->slotActionTriggered(5);
        QCOMPARE(operations(QStringLiteral("XS_ConversationService::removeConversation")), (QList<QVariantList>{{QStringLiteral("G1")}}));
        // No menu entry has the number 10. The count staying at 1, from the call above, shows that
        // an unknown command opens no chat.
        row->slotActionTriggered(10);
        QCOMPARE(im.params.size(), 1);
    }

    // ---- The multi-party row ----

    void multiPartySubjectElided()
    {
        startPage();
        const QString subject = QStringLiteral("A subject far too long to be shown whole in the recent list");
        // The subject arrives the way the service would report it, as a change of the chat, and
        // needs drain() before the row can read it.
        XS_LocalControl::instance()->chatEvent(QStringLiteral("T1"), QStringLiteral("sigUnifiedChatChanged"), {subject});
        drain();
        auto* row = rowOf<KQ_Recent_ItemMultiChatWidget>(QStringLiteral("T1"));
        QVERIFY(row);
        row->refreshItem();
        QLabel* title = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
        // The row starts with a title width of 220 pixels; after the resize below, the label's
        // actual width is what counts.
        QCOMPARE(title->text(), elideTitleText(subject, 220));
        // U+2026 is the ellipsis, which proves that the subject really was too long and that the
        // comparison above tested a shortened text.
        QVERIFY(title->text().endsWith(QChar(0x2026)));
        QCOMPARE(title->toolTip(), KQ_Recent_RowText::toolTip(subject));

        // Wider: more of the subject.
        const QString before = title->text();
        row->resize(row->width() + 200, row->height());
        QCOMPARE(title->text(), elideTitleText(subject, title->width()));
        QVERIFY(title->text().size() > before.size());
        // A resize to the same size leaves the title alone.
        title->setText(QStringLiteral("kept"));
        // Built and sent by hand, because QWidget::resize() to the current size sends no resize
        // event.
        QResizeEvent same(row->size(), row->size());
        QApplication::sendEvent(row, &same);
        QCOMPARE(title->text(), QStringLiteral("kept"));
    }

    void multiPartyCommands()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemMultiChatWidget>(QStringLiteral("T1"));
        QVERIFY(row);
        QCOMPARE(textOf(row, "m_psonInfoLab"), QStringLiteral("Weekend"));
        ImSpy im;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        row->slotActionTriggered(1);
        // The spy keeps the calls in order: entry 0 comes from the double click and asks for no
        // media, entry 1 from the call command.
        QCOMPARE(im.params.size(), 2);
        QCOMPARE((QList<int>{im.params.at(0).chatKind, im.params.at(0).mediaRequest}), (QList<int>{1, 0}));
        QCOMPARE(im.params.at(0).id, QStringLiteral("T1"));
        QCOMPARE((QList<int>{im.params.at(1).chatKind, im.params.at(1).windowMode, im.params.at(1).mediaRequest}), (QList<int>{1, 1, 1}));
        QCOMPARE(im.params.at(1).id, QStringLiteral("T1"));
        QCOMPARE(im.params.at(1).number, QStringLiteral("T1"));
        row->slotActionTriggered(2);
        row->slotActionTriggered(3);
        QTRY_COMPARE(m_meeting->conferences.size(), 2);
        QCOMPARE(m_meeting->conferences.at(0), (QVariantList{meetingServiceHasRight1() ? 1 : 2, QStringLiteral("T1"), 1}));
        QCOMPARE(m_meeting->conferences.at(1), (QVariantList{4, QStringLiteral("T1"), 1}));
        row->slotActionTriggered(4);
        QCOMPARE(m_mail.urls.size(), 1);
        // The same two members as in the group's mail, but in this chat's own order, which the
        // link has to keep.
        QCOMPARE(m_mail.urls.first(), mailtoUrl(QStringLiteral("carol@test.example;bob@test.example;"), QString()));

        MenuScript menus;
        menus.choose(QStringLiteral("退出多人会话"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QApplication::sendEvent(row, &menuEvent);
        QCOMPARE(menus.menus.first(),
                 (QStringList{QStringLiteral("发起即时消息"), QStringLiteral("发起呼叫"), QStringLiteral("发起视频呼叫"), QStringLiteral("发起数据共享"),
                              QStringLiteral("发送邮件"), QStringLiteral("-"), QStringLiteral("从对话列表删除"), QStringLiteral("-"),
                              QStringLiteral("历史记录管理器"), QStringLiteral("-"), QStringLiteral("退出多人会话")}));
        // Choosing the last menu entry leaves the chat through the service, exactly once and for
        // this conversation.
        QCOMPARE(operations(QStringLiteral("XS_ImService::exitMultiChat")), (QList<QVariantList>{{QStringLiteral("T1")}}));
    }

    void multiPartyCommandsNeedTheChat()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemMultiChatWidget>(QStringLiteral("T1"));
        QVERIFY(row);
        // Switched off after the row was built, so it is the commands themselves that have to look
        // up the chat and cope with getting none.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ImService::getMultiChat"));
        ImSpy im;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        for (int command = 0; command <= 3; ++command)
            row->slotActionTriggered(command);
        // Conference requests are queued, so checking at once would pass even if they had been
        // made. The short wait gives them time to arrive.
        QTest::qWait(20);
        QVERIFY(im.params.isEmpty());
        QVERIFY(m_meeting->conferences.isEmpty());
        // Leaving needs only the service.
        row->slotActionTriggered(7);
        QCOMPARE(operations(QStringLiteral("XS_ImService::exitMultiChat")).size(), 1);
    }
};

KQ_TEST_MAIN(TestRecentRows)
#include "tst_recent_rows.moc"
