#pragma once

#include <QString>

// The codecs of the enciphered settings values.
//
// The earlier form (cryptText): AES in CFB-128 mode with an all-zero initial vector, the key's
// UTF-8 bytes as the AES key (16 bytes: AES-128, 32: AES-256), Base64 text as the stored form.
// The length is kept, so a value of n UTF-8 bytes is stored as 4 * ceil(n / 3) characters. Every
// value shares the first keystream block, so it is only read now, never written.
//
// The sealed form (sealText): "v3:" + the secret box's form (KQ_Platform_SecretBox: AES-256-GCM
// with a fresh random nonce and a tag), the one the embedded service seals its remembered
// passwords with. The 32-byte key is random and the installation's own (KQ_Common_SettingsKey);
// a wrong key or a changed value reads as no value, never as garbage.
//
// The sealed form of an earlier version, still read and sealed anew at the next save: "v2:" +
// Base64 of a random 16-byte vector, the AES-256-CFB ciphertext and the first 16 bytes of an
// HMAC-SHA-256 over vector and ciphertext, under the same key (the MAC's key derived from it).

// Whether the cipher can take the key as it stands: 16 or 32 UTF-8 bytes, none of them zero (the
// cipher reads the key up to its first zero byte, so a key with one would be measured twice).
bool isUsableCipherKey(const QString& key);

// Mode 1 enciphers text into stored form; any other mode deciphers stored form into text
// (cut at the first zero byte). An empty text gives an empty result; a key that
// isUsableCipherKey refuses gives a null result and a warning, never a stored form of zeros.
QString cryptText(const QString& text, const QString& key, int mode);

// Both return 0 when done; -1 (and nothing written to out) when the zero-terminated key is
// neither 16 nor 32 characters long. out must hold length bytes.
int aesCfb128Encrypt(const unsigned char* in, int length, const char* key, unsigned char* out);
int aesCfb128Decrypt(const unsigned char* in, int length, const char* key, unsigned char* out);

// The 32 bytes a sealed form needs.
constexpr int kSealKeyBytes = 32;

// Whether stored is in a sealed form ("v3:" or "v2:"); the earliest form never holds ':'.
bool isSealedText(const QString& stored);
// The sealed form of text: a different one at every call. An empty text gives an empty result;
// a key of another size, or no randomness, a null result.
QString sealText(const QString& text, const QByteArray& key);
// The text of a sealed form, either version; a null result when it is not one, does not check out
// with the key, or the key has another size. An empty stored form gives an empty text.
QString openSealedText(const QString& stored, const QByteArray& key);
