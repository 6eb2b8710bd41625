#pragma once

#include <QCoreApplication>

#include <cstdio>

#include "kq_benchwait.h"
#include "xs_control.h"

// Lets every answer of the local backend be delivered; says so under the benchmark's name when
// some are still pending after ten minutes.
inline void drainAnswers(const char* bench)
{
    if (!spinUntil([] { return XS_LocalControl::instance()->pending() == 0; }, 600000))
        std::printf("%s: answers still pending\n", bench);
    QCoreApplication::processEvents();
}
