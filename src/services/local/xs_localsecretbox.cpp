#include "xs_localsecretbox.h"

#include <QFile>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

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
    QByteArray cipher(plain.size() + 16, '\0');
    QByteArray tag(TagSize, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0;
    int total = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData()))
            != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &len,
                             reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()))
            != 1)
        return QString();
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) != 1)
        return QString();
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        return QString();
    cipher.truncate(total);
    return QString::fromLatin1((nonce + tag + cipher).toBase64());
}

QString XS_LocalSecretBox::open(const QString& sealed) const
{
    const QByteArray all = QByteArray::fromBase64(sealed.toLatin1());
    if (m_key.isEmpty() || all.size() < NonceSize + TagSize)
        return QString();
    const QByteArray nonce = all.left(NonceSize);
    QByteArray tag = all.mid(NonceSize, TagSize);
    const QByteArray cipher = all.mid(NonceSize + TagSize);
    QByteArray plain(cipher.size() + 16, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0;
    int total = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData()))
            != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                             reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size()))
            != 1)
        return QString();
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + total, &len) != 1)
        return QString();
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}
