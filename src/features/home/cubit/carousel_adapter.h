#pragma once

// The paging carousel as the home carousel controller drives it: the view's
// side (the QML carousel) or a test's fake.

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace korvella {

// The standard fast-out-slow-in curve, the one curve the home carousel
// scrolls with.
struct CarouselCurve {
    double x1 = 0.4, y1 = 0.0, x2 = 0.2, y2 = 1.0;
    bool operator==(const CarouselCurve &) const = default;
};

class CarouselAdapter {
public:
    virtual ~CarouselAdapter() = default;
    // The component has laid out its pages and can move to one.
    virtual bool isReady() const = 0;
    // Calls `done` once the component is ready: with no text when it is, with
    // the error's text when waiting failed. Called at once when already ready.
    virtual void whenReady(std::function<void(std::optional<QString> error)> done) = 0;
    // May throw; the controller logs and drops what throws.
    virtual void jumpToPage(int page) = 0;
    virtual void animateToPage(int page, std::chrono::milliseconds duration, CarouselCurve curve) = 0;
};

}  // namespace korvella
