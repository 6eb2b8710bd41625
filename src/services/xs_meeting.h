#pragma once

// Meeting (conference) service: scheduled conferences, templates, conference control, past
// conferences and the conference terminal search.

#include "zelq.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// XS_MeetingManageConfInfo::mediaType: 0 voice; 1, 2 (and 3) video; 4 voice + data; 5, 6, 7 video + data.
enum EnMeetingMediaType {
    EN_MEETING_MEDIA_VOICE = 0,
    EN_MEETING_MEDIA_VIDEO = 1,
    EN_MEETING_MEDIA_VIDEO2 = 2,   // second video kind
    EN_MEETING_MEDIA_DATA = 4,     // data sharing
};

enum EnMeetingState {
    EN_MEETING_STATE_NOT_STARTED = 0,
    EN_MEETING_STATE_NOT_STARTED1 = 1,
    EN_MEETING_STATE_RUNNING = 2,
    EN_MEETING_STATE_ENDED = 3,
};

// XS_MeetingOperateRst::errorCode values that have their own text.
enum EnMeetingErrorCode {
    EN_MEETING_ERR_TEMPLATE_LIMIT = 11020,
    EN_MEETING_ERR_AUTHENTICATION = 11021,
    EN_MEETING_ERR_CONF_ENDED = 11026,
    EN_MEETING_ERR_CONF_LOCKED = 11029,
    EN_MEETING_ERR_CAPACITY = 11030,
    EN_MEETING_ERR_BOOK_FAILED = 11031,
    EN_MEETING_ERR_CAPACITY2 = 11032,
    EN_MEETING_ERR_NO_CHAIR = 11033,
    EN_MEETING_ERR_MEDIA_TYPE = 11037,
    EN_MEETING_ERR_TOO_LONG = 11038,
    EN_MEETING_ERR_START_PAST = 11040,
    EN_MEETING_ERR_TOO_MANY_ATTENDEES = 11043,
    EN_MEETING_ERR_NAME_EXISTS = 11066,
    EN_MEETING_ERR_COUNT_RANGE = 11104,
};

// The conference record.
struct XS_MeetingManageConfInfo
{
    QDateTime startTime;        // null for ad hoc
    int immediate = 0;          // 1 ad hoc, 0 booked
    int presetCode = 0;         // 56
    int duration = 0;           // minutes
    int attendeeCount = 0;
    QString subject;            // may end with "0fxx1grr2" + the chat id of the chat that made it
    int mediaType = 0;          // EnMeetingMediaType
    QString language;           // "zh-CN" / "en-US"
    int presetZero = 0;
    int templateId = 0;         // 2147483647 = none
    int presetFlag = 0;         // 1
    QString chairNumber;
    QString accessId;           // access number; "tel:" + accessId + conferenceId is the transfer target
    QString chairPassword;
    QString guestPassword;
    int state = 0;              // EnMeetingState
    QString conferenceId;
    int multiPartyFlag = 0;     // 1 when made from a chat, a group or a selection
};
Q_DECLARE_METATYPE(XS_MeetingManageConfInfo)

struct XS_MeetingManagePartInfo
{
    int role = 0;               // 1 chair, 0 participant
    QString serviceNumber;
    QString name;
    QString number;             // the number the participant is reached at
    int state = 0;              // in a running conference: 0 absent, 1 in, 2 being called
    QString spare;
    QString email;
};
Q_DECLARE_METATYPE(XS_MeetingManagePartInfo)

// Result of a conference operation.
struct XS_MeetingOperateRst
{
    int opKind = 0;
    int result = 0;             // 0 success, 1 failure
    int errorCode = 0;          // EnMeetingErrorCode
};
Q_DECLARE_METATYPE(XS_MeetingOperateRst)

struct XS_MeetingTemplateInfo
{
    int id = 0;
    QString name;               // "default" always exists
    QString subject;
    int mediaType = 0;          // 0 or 4 audio; 1, 2, 5, 6, 7 video
    int duration = 0;           // minutes
    int attendeeCount = 0;
    QString language;
    int presetCode = 0;         // 56
};
Q_DECLARE_METATYPE(XS_MeetingTemplateInfo)

// Record of the meeting-widgets library, filled by position.
struct XS_MeetingContactInfo
{
    QString f1;
    QString f2;
    QString f3;
    QString f4;
    QString f5;
    QString f6;
    QString f7;
    QString f8;
    QString f9;
    QString f10;
    int f11 = 0;
};
Q_DECLARE_METATYPE(XS_MeetingContactInfo)

// Conditions of a search of past conferences.
struct XS_MeetingSearchCondition
{
    int pageIndex = 1;
    int pageSize = 25;
    QString keyword;
    QString account;            // the own service number for "created by me", else empty
    int presetOne = 1;
    int presetZero = 0;
    QDateTime fromTime;
    QDateTime toTime;
    int attended = 0;           // 1 = the conferences the user took part in
};
Q_DECLARE_METATYPE(XS_MeetingSearchCondition)

