#pragma once

#include "kq_common_tablemodel.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_etppagecounter.h"
#include "xs_contact.h"
#include "zelq.h"

class QTimer;

// The table of the call-transfer dialog: every personal contact at first; for a keyword the
// matching personal contacts or, when none match, the directory page by page. In each row the
// user picks the number to transfer to (service number, mobile, fixed or other) by clicking its
// cell. Columns: person, department, the four numbers, short number, fax, e-mail.
class KQ_Model_TransferModel : public KQ_Common_TableModel
{
    Q_OBJECT
public:
    explicit KQ_Model_TransferModel(QObject* parent = nullptr);
    ~KQ_Model_TransferModel() override;

    // A new search: the personal contacts that match, with the empty first row that holds the
    // dialog's link to the directory; when none match, the directory (nextPage passed on).
    void searchText(QString keyword, int nextPage);
    // A directory page for the keyword: the first one, or the one after those received.
    // dropFirstRow removes the placeholder row of a local result first.
    void search(QString keyword, bool nextPage, bool dropFirstRow);
    void clearRows();
    // The rows are a local result (the dialog does not page them).
    bool isLocalResult();
    // For the model's keyword whether every directory match is in; true for any other keyword.
    bool isAllLoaded(QString keyword);
    // Copies the row's record out; false (out untouched) for a row with no person.
    bool rowData(int row, KQ_Model_EtpContactData& out);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void loadAllContacts();
    // The people a call could not be handed to (the person the user is talking to): rows of any
    // of these numbers or accounts are taken out now and never listed again.
    void setLeftOut(const QStringList& numbers);

signals:
    // kind 0 every personal contact, 1 a local result (counting the placeholder row), 2 a
    // directory answer
    void sigSearchFinished(QString keyword, int rowCount, int kind);
    void sigTimeout(QString keyword, int rowCount);

public slots:
    void slotFilterClicked(int row, int column);
    void slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total);
    void slotSearchTimeOut();

private:
    bool containsAccount(const XS_ContactData& contact) const;
    bool isLeftOut(const XS_ContactData& contact) const;
    bool appendRecord(KQ_Model_EtpContactData record);
    bool prependRecord(const KQ_Model_EtpContactData& record);
    void addLocalContact(const XS_ContactSP& contact);
    void removeRowAt(int row);

    XS_ContactData m_myContact;
    int m_stage = 0;
    QTimer* m_guardTimer;
    XS_ContactEabSearchSP m_task;
    QString m_keyword;
    int m_total = 0;
    bool m_allLoaded = false;
    KQ_Model_EtpPageCounter m_pages;
    // Left-out numbers in the service's account form.
    QStringList m_leftOut;
};
