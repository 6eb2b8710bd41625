#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"
#include "zelq.h"

class QLabel;

// A contact or stranger in the history tree: avatar and name. Its history id is the account
// (or the number the edition keys chats by).
class KQ_History_WContactItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WContactItemWidget(const QModelIndex& index, int itemType, QWidget* parent = nullptr);
    ~KQ_History_WContactItemWidget() override;

    ZELQ_INT historyKind() const;
    QString historyId() const;
    XS_ContactData contactRecord() const { return contactData; }

private:
    void updateText();

    XS_ContactData contactData;
    XS_PresData presData;
    int itemType = 0;
    int avatarIndex = 0;
    QString defaultAvatar;
    QLabel* m_headLab = nullptr;
    QLabel* m_psonInfoLab = nullptr;
};
