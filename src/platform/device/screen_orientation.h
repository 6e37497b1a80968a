#pragma once

// The orientations the app allows its screens to take. Phones apply the list
// to their rotation; the desktop window keeps its shape and only reports the
// upright content orientation.

#include <QList>

class QWindow;

namespace korvella {

enum class DeviceOrientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };

class ScreenOrientation {
public:
    // Replaces the allowed orientations; an empty list allows all of them.
    static void setPreferredOrientations(QList<DeviceOrientation> orientations);
    static QList<DeviceOrientation> preferredOrientations();
    // Tells `window` the orientation its content is drawn in: the first allowed
    // one (portrait when every orientation is allowed).
    static void applyTo(QWindow &window);
};

}  // namespace korvella
