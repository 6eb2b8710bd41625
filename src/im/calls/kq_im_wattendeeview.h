#pragma once

#include "kq_common_wcompsiteview.h"
#include "kq_model_etpcontactdata.h"
#include "zelq.h"

#include <QList>
#include <QSharedPointer>

class KQ_IM_AttendeeBottomItem;
class KQ_IM_AttendeeView;
class KQ_IM_ControlState;
class QVBoxLayout;

// The attendee panel beside a multi-party or fixed group chat: the member list above a bar that
// folds it. The chat window's call signals reach every row through it.
class KQ_IM_WAttendeeView : public KQ_Common_WCompsiteView
{
    Q_OBJECT

public:
    explicit KQ_IM_WAttendeeView(QWidget* parent = nullptr);
    ~KQ_IM_WAttendeeView() override;

    // The panel of the chat of the state, a child of the window, with its member list and model;
    // a multi-party chat's window learns at once whether the user chairs its conference.
    static KQ_IM_WAttendeeView* create(QSharedPointer<KQ_IM_ControlState> state, QWidget* window);

    // Drops the chosen entries that are not ticked or are members already (see the list).
    void setMembers(QList<KQ_Model_EtpContactData>& chosen);
    void setView(QWidget* view) override;
    KQ_IM_AttendeeView* listView() const;
    KQ_IM_AttendeeBottomItem* bottomBar() const { return m_bottomWidget; }

signals:
    void sigCalling();
    void sigCallConnect();
    void sigCallTermed();
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);

public slots:
    void slotViewControl();

private:
    QVBoxLayout* m_layout;
    KQ_IM_AttendeeBottomItem* m_bottomWidget;
};
