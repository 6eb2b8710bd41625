#pragma once

#include "kq_common_tablemodel.h"
#include "xs_contact.h"
#include "xs_meeting.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class QTimer;

// The conference page of the history window: past conferences the user created (search type 0)
// or attended (1), or those of a keyword, 25 a page, in five columns (subject, type, creator,
// start, minutes). The search runs in a search task of the conference service; each start is
// announced (sigSearchStart) and guarded for 10000 ms, and the rows are rebuilt from the task's
// result (sigSearchFinished: 0 done, 1 no result list, 2 timed out, -1 failed). A result that
// comes after the time-out is still shown.
class KQ_Model_HistoryMeetingModel : public KQ_Common_TableModel
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryMeetingModel(QObject* parent = nullptr);
    ~KQ_Model_HistoryMeetingModel() override;

    // A keyword search from page 1 within from..to: the conferences attended, or else those the
    // user created. The second flag plays no part.
    void search(bool attended, bool searchAll, const QString& keyword, const QDateTime& from, const QDateTime& to);
    // The row's conference object; false for a row out of range or without a conference.
    bool conferenceAt(int row, XS_MeetingScheduledConfSP& out) const;
    // Removes one row; a row outside the table is ignored.
    void removeRowData(int row) override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The 10000 ms guard of a running search.
    QTimer* guardTimer() const { return m_timer; }

signals:
    void sigDataChanged(int currentPage, int pageCount, int pageSize);
    void sigSearchStart();
    void sigSearchFinished(int code);
    void sigItemDataChanged();

public slots:
    void slotNextPage();
    void slotPrePage();
    void slotHomePage();
    void slotTrailerpage();
    void slotSearchTypeChanged(int type);
    void slotSearchResult(ZELQ_INT result, ZELQ_INT error);
    void slotSearchTimeOut();
    void slotContactInfoGetRst(QString key, XS_ContactData data);

private:
    bool createSearch();
    void startSearch();
    void addConferenceRow(XS_MeetingScheduledConfSP conference);
    QString chairDisplayName(const QString& chairAccount) const;
    QString subjectText(const XS_MeetingManageConfInfo& info) const;
    QString mediaTypeText(int mediaType) const;

    QTimer* m_timer;
    int m_currentPage;
    int m_pageCount;
    const int m_pageSize;
    XS_ContactData m_myContact;
    XS_MeetingSearchCondition m_condition;
    XS_MeetingHistorySearchSP m_search;
    // The creator names shown, by the key they were looked up with: a late answer that brings
    // the same name changes nothing (a repaint would look the person up and be answered again).
    mutable QHash<QString, QString> m_shownChairs;
};
