// The table of chosen people: directory persons added once by their number (equal numbers, not
// numbers contained in one another), temporary contacts by mobile number, marks, removal of
// several rows at once, and the records collected when the picker closes.
#include "directoryworld.h"
#include "kq_common_icon.h"
#include "kq_model_etpcontactresultmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QSignalSpy>

using namespace DirWorld;

namespace {

// Fills the table of chosen people from directory lookups and hand-made temporary contacts, then
// checks what it shows, marks, removes and hands over. Every test begins with a fresh start of the
// world, and its people come from keyword searches that yield an empty entry when nothing matches.
// Tables are compared through the text of their person cells, which makes the order of rows part
// of each expectation. Collecting is the last step in the model's use: it copies the rows out and
// also tells the contact service about them.
XS_ContactEabData person(const QString& keyword)
{
    const QList<XS_ContactEabData> found = directory(keyword);
    return found.isEmpty() ? XS_ContactEabData() : found.first();
}

// The number doubles as the name, so the row can be recognised by it both in the table and in the
// service's log.
XS_ContactEabData temp(const QString& mobile)
{
    XS_ContactEabData t;
    t.contactData.name = mobile;
    t.contactData.mobileNumber = mobile;
    return t;
}

// The "account" entry of a person cell is its display text, the name followed by the staff number
// where there is one, as in "Alpha 03 E1003".
QStringList names(KQ_Model_EtpContactResultModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.data(model.index(row, 0)).toHash().value(QStringLiteral("account")).toString());
    return out;
}

} // namespace

class TestEtpContactResultModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(start()); }

    void addPersonOnce()
    {
        KQ_Model_EtpContactResultModel model;
        TableModelCheck check(&model);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("手机号码"));

        const XS_ContactEabData alpha = person(QStringLiteral("Alpha 03"));
        // A successful add returns one more than the new row count: 2 for the first row, then 3
        // and 4 below. A refused one returns -1 and leaves the table alone.
        QCOMPARE(model.addPerson(alpha), 2);
        QCOMPARE(model.addPerson(alpha), -1);
        QCOMPARE(model.rowCount(), 1);
        // Marked, with the first number the service knows chosen and the directory's status.
        QCOMPARE(model.data(model.index(0, 1)).toString(), account(Alpha, 3));
        QCOMPARE(model.data(model.index(0, 1), Qt::CheckStateRole).toBool(), true);
        QVERIFY(model.rowFlag(0, 1));

        // Numbers contained in one another are two people; a person without a number the
        // service knows cannot be told apart and is never added.
        QCOMPARE(model.addPerson(person(QStringLiteral("Echo Long"))), 3);
        QCOMPARE(model.addPerson(person(QStringLiteral("Echo Short"))), 4);
        QCOMPARE(model.addPerson(person(QStringLiteral("Front Desk"))), -1);
        QCOMPARE(names(model), (QStringList{"Alpha 03 E1003", "Echo Long", "Echo Short"}));
    }

    void temporaryContacts_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("rows");
        QTest::newRow("new number") << "80291112233" << 3 << 2;
        // A number already listed returns 0 here, whereas addPerson answers a duplicate with -1;
        // only the missing number gives -1 for a temporary contact.
        QTest::newRow("listed number") << "80290000001" << 0 << 1;
        QTest::newRow("no mobile number") << "" << -1 << 1;
    }

    void temporaryContacts()
    {
        QFETCH(QString, mobile);
        QFETCH(int, returned);
        QFETCH(int, rows);
        KQ_Model_EtpContactResultModel model;
        TableModelCheck check(&model);
        QCOMPARE(model.addTempContact(temp(QStringLiteral("80290000001"))), 2);
        QCOMPARE(model.addTempContact(temp(mobile)), returned);
        QCOMPARE(model.rowCount(), rows);
        // A temporary contact is listed marked, reached by its typed number, offline.
        const QVariantHash cell = model.data(model.index(0, 0)).toHash();
        QCOMPARE(cell.value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-off.png"));
        QVERIFY(model.rowFlag(0, 1));
        QList<KQ_Model_EtpContactData> out;
        model.collectRows(out);
        QVERIFY(out.first().mobileChosen);
    }

    void marks()
    {
        KQ_Model_EtpContactResultModel model;
        TableModelCheck check(&model);
        model.addPerson(person(QStringLiteral("Alpha 03")));
        // The spy is made after the person is added, so it counts only the resets caused by
        // setRowFlag.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRowFlag(0, 1, false);
        QVERIFY(!model.rowFlag(0, 1));
        QCOMPARE(model.data(model.index(0, 1), Qt::CheckStateRole).toBool(), false);
        QCOMPARE(reset.size(), 1);
        // Kinds 4 and 5 change no mark but reset the model all the same.
        model.setRowFlag(0, 4, true);
        model.setRowFlag(0, 5, true);
        QVERIFY(!model.rowFlag(0, 4) && !model.rowFlag(0, 5) && !model.rowFlag(0, 1));
        // One reset comes from clearing the mark and one each from kinds 4 and 5.
        QCOMPARE(reset.size(), 3);
        // Rows that are not there: nothing, not even a reset.
        model.setRowFlag(4, 1, true);
        QCOMPARE(reset.size(), 3);
        QVERIFY(!model.rowFlag(4, 1));
        QVERIFY(!model.rowFlag(0, 2));
    }

    void removeRowList_data()
    {
        QTest::addColumn<QList<int>>("remove");
        QTest::addColumn<QStringList>("left");
        // Rows count from 0, so Bravo 02 and Bravo 04 go. Removing row 1 and then row 3 of the
        // shortened table would take Bravo 05 instead, so the positions must refer to the table as
        // it was before the call.
        QTest::newRow("rows 1 and 3") << QList<int>{1, 3} << QStringList{"Bravo 01 E2001", "Bravo 03 E2003", "Bravo 05 E2005"};
        QTest::newRow("in any order, twice") << QList<int>{3, 1, 3} << QStringList{"Bravo 01 E2001", "Bravo 03 E2003", "Bravo 05 E2005"};
        // Of the five rows, 0 to 4, only the last is hit; 9 and -1 are skipped without stopping
        // the rest.
        QTest::newRow("outside the rows") << QList<int>{9, -1, 4} << QStringList{"Bravo 01 E2001", "Bravo 02 E2002", "Bravo 03 E2003", "Bravo 04 E2004"};
        QTest::newRow("nothing") << QList<int>{} << QStringList{"Bravo 01 E2001", "Bravo 02 E2002", "Bravo 03 E2003", "Bravo 04 E2004", "Bravo 05 E2005"};
    }

    void removeRowList()
    {
        QFETCH(QList<int>, remove);
        QFETCH(QStringList, left);
        KQ_Model_EtpContactResultModel model;
        TableModelCheck check(&model);
        // The keyword must find at least five people, because at() does not allow an index past
        // the end.
        const QList<XS_ContactEabData> bravo = directory(QStringLiteral("Bravo"));
        for (int i = 0; i < 5; ++i)
            model.addPerson(bravo.at(i));
        model.removeRowList(remove);
        QCOMPARE(names(model), left);
    }

    void collectRows()
    {
        KQ_Model_EtpContactResultModel model;
        model.addPerson(person(QStringLiteral("Alpha 03")));
        model.addTempContact(temp(QStringLiteral("80291112233")));
        QList<KQ_Model_EtpContactData> out;
        model.collectRows(out);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out.at(0).contactData.name, QStringLiteral("Alpha 03"));
        QVERIFY(out.at(0).checked);
        QCOMPARE(out.at(1).contactData.mobileNumber, QStringLiteral("80291112233"));
        QStringList told;
        for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog()) {
            // Other logged operations are passed over. The directory person is reported through
            // addTempContact just like the temporary contact, and in row order.
            if (e.op == QLatin1String("XS_ContactService::addTempContact"))
                told.append(e.args.value(0).value<XS_ContactData>().name);
        }
        QCOMPARE(told, (QStringList{"Alpha 03", "80291112233"}));
        // Collecting copies the rows and does not empty the table.
        QCOMPARE(model.rowCount(), 2);

        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact);
        // The list starts with one entry so that both possible changes would show: clearing it
        // would leave 0 and appending the two rows would make 3.
        QList<KQ_Model_EtpContactData> untouched{KQ_Model_EtpContactData()};
        model.collectRows(untouched);
        QCOMPARE(untouched.size(), 1);
    }

    void personCell()
    {
        KQ_Model_EtpContactResultModel model;
        model.addPerson(person(QStringLiteral("Alpha 01")));   // an avatar of its own, no staff number
        model.addPerson(person(QStringLiteral("Alpha 02")));   // busy, no avatar
        const QVariantHash first = model.data(model.index(0, 0)).toHash();
        QCOMPARE(first.value(QStringLiteral("accountPic")).toString(), QStringLiteral("/avatars/alpha01.png"));
        QCOMPARE(first.value(QStringLiteral("account")).toString(), QStringLiteral("Alpha 01"));
        QCOMPARE(first.value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-online.png"));
        const QVariantHash second = model.data(model.index(1, 0)).toHash();
        // Without an avatar in the presence data: the default avatar of the account's address.
        XS_ContactData known;
        XS_ContactFactory::getService()->getContactInfo(account(Alpha, 2), known);
        // An empty address would make the avatar comparison below meaningless, so the lookup must
        // have filled it.
        QVERIFY(!known.uri.isEmpty());
        KQ_Common_Icon icon;
        QCOMPARE(second.value(QStringLiteral("accountPic")).toString(), KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(known.uri), 0));
        QCOMPARE(second.value(QStringLiteral("account")).toString(), QStringLiteral("Alpha 02 E1002"));
        QCOMPARE(second.value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-busy.png"));
        // Columns and roles not named hold an empty text.
        QVERIFY(model.data(model.index(1, 0), Qt::ToolTipRole).toString().isEmpty());
        // An invalid QVariant also converts to an empty text, so validity is checked separately to
        // show that a real, empty string is returned.
        QVERIFY(model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
    }
};

KQ_TEST_MAIN(TestEtpContactResultModel)
#include "tst_etpcontactresultmodel.moc"
