#include "ui/muscle_view_components/muscle_view.h"

#include <algorithm>
#include <cmath>

namespace korvella {

std::string_view muscleViewPerspectiveName(MuscleViewPerspective perspective) {
    switch (perspective) {
    case MuscleViewPerspective::front: return "front";
    case MuscleViewPerspective::back: return "back";
    case MuscleViewPerspective::cardio: return "cardio";
    }
    return "front";
}

MuscleViewPerspective muscleViewPerspectiveFromName(std::string_view name, MuscleViewPerspective fallback) {
    for (auto p : {MuscleViewPerspective::front, MuscleViewPerspective::back, MuscleViewPerspective::cardio}) {
        if (muscleViewPerspectiveName(p) == name) return p;
    }
    return fallback;
}

double CompositeMuscles::returnOpacity(SplitCategory group) const {
    for (const auto &[g, value] : normalizedMuscleFrequencies) {
        if (g == group) return std::isnan(value) ? 1.0 : value;
    }
    return 1.0;
}

QColor CompositeMuscles::checkMuscleHighlight(SplitCategory group) const {
    QColor base = muscleColor;
    if (primaryMuscles.contains(group)) {
        base = highlightedPrimaryMuscleColor;
    } else if (secondaryMuscles.contains(group)) {
        base = secondaryHighlightColor;
    }
    double opacity = highlightOpacity ? *highlightOpacity : returnOpacity(group);
    if (std::isnan(opacity)) opacity = 1.0;
    opacity = std::clamp(opacity, 0.0, 1.0);
    base.setAlpha(int(std::lround(opacity * 255)));
    return base;
}

namespace {

struct LayerGroup {
    std::string_view painter;
    std::optional<SplitCategory> group;  // none: the non-muscle parts
};

constexpr LayerGroup kFront[] = {
    {"FrontAbsMusclePainter", SplitCategory::abs},
    {"FromBicepsMusclePainter", SplitCategory::biceps},
    {"FrontCalvesMusclePainter", SplitCategory::calves},
    {"FrontChestMusclePainter", SplitCategory::chest},
    {"FrontForearmsMusclePainter", SplitCategory::forearms},
    {"FrontLatsMusclePainter", SplitCategory::lats},
    {"FrontObliquesMusclePainter", SplitCategory::obliques},
    {"FrontOtherMusclePainter", std::nullopt},
    {"FrontQuadricepsMusclePainter", SplitCategory::quadriceps},
    {"FrontShouldersMusclePainter", SplitCategory::shoulders},
    {"FrontTrapsMusclePainter", SplitCategory::traps},
};

constexpr LayerGroup kBack[] = {
    {"BackCalvesMusclePainter", SplitCategory::calves},
    {"BackForearmsMusclePainter", SplitCategory::forearms},
    {"BackGlutesMusclePainter", SplitCategory::glutes},
    {"BackHamstringsMusclePainter", SplitCategory::hamstrings},
    {"BackLatsMusclePainter", SplitCategory::lats},
    {"BackLowerBackMusclePainter", SplitCategory::lower_back},
    {"BackMiddleBackMusclePainter", SplitCategory::middle_back},
    {"BackObliquesMusclePainter", SplitCategory::obliques},
    {"BackOtherMusclePainter", std::nullopt},
    {"BackShouldersMusclePainter", SplitCategory::shoulders},
    {"BackTrapsMusclePainter", SplitCategory::traps},
    {"BackTricepsMusclePainter", SplitCategory::triceps},
};

template <std::size_t N>
std::vector<MuscleLayerSpec> layersOf(const CompositeMuscles &c, const LayerGroup (&table)[N]) {
    std::vector<MuscleLayerSpec> out;
    out.reserve(N);
    for (const LayerGroup &l : table) {
        out.push_back({l.painter, l.group ? c.checkMuscleHighlight(*l.group) : c.muscleColor, c.strokeWidth,
                       c.strokeColor});
    }
    return out;
}

struct Shift {
    SplitCategory muscle;
    MuscleViewPerspective side;
    QPointF focus;
    std::optional<double> zoom;
};

const Shift kShifts[] = {
    {SplitCategory::abs, MuscleViewPerspective::front, {0, -0.43}, {}},
    {SplitCategory::cardio, MuscleViewPerspective::cardio, {-0.1, -0.9}, 2.0},
    {SplitCategory::shoulders, MuscleViewPerspective::front, {0, -1.01}, {}},
    {SplitCategory::chest, MuscleViewPerspective::front, {0, -1.028}, {}},
    {SplitCategory::biceps, MuscleViewPerspective::front, {-0.83, -0.7}, {}},
    {SplitCategory::forearms, MuscleViewPerspective::front, {-0.93, -0.38}, {}},
    {SplitCategory::obliques, MuscleViewPerspective::front, {0, -0.29}, {}},
    {SplitCategory::quadriceps, MuscleViewPerspective::front, {0, 0.145}, {}},
    {SplitCategory::traps, MuscleViewPerspective::front, {0, -1.1}, {}},
    {SplitCategory::triceps, MuscleViewPerspective::back, {0, -0.75}, {}},
    {SplitCategory::lats, MuscleViewPerspective::back, {0, -0.8}, {}},
    {SplitCategory::middle_back, MuscleViewPerspective::back, {0, -1.1}, {}},
    {SplitCategory::lower_back, MuscleViewPerspective::back, {0, -0.53}, {}},
    {SplitCategory::hamstrings, MuscleViewPerspective::back, {0, 0.35}, {}},
    {SplitCategory::glutes, MuscleViewPerspective::back, {0, -0.08}, {}},
    {SplitCategory::calves, MuscleViewPerspective::back, {0, 0.8}, {}},
};

}  // namespace

std::vector<MuscleLayerSpec> CompositeMuscles::frontLayers() const { return layersOf(*this, kFront); }
std::vector<MuscleLayerSpec> CompositeMuscles::backLayers() const { return layersOf(*this, kBack); }

MuscleView::MuscleView(bool isIcon, MuscleViewArgs args)
    : isIcon_(isIcon), perspective_(args.perspective), zoomFactor_(args.zoomFactor), moveY_(args.moveY) {
    composite_.primaryMuscles = args.primaryMuscles;
    composite_.secondaryMuscles = args.secondaryMuscles;
    composite_.normalizedMuscleFrequencies = args.normalizedMuscleFrequencies;
    composite_.muscleColor = args.muscleColor;
    composite_.strokeColor = args.strokeColor;
    composite_.strokeWidth = args.strokeWidth;
    composite_.highlightedPrimaryMuscleColor = args.highlightedPrimaryMuscleColor;
    composite_.highlightOpacity = args.highlightOpacity;
    if (!args.normalizedMuscleFrequencies.isEmpty()) {
        composite_.primaryMuscles.clear();
        for (const auto &entry : args.normalizedMuscleFrequencies) composite_.primaryMuscles.append(entry.first);
    }
    focus_ = QPointF(0, 0);
    if (isIcon_) {
        zoomFactor_ = kIconZoom;
        composite_.strokeWidth = kIconStrokeWidth;
        if (!composite_.primaryMuscles.isEmpty()) shiftPosition(composite_.primaryMuscles.first());
    }
}

void MuscleView::shiftPosition(SplitCategory muscle) {
    for (const Shift &s : kShifts) {
        if (s.muscle != muscle) continue;
        perspective_ = s.side;
        focus_ = s.focus;
        if (s.zoom) zoomFactor_ = *s.zoom;
        return;
    }
}

QPointF MuscleView::centrePoint() const {
    const QPointF f = fixedPoint();
    if (zoomFactor_ == 0) return f;
    return f + (QPointF(0.5, 0.5) - f) / zoomFactor_;
}

std::vector<MuscleLayerSpec> MuscleView::layers() const {
    switch (perspective_) {
    case MuscleViewPerspective::front: return composite_.frontLayers();
    case MuscleViewPerspective::back: return composite_.backLayers();
    case MuscleViewPerspective::cardio: break;
    }
    return {{"CardioMusclePainter", QColor::fromRgba(muscle_colors::red), 2.0,
             QColor::fromRgba(muscle_colors::transparent)}};
}

QRectF MuscleView::paintHolderBox(QSizeF space) {
    const double w = space.width();
    const double h = space.height();
    if (!(w > 0) || !(h > 0)) return {};
    double boxW = h * kAspectRatio;
    double boxH = h;
    if (boxW > w) {
        boxW = w;
        boxH = w / kAspectRatio;
    }
    return {(w - boxW) / 2, (h - boxH) / 2, boxW, boxH};
}

QSizeF muscleIconTileSize(std::optional<double> size, std::optional<double> width, std::optional<double> height,
                          QSizeF parentSpace) {
    auto given = [](std::optional<double> v) { return v && *v >= 0 ? v : std::nullopt; };
    const auto w = given(width) ? given(width) : given(size);
    const auto h = given(height) ? given(height) : given(size);
    return {w ? *w : parentSpace.width(), h ? *h : parentSpace.height()};
}

}  // namespace korvella
