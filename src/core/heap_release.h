#pragma once

// Hands the pages of freed heap memory back to the system, where the C
// library keeps them otherwise: a large load frees far more on its way (the
// texts read, their parsed trees) than it keeps, and those pages stay
// resident, mixed with the records it made. It walks every heap of the
// process, so it runs on a pool thread, not the caller's. Nothing where the
// library has no such call (or a sanitizer holds the heap).
//
// The walk holds each heap's lock while it runs, so an allocation of the UI
// thread waits for the whole walk of the main heap (18 ms after a load of
// 5,000 sessions). It therefore waits for a quiet moment: with an
// application running, it starts only once no input (pointer, touch, key,
// wheel) has reached the application for `kHeapReleaseQuietMs`, and every
// input in between puts it off again. Asked again while one waits or runs,
// it starts once.

#include <chrono>

namespace korvella {

inline constexpr std::chrono::milliseconds kHeapReleaseQuietMs{1500};

void releaseFreedHeapInBackground();

// For tests and benchmarks: whether a release waits for its quiet moment,
// and how many releases have gone ahead in this process (counted where the
// library has no such call too).
bool heapReleasePending();
int heapReleasesStarted();

}  // namespace korvella
