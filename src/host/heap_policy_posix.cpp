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
// 202.1 MB in ten minutes). With a fixed threshold the binned scenes (1 MiB
// and more) stay mappings, and the same tour stays flat (+0.5 % over six
// minutes with this threshold). The threshold sits above the 520 KiB
// buffer the driver puts immediate-mode vertices in: it renews that
// buffer whenever it fills while its rasterizer still draws from the last
// one (at full scale eleven times a second, as the frame hands its work over
// without waiting), and as a mapping each new one was 130 fresh pages, some
// 50 page faults a frame; from the heap it takes the block the last one
// freed.
constexpr int kLargeBlockBytes = 640 * 1024;
// Setting the mapping threshold by hand also stops glibc from moving the
// trim threshold, which then stays at its 128 KiB default: every frame that
// freed a few hundred KiB at the top of the heap handed them back with brk
// and took them again in the next frame. Each shrink cost a TLB shootdown
// across the GL driver's threads and each regrowth a page fault per 4 KiB
// page (at full scale 38 500 faults a second and 45% of the process's time in
// the kernel, for 30 fps instead of 90). The blocks below the mapping
// threshold that a frame frees are far smaller than this, so the top of the
// heap stays put; what the heap can hold beyond the live blocks is bounded by
// this, never by the length of the tour.
constexpr int kTrimBytes = 64 * 1024 * 1024;
}  // namespace

// Other C libraries keep their own policy: musl's and the BSDs' allocators
// map large blocks themselves and return freed pages on their own schedule;
// nothing here applies to them.
void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) != 1)
        DebugLog("ReturnLargeBlocksToSystem(): mallopt refused a mapping threshold of %d bytes.\n", kLargeBlockBytes);
    if (mallopt(M_TRIM_THRESHOLD, kTrimBytes) != 1)
        DebugLog("ReturnLargeBlocksToSystem(): mallopt refused a trim threshold of %d bytes.\n", kTrimBytes);
#endif
}