struct XS_ConfTerminalSearchCondition
{
    int page = 1;
    int pageSize = 40;
    QString keyword;
};
Q_DECLARE_METATYPE(XS_ConfTerminalSearchCondition)

// A conference room terminal.
struct XS_ConfTerminalPartInfo
{
    QString id;
    int kind = 0;
    QString name;
    QString spare;
    QString number;
};
Q_DECLARE_METATYPE(XS_ConfTerminalPartInfo)

// One scheduled (or past) conference.
class XS_MeetingScheduledConf : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingScheduledConf(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingScheduledConf() override = default;

    virtual QString getConfId() = 0;
    virtual XS_MeetingManageConfInfo getConfInfo() = 0;
    virtual QVector<XS_MeetingManagePartInfo> getParticipants() = 0;
    // EnMeetingState
    virtual int getState() = 0;
    // non-zero = the user chairs
    virtual int isChairman() = 0;
    // 0 lists, 1 past conference; answer sigDispayResult
    virtual void display(int mode) = 0;
    // answer sigModifyResult and the manager's sigConfInfoChanged
    virtual void modify(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts) = 0;
    // answer sigJoinResult
    virtual void join() = 0;
    // answer sigCancelResult, then the manager's sigConferenceCanceled
    virtual void cancel() = 0;

    void getConfId(QString& out) { out = getConfId(); }
    void getConfInfo(XS_MeetingManageConfInfo& out) { out = getConfInfo(); }
    void getParticipants(QVector<XS_MeetingManagePartInfo>& out) { out = getParticipants(); }

signals:
    void sigDispayResult(XS_MeetingOperateRst rst);
    void sigModifyResult(XS_MeetingOperateRst rst);
    void sigCancelResult(XS_MeetingOperateRst rst);
    void sigJoinResult(XS_MeetingOperateRst rst);
    void sigStateChanged(ZELQ_INT state);
    void sigConfInfoChanged();
};
typedef QSharedPointer<XS_MeetingScheduledConf> XS_MeetingScheduledConfSP;
Q_DECLARE_METATYPE(XS_MeetingScheduledConfSP)

class XS_MeetingScheduleManager : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingScheduleManager(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingScheduleManager() override = default;

    // the user's scheduled conferences
    virtual QList<XS_MeetingScheduledConfSP> getConfList() = 0;
    // null for an unknown id
    virtual XS_MeetingScheduledConfSP getConf(const QString& confId) = 0;
    // answer sigScheduleRst (sigGroupScheduleRst for an ad-hoc record with multiPartyFlag 1),
    // then sigNewConferenceScheduled
    virtual void book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) = 0;
    // refreshes the list every seconds; each round ends with sigRefurbishRst
    virtual void refresh(int seconds) = 0;
    virtual void stopRefresh() = 0;

    void getConfList(QList<XS_MeetingScheduledConfSP>& out) { out = getConfList(); }
    void getConf(XS_MeetingScheduledConfSP& out, const QString& confId) { out = getConf(confId); }

signals:
    void sigScheduleRst(XS_MeetingOperateRst rst, QString confId);
    void sigGroupScheduleRst(XS_MeetingOperateRst rst);
    void sigRefurbishRst();
    void sigNewConferenceScheduled(QString confId);
    void sigConferenceCanceled(QString confId);
    void sigStateChanged(QString confId, ZELQ_INT state);
    void sigConfInfoChanged(QString confId);
};
typedef QSharedPointer<XS_MeetingScheduleManager> XS_MeetingScheduleManagerSP;

class XS_MeetingTemplate : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingTemplate(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingTemplate() override = default;

    virtual int getId() = 0;
    virtual XS_MeetingTemplateInfo getInfo() = 0;
    virtual QList<XS_MeetingManagePartInfo> getParticipants() = 0;
    // answers both the manager's sigDispayTemplateResult(rst, id) and this object's sigDispayResult
    virtual void display() = 0;
    // answer the manager's sigTemplateModifyRst
    virtual void modify(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) = 0;

    void getInfo(XS_MeetingTemplateInfo& out) { out = getInfo(); }
    void getParticipants(QList<XS_MeetingManagePartInfo>& out) { out = getParticipants(); }

signals:
    void sigDispayResult(XS_MeetingOperateRst rst);
};
typedef QSharedPointer<XS_MeetingTemplate> XS_MeetingTemplateSP;

