#pragma once

// The QML carousel's side of the home carousel: the object the carousel view
// creates. It binds to a holder's carousel controller (attach on bind,
// detach when it is removed or binds to another), turns the controller's
// requests into signals the view carries out, and computes the scroll
// position and each page's enlargement from the view's geometry.

#include "features/home/cubit/carousel_adapter.h"
#include "features/home/cubit/home_carousel_controller.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {


// The centre enlargement: ease-out(clamp(1 - 0.25 |d|, 0, 1)) with the
// ease-out cubic (0, 0, 0.58, 1), d the distance from the current position
// in pages.
double carouselPageScale(double distance);

// The value of the cubic Bezier timing curve (x1, y1, x2, y2) at progress x.
double cubicBezierAt(double x1, double y1, double x2, double y2, double x);

class HomeCarouselAdapter : public QObject, public CarouselAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::HomeCarouselController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool ready READ isReady WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)

public:
    explicit HomeCarouselAdapter(QObject *parent = nullptr);
    ~HomeCarouselAdapter() override;

    HomeCarouselController *controller() const { return controller_; }
    void setController(HomeCarouselController *controller);
    double position() const { return position_; }
    void setReady(bool ready);

    // --- CarouselAdapter ---
    bool isReady() const override { return ready_; }
    void whenReady(std::function<void(std::optional<QString>)> done) override;
    void jumpToPage(int page) override;
    void animateToPage(int page, std::chrono::milliseconds duration, CarouselCurve curve) override;

    // The view's scroll: its content offset, its origin (where the content
    // starts: the first page centred) and the width of one page.
    Q_INVOKABLE void reportScroll(double contentX, double originX, double itemWidth);
    // The content offset that centres `page`.
    Q_INVOKABLE static double contentXFor(int page, double originX, double itemWidth);
    // The scale of `page` at `position` (passed so that bindings follow it).
    Q_INVOKABLE double pageScale(int page, double position) const;

Q_SIGNALS:
    void controllerChanged();
    void readyChanged();
    void positionChanged();
    // A scroll position report (fractional while moving).
    void scrolled(double position);
    // What the view carries out.
    void jumpRequested(int page);
    // `curve` holds the Bezier control points as Easing.BezierSpline takes them.
    void animateRequested(int page, int durationMs, const QVariantList &curve);

private:
    QPointer<HomeCarouselController> controller_;
    bool ready_ = false;
    double position_ = 0;
    std::vector<std::function<void(std::optional<QString>)>> waiting_;
};

}  // namespace korvella
