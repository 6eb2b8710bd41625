#pragma once

#include "xs_contact.h"

#include <QString>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

class KQ_Common_TableModel;

// What the three directory tables (transfer, chosen people, picker results) share: the header,
// the person cell of column 0, the conditions of a directory page and the test for a person
// listed already. GUI thread only.
class KQ_Model_EtpContactRules
{
public:
    // The table whose person cell is made; each fills it a little differently.
    enum TableKind {
        TransferTable,
        ResultTable,
        PickerTable,
    };

    static constexpr int PageSize = 40;
    static constexpr int GuardMs = 10000;

    // Left and vertically centred everywhere; the first title; the titles after it with the
    // separator icon; the rest as the table base answers.
    static QVariant headerData(const KQ_Common_TableModel* model, int section, Qt::Orientation orientation, int role);
    static QVariant headerData(const QStringList& titles, int section, Qt::Orientation orientation, int role);

    // The status icon: online, busy, away, and offline for every other status.
    static QString statusIconPath(int status);

    // The cell of column 0: "accountPic", "account" (the label) and "accountStatus". status is
    // the status the cell starts from; own is the user's own record; ownStatus the status the
    // picker keeps for the user's own row.
    static QVariantHash personCell(TableKind kind, const XS_ContactData& person, int status, const XS_ContactData& own,
                                   int ownStatus = 0);

    // keyword, 0, page, 40.
    static XS_ContactEabSearchConds searchConds(const QString& keyword, int page,
                                                int kind = XS_ContactEabSearchConds::ByKeyword);

    // Whether a listed row's number and a new person's number are the same person: both equal
    // once converted by the service (the raw texts when the new one does not convert). Mere
    // containment would take 8001 and 18001 for one person.
    static bool isSameNumber(const QString& rowKey, const QString& key);

    // Not empty, and ASCII digits only.
    static bool isAllDigits(const QString& text);
};

class KQ_Model_EtpContactItemData;
// The person shown in the row of a directory table; null for another kind of row.
QSharedPointer<KQ_Model_EtpContactItemData> personRow(const KQ_Common_TableModel* model, int row);
