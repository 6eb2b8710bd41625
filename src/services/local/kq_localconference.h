#pragma once

#include "kq_conf.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class KQ_LocalConferenceWindow;

// The local conference-window module: it shows a plain window for each running conference the
// user enters on the meeting side (a join by id and password, a join from the list, an ad-hoc
// conference, a call handed over to a meeting) and answers the four slots of the client. Every
// slot call is logged.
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

    // The window of a conference (or of a call without one), null when none is shown.
    KQ_LocalConferenceWindow* window(const QString& confId, ZELQ_ULONG callId = ZELQ_INVALID_ID) const;

private slots:
    void slotConferenceEntered(const QString& confId);

private:
    // Shows (or brings forward) the window of the conference of a call, or of the call itself.
    KQ_LocalConferenceWindow* show(const QString& confId, ZELQ_ULONG callId);

    QHash<QString, QPointer<KQ_LocalConferenceWindow>> m_windows;
};
typedef QSharedPointer<KQ_LocalConference> KQ_LocalConferenceSP;
