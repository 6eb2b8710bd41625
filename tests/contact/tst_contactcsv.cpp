// The contact CSV format: parsing (quotes, commas and line breaks in cells, missing cells, empty
// lines), decoding (UTF-8 with or without BOM, GB18030, bytes that are no UTF-8 in a UTF-8 file),
// writing and the formula guard, and the reader's signals for the cases the contact view tells
// apart (also a file of more rows than an import takes).
#include "datastruct.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace Csv = KQ_Contact_CsvCodec;

namespace {

// The rows the reader hands on for a file of these bytes, each as described; "nothing handed on"
// when it hands none on.
QStringList csvRowsRead(const QByteArray& bytes, const std::function<QString(const Datastruct&)>& describe)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("contacts.csv"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {QStringLiteral("the file could not be written")};
    file.close();
    KQ_Contact_ImOrExContactInfo reader;
    QSignalSpy handedOn(&reader, &KQ_Contact_ImOrExContactInfo::sigImportContacts);
    if (!reader.ImportDateFromFile(file.fileName()) || handedOn.size() != 1)
        return {QStringLiteral("nothing handed on")};
    QStringList read;
    for (const Datastruct& row : handedOn.first().at(0).value<QVector<Datastruct>>())
        read << describe(row);
    return read;
}

} // namespace

class TestContactCsv : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void decoding();
    void writingRoundTrips();
    void readerSignals();
    void quotedNamesKeepEveryRow_data();
    void quotedNamesKeepEveryRow();
    void strayBytesMarkTheirRows_data();
    void strayBytesMarkTheirRows();
    void exportReimports();
};

void TestContactCsv::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    // The line each row starts on, and the lines of the rows whose quote never closes.
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<int>>("unclosed");
    using Rows = QList<QStringList>;
    using Lines = QList<int>;
    QTest::newRow("plain, CRLF") << "a,b\r\nc,d\r\n" << Rows{{"a", "b"}, {"c", "d"}} << Lines{1, 2} << Lines{};
    QTest::newRow("no final line break") << "a,b\nc" << Rows{{"a", "b"}, {"c"}} << Lines{1, 2} << Lines{};
    QTest::newRow("lone CR ends a line") << "a\rb\r" << Rows{{"a"}, {"b"}} << Lines{1, 2} << Lines{};
    QTest::newRow("quoted comma and quote") << "\"x, \"\"y\"\"\",z\n" << Rows{{"x, \"y\"", "z"}} << Lines{1} << Lines{};
    QTest::newRow("line break in a cell") << "\"two\r\nlines\",b\n" << Rows{{"two\r\nlines", "b"}} << Lines{1} << Lines{};
    QTest::newRow("quoted \"\", comma and line break, CRLF")
        << "\"He said \"\"hi\"\", then\r\nleft\",b\r\n\r\nc\r\n" << Rows{{"He said \"hi\", then\r\nleft", "b"}, {"c"}}
        << Lines{1, 4} << Lines{};
    QTest::newRow("empty cells kept") << ",,c\n" << Rows{{"", "", "c"}} << Lines{1} << Lines{};
    QTest::newRow("empty lines are no rows") << "a\n\n\r\nb\n" << Rows{{"a"}, {"b"}} << Lines{1, 4} << Lines{};
    QTest::newRow("an empty quoted cell is a row") << "\"\"\n" << Rows{{""}} << Lines{1} << Lines{};
    // A quote further in than a cell's start is a character of the cell.
    QTest::newRow("stray quote mid-cell") << "好友,张\"三,+375\n好友,李四,+376\n"
                                          << Rows{{"好友", "张\"三", "+375"}, {"好友", "李四", "+376"}} << Lines{1, 2} << Lines{};
    QTest::newRow("quotes mid-cell in pairs") << "a\"b\"c,d\n" << Rows{{"a\"b\"c", "d"}} << Lines{1} << Lines{};
    QTest::newRow("text after the closing quote") << "\"ab\"c\"d,e\n" << Rows{{"abc\"d", "e"}} << Lines{1} << Lines{};
    QTest::newRow("quote right after a comma vs after spaces")
        << "a,\"b,c\",d\na, \"b,c\" ,d\n" << Rows{{"a", "b,c", "d"}, {"a", " \"b", "c\" ", "d"}} << Lines{1, 2} << Lines{};
    // A quote that opens a cell and never closes is a character; every later line is a row.
    QTest::newRow("quote at the start never closed")
        << "a,\"b,c\nd,e\r\nf\n" << Rows{{"a", "\"b", "c"}, {"d", "e"}, {"f"}} << Lines{1, 2, 3} << Lines{1};
    QTest::newRow("never closed, doubled quotes after it")
        << "x\n\"a\"\"b,c\nd\"\"e\n" << Rows{{"x"}, {"\"a\"\"b", "c"}, {"d\"\"e"}} << Lines{1, 2, 3} << Lines{2};
    QTest::newRow("never closed after a cell of two lines")
        << "\"x\ny\",z\n\"open,q\nlast" << Rows{{"x\ny", "z"}, {"\"open", "q"}, {"last"}} << Lines{1, 3, 4} << Lines{3};
    QTest::newRow("a lone quote") << "\"" << Rows{{"\""}} << Lines{1} << Lines{1};
    // One closed lines further on by a quote inside a later cell is a character too.
    QTest::newRow("opened, then closed by a quote in a later cell")
        << "a,\"b,c\nd,e\nf,g \"h\" i\n" << Rows{{"a", "\"b", "c"}, {"d", "e"}, {"f", "g \"h\" i"}} << Lines{1, 2, 3} << Lines{1};
    QTest::newRow("two lines, then text after the closing quote")
        << "\"two\nlines\"x,y\nz\n" << Rows{{"\"two"}, {"lines\"x", "y"}, {"z"}} << Lines{1, 2, 3} << Lines{1};
    QTest::newRow("two such quotes") << "\"a\nb\"c\n\"d\ne\"f\n"
                                     << Rows{{"\"a"}, {"b\"c"}, {"\"d"}, {"e\"f"}} << Lines{1, 2, 3, 4} << Lines{1, 3};
}

