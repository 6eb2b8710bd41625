// The cost of a sign-in's password check in the embedded service: one PBKDF2-HMAC-SHA-256 at the
// stored count (XS_LocalPasswordHash), the first sign-in of a seeded account (a check at the
// seeding's cost, then the password hashed anew at the full cost), and what seeding the shipped
// demo world costs now that every account is hashed at the seeding's cost. Also the memory that
// OpenSSL's first PBKDF2 maps in (its default provider).
//
// Figures on the shared 8-core machine (RelWithDebInfo, a load average of about 30 from other
// builds), medians of 15:
//   first PBKDF2 of the process (OpenSSL's provider):     4.6 ms, +2.3 MB resident
//   PBKDF2, 1,000 iterations (seeding):                    0.27 ms a hash
//   PBKDF2, 100,000 iterations (a sign-in):               27 ms a hash, 29 ms a check
//   seeding the demo world (51 accounts):                 153 ms in all (its hashes about 14 ms)
//   an account's first sign-in (check, hash anew, store): 43 ms
//   a later sign-in:                                      37 ms
//   a wrong password:                                     47 ms
// One round of SHA-256 took about a microsecond: 200,020 guesses at three accounts found the
// demo password in 0.18 s; at 100,000 iterations the same list costs about 4.5 hours of one core.

#include "kq_benchmemory.h"
#include "xs_localpasswordhash.h"
#include "xs_localworld.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples.at(samples.size() / 2);
}

template<typename F>
double timeMs(F&& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString salt = XS_LocalPasswordHash::newSalt();

    const long before = rssKiB();
    const double firstMs = timeMs([&] { XS_LocalPasswordHash::hash(salt, QStringLiteral("demo1234"), 1); });
    std::printf("first PBKDF2 of the process (loads OpenSSL's provider): %.1f ms, resident memory +%ld KiB\n", firstMs,
                rssKiB() - before);

    for (int iterations : {XS_LocalPasswordHash::SeedIterations, XS_LocalPasswordHash::Iterations}) {
        std::vector<double> samples;
        QString stored;
        for (int i = 0; i < 15; ++i)
            samples.push_back(timeMs([&] { stored = XS_LocalPasswordHash::hash(salt, QStringLiteral("demo1234"), iterations); }));
        std::vector<double> checks;
        for (int i = 0; i < 15; ++i)
            checks.push_back(timeMs([&] { XS_LocalPasswordHash::matches(salt, stored, QStringLiteral("demo1234")); }));
        std::printf("PBKDF2-HMAC-SHA-256, %6d iterations: hash %.2f ms, check %.2f ms (median of 15)\n", iterations,
                    medianMs(samples), medianMs(checks));
    }

    // The shipped demo world: seeding, then sign-ins through the world's own check.
    QTemporaryDir dir;
    XS_LocalWorld world;
    const QString worldFile = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/world/world.json");
    const double seedMs = timeMs([&] { world.open(dir.filePath(QStringLiteral("data")), worldFile, QDateTime::currentDateTime()); });
    if (!world.isOpen()) {
        std::printf("the demo world %s could not be seeded: %s\n", qPrintable(worldFile), qPrintable(world.lastError()));
        return 1;
    }
    const int accounts = world.scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt();
    std::printf("seeding the demo world (%d accounts at %d iterations each): %.0f ms\n", accounts, XS_LocalPasswordHash::SeedIterations,
                seedMs);
    std::vector<double> firstSignIns;
    std::vector<double> laterSignIns;
    for (int n = 1; n <= 15; ++n) {
        const QString account = QStringLiteral("+3752910000%1").arg(n, 2, 10, QLatin1Char('0'));
        firstSignIns.push_back(timeMs([&] { world.checkPassword(account, QStringLiteral("demo1234")); }));
        laterSignIns.push_back(timeMs([&] { world.checkPassword(account, QStringLiteral("demo1234")); }));
    }
    std::printf("an account's first sign-in (seeded form checked, hashed anew and stored): %.1f ms (median of 15)\n",
                medianMs(firstSignIns));
    std::printf("a later sign-in (full cost): %.1f ms (median of 15)\n", medianMs(laterSignIns));
    std::printf("a wrong password: %.1f ms\n", timeMs([&] { world.checkPassword(QStringLiteral("+375291000001"), QStringLiteral("guess")); }));
    return 0;
}
