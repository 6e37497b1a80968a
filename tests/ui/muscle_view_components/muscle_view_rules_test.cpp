// The muscle map's rules: which groups are coloured how, the icon mode's
// side, zoom and fixed point, and the figure box.

#include "ui/muscle_view_components/muscle_view.h"
#include "ui/muscle_view_components/muscle_view_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace muscle_view_rules_test {

using namespace korvella;
using SC = SplitCategory;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QColor layerColor(const MuscleView &v, std::string_view painter) {
    for (const MuscleLayerSpec &l : v.layers()) {
        if (l.painter == painter) return l.color;
    }
    return {};
}

// One row per edge case: the view's arguments and the fill of one layer.
struct FillCase {
    const char *name;
    MuscleViewArgs args;
    const char *painter;
    QRgb fill;
};
void PrintTo(const FillCase &c, std::ostream *os) { *os << c.name; }

MuscleViewArgs frequencies(MuscleFrequencies f, QList<SC> primary = {}) {
    MuscleViewArgs a;
    a.normalizedMuscleFrequencies = std::move(f);
    a.primaryMuscles = std::move(primary);
    return a;
}
MuscleViewArgs described(QList<SC> primary, QList<SC> secondary = {}) {
    MuscleViewArgs a;
    a.primaryMuscles = std::move(primary);
    a.secondaryMuscles = std::move(secondary);
    a.highlightOpacity = 0.65;
    a.muscleColor = QColor::fromRgba(0x00000000);
    return a;
}
MuscleViewArgs lists(QList<SC> primary, QList<SC> secondary, MuscleViewPerspective side = MuscleViewPerspective::front) {
    MuscleViewArgs a;
    a.primaryMuscles = std::move(primary);
    a.secondaryMuscles = std::move(secondary);
    a.perspective = side;
    return a;
}

const FillCase kFills[] = {
    {"FrequencyKeysReplaceThePrimaryList", frequencies({{SC::abs, 1.0}}, {SC::chest}), "FrontChestMusclePainter",
     0xFF9E9E9E},
    {"FrequencyKeyIsPrimary", frequencies({{SC::abs, 1.0}}, {SC::chest}), "FrontAbsMusclePainter", 0xFFFF9800},
    {"FrequencyPointFourIsAlpha102", frequencies({{SC::chest, 0.4}}), "FrontChestMusclePainter", 0x66FF9800},
    {"GroupsOutsideTheMapAreOpaque", frequencies({{SC::chest, 0.4}}), "FrontAbsMusclePainter", 0xFF9E9E9E},
    {"AboveOneClampsToOne", frequencies({{SC::chest, 3.0}}), "FrontChestMusclePainter", 0xFFFF9800},
    {"BelowZeroClampsToZero", frequencies({{SC::chest, -0.5}}), "FrontChestMusclePainter", 0x00FF9800},
    {"NaNCountsAsOne", frequencies({{SC::chest, kNaN}}), "FrontChestMusclePainter", 0xFFFF9800},
    {"DescriptionBaseIsBlackAt166", described({SC::chest}), "FrontAbsMusclePainter", 0xA6000000},
    {"DescriptionPrimaryAt166", described({SC::chest}), "FrontChestMusclePainter", 0xA6FF9800},
    {"DescriptionSecondaryAt166", described({SC::chest}, {SC::abs}), "FrontAbsMusclePainter", 0xA6FFEB3B},
    {"DescriptionNonMusclePartsStayTransparent", described({SC::chest}), "FrontOtherMusclePainter", 0x00000000},
    {"BothListsTakeThePrimaryColour", lists({SC::abs}, {SC::abs}), "FrontAbsMusclePainter", 0xFFFF9800},
    {"SecondaryIsYellow", lists({}, {SC::calves}), "FrontCalvesMusclePainter", 0xFFFFEB3B},
    {"TricepsColourNothingOnTheFront", lists({SC::triceps}, {}), "FrontAbsMusclePainter", 0xFF9E9E9E},
    {"ChestColoursNothingOnTheBack", lists({SC::chest}, {}, MuscleViewPerspective::back),
     "BackLatsMusclePainter", 0xFF9E9E9E},
    {"AGroupWithoutShapeInTheMapColoursNothing", frequencies({{SC::core, 1.0}}), "FrontAbsMusclePainter",
     0xFF9E9E9E},
};

class MuscleViewFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(MuscleViewFill, ColoursTheLayer) {
    const FillCase &c = GetParam();
    const MuscleView view(false, c.args);
    EXPECT_EQ(layerColor(view, c.painter).rgba(), c.fill)
        << std::hex << layerColor(view, c.painter).rgba() << " want " << c.fill;
}

