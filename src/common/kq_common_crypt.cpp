#include "kq_common_crypt.h"

#include "kq_platform_secretbox.h"

#include <QByteArray>
#include <QDebug>

// The AES block functions directly, not the EVP interface: EVP's first use loads the default
// provider and builds a method for every cipher it offers, which maps in about 2 MB of libcrypto
// for one settings value. The key schedule and the mode are OpenSSL's own, so the stored form is
// the same. These functions are marked deprecated since OpenSSL 3.0 but kept in the 3.x series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <cstring>

namespace {

int aesCfb128WithVector(const unsigned char* in, int length, const unsigned char* key, size_t keyLength,
                        const unsigned char* vector, unsigned char* out, bool encrypt)
{
    if (keyLength != 16 && keyLength != 32)
        return -1;
    if (length <= 0)
        return 0;
    AES_KEY schedule;
    // CFB runs the block cipher forwards in both directions.
    if (AES_set_encrypt_key(key, int(keyLength * 8), &schedule) != 0)
        return -1;
    unsigned char iv[16];
    std::memcpy(iv, vector, sizeof iv);
    int used = 0;
    AES_cfb128_encrypt(in, out, size_t(length), &schedule, iv, &used, encrypt ? AES_ENCRYPT : AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return 0;
}

int aesCfb128(const unsigned char* in, int length, const char* key, unsigned char* out, bool encrypt)
{
    static const unsigned char zeroVector[16] = {0};
    const size_t keyLength = key ? std::strlen(key) : 0;
    return aesCfb128WithVector(in, length, reinterpret_cast<const unsigned char*>(key), keyLength, zeroVector, out, encrypt);
}

constexpr int kSealVectorBytes = 16;
constexpr int kSealTagBytes = 16;
const QLatin1String kSealPrefix("v3:");
const QLatin1String kCfbSealPrefix("v2:");

// The earlier sealed form's MAC has a key of its own, derived from the value key, so that the two
// never meet.
QByteArray sealTag(const QByteArray& key, const QByteArray& vectorAndCipher)
{
    const QByteArray macKey = QCryptographicHash::hash("calvrenna settings mac" + key, QCryptographicHash::Sha256);
    return QMessageAuthenticationCode::hash(vectorAndCipher, macKey, QCryptographicHash::Sha256).left(kSealTagBytes);
}

} // namespace

int aesCfb128Encrypt(const unsigned char* in, int length, const char* key, unsigned char* out)
{
    return aesCfb128(in, length, key, out, true);
}

int aesCfb128Decrypt(const unsigned char* in, int length, const char* key, unsigned char* out)
{
    return aesCfb128(in, length, key, out, false);
}

bool isUsableCipherKey(const QString& key)
{
    const QByteArray bytes = key.toUtf8();
    return (bytes.size() == 16 || bytes.size() == 32) && !bytes.contains('\0');
}

QString cryptText(const QString& text, const QString& key, int mode)
{
    if (text.isEmpty())
        return QString();
    const bool encrypt = mode == 1;
    // Deciphering: the Base64 decoder skips characters outside its alphabet.
    const QByteArray input = encrypt ? text.toUtf8() : QByteArray::fromBase64(text.toUtf8());
    const QByteArray keyBytes = key.toUtf8();
    if (!isUsableCipherKey(key)) {
        // Deciphering or enciphering with a key the cipher cannot take would give zeros in place
        // of the value: nothing is better than garbage reported as stored.
        qWarning("cryptText: the key has %d UTF-8 bytes%s; AES takes 16 or 32 and no zero byte", int(keyBytes.size()),
                 keyBytes.contains('\0') ? " with a zero byte" : "");
        return QString();
    }
    QByteArray output(input.size() + 1, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (encrypt)
        aesCfb128Encrypt(in, int(input.size()), keyBytes.constData(), out);
    else
        aesCfb128Decrypt(in, int(input.size()), keyBytes.constData(), out);

    if (encrypt)
        return QString::fromLatin1(output.left(input.size()).toBase64());
    return QString::fromUtf8(output.constData()); // up to the first zero byte
}

bool isSealedText(const QString& stored)
{
    return stored.startsWith(kSealPrefix) || stored.startsWith(kCfbSealPrefix);
}

QString sealText(const QString& text, const QByteArray& key)
{
    if (text.isEmpty() || key.size() != kSealKeyBytes)
        return QString();
    const QString sealed = KQ_Platform_SecretBox(key).seal(text);
    return sealed.isEmpty() ? QString() : kSealPrefix + sealed;
}

namespace {

// The earlier sealed form: vector, AES-256-CFB ciphertext and MAC.
QString openCfbSealedText(const QString& stored, const QByteArray& key)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kCfbSealPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kSealVectorBytes + kSealTagBytes)
        return QString();
    const QByteArray& sealed = decoded.decoded;
    const QByteArray body = sealed.left(sealed.size() - kSealTagBytes);
    const QByteArray tag = sealTag(key, body);
    if (CRYPTO_memcmp(tag.constData(), sealed.constData() + body.size(), kSealTagBytes) != 0)
        return QString();
    const int length = int(body.size() - kSealVectorBytes);
    QByteArray plain(length, '\0');
    const auto* vector = reinterpret_cast<const unsigned char*>(body.constData());
    if (aesCfb128WithVector(vector + kSealVectorBytes, length, reinterpret_cast<const unsigned char*>(key.constData()),
                            size_t(key.size()), vector, reinterpret_cast<unsigned char*>(plain.data()), false)
        != 0)
        return QString();
    return length == 0 ? QStringLiteral("") : QString::fromUtf8(plain);
}

} // namespace

QString openSealedText(const QString& stored, const QByteArray& key)
{
    if (key.size() != kSealKeyBytes)
        return QString();
    if (stored.startsWith(kCfbSealPrefix))
        return openCfbSealedText(stored, key);
    if (!stored.startsWith(kSealPrefix))
        return QString();
    return KQ_Platform_SecretBox(key).open(stored.mid(kSealPrefix.size()));
}
