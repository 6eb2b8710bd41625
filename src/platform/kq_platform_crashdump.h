#pragma once

#include <QString>

#include <csignal>

// Crash dumps. A fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS) is caught on an
// alternate stack and written to "trelvane.dmp" in the dump folder with async-signal-safe calls
// only (signal, fault address, backtrace); the process then ends with that signal. Renaming the
// dump into the numbered set is not signal-safe, so it happens at the next start.

// Base name of the fresh dump and of the numbered dumps ("trelvane" + one character + ".dmp").
inline constexpr const char* kCrashDumpBaseName = "trelvane";

// The fresh dump's path in a folder: folder + "/trelvane.dmp", native separators.
QString crashDumpPath(const QString& dumpDirectory);

// Numbers a dump left by the previous run (when there is one), then installs the handler for
// this run. Call first thing in main(); dumpDirectory is the data directory. False when the
// handler could not be installed.
bool installCrashHandler(const QString& dumpDirectory);

// The signal handler: writes the dump and ends the process with the signal it caught.
void topLevelExceptionFilter(int signalNumber, siginfo_t* info, void* context);

// Writes one dump to path (created or truncated, mode 0600). Async-signal-safe; nothing happens
// when the file cannot be created.
void writeCrashDump(const char* path, int signalNumber, const siginfo_t* info);

// Turns the fresh dump into a numbered one, keeping at most five: it takes the first free number
// ("trelvane0.dmp" at the first crash); with five numbered dumps the oldest goes and each takes
// the next older name.
void rotateCrashDumps(const QString& dumpDirectory);
