#pragma once

// The fill behind the tour's set-card demo: the app's dark blue, slightly
// darkened, fading in over 500 ms (ease-out) as soon as it is shown. The
// darkening is the one the tour's backgrounds share.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// How much the tour's backgrounds darken the app's dark blue.
inline constexpr double kTourBackgroundDarkening = 0.05;
// The app's dark blue darkened by kTourBackgroundDarkening.
QColor tourDarkBackground();

class PlainDarkBackgroundModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    explicit PlainDarkBackgroundModel(QObject *parent = nullptr) : QObject(parent) {}
    QColor color() const { return tourDarkBackground(); }
    int fadeMs() const { return 500; }
};

}  // namespace korvella
