// The weight wheel's ruler: ticks and their kinds, the initial, selected and
// reference ticks, how each tick is drawn, the difference text, the rebuild
// rules, and the owner's onChanged with its haptic tap.

#include "ui/weight_wheel/weight_wheel_model.h"

#include "l10n/translations.h"
#include "support/view_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace weight_wheel_test {

using korvella::HapticImpact;
using korvella::INTERVAL_TYPE;
using korvella::RecordingHaptics;
using korvella::WeightWheelConfig;
using korvella::WeightWheelModel;

namespace {

struct Wheel {
    explicit Wheel(WeightWheelConfig config) : model(config) { model.setHaptics(&haptics); }
    RecordingHaptics haptics;
    WeightWheelModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    int indexOf(double value) const { return korvella::findTick(model.ticks(), value); }
};

}  // namespace

TEST(WeightWheel, ThirtyToTwoFiftyGivesExactTicksLargestFirst) {
    Wheel w({.minValue = 30, .maxValue = 250, .initialValue = 70});
    const auto &ticks = w.model.ticks();
    ASSERT_EQ(ticks.size(), 2201u);
    EXPECT_EQ(w.model.count(), 2201);
    for (size_t k = 0; k < ticks.size(); ++k) {
        const int position = int(ticks.size() - 1 - k);   // from the minimum
        const double exact = (300 + position) / 10.0;   // the nearest double to the decimal
        ASSERT_EQ(ticks[k].value, exact) << "tick " << k;
        INTERVAL_TYPE kind = INTERVAL_TYPE::MINOR;
        if (position > 0 && position % 10 == 0) kind = INTERVAL_TYPE::MAJOR;
        if (position % 10 == 5) kind = INTERVAL_TYPE::SUB;
        ASSERT_EQ(ticks[k].type, kind) << "tick " << k;
    }
    EXPECT_EQ(ticks.front().value, 250.0);
    EXPECT_EQ(ticks.back().value, 30.0);
    EXPECT_EQ(ticks.back().type, INTERVAL_TYPE::MINOR);
    EXPECT_EQ(ticks[size_t(w.indexOf(31.0))].type, INTERVAL_TYPE::MAJOR);
    EXPECT_EQ(ticks[size_t(w.indexOf(30.5))].type, INTERVAL_TYPE::SUB);
    EXPECT_EQ(ticks[size_t(w.indexOf(30.1))].type, INTERVAL_TYPE::MINOR);
    // Right to left keeps the list ascending.
    Wheel rtl({.minValue = 30, .maxValue = 250, .initialValue = 70, .rightToLeft = true});
    EXPECT_EQ(rtl.model.ticks().front().value, 30.0);
    EXPECT_EQ(rtl.model.ticks().back().value, 250.0);
}

struct SelectCase {
    const char *name;
    double initial;
    bool rightToLeft;
    double selectedValue;
    const char *text;
};
void PrintTo(const SelectCase &c, std::ostream *os) { *os << c.name; }
const SelectCase kSelects[] = {
    {"RoundsToOneDecimal", 72.34, false, 72.3, "72.3"},
    {"RoundsUp", 72.36, false, 72.4, "72.4"},
    {"WholeValue", 80, false, 80.0, "80"},
    {"AboveRangeTakesFirstOfListLtr", 300, false, 250.0, "250"},
    {"BelowRangeTakesFirstOfListLtr", 10, false, 250.0, "250"},
    {"OutOfRangeTakesFirstOfListRtl", 300, true, 30.0, "30"},
    {"NotANumber", std::nan(""), false, 250.0, "250"},
};
class WeightWheelSelect : public ::testing::TestWithParam<SelectCase> {};

