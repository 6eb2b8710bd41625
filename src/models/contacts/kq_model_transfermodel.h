#pragma once

#include "kq_model_etpcontactdata.h"
#include "kq_model_etppagecounter.h"
#include "kq_model_peopletable.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QHash>
#include <QWeakPointer>

class QTimer;

// The table of the call-transfer dialog: every personal contact of an account at first; for a
// keyword the matching personal contacts or, when none match, the directory page by page. In each
// row the user picks the number to transfer to (service number, mobile, fixed or other) by
// clicking its cell. Columns: person, department, the four numbers, short number, fax, e-mail.
// The personal contacts come a slice at a time (see KQ_Model_PersonalContactFeed): the listing or
// the local result is reported by sigSearchFinished once the last of them is in.
class KQ_Model_TransferModel : public KQ_Model_PeopleTable
{
    Q_OBJECT
public:
    explicit KQ_Model_TransferModel(QObject* parent = nullptr);
    ~KQ_Model_TransferModel() override;

    // A new search: the personal contacts that match, with the empty first row that holds the
    // dialog's link to the directory (put in with the first of them); when none match, the
    // directory (nextPage passed on).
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
    // The row holds the place of the link to the directory (no person).
    bool isPlaceholder(int row) const;
    // Personal contacts are still coming in.
    bool isLoading() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Lists every personal contact of an account (after the rows there are).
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

protected:
    // Listed as offline until presence data says otherwise, the service number chosen.
    KQ_Model_EtpContactData contactRecord(const XS_ContactData& contact) const override;
    void rowLeaving(int row) override;
    void allRowsLeaving() override;

private:
    enum Listing { NoListing, AllContacts, LocalMatches };

    bool containsAccount(const XS_ContactData& contact) const;
    bool isLeftOut(const XS_ContactData& contact) const;
    // Whether the person may be listed (an account not listed yet, not left out); counts the
    // account in when so.
    bool takeIn(const XS_ContactData& contact);
    bool appendRecord(KQ_Model_EtpContactData record);
    void slotContacts(const QList<XS_ContactData>& contacts);
    void slotContactsFinished();

    XS_ContactData m_myContact;
    Listing m_listing = NoListing;
    int m_nextPage = 0;
    // The accounts listed, with the number of rows of each.
    QHash<QString, int> m_accounts;
    QWeakPointer<KQ_Model_EtpContactData> m_placeholder;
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
