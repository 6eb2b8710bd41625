#pragma once

#include "kq_common_tablemodel.h"
#include "kq_model_etpcontactdata.h"
#include "xs_contact.h"

#include <QHash>
#include <QList>

class KQ_Common_ListNode;

// The people chosen in the directory picker (its right-hand list): directory persons taken from
// the search results, marked, and temporary contacts typed by hand. Two columns (person, number),
// three in the edition named "Ferlo" (person, service number, number).
class KQ_Model_EtpContactResultModel : public KQ_Common_TableModel
{
    Q_OBJECT
public:
    explicit KQ_Model_EtpContactResultModel(QObject* parent = nullptr);
    ~KQ_Model_EtpContactResultModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // -1 when the person is listed already (or has no number the service knows); otherwise the
    // row count after the insertion plus one.
    int addPerson(XS_ContactEabData person);
    // The person reached at the first of its numbers (a conference takes people without an
    // account so): -1 without one, 0 when a row has that number first already; otherwise the
    // row count after the insertion plus one.
    int addNumberPerson(const XS_ContactEabData& person);
    // -1 without a mobile number, 0 when that mobile number is listed already; otherwise the row
    // count after the insertion plus one.
    int addTempContact(XS_ContactEabData person);
    // kind 1 marked, 4 fixed number, 5 other number; false for any other kind or row.
    bool rowFlag(int row, int kind);
    // kind 1 sets the mark; the model is reset for every kind.
    void setRowFlag(int row, int kind, bool value);
    // Removes the listed rows as they are numbered now; numbers outside the rows are ignored.
    void removeRowList(QList<int> rows);
    // Appends every chosen record and makes each person known to the contact service.
    void collectRows(QList<KQ_Model_EtpContactData>& out);

private:
    // The numbers by which a chosen person is found listed, worked out once per row (a bundle
    // number costs the service a lookup): the first bundle number as it is and converted, and the
    // first phone number.
    struct RowKey
    {
        QString number;
        QString converted;
        QString phone;
    };
    static RowKey keyOf(const XS_ContactData& contact);
    void countKey(const RowKey& key, int step);
    bool isPresent(const XS_ContactData& contact) const;
    int appendRecord(const KQ_Model_EtpContactData& record);
    bool threeColumns() const;

    XS_ContactData m_myContact;
    QHash<const KQ_Common_ListNode*, RowKey> m_rowKeys;
    QHash<QString, int> m_numbers;
    QHash<QString, int> m_converted;
    QHash<QString, int> m_phones;
};
