#pragma once

// Conference-window module (runs conferences by itself) and the meeting-widgets container.

#include "zelq.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The conference-window module; owned by whoever created it.
class KQ_Conference : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Conference(QObject* parent = nullptr) : QObject(parent) {}
    ~KQ_Conference() override = default;

public slots:
    virtual void slotAcceptCall(ZELQ_ULONG callId) = 0;
    virtual void slotRejectCall(ZELQ_ULONG callId) = 0;
    virtual void slotFromCallTwoToThree(ZELQ_ULONG callId) = 0;
    virtual void slotFromCall(ZELQ_ULONG callId) = 0;
};

class KQ_ConfFactory
{
public:
    KQ_ConfFactory() = default;
    KQ_ConfFactory(const KQ_ConfFactory&) = default;
    KQ_ConfFactory& operator=(const KQ_ConfFactory&) = default;

    // a new module; language "zh_CN" by default, dataDir with a trailing separator
    static KQ_Conference* createMeetingModule(const QString& language, const QString& dataDir);
};

// The meeting-widgets library's container; asks for the enterprise directory picker.
class XSW_MeetingWidgetContainer : public QObject
{
    Q_OBJECT
public:
    explicit XSW_MeetingWidgetContainer(QObject* parent = nullptr) : QObject(parent) {}
    ~XSW_MeetingWidgetContainer() override = default;

signals:
    void sigEtpContact(ZELQ_BOOL show);
};
typedef QSharedPointer<XSW_MeetingWidgetContainer> XSW_MeetingWidgetContainerSP;

class XSW_MeetingWidgetFatory
{
public:
    // null when the library offers no container (the usual case here)
    static XSW_MeetingWidgetContainerSP getWidgetContainer();
};