TEST_P(WeightWheelSelect, StartsOnTheInitialTick) {
    const auto &c = GetParam();
    Wheel w({.minValue = 30, .maxValue = 250, .initialValue = c.initial, .rightToLeft = c.rightToLeft});
    EXPECT_EQ(w.model.selectedValue(), c.selectedValue);
    EXPECT_EQ(w.model.selectedIndex(), w.model.initialIndex());
    EXPECT_EQ(w.model.selectedValueText(), QString::fromLatin1(c.text));
    EXPECT_EQ(w.model.drawKind(w.model.selectedIndex()), QStringLiteral("selected"));
}
INSTANTIATE_TEST_SUITE_P(Table, WeightWheelSelect, ::testing::ValuesIn(kSelects),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WeightWheel, DifferenceTextFollowsSelectionAndReference) {
    Wheel w({.minValue = 30, .maxValue = 250, .initialValue = 80, .referenceValue = 80.0, .showDifference = true,
             .unitLabel = QStringLiteral("kg")});
    EXPECT_EQ(w.model.differenceText(), QString()) << "selecting the reference hides the text";
    QSignalSpy text(&w.model, &WeightWheelModel::differenceTextChanged);
    w.model.select(w.indexOf(78.5));
    EXPECT_EQ(w.model.differenceText(), korvella::Translations().weight_lost_count(QStringLiteral("-1.5 kg")));
    EXPECT_EQ(w.model.differenceText(), QStringLiteral("-1.5 kg loss"));
    w.model.select(w.indexOf(81.2));
    EXPECT_EQ(w.model.differenceText(), QStringLiteral("1.2 kg gain"));
    w.model.select(w.indexOf(80.0));
    EXPECT_EQ(w.model.differenceText(), QString());
    EXPECT_EQ(text.count(), 3);
    // A later reference changes the text, not the marked tick.
    const int marked = w.model.referenceIndex();
    w.model.setReferenceValue(79.04);
    EXPECT_EQ(w.model.differenceText(), QStringLiteral("1 kg gain"));
    EXPECT_EQ(w.model.referenceIndex(), marked);
    EXPECT_EQ(w.model.barColor(marked), QColor(0x00, 0x7A, 0xFF));
}

TEST(WeightWheel, ReferenceOutsideTheRangeMarksNothingAndTintsFromTheFirstTick) {
    Wheel w({.minValue = 50, .maxValue = 60, .initialValue = 55, .referenceValue = 20.0, .showDifference = true,
             .unitLabel = QStringLiteral("kg")});
    EXPECT_EQ(w.model.referenceIndex(), -1);
    const int selected = w.model.selectedIndex();
    ASSERT_EQ(selected, 50);
    for (int i = 0; i < w.model.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.model.tint(i).alpha() > 0, i < selected);
        EXPECT_NE(w.model.barColor(i), QColor(0x00, 0x7A, 0xFF));
    }
    EXPECT_EQ(w.model.differenceText(), QStringLiteral("35 kg gain"));
}

TEST(WeightWheel, TicksAreDrawnByKindSelectionAndReference) {
    // Ascending: index i is 95.0 + i / 10.
    Wheel w({.minValue = 95, .maxValue = 105, .initialValue = 99, .referenceValue = 101.0, .rightToLeft = true,
             .showDifference = true, .unitLabel = QStringLiteral("kg")});
    w.model.setSelectedTickColor(Qt::black);
    w.model.setMajorTickColor(Qt::red);
    w.model.setSubTickColor(Qt::green);
    w.model.setMinorTickColor(Qt::gray);
    const int sel = w.indexOf(99), ref = w.indexOf(101);
    struct Expect { int index; const char *kind; const char *label; double labelSize, height, width; QColor color; };
    const Expect expects[] = {
        {sel, "selected", "", 15, 75, 3, Qt::black},          // also the initial tick: width 3
        {ref, "major", "", 15, 75, 2, QColor(0x00, 0x7A, 0xFF)},  // the reference: no label
        {w.indexOf(100), "major", "100", 15, 45, 2, Qt::red},
        {w.indexOf(95.5), "sub", "", 15, 30, 2, Qt::green},
        {w.indexOf(95.1), "minor", "", 15, 15, 2, Qt::gray},
        {0, "minor", "", 15, 15, 2, Qt::gray},               // the minimum itself
        {w.model.count() - 1, "major", "105", 15, 45, 2, Qt::red},
    };
    for (const auto &e : expects) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(w.model.drawKind(e.index), QString::fromLatin1(e.kind));
        EXPECT_EQ(w.model.label(e.index), QString::fromLatin1(e.label));
        EXPECT_EQ(w.model.labelSize(e.index), e.labelSize);
        EXPECT_EQ(w.model.barHeight(e.index), e.height);
        EXPECT_EQ(w.model.barWidth(e.index), e.width);
        EXPECT_EQ(w.model.barColor(e.index), e.color);
    }
    EXPECT_EQ(w.model.tint(sel + 1).alpha() > 0, true);
    EXPECT_EQ(w.model.tint(ref).alpha(), 0);
    EXPECT_EQ(w.model.tint(sel).alpha(), 0);
    // Moving off the initial tick: the selected bar is 3.5 wide, the initial one stays 3.
    w.model.select(sel + 3);
    EXPECT_EQ(w.model.barWidth(sel + 3), 3.5);
    EXPECT_EQ(w.model.barWidth(sel), 3);
    // With the first tick selected, the last major tick is drawn minor.
    w.model.select(0);
    EXPECT_EQ(w.model.drawKind(w.model.count() - 1), QStringLiteral("minor"));
    EXPECT_EQ(w.model.label(w.model.count() - 1), QString());
    // Four characters and more are drawn smaller.
    Wheel big({.minValue = 995, .maxValue = 1005, .initialValue = 1000.5});
    const int thousand = big.indexOf(1000);
    EXPECT_EQ(big.model.label(thousand), QStringLiteral("1000"));
    EXPECT_EQ(big.model.labelSize(thousand), 10);
}

