/*
 * Builds two fixed sets of conversations on the local backend and gives tests a handle on the
 * recent page that shows them. A starter composes JSON, passes it to start() with a fixed clock
 * and returns false when that yields an empty result; the stored rows can then be changed directly
 * through SQL. buildPage keeps its page in one shared pointer that the lookup functions go
 * through, so without a page they give null or an empty list. MenuScript stands in for the modal
 * menu runner while it lives, and ImSpy copies what the recent controller signals.
 */
#include "kq_recentworld.h"

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_functions.h"
#include "kq_model_recentabstractitemdata.h"
#include "kq_model_recentmodel.h"
#include "kq_recent.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_recentviewfctory.h"
#include "kq_recent_wrecentcompsiteview.h"
#include "kq_recent_wrecentview.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPointer>

namespace KqRecentWorld {

namespace {

// Goes null by itself if a test or Qt deletes the page, so the lookups below never follow a dead
// pointer.
QPointer<KQ_Recent_WRecentCompsiteView> page;

// 2024-05-10 12:00 local time: "day" in the world files is that date.
const QDateTime fixedClock(QDate(2024, 5, 10), QTime(12, 0));

// Recurses into sub-menus: one titled "Move" with the entries A, a separator and B becomes
// "Move[A,-,B]".
QString entryText(const QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    if (QMenu* sub = action->menu()) {
        QStringList inner;
        // Hidden entries are left out at this level too, as the menu runner leaves them out at the
        // top.
        for (const QAction* a : sub->actions())
            if (a->isVisible())
                inner.append(entryText(a));
        return sub->title() + QLatin1Char('[') + inner.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return action->text();
}

// Searches depth first and returns the first visible match. An action that opens a sub-menu is
// only searched, so its own title can never be an answer.
QAction* findEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findEntry(sub, text))
                return found;
        } else if (action->isVisible() && action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Returns true only when the backend started.
bool startKindsWorld(int extraChats)
{
    QJsonArray chats{QJsonObject{{"owner", Me}, {"chatId", "T1"}, {"subject", "Weekend"}, {"members", QJsonArray{Me, Dave, Carol, Bob}}}};
    // The first argument goes with the peer: 0 for a person, 1 for a multi-party chat, 2 for a
    // group. The trailing false leaves Zed's message unread.
    QJsonArray messages{message(0, Bob, Bob, "day 09:15", "see you"), message(0, Zed, Zed, "day-1 23:50", "hello there", false),
                        message(2, "G1", Carol, "day-9 08:00", "agenda"), message(1, "T1", Bob, "day-3 10:00", "plans")};
    for (int n = 0; n < extraChats; ++n) {
        const QString id = QStringLiteral("X%1").arg(n);
        chats.append(QJsonObject{{"owner", Me}, {"chatId", id}, {"subject", QStringLiteral("Chat %1").arg(n)}, {"members", QJsonArray{Me, Bob, Carol}}});
        // One minute apart from 08:00, twenty days back: n = 75 gives "day-20 09:15". The hour
        // stays below 24 for up to 960 extra chats.
        messages.append(message(1, id, Bob, QStringLiteral("day-20 %1:%2").arg(8 + n / 60).arg(n % 60, 2, 10, QLatin1Char('0')),
                                QStringLiteral("old %1").arg(n)));
    }
    // The JSON arrays are copied by value here, so the extra chats and messages have to be
    // appended before this point.
    const QJsonObject lists{
        {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                              {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}}}}}}},
        {"chats", chats},
        {"messages", messages},
        {"systemMessages", QJsonArray{QJsonObject{{"owner", Me}, {"systemType", 0}, {"content", "maintenance"}, {"time", "day-2 07:00"}, {"read", false}}}},
    };
    const QJsonObject emails{{Bob, "bob@test.example"}, {Carol, "carol@test.example"}};
    return !start(world(lists, 0, emails), fixedClock).isEmpty();
}