INSTANTIATE_TEST_SUITE_P(Table, MuscleViewFill, ::testing::ValuesIn(kFills),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MuscleView, CoreAndGroupsWithoutShapesColourNothingOnEitherSide) {
    for (auto side : {MuscleViewPerspective::front, MuscleViewPerspective::back}) {
        const MuscleView view(false, lists({SC::core, SC::back, SC::full_body, SC::custom}, {}, side));
        for (const MuscleLayerSpec &l : view.layers()) EXPECT_EQ(l.color.rgba(), 0xFF9E9E9Eu) << l.painter;
    }
}

TEST(MuscleView, SidesHaveTheirLayersInOrder) {
    const auto front = MuscleView(false).layers();
    const auto back = MuscleView(false, lists({}, {}, MuscleViewPerspective::back)).layers();
    const auto cardio = MuscleView(false, lists({}, {}, MuscleViewPerspective::cardio)).layers();
    ASSERT_EQ(front.size(), 11u);
    ASSERT_EQ(back.size(), 12u);
    EXPECT_EQ(front.front().painter, "FrontAbsMusclePainter");
    EXPECT_EQ(front[7].painter, "FrontOtherMusclePainter");
    EXPECT_EQ(front.back().painter, "FrontTrapsMusclePainter");
    EXPECT_EQ(back.front().painter, "BackCalvesMusclePainter");
    EXPECT_EQ(back[8].painter, "BackOtherMusclePainter");
    EXPECT_EQ(back.back().painter, "BackTricepsMusclePainter");
    ASSERT_EQ(cardio.size(), 1u);
    const MuscleLayerSpec &pulse = cardio.front();
    EXPECT_EQ(pulse.painter, "CardioMusclePainter");
    EXPECT_EQ(pulse.color.rgba(), 0xFFF44336u);
    EXPECT_EQ(pulse.strokeColor.rgba(), 0x00000000u);
    EXPECT_EQ(front.front().strokeWidth, 2.0);
}

struct IconCase {
    const char *name;
    QList<SC> primary;
    MuscleViewPerspective side;
    double zoom;
    QPointF focus;
};
void PrintTo(const IconCase &c, std::ostream *os) { *os << c.name; }

const IconCase kIcons[] = {
    {"Empty", {}, MuscleViewPerspective::front, 2.5, {0, 0}},
    {"Back", {SC::back}, MuscleViewPerspective::front, 2.5, {0, 0}},
    {"FullBody", {SC::full_body}, MuscleViewPerspective::front, 2.5, {0, 0}},
    {"Push", {SC::push}, MuscleViewPerspective::front, 2.5, {0, 0}},
    {"Custom", {SC::custom}, MuscleViewPerspective::front, 2.5, {0, 0}},
    {"Cardio", {SC::cardio}, MuscleViewPerspective::cardio, 2.0, {-0.1, -0.9}},
    {"Chest", {SC::chest, SC::calves}, MuscleViewPerspective::front, 2.5, {0, -1.028}},
    {"Calves", {SC::calves, SC::chest}, MuscleViewPerspective::back, 2.5, {0, 0.8}},
    {"Biceps", {SC::biceps}, MuscleViewPerspective::front, 2.5, {-0.83, -0.7}},
    {"Triceps", {SC::triceps}, MuscleViewPerspective::back, 2.5, {0, -0.75}},
};

class MuscleIconMode : public ::testing::TestWithParam<IconCase> {};

