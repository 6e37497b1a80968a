#include "features/assistant/view/feed/input/custom/health_reads.h"

#include <cmath>

namespace korvella {

TrackedValuePtr numericHealthSample(const TrackedValuePtr &value) {
    if (!value || !value->measurement) return nullptr;
    const double v = (*value->measurement).value;
    return std::isfinite(v) && v > 0 ? value : nullptr;
}

}  // namespace korvella
