#include "kq_platform_secretbox.h"

#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

// The AES block function and OpenSSL's GCM mode directly, not the EVP interface: EVP's first use
// loads the default provider and builds a method for every cipher it offers, which maps in about
// 2 MB of libcrypto for a few short secrets. The sealed form is the standard one (the tests hold
// known answers). AES_set_encrypt_key and AES_encrypt are marked deprecated since OpenSSL 3.0 but
// kept in the 3.x series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/modes.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;

void aesBlock(const unsigned char in[16], unsigned char out[16], const void* key)
{
    AES_encrypt(in, out, static_cast<const AES_KEY*>(key));
}

// AES-256 under the key, in GCM mode with the 12-byte nonce; the key schedule is wiped after.
class SecretBoxGcm
{
public:
    SecretBoxGcm(const QByteArray& key, const QByteArray& nonce)
    {
        if (key.size() != KQ_Platform_SecretBox::KeyBytes || nonce.size() != NonceBytes
            || AES_set_encrypt_key(reinterpret_cast<const unsigned char*>(key.constData()), KQ_Platform_SecretBox::KeyBytes * 8,
                                   &m_schedule)
                != 0)
            return;
        m_gcm = CRYPTO_gcm128_new(&m_schedule, aesBlock);
        if (m_gcm)
            CRYPTO_gcm128_setiv(m_gcm, reinterpret_cast<const unsigned char*>(nonce.constData()), NonceBytes);
    }
    ~SecretBoxGcm()
    {
        if (m_gcm)
            CRYPTO_gcm128_release(m_gcm);
        OPENSSL_cleanse(&m_schedule, sizeof m_schedule);
    }
    SecretBoxGcm(const SecretBoxGcm&) = delete;
    SecretBoxGcm& operator=(const SecretBoxGcm&) = delete;

    GCM128_CONTEXT* get() const { return m_gcm; }

private:
    AES_KEY m_schedule{};
    GCM128_CONTEXT* m_gcm = nullptr;
};

QByteArray secretBoxRandom(int n)
{
    QByteArray out(n, '\0');
    auto* words = reinterpret_cast<quint32*>(out.data());
    QRandomGenerator::system()->generate(words, words + n / 4);
    return out;
}

// The file's key: exactly the key's size, in a plain file of the user's, also one a link of the
// user's at the name leads to (a key kept with the user's other secrets).
QByteArray readSecretBoxKey(const QByteArray& name)
{
    if (KQ_Platform_PrivateFiles::target(QFile::decodeName(name)).isEmpty())
        return QByteArray();
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    QByteArray key;
    struct stat info{};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()
        && info.st_size == KQ_Platform_SecretBox::KeyBytes) {
        // Readable by its owner only, also when an older copy or a hand made it looser (the
        // owner's own rights left as they are: a key kept read-only stays so).
        if ((info.st_mode & 077) != 0)
            ::fchmod(fd, info.st_mode & 07700);
        key.resize(KQ_Platform_SecretBox::KeyBytes);
        if (::read(fd, key.data(), size_t(key.size())) != key.size())
            key.clear();
    }
    ::close(fd);
    return key;
}

// A new key in a file of its own (0600 from its creation, whatever the umask), then linked under
// the key's name: the name appears with the whole key in it or not at all, and an existing key is
// never replaced unless it was no key.
QByteArray storeNewSecretBoxKey(const QByteArray& name)
{
    const QByteArray key = secretBoxRandom(KQ_Platform_SecretBox::KeyBytes);
    QByteArray temporary = name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);   // mode 0600
    if (fd < 0)
        return QByteArray();
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    QByteArray result;
    if (written) {
        if (::link(temporary.constData(), name.constData()) == 0) {
            result = key;
        } else if (errno == EEXIST) {
            result = readSecretBoxKey(name);
            // What is there holds no key (cut short, of another size, a link to no key or not a
            // file at all): values sealed with it cannot be read in any case. rename() replaces
            // the name itself, never what a link at it points to.
            if (result.isEmpty()) {
                const QString kept = KQ_Platform_SecretBox::setAsideIfNoKey(QFile::decodeName(name));
                if (::rename(temporary.constData(), name.constData()) == 0) {
                    qWarning("the key file %s held no key; a new key replaces it%s%s", name.constData(),
                             kept.isEmpty() ? "" : ", the old file is kept as ", qPrintable(kept));
                    return key;
                }
            }
        }
    }
    ::unlink(temporary.constData());
    return result;
}

} // namespace

