#pragma once

#include <QString>

// How the service keeps its accounts' passwords: PBKDF2-HMAC-SHA-256 (OpenSSL's) over the
// password's UTF-8 bytes with the account's random salt, stored as
// "pbkdf2-sha256$<iterations>$<Base64 of 32 bytes>" beside the salt. A sign-in costs one hash at the
// stored count; a form older or cheaper than Iterations is hashed again at its next sign-in.
//
// The earlier form, still checked (and replaced at the next sign-in): 64 hex digits of
// SHA-256(salt ":" password), one round.
namespace XS_LocalPasswordHash {

// What a password set or a sign-in stores: about 25 ms of one core here (bench_signin).
constexpr int Iterations = 100000;
// What seeding from the world file stores: the world file lists those passwords in the clear
// beside the program, so a slow hash would guard nothing while it made every first start wait
// for some fifty of them; each is hashed at Iterations at its account's first sign-in.
constexpr int SeedIterations = 1000;
// A stored count above this is refused: a world file edited to ask for billions of rounds must
// not hang the sign-in.
constexpr int MaxIterations = 10000000;

// A new random salt (32 hex digits).
QString newSalt();
// The stored form of password under salt at iterations; "" when OpenSSL fails.
QString hash(const QString& salt, const QString& password, int iterations = Iterations);
// Whether password gives stored (either form) under salt.
bool matches(const QString& salt, const QString& stored, const QString& password);
// Whether stored is of the earlier form or of fewer iterations than Iterations.
bool isOutdated(const QString& stored);

} // namespace XS_LocalPasswordHash
