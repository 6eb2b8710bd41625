#pragma once

#include "xs_meeting.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class KQ_Model_UISetting;

// The conference module's controller, registered as "KQ_Meeting". It turns chats, fixed groups,
// contact selections and a single peer into conferences that start at once, joins a conference
// from a link, tells the user about failed bookings and template operations, and opens the
// template and past-conference windows, one per key (the window registry).
class KQ_Meeting : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Meeting(QObject* parent = nullptr);
    ~KQ_Meeting() override;

    static QSharedPointer<KQ_Meeting> getInstance();

    // The open satellite window under a key, null when none ("createtemplate", a template's name,
    // a conference's id).
    QObject* openWindow(const QString& key) const;

signals:
    void sigRefurbishRst();

public slots:
    void slotScheduleConference(int meetingMediaType, QString groupId, int iType);
    void slotSingleModeToDataConference(QString strPartNum);
    void slotMutiToConference(int meetingMediaType, QString strSubject, QStringList strNumberList);
    void slotShowTemplateDetail(bool bDetail, XS_MeetingTemplateInfo templateInfo);
    void slotCreateTemplate();
    void slotShowHistoryDetail(XS_MeetingScheduledConfSP confSP);
    void slotRefreshTemplate();
    void slotJoinMeettingFromEmail(QString conferenceId, QString password);
    void slotImmediateMeeting(QList<XS_MeetingManagePartInfo>& parts, int meetingMediaType);
    void slotScheduleRst(XS_MeetingOperateRst operateRst, QString confId);
    void slotGroupScheduleRst(XS_MeetingOperateRst operateRst);
    void slotCreateTemplateRst(XS_MeetingOperateRst operateRst);
    void slotRemoveTemplate(XS_MeetingOperateRst operateRst, ZELQ_INT iTemplateId);
    void slotModifyTemplateRst(ZELQ_INT templateId, XS_MeetingOperateRst operateRst);
    void slotRemoveObjectMap(QObject* object);

private:
    // A fresh record with the defaults of a conference that starts at once.
    XS_MeetingManageConfInfo initAdHocConfInfo();
    // true (after telling the user) while a call runs.
    bool refuseWhileInCall();
    // The remark name the user gave the account, else name.
    QString displayNameOf(const QString& account, const QString& name);
    // A participant made from the person a number or account names.
    XS_MeetingManagePartInfo participantOf(const QString& number);
    // Hands a record and its participants to the schedule manager.
    void book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts);
    // The window under key raised, or a new one from make inserted.
    void openOnce(const QString& key, const std::function<QObject*()>& make);

    QMap<QString, QObject*> openWindows;
    // Everything runs on the GUI thread; recursive, so that a nested event loop that closes a
    // window under it cannot dead-lock.
    QRecursiveMutex windowsMutex;
};