void TestContactCsv::parsing()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, lines);
    QFETCH(QList<int>, unclosed);
    QCOMPARE(Csv::parse(text), rows);
    QList<int> starts;
    QList<int> marked;
    for (const Csv::Row& row : Csv::readRows(text)) {
        starts << row.line;
        if (row.unclosedQuote)
            marked << row.line;
    }
    QCOMPARE(starts, lines);
    QCOMPARE(marked, unclosed);
    // Each row written by the writer reads back the same.
    for (const QStringList& row : rows) {
        const QList<QStringList> back = Csv::parse(QString::fromUtf8(Csv::formatRow(row)));
        QCOMPARE(back.size(), 1);
        QStringList read;
        for (const QString& cell : back.first())
            read << Csv::unguardCell(cell);
        QCOMPARE(read, row);
    }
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

    // As many rows as an import takes, however short their lines, are handed on; one more and
    // nothing is.
    QSignalSpy tooMany(&reader, &KQ_Contact_ImOrExContactInfo::sigTooManyRows);
    QByteArray lines = title;
    for (int n = 0; n < KQ_Contact_ImOrExContactInfo::MaxRows; ++n)
        lines += "a\n";
    QVERIFY(reader.ImportDateFromFile(write(lines)));
    QCOMPARE(rows.takeFirst().at(0).value<QVector<Datastruct>>().size(), KQ_Contact_ImOrExContactInfo::MaxRows);
    QVERIFY(!reader.ImportDateFromFile(write(lines + "a\n")));
    QCOMPARE(tooMany.size(), 1);
    QCOMPARE(tooMany.first(), QVariantList{KQ_Contact_ImOrExContactInfo::MaxRows});
    QCOMPARE(rows.size(), 0);
}

void TestContactCsv::quotedNamesKeepEveryRow_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("thirdName");
    QTest::addColumn<bool>("unclosed");
    QTest::newRow("stray quote, UTF-8, CRLF") << QByteArray("UTF-8") << QByteArray("\r\n") << "张\"三" << "王五" << false;
    QTest::newRow("stray quote, GB18030, LF") << QByteArray("GB18030") << QByteArray("\n") << "张\"三" << "王五" << false;
    QTest::newRow("never closed, UTF-8, LF") << QByteArray("UTF-8") << QByteArray("\n") << "\"张三" << "王五" << true;
    QTest::newRow("never closed, GB18030, CRLF") << QByteArray("GB18030") << QByteArray("\r\n") << "\"张三" << "王五" << true;
    QTest::newRow("closed by a later name's quote") << QByteArray("UTF-8") << QByteArray("\r\n") << "\"张三" << "王\"五\"" << true;
}

// Five rows under the template's title, the first name with a quote in it: five rows handed on,
// each with its number and line; one whose quote does not close the cell is marked, the rest as
// written.
void TestContactCsv::quotedNamesKeepEveryRow()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, firstName);
    QFETCH(QString, thirdName);
    QFETCH(bool, unclosed);
    const QStringList names{firstName, "李四", thirdName, "赵六", "钱七"};
    QString text = QStringLiteral("分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7")
                   + QLatin1String(lineEnd);
    for (int i = 0; i < names.size(); ++i)
        text += QStringLiteral("朋友,%1,,,,,,,+37592000000%2,,,,,,,").arg(names.at(i)).arg(i + 1) + QLatin1String(lineEnd);
    QStringEncoder encoder(encoding.constData());
    QVERIFY(encoder.isValid());
    const QByteArray bytes = (encoding == "UTF-8" ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + encoder.encode(text);

    const QStringList read = csvRowsRead(bytes, [](const Datastruct& row) {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(row.line).arg(row.groupName, row.contact.name, row.contact.mobileNumber).arg(int(row.unclosedQuote));
    });
    QStringList expected;
    for (int i = 0; i < names.size(); ++i)
        expected << QStringLiteral("%1 朋友 %2 +37592000000%3 %4").arg(i + 2).arg(names.at(i)).arg(i + 1).arg(int(unclosed && i == 0));
    QCOMPARE(read, expected);
}