TEST_P(MuscleIconMode, ShiftsToTheFirstPrimaryGroup) {
    const IconCase &c = GetParam();
    MuscleViewArgs args;
    args.primaryMuscles = c.primary;
    args.zoomFactor = 7;     // ignored in icon mode
    args.strokeWidth = 9;    // ignored in icon mode
    const MuscleView view(true, args);
    EXPECT_EQ(view.perspective(), c.side);
    EXPECT_DOUBLE_EQ(view.zoomFactor(), c.zoom);
    EXPECT_DOUBLE_EQ(view.strokeWidth(), 0.5);
    EXPECT_NEAR(view.focusAlignment().x(), c.focus.x(), 1e-12);
    EXPECT_NEAR(view.focusAlignment().y(), c.focus.y(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, MuscleIconMode, ::testing::ValuesIn(kIcons),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MuscleView, TheFirstFrequencyKeyDecidesTheIconsZoom) {
    MuscleViewArgs args;
    args.primaryMuscles = {SC::chest};
    args.normalizedMuscleFrequencies = {{SC::hamstrings, 0.5}, {SC::chest, 1.0}};
    const MuscleView view(true, args);
    EXPECT_EQ(view.perspective(), MuscleViewPerspective::back);
    EXPECT_EQ(view.primaryMuscles(), (QList<SC>{SC::hamstrings, SC::chest}));
    EXPECT_NEAR(view.fixedPoint().y(), 0.675, 1e-12);
}

TEST(MuscleView, ChestIconCentresBetweenTheChestShapes) {
    const MuscleView view(true, lists({SC::chest}, {}));
    EXPECT_NEAR(view.fixedPoint().x(), 0.5, 1e-12);
    EXPECT_NEAR(view.fixedPoint().y(), -0.014, 1e-12);
    EXPECT_NEAR(view.centrePoint().x(), 0.5, 1e-12);
    EXPECT_NEAR(view.centrePoint().y(), 0.192, 0.001);  // -0.014 + 0.514 / 2.5
    const MuscleView cardio(true, lists({SC::cardio}, {}));
    EXPECT_NEAR(cardio.fixedPoint().x(), 0.45, 1e-12);
    EXPECT_NEAR(cardio.fixedPoint().y(), 0.05, 1e-12);
}

TEST(MuscleView, NonIconKeepsZoomStrokeAndCentre) {
    MuscleViewArgs args;
    args.primaryMuscles = {SC::chest};
    args.zoomFactor = 1.3;
    args.strokeWidth = 1.2;
    const MuscleView view(false, args);
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 1.3);
    EXPECT_DOUBLE_EQ(view.strokeWidth(), 1.2);
    EXPECT_EQ(view.fixedPoint(), QPointF(0.5, 0.5));
}

struct BoxCase {
    const char *name;
    QSizeF space;
    QRectF box;
};
void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }

const BoxCase kBoxes[] = {
    {"IconOf50", {50, 50}, {11.71875, 0, 26.5625, 50}},
    {"Selector500", {400, 500}, {67.1875, 0, 265.625, 500}},
    {"Narrow", {17, 100}, {0, 34, 17, 32}},
    {"Zero", {0, 0}, {}},
    {"Negative", {-5, 40}, {}},
};

class PaintHolderBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PaintHolderBox, FitsTheLargest17By32Box) {
    const BoxCase &c = GetParam();
    EXPECT_EQ(MuscleView::paintHolderBox(c.space), c.box);
}

INSTANTIATE_TEST_SUITE_P(Table, PaintHolderBox, ::testing::ValuesIn(kBoxes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MuscleIconTile, WidthAndHeightOverrideTheSizeAndTheParentFillsTheRest) {
    const QSizeF parent(300, 80);
    EXPECT_EQ(muscleIconTileSize(50, {}, {}, parent), QSizeF(50, 50));
    EXPECT_EQ(muscleIconTileSize(50, 70, {}, parent), QSizeF(70, 50));
    EXPECT_EQ(muscleIconTileSize({}, 40, {}, parent), QSizeF(40, 80));
    EXPECT_EQ(muscleIconTileSize({}, {}, {}, parent), parent);
    EXPECT_EQ(muscleIconTileSize(-3, {}, 30, parent), QSizeF(300, 30));
}

TEST(MuscleViewModel, NotifiesOnlyWhatChanged) {
    MuscleViewModel model;
    int colours = 0, painters = 0, zoom = 0;
    QObject::connect(&model, &MuscleViewModel::layerColorsChanged, [&] { ++colours; });
    QObject::connect(&model, &MuscleViewModel::paintersChanged, [&] { ++painters; });
    QObject::connect(&model, &MuscleViewModel::zoomChanged, [&] { ++zoom; });
    const QVariantList chest{QVariant(QVariantList{QStringLiteral("chest"), 1.0})};
    model.setNormalizedMuscleFrequencies(chest);
    EXPECT_EQ(colours, 1);
    EXPECT_EQ(painters, 0);
    model.setNormalizedMuscleFrequencies(chest);  // the same
    EXPECT_EQ(colours, 1);
    model.setPerspective(QStringLiteral("back"));
    EXPECT_EQ(painters, 1);
    EXPECT_EQ(model.painters().size(), 12);
    model.setIsIcon(true);  // chest: front, zoom 2.5
    EXPECT_EQ(zoom, 1);
    EXPECT_EQ(model.shownPerspective(), QStringLiteral("front"));
    model.setPrimaryMuscles({QStringLiteral("not_a_group")});  // the map's keys win; nothing changes
    EXPECT_EQ(zoom, 1);
}

}  // namespace muscle_view_rules_test
