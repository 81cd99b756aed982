#include "engine/core/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vorla::heap {
namespace {

/// Pictures, sounds and, with software OpenGL, textures are larger than this. Each is mapped on
/// its own and goes back to the system when it is freed, instead of leaving a hole in the heap.
constexpr int LEAST_MAPPED_BYTES = 256 << 10;

}  // namespace

void shape() {
#ifdef __GLIBC__
  // With a heap for each thread, every one would keep the room of its largest picture for good.
  mallopt(M_ARENA_MAX, 1);
  // Fixed, because the allocator would otherwise raise it to the largest block yet freed.
  mallopt(M_MMAP_THRESHOLD, LEAST_MAPPED_BYTES);
#endif
}

void giveBackFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vorla::heap
