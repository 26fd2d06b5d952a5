#include "core/settings/MemoryReuse.h"

#include <malloc.h>

void KeepFreedMemoryForReuse() {
    // Each fill of a list of thousands of games allocates and frees tens of megabytes. By default
    // glibc gives blocks over 128 KB their own mapping and unmaps them when freed, and trims the
    // heap's free top, so every fill touched all its memory afresh: a page fault per 4 KB, several
    // thousand per fill of 10,000 games. Blocks up to 32 MB (glibc's own ceiling for the moving
    // threshold it starts at 128 KB) now come from the heap, and up to 128 MB freed stays for reuse.
    constexpr int kHeapBlocksUpTo = 32 * 1024 * 1024;
    constexpr int kFreedKeptUpTo = 128 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo);
    mallopt(M_TRIM_THRESHOLD, kFreedKeptUpTo);
}
