#pragma once

#include "kq_common_listmodel.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QMetaType>
#include <QString>

// Which search the search bar's rows come from.
enum SearchType : int {
    SEARCH_TYPE_LOCAL = 0,
    SEARCH_TYPE_ENTERPRISE = 1,
};

// Where a search of the search bar stands.
enum SearchState : int {
    SEARCH_STATE_RUNNING = 0,     // a directory request is out
    SEARCH_STATE_MORE = 1,        // finished; more directory rows may follow
    SEARCH_STATE_ALL_LOADED = 2,  // every directory match is in
    SEARCH_STATE_TIMED_OUT = 3,   // the drop-down gave up waiting
};

Q_DECLARE_METATYPE(SearchType)
Q_DECLARE_METATYPE(SearchState)

// The drop-down of the main window's search bar: the personal contacts matching the typed text,
// then a row for the text itself when it is a number; on request the directory's matches
// instead of the contacts, 40 a page, the typed number still last. After every step it tells the drop-down where the search stands.
// A contact's row holds only its id until the row is first read (itemData: the row widget of a row
// scrolled into view, a key moving to it): a text that thousands of contacts match lists them all
// at once, and reads only the records of the rows looked at.
class KQ_Model_SearchModel : public KQ_Common_ListModel
{
    Q_OBJECT
public:
    explicit KQ_Model_SearchModel(QObject* parent = nullptr);
    ~KQ_Model_SearchModel() override;

    // The local search; ends with (0, 1, rows).
    void search(QString text);
    // The first directory page, or the next one.
    void searchEnterprise(QString text, bool nextPage);
    // The drop-down's own timer ran out: (1, 3, rows). The task is not stopped.
    void setTimedOut();
    int searchType() const { return m_searchType; }
    // A contact's row is read from the contact service here, the first time it is asked for.
    using KQ_Common_ListModel::itemData;
    QSharedPointer<KQ_Common_AbstractItemData> itemData(const QModelIndex& index) override;
    // Whether the last row is the typed number rather than a person found.
    bool hasNumberRow() const { return m_numberRow; }

signals:
    void sigSearchResult(SearchType type, SearchState state, int rows);

public slots:
    void slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total);

private:
    bool isAllDigits(QString text);
    void appendContactRow(XS_ContactData data);
    void appendContactIds(const QList<ZELQ_ULONG>& ids);
    void dropContactRow(KQ_Common_AbstractItemNode* node);
    void appendDirectoryRow(XS_ContactEabData data);
    void appendNumberRow(QString text);
    void appendNumberData();
    void clearRows();
    void clearDirectoryRows();
    int directoryRowCount() const;
    void emitResult();

    int m_searchType = SEARCH_TYPE_LOCAL;
    int m_searchState = SEARCH_STATE_MORE;
    XS_ContactEabSearchSP m_task;
    int m_directoryTotal = 0;
    bool m_numberRow = false;
    QString m_numberText;
    // Counts the lists of rows: a row dropped later belongs to the list it was found in.
    quint64 m_listNumber = 0;
};
