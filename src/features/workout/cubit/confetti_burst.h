#pragma once

// One confetti burst of the personal-record celebration, as the particle
// view draws it: two launches from the horizontal centre, 10 % down from the
// top, upwards over a half circle, with the start velocity 30, the decay
// 0.94, the gravity 6 and a life of 50 ticks. The launches are the confetti
// facility's options, and their per-second terms its one conversion
// (ConfettiLayerTerms). The colours are spread evenly over the particles of
// each launch: one emission per launch and colour (and, for the second, per
// shape).

#include "ui/confetti/confetti_options.h"

#include <QColor>
#include <QString>
#include <QVariantList>

#include <vector>

namespace korvella {

struct ConfettiBurst {
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kLaunchAngle = 90;   // degrees, counter-clockwise from the right: upwards
    static constexpr double kSpread = 180;       // degrees
    static constexpr double kStartVelocity = 30; // per tick
    static constexpr double kDecay = 0.94;       // of the speed kept per tick
    static constexpr double kGravity = 6;        // per tick
    static constexpr int kTicks = 50;
    static constexpr double kOriginX = 0.5;      // of the screen's width
    static constexpr double kOriginY = 0.1;      // of its height
    static constexpr double kBaseSize = 10;      // a particle's edge at scale 1

    static std::vector<QColor> colors();
    // The first launch: 40 stars at scale 1.2; the second: 10 squares and
    // circles at scale 0.75.
    static ConfettiOptions firstLaunch();
    static ConfettiOptions secondLaunch();
    static std::vector<ConfettiEmission> emissions();

    // In the particle system's terms (the facility's conversion of the first
    // launch; the second differs in its pieces only).
    static double emitterAngle();
    static double emitterAngleVariation();
    static double speed();
    static double speedVariation();
    static double friction();
    static double gravityAcceleration();
    static int lifeSpanMs();

    static QVariantList emissionMaps();
};

}  // namespace korvella