class XS_MeetingTemplateManager : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingTemplateManager(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingTemplateManager() override = default;

    virtual void setMaxCount(int count) = 0;
    // then sigRefreshRst
    virtual void refresh() = 0;
    virtual QList<XS_MeetingTemplateSP> getTemplates() = 0;
    // null when unknown
    virtual XS_MeetingTemplateSP getTemplate(int id) = 0;
    // answer sigCreateTemplateRst
    virtual void create(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) = 0;
    // answer sigRemoveTemplateRst
    virtual void remove(int id, int reserved) = 0;

    void getTemplates(QList<XS_MeetingTemplateSP>& out) { out = getTemplates(); }
    void getTemplate(XS_MeetingTemplateSP& out, int id) { out = getTemplate(id); }

signals:
    void sigCreateTemplateRst(XS_MeetingOperateRst rst);
    void sigRemoveTemplateRst(XS_MeetingOperateRst rst, ZELQ_INT templateId);
    void sigTemplateModifyRst(ZELQ_INT templateId, XS_MeetingOperateRst rst);
    void sigRefreshRst();
    void sigDispayTemplateResult(XS_MeetingOperateRst rst, ZELQ_INT templateId);
};
typedef QSharedPointer<XS_MeetingTemplateManager> XS_MeetingTemplateManagerSP;

// Join control of a running conference.
class XS_MeetingJoinControl : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingJoinControl(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingJoinControl() override = default;

signals:
    void sigJoinConfRst(ZELQ_INT result);
    void sigLeaveConfRst(ZELQ_INT result);
};
typedef QSharedPointer<XS_MeetingJoinControl> XS_MeetingJoinControlSP;

// Control of a running conference.
class XS_MeetingConfControl : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingConfControl(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingConfControl() override = default;

    // null possible
    virtual XS_MeetingJoinControlSP getJoinControl() = 0;
    // ends the conference for everyone (chair only)
    virtual void endConference() = 0;

signals:
    void sigLoginResult(ZELQ_INT result, ZELQ_INT state);
    void sigConfHangupRst(XS_MeetingOperateRst rst);
};
typedef QSharedPointer<XS_MeetingConfControl> XS_MeetingConfControlSP;

// A search of past conferences.
class XS_MeetingHistorySearch : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingHistorySearch(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingHistorySearch() override = default;

    // 0 = started, answer sigSearchResult; otherwise nothing follows
    virtual int start(XS_MeetingSearchCondition* cond) = 0;
    // a null list = no result
    virtual void getResults(QSharedPointer<QList<XS_MeetingScheduledConfSP>>& list, int& page, int& total) = 0;

signals:
    void sigSearchResult(ZELQ_INT result, ZELQ_INT error);   // result 0 = ok
};
typedef QSharedPointer<XS_MeetingHistorySearch> XS_MeetingHistorySearchSP;

// A search of conference room terminals; answered later.
class XS_ConfTerminalSearch : public QObject
{
    Q_OBJECT
public:
    explicit XS_ConfTerminalSearch(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ConfTerminalSearch() override = default;

    virtual void start(const XS_ConfTerminalSearchCondition& cond) = 0;
    virtual QSharedPointer<QList<XS_ConfTerminalPartInfo>> getResults(int& page, int& total) = 0;

signals:
    void sigConfTerminalSearchResult(ZELQ_INT result, ZELQ_INT error);
};
typedef QSharedPointer<XS_ConfTerminalSearch> XS_ConfTerminalSearchSP;

class XS_MeetingService : public QObject
{
    Q_OBJECT
public:
    explicit XS_MeetingService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_MeetingService() override = default;

    // offered media types: 0 voice, 1 video, 2 second video kind, 4 data sharing
    virtual QVector<int> getMediaTypes() = 0;
    // null possible
    virtual XS_MeetingScheduleManagerSP getScheduleManager() = 0;
    virtual XS_MeetingTemplateManagerSP getTemplateManager() = 0;
    virtual XS_MeetingHistorySearchSP createHistorySearch() = 0;
    virtual XS_ConfTerminalSearchSP createTerminalSearch() = 0;
    // origin 0 = the join dialog, 1 = a link or e-mail; answer sigJoinResult
    virtual void joinConference(const QString& confIdOrNumber, const QString& password, int origin) = 0;
    // null possible
    virtual XS_MeetingConfControlSP getConfControl(const QString& confId) = 0;

    void getMediaTypes(QVector<int>& out) { out = getMediaTypes(); }
    void getScheduleManager(XS_MeetingScheduleManagerSP& out) { out = getScheduleManager(); }
    void getTemplateManager(XS_MeetingTemplateManagerSP& out) { out = getTemplateManager(); }
    void createHistorySearch(XS_MeetingHistorySearchSP& out) { out = createHistorySearch(); }

signals:
    void sigJoinResult(ZELQ_INT result, ZELQ_INT error);   // 1 = failure
    void sigConferenceInvited(QString confId);
};
typedef QSharedPointer<XS_MeetingService> XS_MeetingServiceSP;

class XS_MeetingFactory
{
public:
    static int initial();
    static XS_MeetingServiceSP getService();
    static void destroy();
};
