#pragma once

// Lets the allocator keep memory that was freed for the next allocations, instead of handing it
// back to the system at once. Called first thing by the program (and by its benchmarks, which
// measure the program as it runs).
void KeepFreedMemoryForReuse();
