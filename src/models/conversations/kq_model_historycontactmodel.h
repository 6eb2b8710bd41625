#pragma once

#include "kq_common_treemodel.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QStringList>
#include <QVector>

// The left pane of the history window: everyone with stored chat history, built once in the
// constructor under four top nodes: "联系人" (the user's contact groups with their contacts),
// "陌生人" (strangers), "多人会话" (multi-party chats) and "群组" (fixed chat groups). The shape
// never changes; the window makes a new model to refresh. Anything missing leaves no rows at
// all rather than a partial tree.
class KQ_Model_HistoryContactmodel : public KQ_Common_TreeModel
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryContactmodel(QObject* parent = nullptr);
    ~KQ_Model_HistoryContactmodel() override;

private:
    void initTree();
    bool fillTopNodes(KQ_Common_TreeNode* root, const XS_ContactServiceSP& contacts, const XS_PresenceServiceSP& presence);
    bool fillContactGroups(KQ_Common_TreeNode* top, const XS_ContactServiceSP& contacts, const XS_PresenceServiceSP& presence);
    bool fillGroupContacts(KQ_Common_TreeNode* groupNode, const XS_ContactGroupSP& group, const XS_PresenceServiceSP& presence);
    bool fillStrangers(KQ_Common_TreeNode* top, const QStringList& accounts, const XS_ContactServiceSP& contacts,
                       const XS_PresenceServiceSP& presence);
    bool fillChatGroups(KQ_Common_TreeNode* top, const QVector<XS_ImGroup>& chats, int itemType);
};
