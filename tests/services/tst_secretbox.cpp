// The sealed form of remembered passwords: AES-256-GCM, Base64 of a 12-byte nonce, the 16-byte tag
// and the cipher text. Known answers were made with another AES-GCM implementation (Python's
// cryptography package), so a change in how the cipher is called cannot change the stored form.
#include "kq_testenv.h"
#include "xs_localsecretbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>

#include <memory>

namespace {

// The key of the known answers: bytes 0, 1, ..., 31.
QByteArray knownKey()
{
    QByteArray key(32, '\0');
    for (int i = 0; i < 32; ++i)
        key[i] = char(i);
    return key;
}

// AES-256-GCM decryption through OpenSSL's high-level interface: a second opinion on seal().
QByteArray openElsewhere(const QByteArray& key, const QByteArray& all)
{
    using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray tag = all.mid(12, 16);
    const QByteArray cipher = all.mid(28);
    QByteArray plain(cipher.size() + 16, '\0');
    int len = 0;
    int tail = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* nonce = reinterpret_cast<const unsigned char*>(all.constData());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k, nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                             reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size()))
            != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &tail) != 1)
        return "(refused)";
    return plain.left(len + tail);
}

} // namespace

class TestSecretBox : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_keyFile = m_dir.filePath(QStringLiteral("known.key"));
        QFile file(m_keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(knownKey());
    }

    void knownAnswers_data()
    {
        QTest::addColumn<QString>("sealed");
        QTest::addColumn<QString>("secret");
        QTest::newRow("ascii") << "AAECAwQFBgcICQoLhfIymk2/FGv5ssuRoHgRgCNnu3T01/Ev" << "demo1234";
        QTest::newRow("cyrillic, chinese, emoji")
            << "/+7dzLuqmYh3ZlVEeLVIZdHVOGdw60sk0uz/kA752LucdTB92de8wRF5DacsTwRGyPyVhw==" << QString::fromUtf8("пароль 密码 😀");
    }

    void knownAnswers()
    {
        QFETCH(QString, sealed);
        QFETCH(QString, secret);
        const XS_LocalSecretBox box(m_keyFile);
        QCOMPARE(box.open(sealed), secret);

        // Every changed byte, of nonce, tag or cipher text, is refused.
        const QByteArray all = QByteArray::fromBase64(sealed.toLatin1());
        for (int i = 0; i < all.size(); ++i) {
            QByteArray damaged = all;
            damaged[i] = char(damaged.at(i) ^ 0x01);
            QVERIFY2(box.open(QString::fromLatin1(damaged.toBase64())).isEmpty(), qPrintable(QString::number(i)));
        }
        QVERIFY(box.open(QString::fromLatin1(all.left(all.size() - 1).toBase64())).isEmpty());
        QVERIFY(box.open(QString::fromLatin1(all.left(27).toBase64())).isEmpty());
        QVERIFY(box.open(QString()).isEmpty());
        QVERIFY(XS_LocalSecretBox(m_dir.filePath(QStringLiteral("another.key"))).open(sealed).isEmpty());
    }

    // What seal() writes is what AES-256-GCM gives for the nonce it chose.
    void sealedFormIsTheStandardOne()
    {
        const XS_LocalSecretBox box(m_keyFile);
        for (const QString& secret : {QStringLiteral("a"), QStringLiteral("0123456789abcdef0123456789abcdef!"),
                                      QString::fromUtf8("пароль 密码 😀")}) {
            const QString sealed = box.seal(secret);
            const QByteArray all = QByteArray::fromBase64(sealed.toLatin1());
            QCOMPARE(all.size(), 12 + 16 + secret.toUtf8().size());
            QCOMPARE(openElsewhere(knownKey(), all), secret.toUtf8());
            QCOMPARE(box.open(sealed), secret);
            QVERIFY(box.seal(secret) != sealed); // a fresh nonce each time
        }
    }

    void newKeyFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("fresh.key"));
        const XS_LocalSecretBox box(path);
        QCOMPARE(QFile(path).size(), 32);
        QCOMPARE(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QCOMPARE(XS_LocalSecretBox(path).open(box.seal(QStringLiteral("kept"))), QStringLiteral("kept"));
        // A key file of another size is no key: nothing is sealed.
        QFile bad(m_dir.filePath(QStringLiteral("short.key")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("short");
        bad.close();
        QVERIFY(XS_LocalSecretBox(bad.fileName()).seal(QStringLiteral("x")).isEmpty());
    }

private:
    QTemporaryDir m_dir;
    QString m_keyFile;
};

KQ_QTEST_GUILESS_MAIN(TestSecretBox)
#include "tst_secretbox.moc"
