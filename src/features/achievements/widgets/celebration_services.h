#pragma once

// What the three celebrations use: the overlay routes (general dialogs and
// overlay entries), the confetti facility, haptics, analytics, the random
// source of their particles, and the clock and scheduler their animations
// run on. Each celebration holds its controllers' values as functions of
// that clock, ticking about once a frame while it is shown.

#include "core/clock.h"

#include <QColor>
#include <QSizeF>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AnalyticsServiceProtocol;
class ConfettiLauncherProtocol;
class Haptics;
class OverlayRoutesProtocol;
class RandomSource;

struct CelebrationServices {
    OverlayRoutesProtocol *routes = nullptr;
    ConfettiLauncherProtocol *confetti = nullptr;
    Haptics *haptics = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    RandomSource *random = nullptr;  // none: a fresh entropy source
    Clock *clock = nullptr;          // none: the app's
    Scheduler *scheduler = nullptr;  // none: the app's
};

// The frame tick of a shown celebration: about 60 a second on the scheduler.
class CelebrationTicker {
public:
    static constexpr std::chrono::milliseconds kTick{16};
    CelebrationTicker(Clock &clock, Scheduler &scheduler) : clock_(clock), scheduler_(scheduler) {}
    void start(std::function<void()> onTick) { ticker_ = scheduler_.schedule(kTick, std::move(onTick), true); }
    void stop() { ticker_.reset(); }
    bool running() const { return bool(ticker_); }
    qint64 nowMs() const { return clock_.nowMs(); }
    Clock &clock() const { return clock_; }
    Scheduler &scheduler() const { return scheduler_; }

private:
    Clock &clock_;
    Scheduler &scheduler_;
    std::unique_ptr<ScheduledTask> ticker_;
};

// A floating particle: position as fractions of the screen, radius in
// logical pixels, speed in fractions of the height per run of its
// controller, opacity, and (the rank-up's) colour.
struct FloatingParticle {
    double x = 0;
    double y = 0;
    double radius = 0;
    double speed = 0;
    double opacity = 0;
    QColor color;
    bool operator==(const FloatingParticle &) const = default;
};

// `count` particles drawn in order x, y, radius 2 + 4r, speed 0.2 + 0.5r,
// opacity low + span × r (each r a fresh real in [0, 1)).
std::vector<FloatingParticle> floatingParticles(RandomSource &random, int count, double opacityLow,
                                                double opacitySpan);

// The colour of an ARGB integer (alpha in the top byte), as given.
QColor argbColour(std::uint32_t argb);
// The colour with its alpha replaced by `opacity` (0..1).
QColor withOpacity(QColor colour, double opacity);
// A vertical fraction wrapped into [0, 1).
double wrapUnit(double v);

}  // namespace korvella
