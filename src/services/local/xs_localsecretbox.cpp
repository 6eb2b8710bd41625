#include "xs_localsecretbox.h"

#include <QFile>
#include <QRandomGenerator>

// The AES block function and OpenSSL's GCM mode directly, not the EVP interface: EVP's first use
// loads the default provider and builds a method for every cipher it offers, which maps in about
// 2 MB of libcrypto for a few short secrets. The sealed form is the same (the tests hold known
// answers). AES_set_encrypt_key and AES_encrypt are marked deprecated since OpenSSL 3.0 but kept
// in the 3.x series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/modes.h>

namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

void aesBlock(const unsigned char in[16], unsigned char out[16], const void* key)
{
    AES_encrypt(in, out, static_cast<const AES_KEY*>(key));
}

// AES-256 under the key, in GCM mode with the 12-byte nonce; the key schedule is wiped after.
class Gcm
{
public:
    Gcm(const QByteArray& key, const QByteArray& nonce)
    {
        if (key.size() != KeySize || nonce.size() != NonceSize
            || AES_set_encrypt_key(reinterpret_cast<const unsigned char*>(key.constData()), KeySize * 8, &m_schedule) != 0)
            return;
        m_gcm = CRYPTO_gcm128_new(&m_schedule, aesBlock);
        if (m_gcm)
            CRYPTO_gcm128_setiv(m_gcm, reinterpret_cast<const unsigned char*>(nonce.constData()), NonceSize);
    }
    ~Gcm()
    {
        if (m_gcm)
            CRYPTO_gcm128_release(m_gcm);
        OPENSSL_cleanse(&m_schedule, sizeof m_schedule);
    }
    Gcm(const Gcm&) = delete;
    Gcm& operator=(const Gcm&) = delete;

    GCM128_CONTEXT* get() const { return m_gcm; }

private:
    AES_KEY m_schedule{};
    GCM128_CONTEXT* m_gcm = nullptr;
};

QByteArray randomBytes(int n)
{
    QByteArray out(n, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(out.data()), reinterpret_cast<quint32*>(out.data()) + n / 4);
    return out;
}

} // namespace

XS_LocalSecretBox::XS_LocalSecretBox(const QString& keyFile)
{
    QFile file(keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        m_key = file.read(KeySize + 1);
        if (m_key.size() != KeySize)
            m_key.clear();
        return;
    }
    const QByteArray key = randomBytes(KeySize);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(key) == KeySize && file.flush())
        m_key = key;
}

QString XS_LocalSecretBox::seal(const QString& secret) const
{
    if (m_key.isEmpty())
        return QString();
    const QByteArray plain = secret.toUtf8();
    const QByteArray nonce = randomBytes(NonceSize);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(TagSize, '\0');
    const Gcm gcm(m_key, nonce);
    if (!gcm.get()
        || CRYPTO_gcm128_encrypt(gcm.get(), reinterpret_cast<const unsigned char*>(plain.constData()),
                                 reinterpret_cast<unsigned char*>(cipher.data()), size_t(plain.size()))
            != 0)
        return QString();
    CRYPTO_gcm128_tag(gcm.get(), reinterpret_cast<unsigned char*>(tag.data()), TagSize);
    return QString::fromLatin1((nonce + tag + cipher).toBase64());
}

QString XS_LocalSecretBox::open(const QString& sealed) const
{
    const QByteArray all = QByteArray::fromBase64(sealed.toLatin1());
    if (m_key.isEmpty() || all.size() < NonceSize + TagSize)
        return QString();
    const QByteArray nonce = all.left(NonceSize);
    const QByteArray tag = all.mid(NonceSize, TagSize);
    const QByteArray cipher = all.mid(NonceSize + TagSize);
    QByteArray plain(cipher.size(), '\0');
    const Gcm gcm(m_key, nonce);
    // The tag is compared in constant time by CRYPTO_gcm128_finish; nothing comes out unless it matches.
    if (!gcm.get()
        || CRYPTO_gcm128_decrypt(gcm.get(), reinterpret_cast<const unsigned char*>(cipher.constData()),
                                 reinterpret_cast<unsigned char*>(plain.data()), size_t(cipher.size()))
            != 0
        || CRYPTO_gcm128_finish(gcm.get(), reinterpret_cast<const unsigned char*>(tag.constData()), TagSize) != 0) {
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        return QString();
    }
    return QString::fromUtf8(plain);
}
