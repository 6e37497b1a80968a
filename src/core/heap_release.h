#pragma once

// Hands the pages of freed heap memory back to the system, where the C
// library keeps them otherwise: a large load frees far more on its way (the
// texts read, their parsed trees) than it keeps, and those pages stay
// resident, mixed with the records it made. It walks every heap of the
// process, so it runs on a pool thread, not the caller's. Nothing where the
// library has no such call (or a sanitizer holds the heap).

namespace korvella {

void releaseFreedHeapInBackground();

}  // namespace korvella