TEST(WeightWheel, OnChangedThenALightTapOnlyWhenSomeoneListens) {
    Wheel w({.minValue = 30, .maxValue = 250, .initialValue = 70});
    QSignalSpy selected(&w.model, &WeightWheelModel::selectedIndexChanged);
    w.model.select(w.indexOf(71.5));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(w.model.selectedValue(), 71.5);
    EXPECT_TRUE(w.haptics.impacts().isEmpty()) << "no onChanged, no haptic";

    std::vector<double> told;
    int impactsAtCall = -1;
    QObject::connect(&w.model, &WeightWheelModel::valueSelected, [&](double v) {
        told.push_back(v);
        impactsAtCall = int(w.haptics.impacts().size());
    });
    w.model.select(w.indexOf(72.3));
    w.model.select(w.indexOf(72.3));   // unchanged: nothing
    w.model.select(-1);                // out of range: nothing
    ASSERT_EQ(told, std::vector<double>{72.3});
    EXPECT_EQ(impactsAtCall, 0) << "onChanged comes before the tap";
    EXPECT_EQ(w.haptics.impacts(), QList<HapticImpact>{HapticImpact::Light});
}

TEST(WeightWheel, RebuildsOnlyWhenRangeOrInitialChange) {
    Wheel w({.minValue = 30, .maxValue = 250, .initialValue = 70, .referenceValue = 75.0, .showDifference = true});
    const int reference = w.model.referenceIndex();
    QSignalSpy generation(&w.model, &WeightWheelModel::generationChanged);
    w.model.select(w.indexOf(90));
    w.model.setMinValue(30);
    w.model.setInitialValue(70);
    EXPECT_EQ(generation.count(), 0);
    EXPECT_EQ(w.model.selectedValue(), 90.0) << "the same configuration keeps the selection";
    w.model.setInitialValue(64.2);
    EXPECT_EQ(generation.count(), 1);
    EXPECT_EQ(w.model.selectedValue(), 64.2);
    w.model.setMaxValue(100);
    EXPECT_EQ(w.model.count(), 701);
    EXPECT_EQ(w.model.selectedValue(), 64.2);
    EXPECT_EQ(w.model.referenceIndex(), reference) << "the reference tick is fixed at creation";
}

TEST(WeightWheel, FirstBuildAtTheLargestTickSignalsItsValue) {
    // Largest first: the start is row 0, the row selected before the build,
    // yet the value shown changes from none to 80.
    WeightWheelModel model;
    model.classBegin();
    model.setMinValue(30);
    model.setMaxValue(80);
    model.setInitialValue(80);
    QSignalSpy selected(&model, &WeightWheelModel::selectedIndexChanged);
    model.componentComplete();
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(model.selectedValueText(), QStringLiteral("80"));
    EXPECT_EQ(selected.count(), 1);
}

