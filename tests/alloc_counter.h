// Counts every heap allocation of a test program while Counting is set:
// operator new, and with the GNU C library the C allocator behind it too.
// It replaces the program's allocation functions, so exactly one source
// file of a test program includes it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

// With the GNU C library the C allocator is counted too: its functions are
// replaced here and reach the library's own through their __libc_ names.
// With other C libraries only operator new is counted.
#if defined(__GLIBC__)
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *p);
}
#endif

namespace {
bool Counting = false;
int Allocations = 0;
void Count() {
  if (Counting) ++Allocations;
}

#if defined(__GLIBC__)
const int CountedAllocators = 2;
void *RawAllocate(std::size_t size) { return __libc_malloc(size); }
void RawFree(void *p) { __libc_free(p); }
#else
const int CountedAllocators = 1;
void *RawAllocate(std::size_t size) { return std::malloc(size); }
// Not inlined: GCC would take the free() of what operator new returned for
// a mismatch (-Wmismatched-new-delete), though both sides are ours.
[[gnu::noinline]] void RawFree(void *p) { std::free(p); }
#endif
}  // namespace

#if defined(__GLIBC__)
extern "C" {
void *malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void *realloc(void *p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void free(void *p) { __libc_free(p); }
}
#endif

void *operator new(std::size_t size) {
  Count();
  if (void *p = RawAllocate(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { RawFree(p); }
void operator delete[](void *p) noexcept { RawFree(p); }
void operator delete(void *p, std::size_t) noexcept { RawFree(p); }
void operator delete[](void *p, std::size_t) noexcept { RawFree(p); }
