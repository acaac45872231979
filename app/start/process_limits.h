#pragma once

#include <cstdint>
#include <string>

class QCoreApplication;
class QString;

namespace velmora::app {

// The address space the window needs with its reservations bounded (measured on X11 with
// accessibility on, with room to spare); under a smaller limit it cannot open.
constexpr std::uint64_t NeededAddressSpaceMiB = 240;
// The files the window holds open at most (the display, the session bus, the accessibility bus,
// the event loop's wakeups, the faces), with room to spare, counting standard input, output and
// error.
constexpr std::uint64_t NeededOpenFiles = 64;
constexpr std::uint64_t StandardStreams = 3;
// The descriptors that must be free when the program starts, as those it inherited beyond the
// standard three count against the limit too. Measured: a full start with the finder and a zoom
// holds 11 of its own on X11 with accessibility on (the display, the two buses, seven event
// loops' wakeups, a pipe) and 7 off screen at its start, and one or two more come and go while the
// faces and the keyboard's compose table are read; with 10 free it starts crippled, with 9 GLib
// aborts, with 5 it hangs waiting for the display.
constexpr std::uint64_t NeededFreeFiles = NeededOpenFiles - StandardStreams;

// The stack of every thread but the main one: the workers decode and convert pictures, which
// asks little of a stack, and each thread reserves its stack in the address space.
constexpr std::size_t WorkerStackBytes = std::size_t{2} << 20U;
// Malloc arenas: one, shared by every thread, as each further arena reserves 64 MiB.
constexpr int MallocArenas = 1;
// Qt's pool converts and scales pictures; more threads than this only reserve more stacks.
constexpr int MostPoolThreads = 4;

// Keeps what the process reserves modest: one malloc arena and small thread stacks. Called
// first, before any thread exists.
void boundMemoryReservations();

// From here on, running out of memory ends the program with one line on standard error and
// exit status 1, whether an allocation fails, a thread cannot be started, or Qt says so: never
// a wait for a thread that will not come, nor a window drawn from null pictures.
void endOnOutOfMemory();

// From here on, a window whose drawing surface could not be made (no room in the address space
// for one of the window's size, as when the window is made as large as a big screen) ends the
// program as running out of memory does, before anything is drawn into nothing.
void endOnMissingDrawingSurface(QCoreApplication& application);

// Whether a message of Qt's says that memory or threads ran out.
bool saysOutOfMemory(const QString& message);

// The line saying the address-space limit is too small for the window, or empty.
std::string addressSpaceProblem(std::uint64_t limitBytes);

// Raises the soft limit of open files to the hard one (as is common practice); the line saying
// the limit is still too small, or that too few of the files it allows are free, or empty.
std::string raiseOpenFilesLimit();

// The checks of the process's limits before Qt starts: the first problem found, or empty.
std::string limitsProblem();

} // namespace velmora::app
