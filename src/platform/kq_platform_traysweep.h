#pragma once

// Tray icons left behind by a crashed run. The desktop's tray drops an icon as soon as its
// owner is gone, so there is nothing to sweep here: the sweep does nothing.
void sweepStaleTrayIcons();

// Whether the process is a 32-bit one on a 64-bit system with an emulation layer (only the sweep
// asked). The client is built for the machine it runs on: always false.
bool isWow64();
