#pragma once

#include "kq_conf.h"

#include <QSharedPointer>

// The local conference-window module. Each slot is logged until conferences are run here.
class KQ_LocalConference : public KQ_Conference
{
    Q_OBJECT
public:
    explicit KQ_LocalConference(QObject* parent = nullptr);
    ~KQ_LocalConference() override;

    void slotAcceptCall(ZELQ_ULONG callId) override;
    void slotRejectCall(ZELQ_ULONG callId) override;
    void slotFromCallTwoToThree(ZELQ_ULONG callId) override;
    void slotFromCall(ZELQ_ULONG callId) override;
};
typedef QSharedPointer<KQ_LocalConference> KQ_LocalConferenceSP;
