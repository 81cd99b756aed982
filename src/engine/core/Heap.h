#pragma once

namespace vorla {

/// How the C heap holds memory that the program has let go, so that what the system counts follows
/// what is really in use. Without glibc these do nothing.
namespace heap {

/// Before any thread starts.
void shape();

/// Hands back the free pages inside the heap, as when a whole screen has gone.
void giveBackFreePages();

}  // namespace heap

}  // namespace vorla
