// The directory entry record: defaults, the contact part it carries through its conversions, and
// copies that keep the chosen number, kind and flags.
#include "kq_model_etpcontactdata.h"
#include "kq_testenv.h"

namespace {

// Puts one filled contact through every way into and out of the directory entry record:
// construction, conversion back, assignment over a filled record, copying and a QVariant. No two
// text members of the contact share a value, so a swapped or dropped one shows. contactPart and
// flags turn a record into lists, which lets one comparison cover a whole group. The photo and
// extra numbers are filled here although the conversions leave them behind, since only then does
// finding them empty prove anything.
XS_ContactData fullContact()
{
    XS_ContactData c;
    c.recordKind = 7;
    c.id = 42;
    c.uri = "sip:+375290000001@x.example";
    c.name = "Name";
    c.secondName = "Second";
    c.nickName = "Nick";
    c.serviceNumber = "290000001";
    c.number = "+375290000001";
    c.jobNumber = "E1";
    c.gender = "male";
    c.mobileNumber = "+375440000001";
    c.companyNumber = "017-1";
    c.homeNumber = "8001";
    c.otherNumber = "+375250000001";
    c.faxNumber = "017-2";
    c.email = "n@x.example";
    c.extraText = "extra";
    c.extraNumber1 = "x1";
    c.extraNumber2 = "x2";
    c.photoPath = "/photo.png";
    c.address = "Street 1";
    c.postalCode = "220001";
    c.department = "Labs";
    c.title = "Engineer";
    return c;
}

// Every member of the contact part as text, in record order.
QStringList contactPart(const XS_ContactData& c)
{
    // extraNumber1, extraNumber2 and photoPath are left out on purpose: the conversions do not
    // carry them, so with them in the list an entry would never equal the contact it came from.
    return {QString::number(c.recordKind), QString::number(c.id), c.uri, c.name, c.secondName, c.nickName, c.serviceNumber, c.number,
            c.jobNumber, c.gender, c.mobileNumber, c.companyNumber, c.homeNumber, c.otherNumber, c.faxNumber, c.email, c.extraText,
            c.address, c.postalCode, c.department, c.title};
}

// The expected lists depend on this order and on there being six flags. With mobileChosen,
// spareFlag and checked set, the result is false, true, false, false, true, true.
QList<bool> flags(const KQ_Model_EtpContactData& d)
{
    return {d.primaryChosen, d.mobileChosen, d.otherChosen, d.companyChosen, d.spareFlag, d.checked};
}

} // namespace

class TestEtpContactData : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const KQ_Model_EtpContactData d;
        QCOMPARE(contactPart(d.contactData), contactPart(XS_ContactData()));
        QVERIFY(d.chosenNumber.isEmpty());
        QCOMPARE(d.eabKind, 0);
        // The parentheses ask for six false values; in braces the 6 would be taken as an element
        // of the list.
        QCOMPARE(flags(d), QList<bool>(6, false));

        // Built from a contact: the same defaults around the contact part.
        const KQ_Model_EtpContactData e(fullContact());
        QVERIFY(e.chosenNumber.isEmpty());
        QCOMPARE(e.eabKind, 0);
        QCOMPARE(flags(e), QList<bool>(6, false));
    }

    void conversionsCarryTheContactPartOnly()
    {
        const XS_ContactData contact = fullContact();
        const KQ_Model_EtpContactData entry(contact);
        QCOMPARE(contactPart(entry.contactData), contactPart(contact));
        const XS_ContactData back = entry.toContactData();
        QCOMPARE(contactPart(back), contactPart(contact));
        // The extra numbers and the photo are no part of it: they stay at their defaults.
        QVERIFY(entry.contactData.extraNumber1.isEmpty());
        QVERIFY(back.extraNumber2.isEmpty());
        QVERIFY(back.photoPath.isEmpty());
    }

    void assignContactLeavesTheRest()
    {
        KQ_Model_EtpContactData d;
        d.chosenNumber = "8001";
        d.eabKind = 2;
        d.mobileChosen = true;
        d.checked = true;
        d.spareFlag = true;
        // Both values differ from those in fullContact ("/photo.png" and "x1"), so an assignment
        // that copied them would be noticed below.
        d.contactData.photoPath = "/kept.png";
        d.contactData.extraNumber1 = "kept";
        d.assignContact(fullContact());
        QCOMPARE(d.contactData.name, QStringLiteral("Name"));
        QCOMPARE(d.chosenNumber, QStringLiteral("8001"));
        QCOMPARE(d.eabKind, 2);
        QCOMPARE(flags(d), (QList<bool>{false, true, false, false, true, true}));
        QCOMPARE(d.contactData.photoPath, QStringLiteral("/kept.png"));
        QCOMPARE(d.contactData.extraNumber1, QStringLiteral("kept"));
    }

    void copiesKeepEveryField()
    {
        KQ_Model_EtpContactData d(fullContact());
        d.chosenNumber = "+375440000001";
        d.eabKind = 1;
        d.checked = true;
        d.mobileChosen = true;
        const KQ_Model_EtpContactData copy(d);
        // Default construction followed by assignment exercises the assignment operator; writing
        // it as one initialisation would run the copy constructor a second time instead.
        KQ_Model_EtpContactData assigned;
        assigned = d;
        for (const KQ_Model_EtpContactData& c : {copy, assigned}) {
            QCOMPARE(contactPart(c.contactData), contactPart(d.contactData));
            QCOMPARE(c.chosenNumber, d.chosenNumber);
            QCOMPARE(c.eabKind, 1);
            QCOMPARE(flags(c), flags(d));
        }
        // Through a QVariant too (the picker hands records on in signals and lists).
        const QList<KQ_Model_EtpContactData> list{d};
        const auto round = QVariant::fromValue(list).value<QList<KQ_Model_EtpContactData>>();
        QCOMPARE(round.size(), 1);
        QCOMPARE(round.first().chosenNumber, d.chosenNumber);
        // checked is false by default, so finding it true shows the record itself came back and
        // not a fresh one.
        QVERIFY(round.first().checked);
    }
};

KQ_TEST_MAIN(TestEtpContactData)
#include "tst_etpcontactdata.moc"
