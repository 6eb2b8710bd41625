#pragma once

// Conversation service: the recent conversations of the user.

#include "zelq.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The last message of a conversation.
struct XS_ImLastMsg
{
    QString text;           // the text; for a group verification message its "||" content
    int msgType = 0;        // EnImMsgType
    int systemType = 0;     // EnSystemMsgType
};
Q_DECLARE_METATYPE(XS_ImLastMsg)

// One conversation; the object is of its kind's class. A system conversation is a plain one.
class XS_ConversationConver : public QObject
{
    Q_OBJECT
public:
    explicit XS_ConversationConver(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ConversationConver() override = default;

    virtual QString getId() = 0;
    // 0 contact, 1 custom, 2 stranger, 3 group, 4 system, 5 multi-party
    virtual int getKind() = 0;
    // time of the last activity
    virtual QDateTime getTime() = 0;
    // 0 today, 1 yesterday, other = older
    virtual int getDayKind() = 0;
    virtual void getLastMsg(XS_ImLastMsg& out) = 0;
    // re-reads the stored data
    virtual void refresh() = 0;
    // unread count to 0, then the service's sigConversationUpdated
    virtual void markRead() = 0;

    void sync() { refresh(); }
};
typedef QSharedPointer<XS_ConversationConver> XS_ConversationConverSP;

class XS_ConversationContactConver : public XS_ConversationConver
{
    Q_OBJECT
public:
    explicit XS_ConversationContactConver(QObject* parent = nullptr) : XS_ConversationConver(parent) {}

    virtual int getUnreadCount() = 0;
    virtual int getMissedCallCount() = 0;
};
typedef QSharedPointer<XS_ConversationContactConver> XS_ConversationContactConverSP;

// A conversation with a user-defined contact.
class XS_ConversationCustomConver : public XS_ConversationConver
{
    Q_OBJECT
public:
    explicit XS_ConversationCustomConver(QObject* parent = nullptr) : XS_ConversationConver(parent) {}

    virtual int getUnreadCount() = 0;
    virtual ZELQ_ULONG getContactId() = 0;
};
typedef QSharedPointer<XS_ConversationCustomConver> XS_ConversationCustomConverSP;

class XS_ConversationStrangerConver : public XS_ConversationConver
{
    Q_OBJECT
public:
    explicit XS_ConversationStrangerConver(QObject* parent = nullptr) : XS_ConversationConver(parent) {}

    virtual int getUnreadCount() = 0;
    virtual QString getPeerNumber() = 0;
    virtual int getMissedCallCount() = 0;
};
typedef QSharedPointer<XS_ConversationStrangerConver> XS_ConversationStrangerConverSP;

class XS_ConversationGroupConver : public XS_ConversationConver
{
    Q_OBJECT
public:
    explicit XS_ConversationGroupConver(QObject* parent = nullptr) : XS_ConversationConver(parent) {}

    virtual int getUnreadCount() = 0;
    virtual QString getGroupId() = 0;
    virtual int getMissedCallCount() = 0;
};
typedef QSharedPointer<XS_ConversationGroupConver> XS_ConversationGroupConverSP;

class XS_ConversationMultiConver : public XS_ConversationConver
{
    Q_OBJECT
public:
    explicit XS_ConversationMultiConver(QObject* parent = nullptr) : XS_ConversationConver(parent) {}

    virtual int getUnreadCount() = 0;
    virtual int getMissedCallCount() = 0;
};
typedef QSharedPointer<XS_ConversationMultiConver> XS_ConversationMultiConverSP;

class XS_ConversationService : public QObject
{
    Q_OBJECT
public:
    explicit XS_ConversationService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ConversationService() override = default;

    // stored conversation ids
    virtual QStringList getConversations() = 0;
    // null for an unknown id
    virtual XS_ConversationConverSP getConversation(const QString& id) = 0;
    // the row goes with the later sigConversationRemoved(id)
    virtual void removeConversation(const QString& id) = 0;
    // every unread count to 0: sigConversationUpdated for each, then the IM service's sigAllUnreadMsgsCleared
    virtual void ignoreAllUnread() = 0;

signals:
    void sigConversationArrived(QString id);
    void sigConversationRemoved(QString id);
    void sigConversationUpdated(QString id);
};
typedef QSharedPointer<XS_ConversationService> XS_ConversationServiceSP;

class XS_ConversationFactory
{
public:
    static int initial();
    static XS_ConversationServiceSP getService();
    static void destroy();
};
