#pragma once

#include "kq_modalwatcher.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include "kq_im_controlstateholder.h"

class KQ_IM_ControlState;
class KQ_IM_CallControl;

// A stand-in chat window for the call widgets' tests: the class name getChatControlState looks
// for, and the control state. (The real window lives above this folder; these tests never link it.)
class KQ_IM_WIMWidget : public QWidget, public KQ_IM_ControlStateHolder
{
    Q_OBJECT
public:
    KQ_IM_WIMWidget();
    ~KQ_IM_WIMWidget() override;
    QSharedPointer<KQ_IM_ControlState> getControlState() const override { return m_state; }

    // What the attendee panel asked of its window.
    QList<bool> chairmanReports;
    int exitRequests = 0;

public slots:
    void slotIsChairman(bool chairman) { chairmanReports << chairman; }
    void slotExitMultiChat() { ++exitRequests; }

private:
    QSharedPointer<KQ_IM_ControlState> m_state;
};

// A small world of the local backend for the call tests: Me, Bob, Carol, Dave, Erin and Finn,
// the multi-party chat T1 of Me, Bob and Carol (Me chairs it), T2 of the same three chaired by
// Bob, T6 of all six (Me chairs it), the fixed group G1 (Me administers it, with Bob).
namespace KqCallWorld {

constexpr const char* Me = "+375290000001";
constexpr const char* Bob = "+375290000002";
constexpr const char* Carol = "+375290000003";
constexpr const char* Dave = "+375290000004";
constexpr const char* Erin = "+375290000005";
constexpr const char* Finn = "+375290000006";
constexpr const char* MultiId = "T1";
constexpr const char* BobsId = "T2";
constexpr const char* SixId = "T6";
constexpr const char* GroupId = "G1";

// Stops what ran before, starts every service on the world, signs Me in and builds the call-state
// model and the settings afresh. false on failure.
bool start();
// Lets every queued answer of the backend and every deferred deletion happen.
void drain();
// The arguments of every logged client operation of that name since the last read (the whole
// log is read: ask once per step).
QList<QVariantList> operations(const QString& op);
// How often each of the operations was logged since the last read, in the order asked.
QList<int> counts(const QStringList& ops);

// Records, in order, the control state's and the controller's signals: "CS<callState>", "CT",
// "VP", "calling", "connect", "termed", "closeIM", "twoToThree(<bool>)", "addMember".
class SignalLog : public QObject
{
public:
    SignalLog(KQ_IM_ControlState* state, KQ_IM_CallControl* control);
    QStringList entries;
};

} // namespace KqCallWorld
