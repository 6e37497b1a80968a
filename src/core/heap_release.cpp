#include "core/heap_release.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvella {

void releaseFreedHeapInBackground() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

}  // namespace korvella
