#pragma once

// An animation controller's value as a function of time: 0 to 1 over a
// duration, run forward once, backward from where it is, or repeated
// (forward only, or back and forth). It holds no timer: its owner reads it
// at a time in milliseconds (the injectable clock's), so a view's holder can
// compute every animated value on virtual time. Easing curves of the kit's
// celebrations sit beside it.

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace korvella {

namespace curves {

inline double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// A cubic Bezier timing curve from (0, 0) to (1, 1) through the two control
// points, at progress t: the curve's x solved for t by bisection.
inline double cubicBezier(double x1, double y1, double x2, double y2, double t) {
    t = clamp01(t);
    if (t == 0 || t == 1) return t;
    const auto at = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    double lo = 0, hi = 1, s = t;
    for (int i = 0; i < 60; ++i) {
        s = (lo + hi) / 2;
        if (at(x1, x2, s) < t) lo = s;
        else hi = s;
    }
    return at(y1, y2, s);
}
inline double easeOut(double t) { return cubicBezier(0, 0, 0.58, 1, t); }
inline double easeOutCubic(double t) {
    t = clamp01(t);
    const double u = 1 - t;
    return 1 - u * u * u;
}
inline double easeInOut(double t) { return cubicBezier(0.42, 0, 0.58, 1, t); }
// Overshoots and settles: the elastic-out curve with a period of 0.4.
inline double elasticOut(double t) {
    t = clamp01(t);
    if (t == 0 || t == 1) return t;
    constexpr double period = 0.4;
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * (2 * std::numbers::pi) / period) + 1;
}
// The part of `t` that lies in [begin, end], as 0..1 (an interval).
inline double interval(double t, double begin, double end) {
    if (end <= begin) return t >= end ? 1.0 : 0.0;
    return clamp01((t - begin) / (end - begin));
}

}  // namespace curves

class AnimationTrack {
public:
    enum class Repeat { none, forward, backAndForth };

    explicit AnimationTrack(std::chrono::milliseconds duration, Repeat repeat = Repeat::none)
        : duration_(double(std::max<qint64>(1, duration.count()))), repeat_(repeat) {}

    // Runs towards 1 from the value at `nowMs` (a repeating track restarts its cycle there).
    void forward(qint64 nowMs) { start(nowMs, 1); }
    // Runs towards 0 from the value at `nowMs`, in the time that is left of it.
    void reverse(qint64 nowMs) { start(nowMs, -1); }
    // Back to 0, stopped.
    void reset() {
        direction_ = 0;
        from_ = 0;
        value_ = 0;
    }
    // Stops where it is.
    void stop(qint64 nowMs) {
        value_ = valueAt(nowMs);
        from_ = value_;
        direction_ = 0;
    }

    double valueAt(qint64 nowMs) const {
        if (direction_ == 0) return value_;
        const double run = double(nowMs - startedAt_) / duration_;
        switch (repeat_) {
        case Repeat::forward:
            return std::fmod(from_ + std::max(0.0, run), 1.0);
        case Repeat::backAndForth: {
            const double phase = from_ + std::max(0.0, run);
            const double cycle = std::floor(phase);
            const double frac = phase - cycle;
            return std::fmod(cycle, 2.0) == 0 ? frac : 1 - frac;
        }
        case Repeat::none:
            break;
        }
        return curves::clamp01(from_ + direction_ * run);
    }
    // A one-way run has reached its end (1 forward, 0 backward); repeating tracks never do.
    bool completedAt(qint64 nowMs) const {
        if (direction_ == 0 || repeat_ != Repeat::none) return false;
        const double v = valueAt(nowMs);
        return direction_ > 0 ? v >= 1 : v <= 0;
    }
    bool isRunning() const { return direction_ != 0; }
    bool isReversing() const { return direction_ < 0; }
    double durationMs() const { return duration_; }

private:
    void start(qint64 nowMs, int direction) {
        from_ = valueAt(nowMs);
        if (repeat_ != Repeat::none && direction > 0) from_ = std::fmod(from_, 1.0);
        value_ = from_;
        startedAt_ = nowMs;
        direction_ = direction;
    }

    double duration_;
    Repeat repeat_;
    qint64 startedAt_ = 0;
    double from_ = 0;
    double value_ = 0;
    int direction_ = 0;
};

}  // namespace korvella
