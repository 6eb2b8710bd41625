#pragma once

// Presence service: the user's own presence and other users' presence.

#include "zelq.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// Field codes of XS_PresMyPresence::uploadMyInfo.
enum EnPresField {
    EN_PRES_FIELD_SIGNATURE = 0,
    EN_PRES_FIELD_DISPLAY_NAME = 1,
    EN_PRES_FIELD_STATUS = 4,      // value: the status as decimal text
    EN_PRES_FIELD_AVATAR = 5,      // value: the avatar file path
};

struct XS_PresCommData
{
    int status = 0;        // 0 online, 1 busy, 2 away, 3 shown offline, 4 offline, 8 unknown
    QString uri;           // "sip:account@domain"
    QString nickname;      // published display name
    QString signature;
    QString phone;
    QString note;
    QString avatarPath;
    QString spare;
};
Q_DECLARE_METATYPE(XS_PresCommData)

// The user's own record: the same layout as XS_PresCommData.
struct XS_PresMyData : public XS_PresCommData
{
};
Q_DECLARE_METATYPE(XS_PresMyData)

struct XS_PresData : public XS_PresCommData
{
    QString remarkName;    // the name the user gave the person
    int markState = 0;     // 0 and 255 hide the presence dot, 1 and 2 show it
};
Q_DECLARE_METATYPE(XS_PresData)

// Presence of one other user.
class XS_PresContactPresence : public QObject
{
    Q_OBJECT
public:
    explicit XS_PresContactPresence(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_PresContactPresence() override = default;

    virtual XS_PresData getData() = 0;
    // answer sigSetRemarksNameRst
    virtual void setRemarksName(const QString& name) = 0;

    void getData(XS_PresData& out) { out = getData(); }

signals:
    void sigPresInfoChanged(XS_PresData data);
    void sigSetRemarksNameRst(ZELQ_ULONG result);   // 0 = set
    void sigFriendOnlineTone(QString account);
};
typedef QSharedPointer<XS_PresContactPresence> XS_PresContactPresenceSP;

// The user's own presence; exists only while logged in.
class XS_PresMyPresence : public QObject
{
    Q_OBJECT
public:
    explicit XS_PresMyPresence(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_PresMyPresence() override = default;

    virtual XS_PresMyData getMyData() = 0;
    // 0 = request sent; field codes EnPresField; answer sigUpdateMyInfoRst
    virtual int uploadMyInfo(int field, const QString& value) = 0;

    void getMyData(XS_PresMyData& out) { out = getMyData(); }

signals:
    void sigPresMyInfoChanged(XS_PresMyData data);
    void sigUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result);   // result 0 = ok
};
typedef QSharedPointer<XS_PresMyPresence> XS_PresMyPresenceSP;

class XS_PresenceService : public QObject
{
    Q_OBJECT
public:
    explicit XS_PresenceService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_PresenceService() override = default;

    // account, number, "sip:acc@dom" or a bare number; null when it is no service account
    virtual XS_PresContactPresenceSP getPresence(const QString& accountOrNumberOrUri) = 0;
    // null before login
    virtual XS_PresMyPresenceSP getMyPresence() = 0;
    virtual void acceptAddRequest(const QString& account) = 0;

    void getPresence(XS_PresContactPresenceSP& out, const QString& key) { out = getPresence(key); }
    void getMyPresence(XS_PresMyPresenceSP& out) { out = getMyPresence(); }

signals:
    void sigPresInfoChanged(QString account);
    void sigPresMyInfoChanged();
    void sigPresAddRst(QString account, ZELQ_ULONG result);   // 0 = subscribed
    void sigPresAddReq(QString account);                     // somebody asks to watch the user
};
typedef QSharedPointer<XS_PresenceService> XS_PresenceServiceSP;

class XS_PresenceFactory
{
public:
    static int initial();
    static XS_PresenceServiceSP getService();
    static void destroy();
};
