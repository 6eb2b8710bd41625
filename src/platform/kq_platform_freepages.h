#pragma once

// The C library's allocator keeps the memory a program frees for its next allocations and hands
// little of it back to the system: after a window that held many rows closes, the client would
// stay as large as it was at its largest for as long as it runs. Its free pages are given back.
namespace KQ_Platform_FreePages {

// Gives back the allocator's free pages, once the event loop has run (so that what is deleted
// later goes as well), once however often asked meanwhile; nothing where the C library cannot.
// Call on the GUI thread.
void giveBackSoon();
// Whether a giving back is asked for and has not run yet.
bool isPending();

} // namespace KQ_Platform_FreePages
