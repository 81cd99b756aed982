#include "engine/core/Heap.h"

#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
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

void giveBackPagesOf(const void* begin, std::size_t bytes) {
#ifdef __linux__
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  // Only pages wholly inside, so that the allocator's own words beside the block stay.
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + bytes) / page * page;
  if (end > first) {
    madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
  }
#else
  (void)begin;
  (void)bytes;
#endif
}

}  // namespace vorla::heap
