#pragma once

#include <cstddef>

namespace vorla {

/// How the C heap holds memory that the program has let go, so that what the system counts follows
/// what is really in use. Without glibc or Linux these do nothing.
namespace heap {

/// Before any thread starts.
void shape();

/// Hands back the free pages inside the heap, as when a whole screen has gone.
void giveBackFreePages();

/// Hands back the whole pages among `bytes` from `begin`, of a block that is still allocated and
/// whose contents there are done with: read once from front to back, as a picture on its way
/// elsewhere, whose copy would otherwise be held at the same time. They read as zeros afterwards.
void giveBackPagesOf(const void* begin, std::size_t bytes);

}  // namespace heap

}  // namespace vorla
