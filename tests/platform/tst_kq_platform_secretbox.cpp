// The sealed form of remembered passwords and settings values: AES-256-GCM, Base64 of a 12-byte
// nonce, the 16-byte tag and the cipher text. Known answers were made with another AES-GCM implementation (Python's
// cryptography package), so a change in how the cipher is called cannot change the stored form.
#include "kq_testenv.h"
#include "kq_platform_secretbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>

#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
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
        QVERIFY(writeBytes(m_keyFile, knownKey()));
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
        const auto box = KQ_Platform_SecretBox::fromKeyFile(m_keyFile, false);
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
        QVERIFY(KQ_Platform_SecretBox::fromKeyFile(m_dir.filePath(QStringLiteral("another.key")), true).open(sealed).isEmpty());
    }

    // What seal() writes is what AES-256-GCM gives for the nonce it chose.
    void sealedFormIsTheStandardOne()
    {
        const auto box = KQ_Platform_SecretBox::fromKeyFile(m_keyFile, false);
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
        QVERIFY(KQ_Platform_SecretBox::loadKey(path, false).isEmpty());
        QVERIFY(!QFileInfo::exists(path));   // nothing is made without create
        const auto box = KQ_Platform_SecretBox::fromKeyFile(path, true);
        QCOMPARE(QFile(path).size(), 32);
        QCOMPARE(int(QFileInfo(path).permissions() & 0x0FFF), int(QFileDevice::ReadUser | QFileDevice::WriteUser));   // 0600
        QCOMPARE(KQ_Platform_SecretBox::fromKeyFile(path, true).open(box.seal(QStringLiteral("kept"))), QStringLiteral("kept"));
        // Left looser by an older copy or by hand: made the owner's alone when read.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        QCOMPARE(KQ_Platform_SecretBox::loadKey(path, false).size(), 32);
        QCOMPARE(QFileInfo(path).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
    }

    // A link of the user's at the key's name to a sound key kept elsewhere: the key is read
    // through it, and stays where it is, the link with it; made the owner's alone if it was looser
    // (a key kept read-only stays read-only).
    // A key file of another user's is no key of the user's, also through a link.
    void linkToASoundKeyIsRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("linked.key"));
        QTemporaryDir elsewhere;
        const QString kept = elsewhere.filePath(QStringLiteral("calvrenna.key"));
        const QByteArray key(32, 'K');
        QVERIFY(writeBytes(kept, key));
        // Kept read-only, and readable by others.
        QVERIFY(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        QVERIFY(QFile::link(kept, path));
        QCOMPARE(KQ_Platform_SecretBox::loadKey(path, false), key);
        QCOMPARE(KQ_Platform_SecretBox::loadKey(path, true), key);
        QCOMPARE(KQ_Platform_SecretBox::setAsideIfNoKey(path), QString());
        QCOMPARE(QFileInfo(path).symLinkTarget(), kept);
        QCOMPARE(fileBytes(kept), key);
        // The owner's alone, and still read-only.
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(kept).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 0777), 0400);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("linked*")}, QDir::AllEntries | QDir::System), QStringList{QStringLiteral("linked.key")});

        // Only root can give the file to another user.
        if (::chown(QFile::encodeName(kept).constData(), 65534, 65534) != 0)
            return;
        QVERIFY(KQ_Platform_SecretBox::loadKey(path, false).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("held no key; a new key replaces it")));
        const QByteArray made = KQ_Platform_SecretBox::loadKey(path, true);
        QCOMPARE(made.size(), 32);
        QVERIFY(made != key);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(fileBytes(kept), key);
    }

    // Whatever stands at the key's name that is no key of the user's own: never used, never
    // written through; with create on, a new key takes the name itself.
    void whatIsNoKeyIsReplaced_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a link to a key cut short") << "link";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a file cut short") << "short";
        QTest::newRow("a file too long") << "long";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a folder") << "folder";
    }

    void whatIsNoKeyIsReplaced()
    {
        QFETCH(QString, planted);
        const QString path = m_dir.filePath(QStringLiteral("planted-%1.key").arg(planted));
        const QString attackers = m_dir.filePath(QStringLiteral("attacker-%1.key").arg(planted));
        const QByteArray attackerKey(32, 'A');
        if (planted == QLatin1String("link")) {
            QVERIFY(writeBytes(attackers, attackerKey.left(31)));
            QVERIFY(QFile::link(attackers, path));
        } else if (planted == QLatin1String("dangling")) {
            QVERIFY(QFile::link(attackers, path));
        } else if (planted == QLatin1String("short")) {
            QVERIFY(writeBytes(path, attackerKey.left(31)));
        } else if (planted == QLatin1String("long")) {
            QVERIFY(writeBytes(path, attackerKey + 'A'));
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(writeBytes(path + QStringLiteral("/inside"), attackerKey));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // Read without create: no key (and no wait on a pipe nobody writes).
        QVERIFY(KQ_Platform_SecretBox::loadKey(path, false).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("held no key; a new key replaces it")));
        const auto box = KQ_Platform_SecretBox::fromKeyFile(path, true);
        QVERIFY(box.hasKey());
        const QString sealed = box.seal(QStringLiteral("demo1234"));
        QVERIFY(KQ_Platform_SecretBox(attackerKey).open(sealed).isNull());
        const QFileInfo now(path);
        QVERIFY(!now.isSymLink());
        QVERIFY(now.isFile());
        QCOMPARE(now.size(), 32);
        QVERIFY(fileBytes(path) != attackerKey);
        // What a link pointed to is left as it was, or not made at all.
        if (planted == QLatin1String("link"))
            QCOMPARE(fileBytes(attackers), attackerKey.left(31));
        if (planted == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(attackers));
        // Whatever held no key is kept aside as it was, for the user: a file, a folder, a link
        // (still pointing where it did), a pipe.
        const QStringList kept = QDir(m_dir.path()).entryList({QStringLiteral("planted-%1-damaged-*.key").arg(planted)}, QDir::Files | QDir::Dirs | QDir::System);
        QCOMPARE(kept.size(), 1);
        const QString copy = m_dir.filePath(kept.at(0));
        if (planted == QLatin1String("short") || planted == QLatin1String("long"))
            QCOMPARE(fileBytes(copy), planted == QLatin1String("short") ? attackerKey.left(31) : attackerKey + 'A');
        else if (planted == QLatin1String("folder"))
            QCOMPARE(fileBytes(copy + QStringLiteral("/inside")), attackerKey);
        else if (planted == QLatin1String("link") || planted == QLatin1String("dangling"))
            QCOMPARE(QFileInfo(copy).symLinkTarget(), QFileInfo(attackers).absoluteFilePath());
        QCOMPARE(KQ_Platform_SecretBox::fromKeyFile(path, true).open(sealed), QStringLiteral("demo1234"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("planted-%1.key.*").arg(planted)}, QDir::Files | QDir::System), QStringList());
    }

    // Several starting at once with no key yet: each ends with the one key that was stored.
    void startingAtOnceShareOneKey()
    {
        const QString path = m_dir.filePath(QStringLiteral("shared.key"));
        std::vector<QByteArray> keys(8);
        std::vector<std::thread> threads;
        for (QByteArray& key : keys)
            threads.emplace_back([&key, path] { key = KQ_Platform_SecretBox::loadKey(path, true); });
        for (std::thread& thread : threads)
            thread.join();
        const QByteArray stored = fileBytes(path);
        QCOMPARE(stored.size(), 32);
        for (const QByteArray& key : keys)
            QCOMPARE(key, stored);
    }

private:
    QTemporaryDir m_dir;
    QString m_keyFile;
};

KQ_QTEST_GUILESS_MAIN(TestSecretBox)
#include "tst_kq_platform_secretbox.moc"
