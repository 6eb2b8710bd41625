// The contact CSV format: parsing (quotes, commas and line breaks in cells, missing cells, empty
// lines), decoding (UTF-8 with or without BOM, GB18030), writing and the formula guard, and the
// reader's signals for the cases the contact view tells apart.
#include "datastruct.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace Csv = KQ_Contact_CsvCodec;

class TestContactCsv : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void decoding();
    void writingRoundTrips();
    void readerSignals();
    void exportReimports();
};

void TestContactCsv::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("plain, CRLF") << "a,b\r\nc,d\r\n" << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("no final line break") << "a,b\nc" << QList<QStringList>{{"a", "b"}, {"c"}};
    QTest::newRow("quoted comma and quote") << "\"x, \"\"y\"\"\",z\n" << QList<QStringList>{{"x, \"y\"", "z"}};
    QTest::newRow("line break in a cell") << "\"two\r\nlines\",b\n" << QList<QStringList>{{"two\r\nlines", "b"}};
    QTest::newRow("empty cells kept") << ",,c\n" << QList<QStringList>{{"", "", "c"}};
    QTest::newRow("empty lines are no rows") << "a\n\n\r\nb\n" << QList<QStringList>{{"a"}, {"b"}};
    QTest::newRow("an empty quoted cell is a row") << "\"\"\n" << QList<QStringList>{{""}};
    QTest::newRow("unterminated quote keeps the rest") << "\"abc,d\n" << QList<QStringList>{{"abc,d\n"}};
}

void TestContactCsv::parsing()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(Csv::parse(text), rows);
}

void TestContactCsv::decoding()
{
    const QString names = QStringLiteral("分组,Имя,Ñandú");
    QCOMPARE(Csv::decode(names.toUtf8()), names);
    QCOMPARE(Csv::decode("\xEF\xBB\xBF" + names.toUtf8()), names);
    QStringEncoder gb("GB18030");
    QVERIFY(gb.isValid());
    const QString chinese = QStringLiteral("好友,张三");
    const QByteArray gbBytes = gb.encode(chinese);
    QVERIFY(gbBytes != chinese.toUtf8());
    QCOMPARE(Csv::decode(gbBytes), chinese);
}

void TestContactCsv::writingRoundTrips()
{
    const QStringList cells{"Friends", "O'Brien, \"Bob\"", "+375291000001", "-5", "=1+1", "@home", "line\nbreak", "'quoted", "'=x", "''@y"};
    const QByteArray line = Csv::formatRow(cells);
    QVERIFY(line.endsWith("\r\n"));
    QVERIFY(line.contains(",'+375291000001,"));
    QVERIFY(line.contains(",'=1+1,"));
    QList<QStringList> back = Csv::parse(QString::fromUtf8(line));
    QCOMPARE(back.size(), 1);
    QStringList read;
    for (const QString& cell : back.first())
        read << Csv::unguardCell(cell);
    QCOMPARE(read, cells);
    // Only the apostrophe the writer put there goes: one before text stays.
    QCOMPARE(Csv::unguardCell("'text"), QStringLiteral("'text"));
    QCOMPARE(Csv::unguardCell("''+1"), QStringLiteral("'+1"));
}

