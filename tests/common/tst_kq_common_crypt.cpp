#include "kq_common_crypt.h"
#include "kq_testenv.h"

#include <QRegularExpression>

#include <cstring>

namespace {
const QString kKey = QStringLiteral("Kq9vR2mXa7LpT4wZ"); // the shipped settings key
}

class TestCrypt : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void storedFormsOfTheAlgorithm_data();
    void storedFormsOfTheAlgorithm();
    void keyOfAnotherLength();
    void foreignStoredValues_data();
    void foreignStoredValues();
    void zeroCharacterCutsText();
    void sealedForms_data();
    void sealedForms();
    void sealedFormsThatDoNotCheckOut();
    void sealedFormsOfTheEarlierVersionStillOpen();
};

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("password123");
    QTest::newRow("base64 characters") << QStringLiteral("a+b/c=d==");
    QTest::newRow("chinese") << QString::fromUtf8("你好，世界");
    QTest::newRow("cyrillic and emoji") << QString::fromUtf8("Привет 😀");
    QTest::newRow("long") << QString(QStringLiteral("0123456789abcdef")).repeated(200);
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, text);
    const QString stored = cryptText(text, kKey, 1);
    const qsizetype bytes = text.toUtf8().size();
    QCOMPARE(stored.size(), 4 * ((bytes + 2) / 3));
    QCOMPARE(cryptText(text, kKey, 1), stored); // fixed key and vector: the same form every time
    if (!text.isEmpty())
        QVERIFY(stored != text);
    QCOMPARE(cryptText(stored, kKey, 0), text);
    QCOMPARE(cryptText(stored, kKey, 7), text); // any mode but 1 deciphers
}

// Made with the openssl command line, e.g.
//   printf '%s' 'password123' | openssl enc -aes-128-cfb -nopad
//       -K $(printf '%s' 'Kq9vR2mXa7LpT4wZ' | xxd -p) -iv 00000000000000000000000000000000 | base64
void TestCrypt::storedFormsOfTheAlgorithm_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("password") << kKey << QStringLiteral("password123") << QStringLiteral("ixOguT+cBp+g1+Y=");
    QTest::newRow("one byte") << kKey << QStringLiteral("a") << QStringLiteral("mg==");
    QTest::newRow("chinese reply") << kKey << QString::fromUtf8("自动回复：我现在不在，稍后联系")
                                   << QStringLiteral("E/V5L8JbkWAPAHFMRVdXJ0AeMFP9FXMYKHwBZj6kQ7dMMIpDSuFhbM2gZ3eq");
    QTest::newRow("account") << kKey << QStringLiteral("+375291234567@corp.example")
                             << QStringLiteral("0EHk/3rKRcmi0eD3nauurhhLoOAFJCwQWX4=");
    QTest::newRow("another 16-character key") << QStringLiteral("OperatorKey-2024") << QString::fromUtf8("операторский")
                                              << QStringLiteral("e5UfHFTYrgfMaXug6QAGzI1jugMJ7FOZ");
    QTest::newRow("32-character key") << QStringLiteral("abcdefghijklmnopqrstuvwxyz012345")
                                      << QString::fromUtf8("long key 密钥") << QStringLiteral("rEyahgO7ZRX51JATrafD");
}

void TestCrypt::storedFormsOfTheAlgorithm()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(cryptText(text, key, 1), stored);
    QCOMPARE(cryptText(stored, key, 0), text);
}

void TestCrypt::keyOfAnotherLength()
{
    const unsigned char in[3] = {'a', 'b', 'c'};
    unsigned char out[3] = {7, 7, 7};
    QCOMPARE(aesCfb128Encrypt(in, 3, "short", out), -1);
    QCOMPARE(aesCfb128Decrypt(in, 3, "0123456789abcdef0", out), -1);
    QCOMPARE(int(out[0]) + int(out[1]) + int(out[2]), 21); // nothing written
    QCOMPARE(aesCfb128Encrypt(in, 3, "0123456789abcdef", out), 0);

    // cryptText measures the key as the cipher does: a zero byte inside a key of 16 bytes makes it
    // unusable too. Nothing comes out (no stored form of zeros), with a warning.
    QString withZero = QStringLiteral("0123456789abcdef");
    withZero[7] = QChar(0);
    for (const QString& key : {QStringLiteral("short"), withZero, QStringLiteral("0123456789abcdef0")}) {
        QVERIFY(!isUsableCipherKey(key));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cryptText: the key")));
        QVERIFY(cryptText(QStringLiteral("abc"), key, 1).isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cryptText: the key")));
        QVERIFY(cryptText(QStringLiteral("ixOguT+cBp+g1+Y="), key, 0).isNull());
    }
    QVERIFY(isUsableCipherKey(QString::fromUtf8("密钥密钥abcd"))); // 16 UTF-8 bytes
}

void TestCrypt::foreignStoredValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // a null QString: anything, as long as nothing breaks
    // Characters outside the Base64 alphabet are skipped before deciphering.
    QTest::newRow("line breaks and blanks") << QStringLiteral("ixOg uT+c\nBp+g 1+Y=") << QStringLiteral("password123");
    QTest::newRow("plain text by hand") << QStringLiteral("hello world") << QString();
    QTest::newRow("not base64 at all") << QString::fromUtf8("！！密码") << QString();
}

