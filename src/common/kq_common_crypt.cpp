#include "kq_common_crypt.h"

#include <QByteArray>
#include <QDebug>

// The AES block functions directly, not the EVP interface: EVP's first use loads the default
// provider and builds a method for every cipher it offers, which maps in about 2 MB of libcrypto
// for one settings value. The key schedule and the mode are OpenSSL's own, so the stored form is
// the same. These functions are marked deprecated since OpenSSL 3.0 but kept in the 3.x series.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <cstring>

namespace {

int aesCfb128(const unsigned char* in, int length, const char* key, unsigned char* out, bool encrypt)
{
    const size_t keyLength = key ? std::strlen(key) : 0;
    if (keyLength != 16 && keyLength != 32)
        return -1;
    if (length <= 0)
        return 0;
    AES_KEY schedule;
    // CFB runs the block cipher forwards in both directions.
    if (AES_set_encrypt_key(reinterpret_cast<const unsigned char*>(key), int(keyLength * 8), &schedule) != 0)
        return -1;
    unsigned char iv[16] = {0};
    int used = 0;
    AES_cfb128_encrypt(in, out, size_t(length), &schedule, iv, &used, encrypt ? AES_ENCRYPT : AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return 0;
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
