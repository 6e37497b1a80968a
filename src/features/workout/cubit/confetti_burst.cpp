#include "features/workout/cubit/confetti_burst.h"

#include <QVariantMap>


namespace korvella {

namespace {

ConfettiOptions recordLaunchOf(int particles, double scale, std::vector<QString> shapes) {
    ConfettiOptions o;
    o.particleCount = particles;
    o.angle = ConfettiBurst::kLaunchAngle;
    o.spread = ConfettiBurst::kSpread;
    o.startVelocity = ConfettiBurst::kStartVelocity;
    o.decay = ConfettiBurst::kDecay;
    o.gravity = ConfettiBurst::kGravity;
    o.ticks = ConfettiBurst::kTicks;
    o.originX = ConfettiBurst::kOriginX;
    o.originY = ConfettiBurst::kOriginY;
    o.scalar = scale;
    o.colors = ConfettiBurst::colors();
    o.shapes = std::move(shapes);
    o.groupPrefix = QString();
    return o;
}

const ConfettiLayerTerms &recordTerms() {
    static const ConfettiLayerTerms t = ConfettiLayerTerms::of(ConfettiBurst::firstLaunch());
    return t;
}

}  // namespace

std::vector<QColor> ConfettiBurst::colors() {
    return {QColor(0xFF, 0xE4, 0x00), QColor(0xFF, 0xBD, 0x00), QColor(0xE8, 0x94, 0x00), QColor(0xFF, 0xCA, 0x6C),
            QColor(0xFD, 0xFF, 0xB8)};
}

ConfettiOptions ConfettiBurst::firstLaunch() { return recordLaunchOf(40, 1.2, {QStringLiteral("star")}); }

ConfettiOptions ConfettiBurst::secondLaunch() {
    return recordLaunchOf(10, 0.75, {QStringLiteral("square"), QStringLiteral("circle")});
}

std::vector<ConfettiEmission> ConfettiBurst::emissions() {
    std::vector<ConfettiEmission> out = ConfettiLayerTerms::of(firstLaunch()).emissions;
    for (ConfettiEmission &e : ConfettiLayerTerms::of(secondLaunch()).emissions) out.push_back(std::move(e));
    return out;
}

double ConfettiBurst::emitterAngle() { return recordTerms().emitterAngle; }
double ConfettiBurst::emitterAngleVariation() { return recordTerms().emitterAngleVariation; }
double ConfettiBurst::speed() { return recordTerms().speed; }
double ConfettiBurst::speedVariation() { return recordTerms().speedVariation; }
double ConfettiBurst::friction() { return recordTerms().friction; }
double ConfettiBurst::gravityAcceleration() { return recordTerms().gravity; }
int ConfettiBurst::lifeSpanMs() { return recordTerms().lifeSpanMs; }

QVariantList ConfettiBurst::emissionMaps() {
    QVariantList maps;
    for (const ConfettiEmission &e : emissions()) {
        maps.append(QVariantMap{{QStringLiteral("group"), e.group},
                                {QStringLiteral("shape"), e.shape},
                                {QStringLiteral("color"), e.color},
                                {QStringLiteral("count"), e.count},
                                {QStringLiteral("size"), e.size}});
    }
    return maps;
}

}  // namespace korvella
