/*
 * Makes and checks the stored form of passwords. hash() writes scheme, count and digest into one
 * text, and storedIterations() takes it apart again for matches() and isOutdated(). A text it does
 * not accept counts as 0 iterations, which sends matches() to the earlier form and makes
 * isOutdated() true.
 */
#include "xs_localpasswordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

const QLatin1String kPbkdf2Scheme("pbkdf2-sha256");
constexpr int kPasswordHashBytes = 32;

// The salt goes in as the bytes of its hex text, not decoded; decoding it would invalidate stored
// hashes. Empty when OpenSSL fails.
QByteArray pbkdf2(const QString& salt, const QString& password, int iterations)
{
    const QByteArray secret = password.toUtf8();
    const QByteArray saltBytes = salt.toUtf8();
    QByteArray out(kPasswordHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(saltBytes.constData()),
                          int(saltBytes.size()), iterations, EVP_sha256(), kPasswordHashBytes,
                          reinterpret_cast<unsigned char*>(out.data()))
        != 1)
        return QByteArray();
    return out;
}

// The comparison takes the same time wherever the bytes differ. Empty input never matches, so a
// failed hash cannot pass as equal.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && !a.isEmpty() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// The count of a stored PBKDF2 form, 0 for any other text.
int storedIterations(const QString& stored, QByteArray* digest)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 3 || parts.at(0) != kPbkdf2Scheme)
        return 0;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > XS_LocalPasswordHash::MaxIterations)
        return 0;
    // Strict decoding: a stray character refuses the text instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kPasswordHashBytes)
        return 0;
    if (digest)
        *digest = decoded.decoded;
    return iterations;
}

} // namespace

QString XS_LocalPasswordHash::newSalt()
{
    // Four words of 32 bits are 16 bytes, hence 32 hex digits.
    quint32 words[4];
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

QString XS_LocalPasswordHash::hash(const QString& salt, const QString& password, int iterations)
{
    const QByteArray digest = pbkdf2(salt, password, iterations);
    if (digest.isEmpty())
        return QString();
    return kPbkdf2Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(digest.toBase64());
}

bool XS_LocalPasswordHash::matches(const QString& salt, const QString& stored, const QString& password)
{
    QByteArray digest;
    if (const int iterations = storedIterations(stored, &digest))
        return sameBytes(pbkdf2(salt, password, iterations), digest);
    // The earlier form: one round of SHA-256, as hex digits.
    if (stored.size() != 64)
        return false;
    const QByteArray earlier = QCryptographicHash::hash((salt + QLatin1Char(':') + password).toUtf8(), QCryptographicHash::Sha256).toHex();
    // toHex() writes small letters, so a stored form in capitals is lowered first.
    return sameBytes(earlier, stored.toLatin1().toLower());
}

bool XS_LocalPasswordHash::isOutdated(const QString& stored)
{
    // A seeded hash of 1000 iterations is below 100000 and so outdated; one with a higher count is
    // not.
    return storedIterations(stored, nullptr) < Iterations;
}
