#include "ui/effects/backdrop_blur_metrics.h"

#include <algorithm>
#include <cmath>

namespace korvella::backdrop_blur {

double deviation(double sigma, int downsample) {
    if (!(sigma > 0)) return 0;
    return sigma / std::max(1, downsample);
}

int radius(double sigma, int downsample) { return int(std::ceil(deviation(sigma, downsample) * 2.5)); }

int samples(double sigma, int downsample) { return 2 * radius(sigma, downsample) + 1; }

}  // namespace korvella::backdrop_blur