void TestContactCsv::readerSignals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const QByteArray& content) {
        const QString path = dir.filePath("contacts.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    };
    const QByteArray title = "Group,Name,Account,a,b,c,d,Mail,Mobile,Office,Home,Fax,Other,e,f,g\r\n";
    KQ_Contact_ImOrExContactInfo reader;
    QSignalSpy empty(&reader, &KQ_Contact_ImOrExContactInfo::sigEmptyItemCount);
    QSignalSpy rows(&reader, &KQ_Contact_ImOrExContactInfo::sigImportContacts);

    // Columns by position, quoted commas and breaks, cells missing at the end read empty.
    QVERIFY(reader.ImportDateFromFile(write(
        title + "Friends,\"Lee, Ann\",x,,,,,ann@example.org,'+375291000001,0172,8001,fax,\"other\nline\"\r\nWork,Bob\r\n")));
    QCOMPARE(rows.size(), 1);
    const auto list = rows.takeFirst().at(0).value<QVector<Datastruct>>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).groupName, QStringLiteral("Friends"));
    QCOMPARE(list.at(0).contact.name, QStringLiteral("Lee, Ann"));
    QCOMPARE(list.at(0).contact.email, QStringLiteral("ann@example.org"));
    QCOMPARE(list.at(0).contact.mobileNumber, QStringLiteral("+375291000001"));
    QCOMPARE(list.at(0).contact.companyNumber, QStringLiteral("0172"));
    QCOMPARE(list.at(0).contact.homeNumber, QStringLiteral("8001"));
    QCOMPARE(list.at(0).contact.faxNumber, QStringLiteral("fax"));
    QCOMPARE(list.at(0).contact.otherNumber, QStringLiteral("other\nline"));
    QVERIFY(!list.at(0).selected);
    QCOMPARE(list.at(1).contact.name, QStringLiteral("Bob"));
    QVERIFY(list.at(1).contact.mobileNumber.isEmpty());

    // One row without a group: counted, nothing handed on.
    QVERIFY(!reader.ImportDateFromFile(write(title + "Friends,Ann\r\n,Bob\r\n")));
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty.first(), (QVariantList{1, 0}));
    QCOMPARE(rows.size(), 0);

    // Only the title line: an empty list is handed on.
    QVERIFY(reader.ImportDateFromFile(write(title)));
    QCOMPARE(rows.takeFirst().at(0).value<QVector<Datastruct>>().size(), 0);

    // A file that cannot be read: nothing at all.
    QVERIFY(!reader.ImportDateFromFile(dir.filePath("missing.csv")));
    QCOMPARE(empty.size(), 1);
    QCOMPARE(rows.size(), 0);
}

void TestContactCsv::exportReimports()
{
    XS_ContactData account;
    account.name = QStringLiteral("O'Neil, \"Shaq\"");
    account.number = account.serviceNumber = QStringLiteral("+375291000001");
    account.mobileNumber = QStringLiteral("+375291000001");
    account.email = QStringLiteral("laochen@example.com");
    XS_ContactData custom;
    custom.name = QStringLiteral("=SUM(A1)");
    custom.serviceNumber = QStringLiteral("not written without number");
    custom.companyNumber = QStringLiteral("-017");
    custom.faxNumber = QStringLiteral("@fax");
    custom.otherNumber = QStringLiteral("8 (017) 290");
    const QStringList a = Csv::exportCells(QStringLiteral("Friends"), account);
    const QStringList c = Csv::exportCells(QStringLiteral("Work, old"), custom);
    QCOMPARE(a.size(), 16);
    QCOMPARE(a.at(2), account.serviceNumber);
    QVERIFY(c.at(2).isEmpty());

    const QByteArray file = "\xEF\xBB\xBFGroup,Name,Account,a,b,c,d,Mail,Mobile,Office,Home,Fax,Other,e,f,g\r\n"
                            + Csv::formatRow(a) + Csv::formatRow(c);
    const QVector<Datastruct> rows = KQ_Contact_ImOrExContactInfo::rowsOf(Csv::decode(file));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).groupName, QStringLiteral("Friends"));
    QCOMPARE(rows.at(0).contact.name, account.name);
    QCOMPARE(rows.at(0).contact.mobileNumber, account.mobileNumber);
    QCOMPARE(rows.at(0).contact.email, account.email);
    QVERIFY(rows.at(1).contact.email.isEmpty());
    QCOMPARE(rows.at(1).groupName, QStringLiteral("Work, old"));
    QCOMPARE(rows.at(1).contact.name, custom.name);
    QCOMPARE(rows.at(1).contact.companyNumber, custom.companyNumber);
    QCOMPARE(rows.at(1).contact.faxNumber, custom.faxNumber);
    QCOMPARE(rows.at(1).contact.otherNumber, custom.otherNumber);
}

KQ_TEST_MAIN(TestContactCsv)
#include "tst_contactcsv.moc"
