#pragma once

#include "kq_common_qsswidget.h"
#include "kq_model_etpcontactdata.h"
#include "zelq.h"

#include <QList>
#include <QSharedPointer>

class KQ_IM_ControlState;

// The attendee panel of a multi-party or group chat window. Until the attendee Parts are built it
// is an empty strip that carries the call controller's signals and filters picked contacts.
class KQ_IM_WAttendeeView : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    KQ_IM_WAttendeeView(QSharedPointer<KQ_IM_ControlState> state, QWidget* window);
    ~KQ_IM_WAttendeeView() override;

    // The panel for the chat of the state, a child of the window, its sigIsChairman(bool)
    // connected to the window's slotIsChairman(bool).
    static KQ_IM_WAttendeeView* create(QSharedPointer<KQ_IM_ControlState> state, QWidget* window);

    // Drops the picked entries that are not checked or whose chosen number is already a member of
    // the chat; a chat without members leaves the list as it is.
    void setMembers(QList<KQ_Model_EtpContactData>& picked);

signals:
    void sigCallTermed();
    void sigCalling();
    void sigCallConnect();
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigIsChairman(bool chairman);

private:
    QSharedPointer<KQ_IM_ControlState> m_state;
};
