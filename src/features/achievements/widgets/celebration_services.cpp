#include "features/achievements/widgets/celebration_services.h"

#include "core/random_source.h"

#include <algorithm>
#include <cmath>

namespace korvella {

std::vector<FloatingParticle> floatingParticles(RandomSource &random, int count, double opacityLow,
                                                double opacitySpan) {
    std::vector<FloatingParticle> out;
    out.reserve(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        FloatingParticle p;
        p.x = random.nextDouble();
        p.y = random.nextDouble();
        p.radius = 2 + 4 * random.nextDouble();
        p.speed = 0.2 + 0.5 * random.nextDouble();
        p.opacity = opacityLow + opacitySpan * random.nextDouble();
        out.push_back(p);
    }
    return out;
}

QColor argbColour(std::uint32_t argb) { return QColor::fromRgba(argb); }

QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

double wrapUnit(double v) {
    double r = std::fmod(v, 1.0);
    if (r < 0) r += 1;
    if (r >= 1) r = 0;
    return r;
}

}  // namespace korvella