bool startPeopleWorld()
{
    // Five minutes apart, so that the order of the conversations is definite.
    const QJsonArray messages{message(0, Bob, Bob, "day 09:15", "see you"), message(0, Carol, Carol, "day 09:10", "hi"),
                              message(0, Olga, Olga, "day 09:05", "from afar"), message(0, Dave, Dave, "day 09:00", "colleague"),
                              message(0, Zed, Zed, "day 08:55", "who is it", false), message(0, Eve, Eve, "day 08:50", "custom")};
    // The generated world is parsed back so that people, accounts and contacts can be extended
    // before the start.
    QJsonObject root = QJsonDocument::fromJson(world({{"messages", messages}}, 0, {{Bob, "bob@test.example"}})).object();
    QJsonArray people = root.value("people").toArray();
    for (int i = 0; i < people.size(); ++i) {
        QJsonObject person = people.at(i).toObject();
        if (person.value("account").toString() == QLatin1String(Bob)) {
            person.insert("mobileNumber", BobMobile);
            person.insert("companyNumber", BobCompany);
            // at() gave a copy; without this the two numbers would be lost.
            people.replace(i, person);
        }
    }
    people.append(QJsonObject{{"account", Olga}, {"name", "Olga Other"}, {"enterprise", "Other Co"}});
    people.append(QJsonObject{{"account", Eve}, {"name", "Eve"}, {"dept", "D1"}});
    root.insert("people", people);
    QJsonArray accounts = root.value("accounts").toArray();
    for (const char* account : {Olga, Eve})
        accounts.append(QJsonObject{{"account", account}, {"password", Password}});
    root.insert("accounts", accounts);
    QJsonArray contacts = root.value("contacts").toArray();
    QJsonObject mine = contacts.at(0).toObject();
    QJsonArray groups = mine.value("groups").toArray();
    QJsonObject friends = groups.at(0).toObject();
    QJsonArray members = friends.value("members").toArray();
    members.append(QJsonObject{{"account", Olga}});
    // The contact's number is Eve's account, so the same number is both a person of the company
    // and a user-defined contact.
    members.append(QJsonObject{{"name", "Eve Custom"}, {"mobileNumber", Eve}});
    members.append(QJsonObject{{"name", "Olga Other"}, {"mobileNumber", OtherNumber}});
    // Each level is a copy, so the change is written back from the inside out: members, group,
    // groups, Me's contacts, contacts, root.
    friends.insert("members", members);
    groups.replace(0, friends);
    mine.insert("groups", groups);
    contacts.replace(0, mine);
    root.insert("contacts", contacts);
    if (start(QJsonDocument(root).toJson(QJsonDocument::Compact), fixedClock).isEmpty())
        return false;
    // These three numbers get their conversations from messages injected into the running backend,
    // not from the world's JSON.
    XS_LocalControl* control = XS_LocalControl::instance();
    for (const char* peer : {Plumber, Plain, OtherNumber})
        if (control->injectMessage(0, QString::fromLatin1(peer), QString::fromLatin1(peer), 0, {{"text", "ring me"}}).isEmpty())
            return false;
    drain();
    // The stored kinds are overwritten last, since an UPDATE changes only conversations that
    // already exist.
    setStoredKind(QString::fromLatin1(Dave), 0);
    setStoredKind(QString::fromLatin1(OtherNumber), 0);
    // Eve's number is an account and one of a user-defined contact's: the store keeps it a contact's.
    setStoredKind(QString::fromLatin1(Eve), 1);
    operations(QString());
    return true;
}

void setStoredKind(const QString& conversationId, int kind)
{
    XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conversations SET kind = :k WHERE convId = :c"),
                                              {{QStringLiteral("k"), kind}, {QStringLiteral("c"), conversationId}});
}

