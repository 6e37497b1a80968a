#pragma once

// The muscle map's rules, computed once per view: which figure is drawn, the
// fill colour of every layer, the zoom, the outline, and the point of the
// figure that stays fixed when it is scaled. MuscleView is built from its
// arguments (the constructor applies the construction steps, icon mode and
// shiftPosition included); CompositeMuscles colours the groups; the views in
// QML only place what these say.

#include "domain/domain_enums.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace korvella {

enum class MuscleViewPerspective { front, back, cardio };

std::string_view muscleViewPerspectiveName(MuscleViewPerspective perspective);
MuscleViewPerspective muscleViewPerspectiveFromName(std::string_view name,
                                                    MuscleViewPerspective fallback = MuscleViewPerspective::front);

namespace muscle_colors {
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb orange700 = 0xFFF57C00;
inline constexpr QRgb yellow = 0xFFFFEB3B;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb transparent = 0x00000000;
}  // namespace muscle_colors

using MuscleFrequencies = QList<std::pair<SplitCategory, double>>;

struct MuscleViewArgs {
    MuscleViewPerspective perspective = MuscleViewPerspective::front;
    QList<SplitCategory> primaryMuscles;
    QList<SplitCategory> secondaryMuscles;
    QColor muscleColor = QColor::fromRgba(muscle_colors::grey);
    QColor highlightedPrimaryMuscleColor = QColor::fromRgba(muscle_colors::orange);
    double strokeWidth = 2.0;
    QColor strokeColor = QColor::fromRgba(muscle_colors::black);
    double zoomFactor = 1.0;
    // Per-group opacities, in the caller's order; when not empty its keys
    // replace primaryMuscles.
    MuscleFrequencies normalizedMuscleFrequencies;
    std::optional<double> highlightOpacity;
    double moveY = 0;
};

// One painted layer: the painter's class name and its three inputs.
struct MuscleLayerSpec {
    std::string_view painter;
    QColor color;
    double strokeWidth = 0;
    QColor strokeColor;
    bool operator==(const MuscleLayerSpec &) const = default;
};

// What FrontMuscles and BackMuscles share: the groups and colours handed down.
class CompositeMuscles {
public:
    QList<SplitCategory> primaryMuscles;
    QList<SplitCategory> secondaryMuscles;
    MuscleFrequencies normalizedMuscleFrequencies;
    QColor muscleColor;
    QColor strokeColor;
    double strokeWidth = 0;
    QColor highlightedPrimaryMuscleColor;
    QColor secondaryHighlightColor = QColor::fromRgba(muscle_colors::yellow);
    std::optional<double> highlightOpacity;

    // The fill of one group: primary, else secondary, else the base colour,
    // with its alpha replaced by the clamped opacity (alpha = round(o × 255)).
    QColor checkMuscleHighlight(SplitCategory group) const;
    // The group's frequency; 1 without an entry or for a NaN.
    double returnOpacity(SplitCategory group) const;

    // The layers of one side, bottom first: 11 on the front, 12 on the back.
    std::vector<MuscleLayerSpec> frontLayers() const;
    std::vector<MuscleLayerSpec> backLayers() const;
};

class MuscleView {
public:
    // The aspect ratio of every figure box: width : height = 17 : 32.
    static constexpr double kAspectRatio = 17.0 / 32.0;
    static constexpr double kIconZoom = 2.5;
    static constexpr double kIconStrokeWidth = 0.5;

    MuscleView(bool isIcon, MuscleViewArgs args = {});

    bool isIcon() const { return isIcon_; }
    MuscleViewPerspective perspective() const { return perspective_; }
    const QList<SplitCategory> &primaryMuscles() const { return composite_.primaryMuscles; }
    double zoomFactor() const { return zoomFactor_; }
    double strokeWidth() const { return composite_.strokeWidth; }
    double moveY() const { return moveY_; }
    // In the box's own coordinates: (-1, -1) top-left, (0, 0) centre.
    QPointF focusAlignment() const { return focus_; }
    // The fixed point as a fraction of the figure box.
    QPointF fixedPoint() const { return {(1 + focus_.x()) / 2, (1 + focus_.y()) / 2}; }
    // The point of the figure shown at the box's centre after the zoom.
    QPointF centrePoint() const;
    const CompositeMuscles &composite() const { return composite_; }

    // The painted layers of the side shown, bottom first; cardio is one layer.
    std::vector<MuscleLayerSpec> layers() const;

    // The largest 17 : 32 box that fits `space`, centred in it; empty for an
    // empty space.
    static QRectF paintHolderBox(QSizeF space);

private:
    void shiftPosition(SplitCategory muscle);

    bool isIcon_;
    MuscleViewPerspective perspective_;
    double zoomFactor_;
    double moveY_;
    QPointF focus_;
    CompositeMuscles composite_;
};

// The tile of a MuscleIcon: width, else size; height, else size; a dimension
// given by neither takes the parent's space. Negative values count as none.
QSizeF muscleIconTileSize(std::optional<double> size, std::optional<double> width, std::optional<double> height,
                          QSizeF parentSpace);

}  // namespace korvella
