#pragma once

#include <QByteArray>
#include <QString>

// Seals short secrets (remembered passwords, settings values) with AES-256-GCM under a random
// 32-byte key kept in a key file of its own. The sealed form is Base64 of a fresh 12-byte nonce,
// the 16-byte tag and the cipher text: a changed byte or another key opens to nothing, never to
// garbage. The client's settings and the embedded service each keep their own key file; this one
// piece makes, reads and uses both.
class KQ_Platform_SecretBox
{
public:
    static constexpr int KeyBytes = 32;

    // The key in the file at path: a plain file of the user's, exactly KeyBytes long, also where a
    // link of the user's at its name leads (KQ_Platform_PrivateFiles::target; made readable by its
    // owner only if it was looser). When create is on and there is no such key, a new one is made
    // in a file of its own (0600 from its creation) and linked under the name: the name holds a
    // whole key or none, two processes starting at once end with the same key, and whatever stood
    // there that was no key (a link to no key, a file cut short) is kept aside first
    // (setAsideIfNoKey) and replaced, never written through. "" when there is no key.
    static QByteArray loadKey(const QString& path, bool create);
    // Whatever stands at path that holds no key (a file cut short, of another size or not the
    // user's, a folder, a pipe, a link to no key or to nothing) is kept aside untouched (a link as
    // the link) as "<name>-damaged-<date>-<time>.<suffix>"
    // (KQ_Platform_PrivateFiles::setAside), so that the values sealed with the key it held are not
    // lost without a trace. Where it was kept, or "" when there was nothing of the kind.
    static QString setAsideIfNoKey(const QString& path);

    explicit KQ_Platform_SecretBox(const QByteArray& key);
    // The box of a key file (loadKey).
    static KQ_Platform_SecretBox fromKeyFile(const QString& path, bool create);

    bool hasKey() const;
    // The sealed form; "" when there is no key.
    QString seal(const QString& secret) const;
    // The secret; null for a text that is not a sealed form of this key (damaged, foreign, empty).
    QString open(const QString& sealed) const;

private:
    QByteArray m_key;
};