KQ_Recent_WRecentCompsiteView* buildPage()
{
    // The application's sheet gives the list its row height, as at start-up.
    static const bool sheetApplied = [] {
        qApp->setStyleSheet(readTextFile(QStringLiteral(":/qss/recent.qss")));
        return true;
    }();
    Q_UNUSED(sheetApplied);
    // The page has no parent, so it is deleted here; deleting null on the first call does nothing.
    delete page.data();
    page = qobject_cast<KQ_Recent_WRecentCompsiteView*>(KQ_Recent_RecentViewFctory::getInstance()->createCompsiteView(nullptr));
    if (page)
        page->resize(340, 600);
    return page;
}

KQ_Recent_WRecentView* listView()
{
    return page ? qobject_cast<KQ_Recent_WRecentView*>(page->view()) : nullptr;
}

KQ_Model_RecentModel* model()
{
    return listView() ? qobject_cast<KQ_Model_RecentModel*>(listView()->model()) : nullptr;
}

KQ_Common_AbstractItemWidget* rowOf(const QString& conversationId)
{
    KQ_Model_RecentModel* m = model();
    if (!m)
        return nullptr;
    const int row = m->rowOfConversation(conversationId);
    // Also null when the row exists but has no widget of this type set on it.
    return row < 0 ? nullptr : qobject_cast<KQ_Common_AbstractItemWidget*>(listView()->indexWidget(m->index(row, 0)));
}

QStringList rowIds()
{
    QStringList ids;
    KQ_Model_RecentModel* m = model();
    for (int row = 0; m && row < m->rowCount(); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(m->itemData(m->index(row, 0)));
        // An item of another type adds an empty id, which keeps list positions equal to row
        // numbers.
        ids.append(item ? item->conversationId() : QString());
    }
    return ids;
}

// Overwrites all five columns: leaving out the last three arguments resets the last text and both
// types to their defaults.
void setStored(const QString& conversationId, int unread, int missed, const QString& lastText, int lastMsgType, int lastSystemType)
{
    XS_LocalBackend::instance()->world().exec(
        QStringLiteral("UPDATE conversations SET unreadCount = :u, missedCallCount = :m, lastText = :x, lastMsgType = :mt, "
                       "lastSystemType = :st WHERE convId = :c"),
        {{QStringLiteral("u"), unread},
         {QStringLiteral("m"), missed},
         {QStringLiteral("x"), lastText},
         {QStringLiteral("mt"), lastMsgType},
         {QStringLiteral("st"), lastSystemType},
         {QStringLiteral("c"), conversationId}});
}

MenuScript::MenuScript()
{
    // The runner holds this object's address, so the destructor must take it out again. Since that
    // clears whichever runner is set, only one MenuScript should live at a time.
    KQ_Recent_ModalRunner::setMenuRunner([this](QMenu* menu, QPoint at) -> QAction* {
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (action->isVisible())
                entries.append(entryText(action));
        // Recorded before anything is triggered, so the lists show the menu as it was offered.
        menus.append(entries);
        points.append(at);
        // Only the pointer is kept; it is valid no longer than the menu itself.
        shown.append(menu);
        if (m_answers.isEmpty())
            return nullptr;
        // The answer is used up even when no entry matches. It is taken before the trigger, so a
        // menu opened by the chosen action gets the next one.
        QAction* chosen = findEntry(menu, m_answers.takeFirst());
        if (chosen)
            chosen->trigger();
        return chosen;
    });
}

MenuScript::~MenuScript()
{
    KQ_Recent_ModalRunner::setMenuRunner({});
}

void MenuScript::choose(const QString& text)
{
    // Answers queue up, one for each menu run, in the order of the calls.
    m_answers.append(text);
}

ImSpy::ImSpy()
{
    connect(KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM, this, &ImSpy::slotShowIM);
}

void ImSpy::slotShowIM(QSharedPointer<IMParam> param)
{
    // Copies the value, so later changes to the shared object do not alter the record.
    if (param)
        params.append(*param);
}

} // namespace KqRecentWorld
