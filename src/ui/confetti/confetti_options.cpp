#include "ui/confetti/confetti_options.h"

#include <cmath>

namespace korvella {

namespace {

// `total` split over `parts` as evenly as can be, the first parts taking the remainder.
int shareOf(int total, int parts, int index) { return total / parts + (index < total % parts ? 1 : 0); }

}  // namespace

ConfettiLayerTerms ConfettiLayerTerms::of(const ConfettiOptions &o) {
    constexpr double perSecond = ConfettiOptions::kTicksPerSecond;
    ConfettiLayerTerms t;
    t.originX = o.originX;
    t.originY = o.originY;
    t.emitterAngle = -o.angle;
    t.emitterAngleVariation = o.spread / 2;
    t.speed = 0.75 * o.startVelocity * perSecond;
    t.speedVariation = 0.25 * o.startVelocity * perSecond;
    // A decay of 1 or more keeps the speed: no friction (and no settling speed).
    t.friction = o.decay > 0 && o.decay < 1 ? -std::log(o.decay) * perSecond : 0;
    t.gravity = o.gravity * perSecond * t.friction;
    t.drift = o.drift * perSecond * t.friction;
    t.wobble = !o.flat;
    t.lifeSpanMs = int(std::lround(o.ticks * 1000.0 / perSecond));

    const int colours = int(o.colors.size());
    const int total = std::max(0, o.particleCount);
    if (colours == 0 || total == 0) return t;
    const double size = ConfettiOptions::kBaseSize * o.scalar;
    for (int i = 0; i < colours; ++i) {
        const int ofColour = shareOf(total, colours, i);
        if (o.shapes.empty()) {
            if (ofColour == 0) continue;
            const QString shape = i % 2 ? QStringLiteral("circle") : QStringLiteral("square");
            t.emissions.push_back({o.groupPrefix + QString::number(i), shape, o.colors[std::size_t(i)], ofColour, size});
            continue;
        }
        const int shapes = int(o.shapes.size());
        for (int s = 0; s < shapes; ++s) {
            const int count = shareOf(ofColour, shapes, s);
            if (count == 0) continue;
            t.emissions.push_back({o.groupPrefix + o.shapes[std::size_t(s)] + QString::number(i),
                                   o.shapes[std::size_t(s)], o.colors[std::size_t(i)], count, size});
        }
    }
    return t;
}

int ConfettiLayerTerms::pieceCount() const {
    int n = 0;
    for (const ConfettiEmission &e : emissions) n += e.count;
    return n;
}

QVariantList ConfettiLayerTerms::emissionMaps() const {
    QVariantList maps;
    for (const ConfettiEmission &e : emissions) {
        maps.append(QVariantMap{{QStringLiteral("group"), e.group},
                                {QStringLiteral("shape"), e.shape},
                                {QStringLiteral("color"), e.color},
                                {QStringLiteral("count"), e.count},
                                {QStringLiteral("size"), e.size}});
    }
    return maps;
}

QVariantMap ConfettiLayerTerms::layerProperties() const {
    return {{QStringLiteral("originX"), originX},
            {QStringLiteral("originY"), originY},
            {QStringLiteral("emitterAngle"), emitterAngle},
            {QStringLiteral("emitterAngleVariation"), emitterAngleVariation},
            {QStringLiteral("speed"), speed},
            {QStringLiteral("speedVariation"), speedVariation},
            {QStringLiteral("friction"), friction},
            {QStringLiteral("gravity"), gravity},
            {QStringLiteral("drift"), drift},
            {QStringLiteral("wobble"), wobble},
            {QStringLiteral("lifeSpanMs"), lifeSpanMs},
            {QStringLiteral("emissions"), emissionMaps()}};
}

}  // namespace korvella
