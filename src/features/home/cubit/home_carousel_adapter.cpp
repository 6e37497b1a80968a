#include "features/home/cubit/home_carousel_adapter.h"

#include "features/home/cubit/home_carousel_controller.h"

#include <algorithm>
#include <cmath>

namespace korvella {

double cubicBezierAt(double x1, double y1, double x2, double y2, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    auto coordinate = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    // The curve's x grows with t on [0, 1]: bisect for the t that gives x.
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 60; ++i) {
        t = (lo + hi) / 2;
        if (coordinate(x1, x2, t) < x)
            lo = t;
        else
            hi = t;
    }
    return coordinate(y1, y2, t);
}

double carouselPageScale(double distance) {
    const double x = std::clamp(1 - 0.25 * std::abs(distance), 0.0, 1.0);
    return cubicBezierAt(0.0, 0.0, 0.58, 1.0, x);
}

HomeCarouselAdapter::HomeCarouselAdapter(QObject *parent) : QObject(parent) {}

HomeCarouselAdapter::~HomeCarouselAdapter() {
    if (controller_) controller_->detach();
    // Whoever still waits for this carousel will not see it ready.
    auto waiting = std::move(waiting_);
    for (auto &done : waiting) done(QStringLiteral("the carousel was removed before it was ready"));
}

void HomeCarouselAdapter::setController(HomeCarouselController *controller) {
    if (controller_ == controller) return;
    if (controller_) controller_->detach();
    controller_ = controller;
    if (controller_) controller_->attach(this);
    Q_EMIT controllerChanged();
}

void HomeCarouselAdapter::setReady(bool ready) {
    if (ready_ == ready) return;
    ready_ = ready;
    Q_EMIT readyChanged();
    if (!ready_) return;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto &done : waiting) done(std::nullopt);
}

void HomeCarouselAdapter::whenReady(std::function<void(std::optional<QString>)> done) {
    if (ready_) {
        done(std::nullopt);
        return;
    }
    waiting_.push_back(std::move(done));
}

void HomeCarouselAdapter::jumpToPage(int page) { Q_EMIT jumpRequested(page); }

void HomeCarouselAdapter::animateToPage(int page, std::chrono::milliseconds duration, CarouselCurve curve) {
    Q_EMIT animateRequested(page, int(duration.count()), QVariantList{curve.x1, curve.y1, curve.x2, curve.y2, 1.0, 1.0});
}

void HomeCarouselAdapter::reportScroll(double contentX, double originX, double itemWidth) {
    if (!(itemWidth > 0)) return;
    const double position = (contentX - originX) / itemWidth;
    if (!std::isfinite(position) || position == position_) return;
    position_ = position;
    Q_EMIT positionChanged();
    Q_EMIT scrolled(position_);
}

double HomeCarouselAdapter::contentXFor(int page, double originX, double itemWidth) {
    return page * itemWidth + originX;
}

double HomeCarouselAdapter::pageScale(int page, double position) const { return carouselPageScale(page - position); }

}  // namespace korvella
