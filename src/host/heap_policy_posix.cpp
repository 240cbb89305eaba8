#include "host/heap_policy_posix.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "debug_log.h"

namespace {
// glibc maps blocks of 128 KiB and more on their own at first, but raises
// that threshold to the size of each such block freed, up to 32 MiB. The GL
// driver allocates and frees blocks of 0.5-4 MiB many times a frame (vertex
// buffers for immediate-mode drawing, binned scenes of the software
// rasterizer), so after the first frames they all come from the heap,
// between long-lived blocks. The heap then grows to the most such blocks a
// view ever needed at once and never shrinks: with every orbit line shown,
// resident memory climbed in steps through a half-hour camera tour (192.9 to
// 202.1 MB in ten minutes). With a fixed threshold these blocks stay
// mappings, and the same tour stays flat at 188.9 MB.
constexpr int kLargeBlockBytes = 256 * 1024;
}  // namespace

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) != 1)
        DebugLog("ReturnLargeBlocksToSystem(): mallopt refused a mapping threshold of %d bytes.\n", kLargeBlockBytes);
#endif
}
