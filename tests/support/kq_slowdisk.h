#pragma once

#include <QProcessEnvironment>

// A disk whose locks answer slowly, as a network home folder's do, for the processes a test
// starts: the library kq_slowlocks, preloaded, makes every flock() of a ".lock" file, and every
// unlink() or rename() of one, that much slower.
namespace KqSlowDisk {

// What a process started with env needs to see its locks answer in ms milliseconds.
void slowLocks(QProcessEnvironment& env, int ms);

} // namespace KqSlowDisk