void TestCrypt::foreignStoredValues()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const QString text = cryptText(stored, kKey, 0);
    if (!expected.isNull())
        QCOMPARE(text, expected);
}

void TestCrypt::zeroCharacterCutsText()
{
    QString withZero = QStringLiteral("ab");
    withZero.append(QChar(0));
    withZero.append(QStringLiteral("cd"));
    QCOMPARE(cryptText(cryptText(withZero, kKey, 1), kKey, 0), QStringLiteral("ab"));
}

void TestCrypt::sealedForms_data()
{
    roundTrip_data();
    QTest::newRow("zero character") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
}

// A fresh vector for every value: one text sealed twice gives two forms, both of which open.
void TestCrypt::sealedForms()
{
    QFETCH(QString, text);
    const QByteArray key(kSealKeyBytes, 'k');
    const QString first = sealText(text, key);
    const QString second = sealText(text, key);
    QCOMPARE(openSealedText(first, key), text);
    QCOMPARE(openSealedText(second, key), text);
    if (text.isEmpty()) {
        QVERIFY(first.isEmpty());
        return;
    }
    QVERIFY(isSealedText(first));
    QVERIFY(first != second);
    QVERIFY(!first.contains(text));
    // The earlier form is never taken for a sealed one.
    QVERIFY(!isSealedText(cryptText(text, kKey, 1)));
}

void TestCrypt::sealedFormsThatDoNotCheckOut()
{
    const QByteArray key(kSealKeyBytes, 'k');
    const QString sealed = sealText(QStringLiteral("password123"), key);
    QVERIFY(sealed.startsWith(QLatin1String("v3:")));
    QByteArray bytes = QByteArray::fromBase64(sealed.mid(3).toLatin1());
    bytes[30] = char(bytes.at(30) ^ 1);   // one bit of the ciphertext
    const QString earlier = QStringLiteral("v2:AAECAwQFBgcICQoLDA0ODyFrFvPjAsqgHLXip3QyW+0QInWYo6pPCQ==");
    const QStringList refused{QStringLiteral("v3:") + QString::fromLatin1(bytes.toBase64()), sealed.left(sealed.size() - 4),
                              // A form of one version is not read as the other's.
                              QStringLiteral("v2:") + sealed.mid(3), QStringLiteral("v3:") + earlier.mid(3),
                              QStringLiteral("v3:"), QStringLiteral("v3:!!!!"), QStringLiteral("v2:"), QStringLiteral("v2:!!!!"),
                              QStringLiteral("ixOguT+cBp+g1+Y=")};
    for (const QString& stored : refused)
        QVERIFY2(openSealedText(stored, key).isNull(), qPrintable(stored));
    QVERIFY(openSealedText(sealed, QByteArray(kSealKeyBytes, 'j')).isNull());
    QVERIFY(openSealedText(earlier, QByteArray(kSealKeyBytes, 'j')).isNull());
    QVERIFY(openSealedText(sealed, QByteArray(16, 'k')).isNull());
    QVERIFY(sealText(QStringLiteral("x"), QByteArray(16, 'k')).isNull());
}

// Values an earlier version sealed (AES-256-CFB with a MAC; made with another implementation, the
// openssl command and Python's hmac) still open with the installation's key.
void TestCrypt::sealedFormsOfTheEarlierVersionStillOpen()
{
    const QByteArray key(kSealKeyBytes, 'k');
    QCOMPARE(openSealedText(QStringLiteral("v2:AAECAwQFBgcICQoLDA0ODyFrFvPjAsqgHLXip3QyW+0QInWYo6pPCQ=="), key), QStringLiteral("demo1234"));
    const QString stored = QStringLiteral("v2:AAECAwQFBgcICQoLDA0OD5WxqywDsCkq3IhoCM5jEQi5vqhA6wkpRLXbxc/ko9Yuu7sQ");
    QVERIFY(isSealedText(stored));
    QCOMPARE(openSealedText(stored, key), QString::fromUtf8("пароль 密码"));
}

KQ_TEST_MAIN(TestCrypt)
#include "tst_kq_common_crypt.moc"
