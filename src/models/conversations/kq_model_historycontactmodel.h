#pragma once

#include "kq_common_treemodel.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QHash>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

// The left pane of the history window: everyone with stored chat history, built once in the
// constructor under four top nodes: "联系人" (the user's contact groups with their contacts),
// "陌生人" (strangers), "多人会话" (multi-party chats) and "群组" (fixed chat groups). The shape
// never changes; the window makes a new model to refresh. Anything missing leaves no rows at
// all rather than a partial tree.
//
// A contact group holds only its members' ids: a book of tens of thousands of contacts would
// otherwise read every contact and its presence before the window could show. A contact row's
// item (the contact and its presence) is read when it is asked for, for the rows being shown,
// and is not kept by the model.
class KQ_Model_HistoryContactmodel : public KQ_Common_TreeModel
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryContactmodel(QObject* parent = nullptr);
    ~KQ_Model_HistoryContactmodel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    using KQ_Common_TreeModel::itemData;
    // A contact row's item is made afresh on each call: the contact and its presence as they are now.
    QSharedPointer<KQ_Common_AbstractItemData> itemData(const QModelIndex& index) override;
    // Null for a contact row, which has no node.
    KQ_Common_TreeNode* nodeFromIndex(const QModelIndex& index) const override;

    // The row of the personal contact of that id; invalid when the tree lists no such contact.
    QModelIndex contactIndex(ZELQ_ULONG contactId) const;

private:
    // The members of one contact group row, in the group's order.
    struct Members
    {
        KQ_Common_TreeNode* groupNode = nullptr;
        XS_ContactGroupSP group;
        QList<ZELQ_ULONG> ids;
    };

    void initTree();
    bool fillTopNodes(KQ_Common_TreeNode* root, const XS_ContactServiceSP& contacts, const XS_PresenceServiceSP& presence);
    bool fillContactGroups(KQ_Common_TreeNode* top, const XS_ContactServiceSP& contacts);
    bool fillStrangers(KQ_Common_TreeNode* top, const QStringList& accounts, const XS_ContactServiceSP& contacts,
                       const XS_PresenceServiceSP& presence);
    bool fillChatGroups(KQ_Common_TreeNode* top, const QVector<XS_ImGroup>& chats, int itemType);
    // The members a contact row's index points to (its group's); null for any other index.
    const Members* membersOfRow(const QModelIndex& index) const;
    // The members under a group row; null for any other index.
    const Members* membersUnder(const QModelIndex& index) const;

    std::vector<std::unique_ptr<Members>> m_members;
    QHash<const KQ_Common_TreeNode*, const Members*> m_membersByGroup;
    QHash<const void*, const Members*> m_membersByAnchor;
};
