#include "platform/device/screen_orientation.h"

#include <QWindow>

namespace korvella {

namespace {

QList<DeviceOrientation> &allowed() {
    static QList<DeviceOrientation> orientations;
    return orientations;
}

Qt::ScreenOrientation toQt(DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::portraitUp: return Qt::PortraitOrientation;
    case DeviceOrientation::portraitDown: return Qt::InvertedPortraitOrientation;
    case DeviceOrientation::landscapeLeft: return Qt::LandscapeOrientation;
    case DeviceOrientation::landscapeRight: return Qt::InvertedLandscapeOrientation;
    }
    return Qt::PortraitOrientation;
}

}  // namespace

void ScreenOrientation::setPreferredOrientations(QList<DeviceOrientation> orientations) {
    allowed() = std::move(orientations);
}

QList<DeviceOrientation> ScreenOrientation::preferredOrientations() { return allowed(); }

void ScreenOrientation::applyTo(QWindow &window) {
    window.reportContentOrientationChange(allowed().isEmpty() ? Qt::PortraitOrientation : toQt(allowed().first()));
}

}  // namespace korvella
