#pragma once

#include <QString>

// The codec of the enciphered settings values: AES in CFB-128 mode with an all-zero initial
// vector, the key's UTF-8 bytes as the AES key (16 bytes: AES-128, 32: AES-256), Base64 text
// as the stored form. The length is kept, so a value of n UTF-8 bytes is stored as
// 4 * ceil(n / 3) characters.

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
