#pragma once

#include <QByteArray>
#include <QString>

// Keeps the passwords that the login service remembers on this device out of the clear: each is
// sealed with AES-256-GCM under a random key kept in its own file (mode 0600) beside the world.
class XS_LocalSecretBox
{
public:
    // keyFile is made with a fresh random key when it does not exist.
    explicit XS_LocalSecretBox(const QString& keyFile);

    // Base64 of nonce, tag and cipher text; "" when sealing failed (no key).
    QString seal(const QString& secret) const;
    // The secret; "" for an empty, damaged or foreign text.
    QString open(const QString& sealed) const;

private:
    QByteArray m_key;
};