void TestContactCsv::strayBytesMarkTheirRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");   // "line group name marked"
    const QByteArray title = "分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n";
    QTest::newRow("UTF-8, one byte of Latin-1 among the names")
        << title + "混合,陈一,,,,,,,1\r\n混合,林二,,,,,,,2\r\n混合,Zo\xE9,,,,,,,3\r\n混合,王五,,,,,,,4\r\n"
        << QStringList{"2 混合 陈一 0", "3 混合 林二 0", "4 混合 Zo\uFFFD 1", "5 混合 王五 0"};
    QTest::newRow("UTF-8, the byte in the group")
        << title + "混\xE5,陈一,,,,,,,1\r\n混合,林二,,,,,,,2\r\n" << QStringList{"2 混\uFFFD 陈一 1", "3 混合 林二 0"};
    QTest::newRow("UTF-8 with its mark, the only byte beyond ASCII")
        << QByteArray("\xEF\xBB\xBFGroup,Name\r\nFriends,Ann,,,,,,,1\r\nFriends,Ren\xE9" "e,,,,,,,2\r\n")
        << QStringList{"2 Friends Ann 0", "3 Friends Ren\uFFFDe 1"};
    // GB18030 has no mark: read as it always was.
    QStringEncoder gb("GB18030");
    QTest::newRow("GB18030") << QByteArray(gb.encode(QString::fromUtf8(title + "混合,陈一,,,,,,,1\r\n混合,林二,,,,,,,2\r\n好友,郑十,,,,,,,3\r\n")))
                             << QStringList{"2 混合 陈一 0", "3 混合 林二 0", "4 好友 郑十 0"};
}

// A file read as UTF-8 whose values hold bytes that are no UTF-8: each row with such a byte is
// marked, the byte shown as U+FFFD, and no other row or value is read as anything but written.
void TestContactCsv::strayBytesMarkTheirRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    const QStringList read = csvRowsRead(bytes, [](const Datastruct& row) {
        return QStringLiteral("%1 %2 %3 %4").arg(row.line).arg(row.groupName, row.contact.name).arg(int(row.badBytes));
    });
    QCOMPARE(read, rows);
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
    // Stored with control characters (an earlier version took them as typed): the file leaves
    // them out, and keeps line breaks and tabs.
    XS_ContactData controls;
    controls.name = QStringLiteral("Bell\a, \"esc\"\x1B\nnext\tline\u0000\u0085");
    controls.mobileNumber = QStringLiteral("+375\u007F291000009");
    const QStringList a = Csv::exportCells(QStringLiteral("Friends"), account);
    const QStringList c = Csv::exportCells(QStringLiteral("Work, old"), custom);
    const QStringList d = Csv::exportCells(QStringLiteral("<b>x</b>\u202E" "ABC\a\x1B"), controls);
    QCOMPARE(a.size(), 16);
    QCOMPARE(a.at(2), account.serviceNumber);
    QVERIFY(c.at(2).isEmpty());

    const QByteArray file = "\xEF\xBB\xBFGroup,Name,Account,a,b,c,d,Mail,Mobile,Office,Home,Fax,Other,e,f,g\r\n"
                            + Csv::formatRow(a) + Csv::formatRow(c) + Csv::formatRow(d);
    bool isText = false;
    const QVector<Datastruct> rows = KQ_Contact_ImOrExContactInfo::rowsOf(Csv::decode(file, &isText));
    QVERIFY(isText);
    QCOMPARE(rows.size(), 3);
    const auto heldControl = [](const QString& value) {
        return std::any_of(value.cbegin(), value.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t');
        });
    };
    for (const Datastruct& row : rows) {
        const XS_ContactData& v = row.contact;
        for (const QString* value : {&row.groupName, &v.name, &v.email, &v.mobileNumber, &v.companyNumber, &v.homeNumber, &v.faxNumber, &v.otherNumber})
            QVERIFY2(!heldControl(*value), qPrintable(row.contact.name));
    }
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
    QCOMPARE(rows.at(2).groupName, QStringLiteral("<b>x</b>\u202E" "ABC"));
    QCOMPARE(rows.at(2).contact.name, QStringLiteral("Bell, \"esc\"\nnext\tline"));
    QCOMPARE(rows.at(2).contact.mobileNumber, QStringLiteral("+375291000009"));
}

KQ_TEST_MAIN(TestContactCsv)
#include "tst_contactcsv.moc"
