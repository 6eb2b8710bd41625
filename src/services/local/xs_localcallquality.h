#pragma once

#include "xs_call.h"

#include <QRandomGenerator>

// The network quality a call reports: figures of a level (0 good, 1 fair, 2 poor) that vary a
// little from report to report, and the level a set of figures deserves, so that the quality icon
// (which shows the level) and the detail window (which shows the figures) always agree.
class XS_LocalCallQuality
{
public:
    // How often a connected call reports its quality.
    static constexpr int ReportMs = 5000;

    // Plausible figures of that level for an audio or a video call.
    static XS_QosInfoData figures(int level, bool video, QRandomGenerator& random);
    // 0 good (loss under 1 %, delay under 150 ms), 1 fair (loss under 5 %, delay under 300 ms),
    // 2 poor.
    static int levelOf(const XS_QosInfoData& figures);
};
