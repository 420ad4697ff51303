#include "app/windows/support/help_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes allocated and not freed (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace dorvant {

std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace dorvant
