#pragma once

#include "kq_model_etpcontactdata.h"
#include "zelq.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class KQ_Model_PersonalContactFeed;

// Base of the tables that list people among the user's personal contacts (the call-transfer
// table, the directory picker's result table). A row is either a personal contact, held by its id
// alone and read from the contact service when the row is drawn or chosen, or a record of its own
// (a directory answer, a typed number, a conference terminal, an empty placeholder). A front
// desk's tens of thousands of contacts so cost a few bytes a row, and nothing is made for the rows
// out of view; they arrive from the table's feed a slice at a time. GUI thread only.
class KQ_Model_PeopleTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit KQ_Model_PeopleTable(QObject* parent = nullptr);
    ~KQ_Model_PeopleTable() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Left and vertically centred; the titles, with the separator icon after the first.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList headerLabels() const { return m_headerLabels; }

    // The row's record: a contact's as the service has it now (see contactRecord), or the row's
    // own; false outside the rows and for a contact the service no longer has.
    bool recordAt(int row, KQ_Model_EtpContactData& out) const;
    // The personal contact of the row; -1 for a row of a record of its own.
    ZELQ_ULONG contactIdAt(int row) const;

protected:
    // The record a contact's row stands for: by default the contact's record as it is.
    virtual KQ_Model_EtpContactData contactRecord(const XS_ContactData& contact) const;

    void setHeaderLabels(const QStringList& labels) { m_headerLabels = labels; }
    KQ_Model_PersonalContactFeed* feed() const { return m_feed; }

    // The contacts' rows at the end, in one insertion.
    void appendContacts(const QList<ZELQ_ULONG>& ids);
    // A row of its own record at that place (clamped to the rows); the record, by which the
    // row is found again.
    QSharedPointer<KQ_Model_EtpContactData> insertRecord(int row, const KQ_Model_EtpContactData& record);
    void insertRecord(int row, const QSharedPointer<KQ_Model_EtpContactData>& own);
    // The row's record changes: a contact's row keeps this record from now on (and its contact).
    void setRecordAt(int row, const KQ_Model_EtpContactData& record);
    void removeRowAt(int row);
    // Every row goes, and the feed stops.
    void removeAllRows();
    // The row of that record or contact; -1 when none.
    int rowOfRecord(const KQ_Model_EtpContactData* record) const;
    int rowOfContact(ZELQ_ULONG id) const;
    // The row's own record; null for a contact's row that has none.
    QSharedPointer<KQ_Model_EtpContactData> ownRecordAt(int row) const;

    // Told before a row goes (its number still valid) and before every row goes, so that a table
    // forgets what it keeps about them.
    virtual void rowLeaving(int row);
    virtual void allRowsLeaving();

private:
    struct Row
    {
        ZELQ_ULONG contact = ZELQ_INVALID_ID;
        QSharedPointer<KQ_Model_EtpContactData> own;
    };

    QStringList m_headerLabels;
    QList<Row> m_rows;
    KQ_Model_PersonalContactFeed* m_feed;
};
