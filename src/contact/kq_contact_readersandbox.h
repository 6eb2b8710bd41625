#pragma once

#include <QtGlobal>

#include <initializer_list>

// What a process that reads one file someone else made keeps of the user's rights once it has
// what it needs: a library that a hostile file leads to write where it should not then runs in a
// process that can do no more than read the descriptors it holds and write its output.
namespace KQ_Contact_ReaderSandbox {

// Drops the rights of this process for good, in this order: every descriptor it inherited is
// closed but the standard input, output and error and those of keep; its environment is emptied;
// it leaves no core dump and cannot be traced; it can gain no privilege (no new privileges: no
// set-user-ID program raises it); it may run cpuSeconds of processor time, take memoryBytes of
// address space (not under the address sanitizer, whose shadow takes terabytes), write no byte
// to a file and open no descriptor more; and a system call filter then refuses (EPERM) every
// call but reading and writing its descriptors, seeking and closing them, asking their status,
// memory that is never executable, signals to itself and its end: no open, no socket, no
// process, no exec. A sanitizer is told first, so that it can still report there.
// True when all of it holds; false when the kernel took no filter (the rest then holds). Call it
// before the first byte of the file is read, with no other thread running.
bool enter(int cpuSeconds, qint64 memoryBytes, std::initializer_list<int> keep = {});

} // namespace KQ_Contact_ReaderSandbox
