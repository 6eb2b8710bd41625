#pragma once

#include "kq_common_listmodel.h"
#include "xs_contact.h"
#include "xs_conversation.h"

#include <QSet>
#include <QString>
#include <QStringList>

class KQ_Model_RecentAbstractItemData;

// The recent conversations of the user: one row per conversation of the conversation service
// (item types 19 to 24), newest first, at most 50. It follows the service's arrivals, updates and
// removals and the contact service's contact changes, and trims the service's store to the
// newest 50 conversations.
class KQ_Model_RecentModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    // Rows the list keeps.
    static constexpr int Limit = 50;

    explicit KQ_Model_RecentModel(QObject* parent = nullptr);
    ~KQ_Model_RecentModel() override;

    // Connects the services and loads the stored conversations; false without the conversation
    // service.
    bool init();
    // Newest conversation first; the column and the order are ignored.
    void sort(int column = 0, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Appends the row of one conversation (views told); false when no row was added.
    bool insertConversation(const QString& id);
    // The row of a conversation id: the row with exactly that id, else the first row whose id
    // contains it once both are converted by the contact service; -1 when none.
    int rowOfConversation(const QString& id) const;
    // Repaints the row found for a number; false when no row holds it.
    bool refreshRowOf(const QString& number);
    // Asks the service to drop the oldest conversation beyond the limit; its removal signal takes
    // the row away.
    void trimToLimit();

    // The e-mail addresses of the members of a fixed group's chat or a multi-party chat, in member
    // order; members without one are left out.
    static QStringList memberEmails(const QString& chatId, bool fixedGroup);

public slots:
    void slotConversationArrived(QString id);
    void slotConversationRemoved(QString id);
    void slotConversationUpdated(QString id);
    void slotContactInfoGetRst(QString id, XS_ContactData data);
    void slotContactUpdate(XS_ContactData data);

private:
    // The row whose conversation id is exactly id; -1 when none.
    int rowOfConversationId(const QString& id) const;
    QSharedPointer<KQ_Model_RecentAbstractItemData> recentItemAt(int row) const;
    void emitRowChanged(int row);

    XS_ConversationServiceSP m_conversationService;
    // Conversations the service was asked to drop whose removal has not come back yet.
    QSet<QString> m_removalAsked;
};
