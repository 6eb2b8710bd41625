#pragma once

#include "kq_common_types.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QObject>
#include <QSharedPointer>

class QTimer;

// The user's own presence as the user interface sees it (KqStatusType: 0 online, 1 busy,
// 2 away, 4 offline). It applies the user's choice, turns the user away after a time without
// keyboard or mouse input and back online at the next input, makes the user busy for the
// length of a call, notices the loss and return of the server connection, and tells the rest
// of the client through its signals. The presence itself lives in the presence service: states
// are read from and uploaded to the own-presence object. A named singleton; GUI thread only.
class KQ_Model_UIGlobalState : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Model_UIGlobalState(QObject* parent = nullptr);
    ~KQ_Model_UIGlobalState() override;

    static QSharedPointer<KQ_Model_UIGlobalState> getInstance();

    // Connects the services and the settings and starts the idle watch; run at each successful
    // login (the own-presence object exists only then).
    void initConnections();
    // Takes the own-presence object (null: none). A user who is not online is set back online,
    // and the object's changes are followed (queued). initConnections does this with the service's object.
    void attachMyPresence(const XS_PresMyPresenceSP& myPresence);

    bool isDisconnected() const;
    // The own-presence object's status; 4 without the object.
    int getMyPresenceState();
    // Copies the own record; false (out untouched) without the own-presence object.
    bool getMyPresData(XS_PresCommData& out);
    // Emits sigServerPushState with 0, 1 or 2, and 4 for any other value.
    void pushServerState(int state);
    // Reads the idle options and (re)starts or stops the idle watch.
    void restartIdleTimer();

signals:
    // The own state as the server reports it, or 4 when the connection is lost.
    void sigServerPushState(int state);
    // The state the user interface now shows after a change by the user or by this model.
    void sigUiChangedState(int state);
    void sigNetDisconnected();
    void sigAgainConnected();
    void sigUpdateMyInfo();

public slots:
    void changeOnlineStateByUser(int state);
    void changeOnlineStateAuto(int state);
    void slotUserStatusChanged(int oldStatus, int newStatus, int reason);
    void slotPresMyInfoChanged(XS_PresMyData data);
    void slotCalling(ZELQ_BOOL calling);
    void slotCheckLastInputInfo();
    void slotNoActionTimeChange(QString minutes);
    void slotNoActionStatusChange(bool on);
    void slotUpdateMyInfo();
    void slotSetAgainLoginStatus();

private slots:
    void slotUploadAnswered(ZELQ_ULONG field, ZELQ_ULONG result);

private:
    void uploadState(int state);
    // The own state as this model last asked for it while that upload is unanswered, else the
    // own-presence object's: the service applies an upload later, and a call that ends at once
    // (a number nobody can be reached at) would otherwise be compared with a state not yet changed.
    int ownState();
    void stopIdleTimer();

    XS_PresMyPresenceSP m_myPresence;
    QTimer* m_idleTimer;
    int m_idleThreshold = 300000;
    int m_pollInterval = 30000;
    quint32 m_lastInputTick = 0;
    // What a call that ends before any automatic change gives back: online.
    int m_stateBeforeAuto = KQ_STATUS_ONLINE;
    int m_stateToRestore = KQ_STATUS_ONLINE;
    // The status last uploaded, and how many status uploads the service has not yet answered.
    int m_uploadedState = KQ_STATUS_ONLINE;
    int m_unansweredUploads = 0;
    bool m_disconnected = false;
    // Uploads the restored state a while after a re-login.
    QTimer* m_againLoginTimer;
};
