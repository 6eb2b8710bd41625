#pragma once

#include <QObject>
#include <QVariant>

// Item-type codes of the rows of every model: the key on which view factories choose a row
// widget, and by which models and views find special rows. Subclasses of
// KQ_Common_AbstractItemData set their code in their constructors (a few re-type themselves when
// their record is set).
enum EnItemType : int {
    ITEM_TYPE_BASE = 0,                 // the base, and table rows that keep it
    ITEM_TYPE_ROOT = 1,                 // root of the contact tree and of the history contact tree
    ITEM_TYPE_CONTACT_GROUP = 2,
    ITEM_TYPE_CONTACT = 3,
    ITEM_TYPE_IM_MSG = 4,               // base of the chat message rows; never survives construction
    ITEM_TYPE_IM_TEXT = 5,
    ITEM_TYPE_IM_FILE_SEND = 6,
    ITEM_TYPE_IM_FILE_RCV = 7,
    ITEM_TYPE_IM_IMAGE = 8,
    ITEM_TYPE_IM_LOCATION = 9,
    ITEM_TYPE_IM_SMS = 10,
    ITEM_TYPE_IM_MORE_MSG = 11,         // the row at the top of a chat that loads older messages
    ITEM_TYPE_IM_VOICE = 12,
    ITEM_TYPE_IM_VCARD = 13,
    ITEM_TYPE_IM_CALL = 14,
    ITEM_TYPE_IM_RECORDING = 15,
    ITEM_TYPE_IM_SYS_MSG = 16,          // no row widget in the chat view
    ITEM_TYPE_IM_NOTIFICATION = 17,
    ITEM_TYPE_RECENT = 18,              // base of the recent rows; never survives construction
    ITEM_TYPE_RECENT_CONTACT = 19,
    ITEM_TYPE_RECENT_CUSTOM = 20,
    ITEM_TYPE_RECENT_STRANGER = 21,
    ITEM_TYPE_RECENT_GROUP = 22,
    ITEM_TYPE_RECENT_SYSTEM = 23,
    ITEM_TYPE_RECENT_MULTI_CHAT = 24,
    ITEM_TYPE_GROUP = 25,               // a chat group of the group list
    ITEM_TYPE_GROUP_MEMBER = 26,
    ITEM_TYPE_GROUP_SEARCH = 27,
    ITEM_TYPE_IM_CHAT_MEMBER = 28,      // a member of a multi-party chat or call
    ITEM_TYPE_PERSON_CONTACT = 29,      // a person in the user's contact list
    ITEM_TYPE_PERSON_STRANGER = 30,     // an account that belongs to no personal contact
    ITEM_TYPE_PERSON_NO_ACCOUNT = 31,
    ITEM_TYPE_PERSON_TYPED_NUMBER = 32, // no account and no contact id: the typed number
    ITEM_TYPE_PERSON_SELF = 33,         // the user
    ITEM_TYPE_ETP_DEPARTMENT = 34,
    ITEM_TYPE_MEETING_DATE = 35,
    ITEM_TYPE_MEETING = 36,
    ITEM_TYPE_MEETING_MEMBER = 37,
    ITEM_TYPE_HISTORY_GROUP = 38,       // a top node of the history contact tree
    ITEM_TYPE_HISTORY_STRANGER = 39,
    ITEM_TYPE_HISTORY_FIXED_GROUP = 40,
    ITEM_TYPE_HISTORY_MULTI_CHAT = 41,
    ITEM_TYPE_HISTORY_SYSTEM_MSG = 42,  // system message of kind 0 in the history window
    ITEM_TYPE_HISTORY_SYSTEM_MSG_1 = 43, // kind 1
    ITEM_TYPE_HISTORY_SYSTEM_MSG_2 = 44, // kind 2
};

// The item data of one row: the row's record (in the subclasses) and its item type. Held by
// shared pointer by the model's node and by whoever reads it; it has no Qt parent.
class KQ_Common_AbstractItemData : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Common_AbstractItemData(QObject* parent = nullptr);
    ~KQ_Common_AbstractItemData() override;

    int type() const { return m_itemType; }

    // Invalid in the base; models and row widgets read the subclasses' own accessors.
    virtual QVariant data(int role) const;

protected:
    // Written by the subclasses only: in their constructors and when they re-type themselves.
    int m_itemType;
};
