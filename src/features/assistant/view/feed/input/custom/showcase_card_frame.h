#pragma once

// The frame of the classic onboarding's showcase card (the rank carousel,
// the XP sources and the badges): a 1.5-wide border drawn as a sweep
// gradient of five stops (faint white, the first accent, faint white, the
// second accent, faint white) turned by 2πv, an outer glow between two
// faint colours at (sin 2πv + 1) / 2, a dark diagonal gradient inside, and
// the backdrop blur behind it all. Each screen gives its colours and drives
// v from its own clock; this computes what the card draws from v.

#include "features/assistant/view/feed/input/custom/tour_colours.h"

#include <QColor>
#include <QString>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

struct ShowcaseCardColours {
    QColor firstAccent;
    QColor secondAccent;
    QColor firstGlow;   // the glow at fraction 0
    QColor secondGlow;  // the glow at fraction 1
};

namespace showcase_card {

// The border's stop colours, at the positions 0, 0.25, 0.5, 0.75 and 1.
std::array<QColor, 5> borderStops(const ShowcaseCardColours &colours);
// The sweep's turn at v, in degrees: 360 v.
double rotationDegrees(double v);
// (sin 2πv + 1) / 2.
double glowFraction(double v);
// The glow's colour at v: the two glow colours mixed at glowFraction(v).
QColor glowColour(const ShowcaseCardColours &colours, double v);
using tour_colours::withAlpha;
// Whether the picture at `path` (a file or a ":/" resource) can be read and
// decoded; each path is read once, then the answer is kept.
bool pictureReadable(const QString &path);
// `text` led by the left-to-right mark (U+200E), so that a number with its
// sign or a range of numbers reads left to right in a right-to-left view:
// "+25", not "25+". (The mark makes the digits and the signs between them
// left to right; the isolate marks are not honoured by this Qt's layout.)
QString leftToRight(const QString &text);

// The card's height as a part of the screen's height.
inline constexpr double kHeightFraction = 0.42;
// The design frame's height the screen scale is taken from.
inline constexpr double kDesignHeight = 690;
inline constexpr double kBlurSigma = 30;

}  // namespace showcase_card

class ShowcaseCardFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a showcase screen's model")
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(double rotation READ rotation NOTIFY valueChanged)
    Q_PROPERTY(QColor glowColor READ glowColor NOTIFY valueChanged)
    Q_PROPERTY(QVariantList borderColors READ borderColors CONSTANT)
    Q_PROPERTY(QVariantList borderPositions READ borderPositions CONSTANT)
    Q_PROPERTY(QColor insideStart READ insideStart CONSTANT)
    Q_PROPERTY(QColor insideEnd READ insideEnd CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    // In design units: the height scales by the screen's height factor, the
    // radius and the glow by the radius factor.
    Q_PROPERTY(double designHeight READ designHeight CONSTANT)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(double glowRadius READ glowRadius CONSTANT)
    Q_PROPERTY(double blurSigma READ blurSigma CONSTANT)
    // The backdrop is blurred this many times smaller (same look, less work).
    Q_PROPERTY(int blurDownsample READ blurDownsample CONSTANT)
    // The fill of the shapes that only mask (the border's ring).
    Q_PROPERTY(QColor clear READ clear CONSTANT)
    Q_PROPERTY(QColor solid READ solid CONSTANT)

public:
    explicit ShowcaseCardFrame(ShowcaseCardColours colours, QObject *parent = nullptr);

    void setValue(double v);
    double value() const { return value_; }
    double rotation() const { return showcase_card::rotationDegrees(value_); }
    QColor glowColor() const { return showcase_card::glowColour(colours_, value_); }
    QVariantList borderColors() const;
    QVariantList borderPositions() const { return {0.0, 0.25, 0.5, 0.75, 1.0}; }
    static QColor insideStart() { return QColor::fromRgbF(0.16f, 0.16f, 0.27f, 0.72f); }
    static QColor insideEnd() { return QColor::fromRgbF(0.05f, 0.05f, 0.10f, 0.86f); }
    static double borderWidth() { return 1.5; }
    static double designHeight() { return showcase_card::kHeightFraction * showcase_card::kDesignHeight; }
    static double cornerRadius() { return 24; }
    static double glowRadius() { return 18; }
    static double blurSigma() { return showcase_card::kBlurSigma; }
    static int blurDownsample() { return 4; }
    static QColor clear() { return QColor(Qt::transparent); }
    static QColor solid() { return QColor(Qt::white); }

Q_SIGNALS:
    void valueChanged();

private:
    ShowcaseCardColours colours_;
    double value_ = 0;
};

}  // namespace korvella
