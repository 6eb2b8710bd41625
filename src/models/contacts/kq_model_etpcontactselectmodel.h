#pragma once

#include "kq_model_etppagecounter.h"
#include "kq_model_peopletable.h"
#include "xs_contact.h"
#include "xs_meeting.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWeakPointer>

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
// selected rows across page loads. The personal contacts come a slice at a time (see
// KQ_Model_PersonalContactFeed): a listing or local stage is reported by sigSearchFinished once
// the last of them is in.
class KQ_Model_EtpContactSelectModel : public KQ_Model_PeopleTable
{
    Q_OBJECT
public:
    // Mode bits: 2 selection mode (every personal contact at first, the typed-number row after a
    // local search), 8 conference terminals searched with first pages; the view owns the rest.
    enum { ModeSelection = 2, ModeTerminals = 8 };

    explicit KQ_Model_EtpContactSelectModel(int mode, QObject* parent = nullptr);
    ~KQ_Model_EtpContactSelectModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A new local stage; it never asks the directory (the view does).
    void searchText(QString keyword);
    // A directory page (the first or the next one) and, on first pages in the terminal mode, the
    // conference terminals. An empty keyword searches the model's own.
    void search(QString keyword, bool nextPage, bool keepRows);
    void resetSearch();
    // Every row goes, with what is kept to tell people apart.
    void release();
    // The directory pages that follow list the people of the department of that id, not the
    // matches of a keyword, until resetSearch().
    void setDepartment(const QString& departmentId);
    QString department() const { return m_departmentId; }
    // Goes on into the directory with the keyword: the personal contacts listed stay (the
    // typed-number row goes), the directory's people join them once each.
    void continueSearch(QString keyword);
    bool eabDataAt(int row, XS_ContactEabData& out);
    // What the row's person is to the user: ITEM_TYPE_PERSON_CONTACT, _STRANGER (an account of no
    // personal contact) or _NO_ACCOUNT; -1 outside the rows.
    int rowType(int row) const;
    void removeRow(int row);
    // The selection survives a page load: saved before, taken back (with the rows' new numbers)
    // after sigSearchFinished.
    void saveSelection(QList<int> rows);
    void takeSavedSelection(QList<int>& rows);

    int searchState() const { return m_stage; }
    // Personal contacts are still coming in.
    bool isLoading() const;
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

protected:
    // A contact's row stands for the contact's whole record, status 0 until presence says more.
    KQ_Model_EtpContactData contactRecord(const XS_ContactData& contact) const override;
    void rowLeaving(int row) override;
    void allRowsLeaving() override;

private:
    // How a row is told apart from another: its first bundle number and that number's converted
    // form, worked out once per row; for a row without one, its contact id and numbers instead.
    // The fixed number finds a terminal's row.
    struct RowKey
    {
        QString number;
        QString converted;
        ZELQ_ULONG id = ZELQ_INVALID_ID;
        QStringList phones;
        QString company;
    };
    static RowKey keyOf(const XS_ContactData& person);
    RowKey rowKey(int row) const;
    // The keys of the rows, counted, by which a new person is found listed without a look at
    // every row.
    void countKey(const RowKey& key, int step);
    bool isListed(const RowKey& key) const;
    bool isPresent(const XS_ContactEabData& entry) const;
    // The new row's record; null when the person is listed already.
    QSharedPointer<KQ_Model_EtpContactData> addPersonRow(const XS_ContactEabData& entry);
    QSharedPointer<KQ_Model_EtpContactData> appendPersonRow(const XS_ContactEabData& entry);
    QSharedPointer<KQ_Model_EtpContactData> insertEntry(int row, const XS_ContactEabData& entry);
    void addTerminalRow(const XS_ContactEabData& entry);
    void slotContacts(const QList<XS_ContactData>& contacts);
    void slotContactsFinished();
    // The local stage's last rows (a typed number) and its report.
    void finishLocalStage();
    void addAllContacts();
    // Drops the search tasks, the paging and the flags; the rows stay.
    void dropTasks();

    int m_mode;
    bool m_numberRowPending = false;
    QTimer* m_guardTimer;
    int m_directoryTotal = 0;
    QString m_keyword;
    QString m_departmentId;
    int m_stage = ETP_SEARCH_NONE;
    // The stage that the personal contacts coming in belong to (reported once they are in).
    int m_feedStage = ETP_SEARCH_NONE;
    // A contact listed in the local stage has the telephone of the keyword typed as digits.
    bool m_typedHeld = false;
    bool m_directoryDone = false;
    bool m_terminalsDone = false;
    bool m_directoryAllLoaded = false;
    bool m_terminalsAllLoaded = false;
    int m_terminalPage = 0;
    int m_terminalTotal = 0;
    XS_ContactEabData m_ownEntry;
    XS_ContactEabSearchSP m_directoryTask;
    XS_ConfTerminalSearchSP m_terminalTask;
    // Rows are known by their contact or their own record, which goes with the row: a removed row
    // is not mistaken for a later one.
    struct SavedRow
    {
        ZELQ_ULONG contact = ZELQ_INVALID_ID;
        QWeakPointer<KQ_Model_EtpContactData> own;
    };
    QList<SavedRow> m_savedSelection;
    // The typed-number row that was really added: the next directory answer removes it.
    QWeakPointer<KQ_Model_EtpContactData> m_numberRow;
    KQ_Model_EtpPageCounter m_pages;
    // Each key costs the services lookups: a contact's is kept while the table is (a contact
    // comes back with every search), a row record's until the row goes.
    mutable QHash<ZELQ_ULONG, RowKey> m_contactKeys;
    mutable QHash<const KQ_Model_EtpContactData*, RowKey> m_ownKeys;
    QHash<QString, int> m_listedNumbers;
    QHash<QString, int> m_listedConverted;
    QHash<ZELQ_ULONG, int> m_listedIds;
};
