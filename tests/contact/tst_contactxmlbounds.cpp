// The watch on the bytes of a workbook's XML parts: what a workbook writes passes, a token longer
// than a workbook writes is too large wherever the XML reader would hold it whole (a text, a
// comment or a character data section that hides markup), markup no workbook has is
// unreadable; the verdict does not depend on how the bytes come in pieces.
#include "kq_contact_xmlbounds.h"
#include "kq_testenv.h"

#include <QTest>

using Verdict = KQ_Contact_XmlBounds::Verdict;
Q_DECLARE_METATYPE(Verdict)

class TestContactXmlBounds : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
};

void TestContactXmlBounds::verdicts_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Verdict>("verdict");
    const qint64 text = KQ_Contact_XmlBounds::MaxText;
    const QByteArray head = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    const QByteArray cells = "<row r=\"1\" spans=\"1:4\"><c r=\"B1\" s=\"1\" t=\"s\"><v>0</v></c>"
                             "<c r=\"D1\" t=\"inlineStr\"><is><r><t xml:space=\"preserve\"> Li &amp; &#x674E; </t></r><rPh><t>li</t></rPh></is></c>"
                             "</row>\n  <!-- a comment > within -->";
    QTest::newRow("a sheet") << head + cells + tail << Verdict::Within;
    QTest::newRow("a cell of 32,767 characters of three bytes")
        << head + "<row><c t=\"inlineStr\"><is><t>" + QString(32767, QChar(0x674E)).toUtf8() + "</t></is></c></row>" + tail
        << Verdict::Within;
    QTest::newRow("a quoted '>' in a tag")
        << head + "<row><c r=\"A1\" f=\"a>b\"><v>1</v></c></row>" + tail << Verdict::Within;
    QTest::newRow("a character data section")
        << head + "<row><c t=\"inlineStr\"><is><t><![CDATA[<b>not markup</b>]]]></t></is></c></row>" + tail << Verdict::Within;

    QTest::newRow("a long text") << head + QByteArray(text + 1, ' ') + tail << Verdict::TooLarge;
    QTest::newRow("a long text of '>'") << head + "<row><c><v>" + QByteArray(text + 1, '>') + "</v></c></row>" + tail
                                        << Verdict::TooLarge;
    // Markup inside them is text to the XML reader, which holds them whole.
    QTest::newRow("a long comment of markup") << head + "<!--" + QByteArray("<a/>").repeated(text / 4 + 1) + "-->" + tail
                                              << Verdict::TooLarge;
    QTest::newRow("a long section of markup")
        << head + "<row><c><v><![CDATA[" + QByteArray("<a/>").repeated(text / 4 + 1) + "]]></v></c></row>" + tail << Verdict::TooLarge;
    QTest::newRow("a long instruction") << head + "<?pi " + QByteArray("<a/>").repeated(text / 4 + 1) + "?>" + tail
                                        << Verdict::TooLarge;
    QTest::newRow("a long tag") << head + "<row r=\"" + QByteArray(KQ_Contact_XmlBounds::MaxTag, '1') + "\"/>" + tail
                                << Verdict::TooLarge;

    QByteArray many = "<row";
    for (int i = 0; i <= KQ_Contact_XmlBounds::MaxAttributes; ++i)
        many += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("a tag of many attributes") << head + many + "/>" + tail << Verdict::Unreadable;
    QTest::newRow("elements nested too deep") << head + QByteArray("<a>").repeated(KQ_Contact_XmlBounds::MaxDepth) + tail
                                              << Verdict::Unreadable;
    QTest::newRow("as deep as may be, closed")
        << head + QByteArray("<a>").repeated(KQ_Contact_XmlBounds::MaxDepth - 2) + QByteArray("</a>").repeated(KQ_Contact_XmlBounds::MaxDepth - 2)
               + QByteArray("<a/>").repeated(1000) + tail
        << Verdict::Within;
    QTest::newRow("a document type") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aa\">]><w>&a;</w>")
                                     << Verdict::Unreadable;
    QTest::newRow("a zero byte") << head + QByteArray("<row>\0</row>", 12) + tail << Verdict::Unreadable;
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0w\0/\0>\0", 10) << Verdict::Unreadable;
}

void TestContactXmlBounds::verdicts()
{
    QFETCH(QByteArray, document);
    QFETCH(Verdict, verdict);
    // Whole, in the XML reader's buffers of 8 KiB and a byte at a time (a long document in pieces
    // of 7 bytes instead): a token split between pieces is the same token.
    for (const qsizetype piece : {document.size(), qsizetype(8192), qsizetype(document.size() > 100000 ? 7 : 1)}) {
        KQ_Contact_XmlBounds bounds;
        for (qsizetype at = 0; at < document.size(); at += piece)
            bounds.take(QByteArrayView(document).sliced(at, qMin(piece, document.size() - at)));
        QCOMPARE(bounds.verdict(), verdict);
    }
}

KQ_TEST_MAIN(TestContactXmlBounds)
#include "tst_contactxmlbounds.moc"
