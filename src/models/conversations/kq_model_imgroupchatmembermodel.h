#pragma once

#include "kq_common_listmodel.h"
#include "xs_im.h"

#include <QString>
#include <QStringList>

class KQ_Model_ImGroupChatMemberItemData;

// The members of one multi-party chat (type 0) or fixed group's chat (type 1) for the attendee
// panel: one row per member account (item type 28), the chair first, the others in account order.
// It follows the chat's membership changes and tells the user when adding or removing failed.
class KQ_Model_ImGroupChatMemberModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    KQ_Model_ImGroupChatMemberModel(const QString& chatId, int chatType, QObject* parent = nullptr);
    ~KQ_Model_ImGroupChatMemberModel() override;

    // Opens the chat, fills and sorts the rows and follows the chat; false when no chat opened.
    bool init();
    // Whether the user chairs the chat's running conference.
    bool isChairman() const;
    // The account of the chair of the chat's conference.
    QString chairmanAccount() const;
    // Asks the chat to drop the member; the row stays until the chat reports.
    void removeParticipant(const QString& account);
    QStringList memberAccounts() const;
    // The first row of exactly that account; -1 when none or for an empty text.
    int rowOfAccount(const QString& account) const;
    // Removes one row (views told); false for a row outside the list.
    bool removeRowAt(int row);
    // Adds the member's row at the top (views told); false for a null member.
    bool addMemberRow(XS_ImChatMemberSP member);
    // The chair first, then ascending account text; the column and the order are ignored.
    void sort(int column = 0, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The service number of a member whose role marks the chat's administrator.
    void sigNotifyAdmAccount(QString serviceNumber);

public slots:
    void slotMembersUpdated(QStringList joined, QStringList left);
    void slotGroupAdminChanged();
    void slotRmvMemberRst(QString account);
    void slotAddMemberRst();

private:
    QSharedPointer<KQ_Model_ImGroupChatMemberItemData> memberRowAt(int row) const;
    // A joined account: a new row, or a repaint of the row it already has.
    void addOrRefreshMember(const QString& account);

    QString m_chatId;
    XS_ImUnifiedChatSP m_chat;
    int m_chatType;
};
