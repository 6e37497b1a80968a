#pragma once

// The numbers of the kit's backdrop blur (BackdropBlur.qml): the Gaussian's
// deviation, its radius and its sample count for a sigma, when the picture
// is blurred `downsample` times smaller and drawn scaled back up. A smaller
// picture blurred by sigma / downsample looks the same as the full one
// blurred by sigma, at a fraction of the taps.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

namespace backdrop_blur {

// sigma / downsample (a downsample below 1 counts as 1); 0 for a sigma at or
// below 0.
double deviation(double sigma, int downsample);
// ceil(2.5 × deviation): the taps on each side that hold the Gaussian.
int radius(double sigma, int downsample);
// 2 × radius + 1.
int samples(double sigma, int downsample);

}  // namespace backdrop_blur

class BackdropBlurMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static double deviation(double sigma, int downsample) {
        return backdrop_blur::deviation(sigma, downsample);
    }
    Q_INVOKABLE static int radius(double sigma, int downsample) { return backdrop_blur::radius(sigma, downsample); }
    Q_INVOKABLE static int samples(double sigma, int downsample) { return backdrop_blur::samples(sigma, downsample); }
};

}  // namespace korvella
