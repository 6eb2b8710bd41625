// The names received files are stored under: cut to what the file system and a safe write take,
// with room for a number, between whole characters and with the extension kept; without the
// control characters and bidirectional controls that make a name read otherwise than it is; a
// name that fits kept as it is; and the real extension every choice made from a name reads.
#include "kq_platform_filename.h"
#include "kq_testenv.h"

#include <QTest>

class TestFileName : public QObject
{
    Q_OBJECT

private slots:
    void storedName_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("stored"); // "" = nothing plain left
        const auto times = [](const QString& part, int n) { return part.repeated(n); };
        const QString a = QStringLiteral("a");
        // 255 - 7 for the writer's temporary name - 8 for "(n)": 240 bytes.
        QTest::newRow("fits") << QStringLiteral("季度计划.pdf") << QStringLiteral("季度计划.pdf");
        QTest::newRow("240 bytes fit") << times(a, 236) + ".txt" << times(a, 236) + ".txt";
        QTest::newRow("241 bytes are cut") << times(a, 237) + ".txt" << times(a, 236) + ".txt";
        QTest::newRow("300-byte ASCII") << times(a, 296) + ".txt" << times(a, 236) + ".txt";
        QTest::newRow("604-byte UTF-8: whole characters") << times(QStringLiteral("中"), 200) + ".txt" << times(QStringLiteral("中"), 78) + ".txt";
        QTest::newRow("letters with their marks") << times(QStringLiteral("e\u0301"), 150) + ".pdf" << times(QStringLiteral("e\u0301"), 78) + ".pdf";
        QTest::newRow("surrogate pairs") << times(QStringLiteral("😀"), 100) + ".png" << times(QStringLiteral("😀"), 59) + ".png";
        QTest::newRow("a tail too long for an extension") << "a." + times(QStringLiteral("x"), 300) << "a." + times(QStringLiteral("x"), 238);
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Etxt.exe") << "txt.exe";
        QTest::newRow("every bidirectional control")
            << QStringLiteral("a\u061Cb\u200Ec\u200Fd\u202Ae\u202Bf\u202Cg\u202Dh\u202Ei\u2066j\u2067k\u2068l\u2069m.txt")
            << "abcdefghijklm.txt";
        QTest::newRow("controls only") << QStringLiteral("\u202E\u2066") << "";
        QTest::newRow("control characters") << QStringLiteral("a\u0085b\u0007c\u001Bd\ne.txt") << "abcde.txt";
        QTest::newRow("control characters only") << QStringLiteral("\u0007\u001B") << "";
        QTest::newRow("blank") << "   " << "";
    }
    void storedName()
    {
        QFETCH(QString, offered);
        QFETCH(QString, stored);
        const QString name = KQ_Platform_FileName::storedName(offered);
        QCOMPARE(name, stored);
    }

    // The extension a name is opened by is the one after its last dot, whatever the name holds
    // before it or the folder holds around it, read as the name is stored and shown.
    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "photo.png" << "png";
        QTest::newRow("any case") << "PHOTO.Png" << "png";
        QTest::newRow("picture inside, program last") << "x.png.exe" << "exe";
        QTest::newRow("document inside, text last") << "minutes.docx.txt" << "txt";
        QTest::newRow("a dot in a folder, none in the name") << "/tmp/pics.png/readme" << "";
        QTest::newRow("a dot in a Windows folder") << "C:\\my.jpg\\notes" << "";
        QTest::newRow("markup after the picture") << "invoice.txt<!--.exe" << "exe";
        QTest::newRow("no dot") << "Makefile" << "";
        QTest::newRow("ends in a dot") << "x.png." << "";
        QTest::newRow("dot name") << ".bmp" << "bmp";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("override reversing the tail") << QStringLiteral("x\u202Egnp.exe") << "exe";
        QTest::newRow("controls inside the extension") << QStringLiteral("x.p\u200Eng") << "png";
    }
    void extension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(KQ_Platform_FileName::extension(name), extension);
    }

    // A stored name numbered "(n)" is written under that name: cut back to 240 bytes it would be
    // its namesake again, and the write would replace the file the user chose to keep.
    void numberedNameStaysWhole()
    {
        const QString numbered = QString(236, QLatin1Char('a')) + QStringLiteral("(999999).txt");
        QCOMPARE(KQ_Platform_FileName::bytes(numbered), KQ_Platform_FileName::MaxBytes - KQ_Platform_FileName::TemporaryBytes);
        QCOMPARE(KQ_Platform_FileName::storedName(numbered, 0), numbered);
    }
};

KQ_TEST_MAIN(TestFileName)
#include "tst_kq_platform_filename.moc"
