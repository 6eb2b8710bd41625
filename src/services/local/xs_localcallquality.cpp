/*
 * Draws random quality figures from the band of a level and grades such figures back to a level.
 * The bands and the limits in levelOf() must be changed together, or a drawn figure may grade
 * differently.
 */
#include "xs_localcallquality.h"

#include <algorithm>

namespace {

// One band of figures per level: loss in 1/100 %, delay and jitter in ms, the share of the
// nominal bit rate that gets through in %.
struct Band
{
    int lossMin, lossMax;
    int delayMin, delayMax;
    int jitterMin, jitterMax;
    int rateShare;
};

// The middle row has loss from 1.5 % to 4 % and delay up to 260 ms, which levelOf() grades 1.
constexpr Band bands[] = {
    {0, 40, 30, 60, 2, 8, 100},
    {150, 400, 160, 260, 20, 40, 75},
    {700, 1500, 350, 600, 60, 120, 45},
};

int between(QRandomGenerator& random, int low, int high)
{
    // Both ends are included: bounded() excludes its limit, hence the + 1.
    return low + int(random.bounded(uint(high - low + 1)));
}

} // namespace

XS_QosInfoData XS_LocalCallQuality::figures(int level, bool video, QRandomGenerator& random)
{
    const Band& band = bands[std::clamp(level, 0, 2)];
    const int nominal = video ? 512000 : 64000;
    XS_QosInfoData out;
    out.recvLoss = between(random, band.lossMin, band.lossMax);
    out.sendLoss = between(random, band.lossMin, band.lossMax);
    out.delay = between(random, band.delayMin, band.delayMax);
    out.jitter = between(random, band.jitterMin, band.jitterMax);
    // For video at level 1 this is 5120 times 72 to 75, so 368640 to 384000.
    out.recvBitRate = nominal / 100 * between(random, band.rateShare - 3, std::min(band.rateShare, 100));
    out.sendBitRate = nominal / 100 * between(random, band.rateShare - 3, std::min(band.rateShare, 100));
    return out;
}

int XS_LocalCallQuality::levelOf(const XS_QosInfoData& figures)
{
    const int loss = std::max(figures.recvLoss, figures.sendLoss);
    if (loss < 100 && figures.delay < 150)
        return 0;
    if (loss < 500 && figures.delay < 300)
        return 1;
    return 2;
}
