/*
 * Runs the peer console on a data folder, turns its tab-separated listing into records, and
 * repeats that until a fitting record stops moving. Each look is a new console process, so no
 * state is kept between calls.
 */
#include "kq_peerwindows.h"

#include "kq_testenv.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace KqPeerWindows {

QList<Shown> parse(const QString& listing)
{
    QList<Shown> out;
    QString window;
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const QStringList at = f.at(1).split(QLatin1Char(','));
        const QStringList size = f.at(2).split(QLatin1Char('x'));
        // Set before the append, so a window's record carries its own name and the lines below
        // inherit it until the next window line.
        if (f.at(0) == QLatin1String("window"))
            window = f.at(3);
        // The text may itself hold tabs, so the fields from the fifth on are joined again.
        out.append({f.at(0), QRect(at.value(0).toInt(), at.value(1).toInt(), size.value(0).toInt(), size.value(1).toInt()), f.at(3),
                    f.mid(4).join(QLatin1Char('\t')), window});
    }
    return out;
}

QList<Shown> shown(const QString& dataDir)
{
    QProcess console;
    console.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"), {QStringLiteral("--data-dir"), dataDir, QStringLiteral("windows")});
    if (!console.waitForFinished(20000))
        return {};
    return parse(QString::fromUtf8(console.readAllStandardOutput()));
}

std::optional<Shown> waitFor(const QString& dataDir, const std::function<bool(const Shown&)>& fits, int timeoutMs)
{
    std::optional<Shown> last;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        std::optional<Shown> now;
        for (const Shown& s : shown(dataDir))
            if (fits(s)) {
                now = s;
                break;
            }
        if (now && last && now->rect == last->rect)
            return now;
        // An empty now clears last too, so something that vanishes between looks starts over.
        last = now;
        QTest::qWait(300);
    }
    return std::nullopt;
}

} // namespace KqPeerWindows