QByteArray KQ_Platform_SecretBox::loadKey(const QString& path, bool create)
{
    if (path.isEmpty())
        return QByteArray();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray key = readSecretBoxKey(name);
    if (!key.isEmpty() || !create)
        return key;
    return storeNewSecretBoxKey(name);
}

QString KQ_Platform_SecretBox::setAsideIfNoKey(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    // Whatever stands there that is no key (a damaged file, a folder, a pipe, a link to no key or
    // to nothing) is moved aside as it is, a link as the link: the user is told where, and what
    // it holds or points to stays theirs.
    if (path.isEmpty() || ::lstat(name.constData(), &info) != 0 || !readSecretBoxKey(name).isEmpty())
        return QString();
    return KQ_Platform_PrivateFiles::setAside(path, {}, QDateTime::currentDateTime());
}

KQ_Platform_SecretBox::KQ_Platform_SecretBox(const QByteArray& key)
    : m_key(key.size() == KeyBytes ? key : QByteArray())
{
}

KQ_Platform_SecretBox KQ_Platform_SecretBox::fromKeyFile(const QString& path, bool create)
{
    return KQ_Platform_SecretBox(loadKey(path, create));
}

bool KQ_Platform_SecretBox::hasKey() const
{
    return !m_key.isEmpty();
}

QString KQ_Platform_SecretBox::seal(const QString& secret) const
{
    if (m_key.isEmpty())
        return QString();
    const QByteArray plain = secret.toUtf8();
    const QByteArray nonce = secretBoxRandom(NonceBytes);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(TagBytes, '\0');
    const SecretBoxGcm gcm(m_key, nonce);
    if (!gcm.get()
        || CRYPTO_gcm128_encrypt(gcm.get(), reinterpret_cast<const unsigned char*>(plain.constData()),
                                 reinterpret_cast<unsigned char*>(cipher.data()), size_t(plain.size()))
            != 0)
        return QString();
    CRYPTO_gcm128_tag(gcm.get(), reinterpret_cast<unsigned char*>(tag.data()), TagBytes);
    return QString::fromLatin1((nonce + tag + cipher).toBase64());
}

QString KQ_Platform_SecretBox::open(const QString& sealed) const
{
    if (m_key.isEmpty())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < NonceBytes + TagBytes)
        return QString();
    const QByteArray& all = decoded.decoded;
    const QByteArray nonce = all.left(NonceBytes);
    const QByteArray tag = all.mid(NonceBytes, TagBytes);
    const QByteArray cipher = all.mid(NonceBytes + TagBytes);
    QByteArray plain(cipher.size(), '\0');
    const SecretBoxGcm gcm(m_key, nonce);
    // The tag is compared in constant time by CRYPTO_gcm128_finish; nothing comes out unless it matches.
    if (!gcm.get()
        || CRYPTO_gcm128_decrypt(gcm.get(), reinterpret_cast<const unsigned char*>(cipher.constData()),
                                 reinterpret_cast<unsigned char*>(plain.data()), size_t(cipher.size()))
            != 0
        || CRYPTO_gcm128_finish(gcm.get(), reinterpret_cast<const unsigned char*>(tag.constData()), TagBytes) != 0) {
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        return QString();
    }
    const QString secret = plain.isEmpty() ? QStringLiteral("") : QString::fromUtf8(plain);
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return secret;
}
