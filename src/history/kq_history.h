#pragma once

#include "imparam.h"
#include "xs_meeting.h"

#include "kq_history_wmainwindow.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

// The history module's controller: every request to show history ends in its one window, and
// the window's tabs send calls again and past conferences out through its signals.
class KQ_History : public QObject
{
    Q_OBJECT

public:
    explicit KQ_History(QObject* parent = nullptr);
    ~KQ_History() override;

    static QSharedPointer<KQ_History> getInstance();
    KQ_History_Wmainwindow* window() const { return historyWindow; }

signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigMeetingInfo(XS_MeetingScheduledConfSP conference);
    void sigMeetingInfo(QString conferenceId);

public slots:
    // Opens the window on the id, or brings the open one to the front re-targeted to it.
    void slotShowHistory(QString id);
    void slotExit();

private:
    QPointer<KQ_History_Wmainwindow> historyWindow;
};
