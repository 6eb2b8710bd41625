#pragma once

#include "kq_common_tablemodel.h"
#include "xs_call.h"

#include <QDateTime>
#include <QString>

// The call page of the history window: the stored calls of one kind (1 missed, 2 received,
// 3 dialled, 4 all) or of a keyword, 25 a page, in five columns (number with the call type's icon,
// display name, type, start time, duration). Queries run synchronously; each one ends with
// sigDataChanged(current page, page count, page size).
class KQ_Model_HistoryTelModel : public KQ_Common_TableModel
{
    Q_OBJECT

public:
    // Runs the first query (missed calls) at once when the call service has a history query.
    explicit KQ_Model_HistoryTelModel(QObject* parent = nullptr);
    ~KQ_Model_HistoryTelModel() override;

    // A keyword search over every call kind within from..to; the flag plays no part.
    void search(bool searchAll, const QString& keyword, const QDateTime& from, const QDateTime& to);
    // The first page of one kind, keeping the keyword and the time window of the last search.
    void searchByType(int kind);
    void nextPage();
    void prevPage();
    void homePage();
    void lastPage();
    // The row's call record; false for a row out of range or without a call.
    bool callAt(int row, XS_CallHistoryData& out) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void sigDataChanged(int currentPage, int pageCount, int pageSize);

private:
    void runQuery();
    void addCallRow(XS_CallHistoryData call);

    int m_currentPage;
    int m_pageCount;
    const int m_pageSize;
    XS_CallHistorySearchConds m_conds;
    XS_CallHistoryQuerySP m_query;
};
