#pragma once

#include "imparam.h"
#include "kq_conversationworld.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QSharedPointer>
#include <QStringList>

class KQ_Common_AbstractItemWidget;
class KQ_Model_RecentModel;
class KQ_Recent_WRecentCompsiteView;
class KQ_Recent_WRecentView;
class QModelIndex;

// The recent tab's test world: Me's conversations of every kind on the local backend, the page
// built by the tab's factory, and the runners that answer its modal menus and dialogs.
namespace KqRecentWorld {

using namespace KqConversationWorld;

// One conversation of every kind, newest first: Bob (a contact, today 09:15), Zed (a stranger,
// yesterday, unread), the system messages (an announcement, two days ago, unread), the
// multi-party chat "T1" "Weekend" (three days ago), the group "G1" "Team" (nine days ago).
// extraChats more multi-party chats "X<n>" with Me, Bob and Carol, older than all.
bool startKindsWorld(int extraChats = 0);

// People of every kind, each with a conversation: Bob (a contact with a mobile and a company
// number), Carol (a contact without numbers), Olga (a contact of another enterprise), Dave (in the
// enterprise, no contact; his conversation stored as a contact's), Zed (a stranger), the number
// Plain (a stranger without an account), Plumber and Eve Custom (user-defined contacts; Eve's number
// is Eve's account), and the user-defined "Olga Other" at OtherNumber (stored as a contact's).
constexpr const char* Olga = "+375290000006";
constexpr const char* Eve = "+375290000007";
constexpr const char* Plain = "+375447777799";
constexpr const char* OtherNumber = "+375447777778";
constexpr const char* BobMobile = "+375290000002"; // his account, as company people carry it
constexpr const char* BobCompany = "+375172222222";
bool startPeopleWorld();
// Stores a conversation as another kind (0 contact, 1 user-defined, 2 stranger).
void setStoredKind(const QString& conversationId, int kind);

// The page of the recent factory (built afresh: an earlier page is deleted first) and its parts.
KQ_Recent_WRecentCompsiteView* buildPage();
KQ_Recent_WRecentView* listView();
KQ_Model_RecentModel* model();
// The row widget of a conversation on the current page; null when none.
KQ_Common_AbstractItemWidget* rowOf(const QString& conversationId);
template <class T>
T* rowOf(const QString& conversationId)
{
    return qobject_cast<T*>(rowOf(conversationId));
}
QStringList rowIds();

// Writes a conversation's stored counters and last message (the row reads them at its refresh).
void setStored(const QString& conversationId, int unread, int missed, const QString& lastText = QString(), int lastMsgType = 0,
               int lastSystemType = 0);

// Records the modal menus: each run writes down the visible entries (separators as "-", a
// sub-menu as its title followed by its entries in brackets) and triggers the entry whose text
// is the next answer, if any.
class MenuScript
{
public:
    MenuScript();
    ~MenuScript();
    void choose(const QString& text);
    QList<QStringList> menus;
    QList<QPoint> points;
    QList<QMenu*> shown;

private:
    QStringList m_answers;
};

// Collects what the recent controller hands the chat controller.
class ImSpy : public QObject
{
    Q_OBJECT
public:
    ImSpy();
    QList<IMParam> params;

public slots:
    void slotShowIM(QSharedPointer<IMParam> param);
};

} // namespace KqRecentWorld
