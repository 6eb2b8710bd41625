#pragma once

#include "kq_common_treemodel.h"
#include "xs_meeting.h"

#include <QDate>
#include <QDateTime>
#include <QSharedPointer>
#include <QString>

class KQ_Common_AbstractItemData;

// The meeting tab's tree: one row per day (ascending) holding that day's conferences (ascending
// by start time), mirrored from the conference service's schedule manager and kept up to date
// by its notices of new, cancelled and changed conferences.
class KQ_Model_MeetingModel : public KQ_Common_TreeModel
{
    Q_OBJECT

public:
    explicit KQ_Model_MeetingModel(QObject* parent = nullptr);
    ~KQ_Model_MeetingModel() override;

    // A fresh tree from the manager's list; false without a root, a service or a manager.
    bool loadConferences();
    // Sorts the conferences of each day by start time; the days keep their order. Column and
    // order play no part.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void slotNewConferenceScheduled(QString confId);
    void slotConferenceCanceled(QString confId);
    void slotStateChanged(QString confId, ZELQ_INT state);
    void slotConfInfoChanged(QString confId);

private:
    bool resetRoot();
    void connectManagerSignals();
    void addConference(XS_MeetingScheduledConfSP conference);
    void removeConference(const QString& confId);
    void refreshConference(const QString& confId);
    void addDateRow(const QDate& date);
    void removeTopRow(int row);

    QModelIndex indexOfDate(const QDate& date) const;
    QModelIndex indexOfConference(const QString& confId) const;
    // The top-level row of the day that holds the conference; -1 when none does.
    int dateRowOfConference(const QString& confId) const;
    QModelIndex indexOfConferenceUnder(const QModelIndex& dateIndex, const QString& confId) const;
    int dateInsertRow(const QDate& date) const;
    int confInsertRow(const QModelIndex& dateIndex, const QDateTime& start) const;
    static QString sortKey(const QSharedPointer<KQ_Common_AbstractItemData>& item);
    static bool lessThan(const KQ_Common_TreeNode* a, const KQ_Common_TreeNode* b);

    XS_MeetingScheduleManagerSP m_manager;
};
