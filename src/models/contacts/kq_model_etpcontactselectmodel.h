#pragma once

#include "kq_common_tablemodel.h"
#include "kq_model_etppagecounter.h"
#include "xs_contact.h"
#include "xs_meeting.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWeakPointer>

class KQ_Common_AbstractItemData;
class QTimer;

// What the picker's result table lists.
enum EnEtpSearchState : int {
    ETP_SEARCH_NONE = 0,
    ETP_SEARCH_ALL_CONTACTS = 100,   // every personal contact
    ETP_SEARCH_LOCAL = 101,          // the local matches of a keyword
    ETP_SEARCH_DIRECTORY = 102,      // a directory answer came (or the directory part failed)
};

// The search result table of the directory picker: every personal contact (selection mode),
// the local matches of a keyword with a row for a typed number, and directory matches page by
// page, merged with matching conference terminals (which stand on top). It keeps the user's
// selected rows across page loads.
class KQ_Model_EtpContactSelectModel : public KQ_Common_TableModel
{
    Q_OBJECT
public:
    // Mode bits: 2 selection mode (every personal contact at first, the typed-number row after a
    // local search), 8 conference terminals searched with first pages; the view owns the rest.
    enum { ModeSelection = 2, ModeTerminals = 8 };

    explicit KQ_Model_EtpContactSelectModel(int mode, QObject* parent = nullptr);
    ~KQ_Model_EtpContactSelectModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A new local stage; it never asks the directory (the view does).
    void searchText(QString keyword);
    // A directory page (the first or the next one) and, on first pages in the terminal mode, the
    // conference terminals. An empty keyword searches the model's own.
    void search(QString keyword, bool nextPage, bool keepRows);
    void resetSearch();
    // The directory pages that follow list the people of the department of that id, not the
    // matches of a keyword, until resetSearch().
    void setDepartment(const QString& departmentId);
    QString department() const { return m_departmentId; }
    // Goes on into the directory with the keyword: the personal contacts listed stay (the
    // typed-number row goes), the directory's people join them once each.
    void continueSearch(QString keyword);
    bool eabDataAt(int row, XS_ContactEabData& out);
    void removeRow(int row);
    // The selection survives a page load: saved before, taken back (with the rows' new numbers)
    // after sigSearchFinished.
    void saveSelection(QList<int> rows);
    void takeSavedSelection(QList<int>& rows);

    int searchState() const { return m_stage; }
    bool directoryAllLoaded() const { return m_directoryAllLoaded; }
    bool terminalsAllLoaded() const { return m_terminalsAllLoaded; }

signals:
    void sigSearchFinished(int rowCount, int stage, bool overtime = false);
    void sigAllSearchFinished();
    void sigOneSearchFinished();
    void sigOneSearchAllFinished();

public slots:
    void slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total);
    void slotConfTerminalSearchResult(ZELQ_INT result, ZELQ_INT error);
    void slotSearchFinished(int rowCount, int stage, bool overtime);
    void slotSearchOvertime();
    void slotOneSearchFinished();
    void slotOneSearchAllFinished();
    void sloPresMyInfoChanged(XS_PresMyData data);

private:
    bool isPresent(const XS_ContactEabData& entry) const;
    // The row's first bundle number and its converted form, worked out once per row; for a row
    // without one, its contact id and numbers, by which it is told apart instead.
    struct RowKey
    {
        QString number;
        QString converted;
        ZELQ_ULONG id = ZELQ_INVALID_ID;
        QStringList phones;
    };
    RowKey rowKey(const QSharedPointer<KQ_Common_AbstractItemData>& item) const;
    // The new row's item data; null when the person is listed already.
    QSharedPointer<KQ_Common_AbstractItemData> addPersonRow(const XS_ContactEabData& entry);
    QSharedPointer<KQ_Common_AbstractItemData> appendPersonRow(const XS_ContactEabData& entry);
    void addTerminalRow(const XS_ContactEabData& entry);
    void addLocalContact(const XS_ContactSP& contact);
    void addAllContacts();
    // Drops the search tasks, the paging and the flags; the rows stay.
    void dropTasks();
    int rowOfItem(const QSharedPointer<KQ_Common_AbstractItemData>& item) const;

    int m_mode;
    bool m_numberRowPending = false;
    QTimer* m_guardTimer;
    int m_directoryTotal = 0;
    QString m_keyword;
    QString m_departmentId;
    int m_stage = ETP_SEARCH_NONE;
    bool m_directoryDone = false;
    bool m_terminalsDone = false;
    bool m_directoryAllLoaded = false;
    bool m_terminalsAllLoaded = false;
    int m_terminalPage = 0;
    int m_terminalTotal = 0;
    XS_ContactEabData m_ownEntry;
    XS_ContactEabSearchSP m_directoryTask;
    XS_ConfTerminalSearchSP m_terminalTask;
    // Rows are known by their item data, which goes with the row: a removed row is not
    // mistaken for a later one.
    QList<QWeakPointer<KQ_Common_AbstractItemData>> m_savedSelection;
    // The typed-number row that was really added: the next directory answer removes it.
    QWeakPointer<KQ_Common_AbstractItemData> m_numberRow;
    KQ_Model_EtpPageCounter m_pages;
    // Each key costs the services a lookup, and every new person is compared with every row:
    // kept until rows go (a freed row's address may come back for another).
    mutable QHash<const KQ_Common_AbstractItemData*, RowKey> m_rowKeys;
};