TEST(WeightWheelView, ShowsTheSelectionAndFollowsTheRuler) {
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
AnimatedWeightPicker {
    width: 360
    minValue: 40; maxValue: 120; initialValue: 72.34
    referenceValue: 80; showDifference: true; unitLabel: "kg"
})"));
    EXPECT_EQ(view.text(QStringLiteral("selectedValue")), QStringLiteral("72.3"));
    EXPECT_EQ(view.text(QStringLiteral("differenceText")), QStringLiteral("-7.7 kg loss"));
    QQuickItem *ruler = view.item(QStringLiteral("ruler"));
    ASSERT_TRUE(ruler);
    auto *wheel = view.root()->property("wheel").value<WeightWheelModel *>();
    EXPECT_EQ(ruler->property("currentIndex").toInt(), wheel->selectedIndex());
    // Small values lie to the left: moving the ruler's view five items to the
    // right (five ticks of 30) selects a value half a unit larger.
    const double tick = ruler->property("tickWidth").toDouble();  // 30 design units, whole pixels
    EXPECT_EQ(tick, std::round(30 * view.scale().width));
    ruler->setProperty("contentX", ruler->property("contentX").toDouble() + 5 * tick);
    ASSERT_TRUE(view.waitUntil([&] { return view.text(QStringLiteral("selectedValue")) == QStringLiteral("72.8"); }))
        << view.text(QStringLiteral("selectedValue")).toStdString();
    view.screenshot(QStringLiteral("weight_wheel"));
}

// On the desktop the mouse wheel turns the ruler a tick per notch, up for
// larger values, in both directions of the layout; it stops at the ends.
class WeightWheelMouse : public ::testing::TestWithParam<bool> {};

TEST_P(WeightWheelMouse, ANotchIsATenth) {
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(QStringLiteral(R"(
import QtQuick
import Korvella
AnimatedWeightPicker {
    width: 360
    rightToLeft: %1
    LayoutMirroring.enabled: %1
    minValue: 40; maxValue: 120; initialValue: 72.3; unitLabel: "kg"
})").arg(GetParam() ? QStringLiteral("true") : QStringLiteral("false")).toUtf8()));
    QQuickItem *ruler = view.item(QStringLiteral("ruler"));
    ASSERT_TRUE(ruler);
    auto *wheel = view.root()->property("wheel").value<WeightWheelModel *>();
    const auto turn = [&](int angle) {
        const QPointF at = ruler->mapToScene(QPointF(ruler->width() / 2, ruler->height() / 2));
        QWheelEvent event(at, view.window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.window(), &event);
    };
    turn(120);
    turn(120);
    ASSERT_TRUE(view.waitUntil([&] { return std::abs(wheel->selectedValue() - 72.5) < 1e-9; })) << wheel->selectedValue();
    turn(-120);
    ASSERT_TRUE(view.waitUntil([&] { return std::abs(wheel->selectedValue() - 72.4) < 1e-9; })) << wheel->selectedValue();
    // Half notches add up.
    turn(-60);
    EXPECT_NEAR(wheel->selectedValue(), 72.4, 1e-9);
    turn(-60);
    ASSERT_TRUE(view.waitUntil([&] { return std::abs(wheel->selectedValue() - 72.3) < 1e-9; })) << wheel->selectedValue();
    EXPECT_EQ(view.text(QStringLiteral("selectedValue")), QStringLiteral("72.3"));
    EXPECT_EQ(wheel->indexAfterNotches(100000), wheel->indexAfterNotches(2000));
    EXPECT_NEAR(wheel->ticks()[size_t(wheel->indexAfterNotches(100000))].value, 120, 1e-9);
    EXPECT_NEAR(wheel->ticks()[size_t(wheel->indexAfterNotches(-100000))].value, 40, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Directions, WeightWheelMouse, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "RightToLeft" : "LeftToRight"; });

}  // namespace weight_wheel_test
