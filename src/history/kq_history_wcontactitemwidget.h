#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QSharedPointer>

class KQ_Common_AbstractItemData;

class QLabel;

// A contact or stranger in the history tree: avatar and name (a contact without a name by its
// number, as the contact list shows it). Its history id is the account (or the number the edition
// keys chats by).
class KQ_History_WContactItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    // The row of a contact (item type 3) or a stranger (39).
    explicit KQ_History_WContactItemWidget(const QSharedPointer<KQ_Common_AbstractItemData>& item, QWidget* parent = nullptr);
    ~KQ_History_WContactItemWidget() override;

    ZELQ_INT historyKind() const;
    QString historyId() const;
    // The history kind of a row of that item type: 0 for a contact, 1 for a stranger.
    static ZELQ_INT historyKindOf(int itemType);
    // The id the history keeps a person's chats under.
    static QString historyIdOf(const XS_ContactData& contact);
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
