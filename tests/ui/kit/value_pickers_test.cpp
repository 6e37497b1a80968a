// The wheel pickers: the wheels and start positions each model computes from
// the value handed in, the value a wheel movement gives, the value handed
// back when nothing moved, and the weight sheet shown through the router,
// turned and closed by a tap outside.

#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/router_sheet_presenter.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "ui/date_picker_model.h"
#include "ui/height_picker_model.h"
#include "ui/sheet_drag_dismissal.h"
#include "ui/value_pickers.h"
#include "ui/weight_picker_model.h"

#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace value_pickers_test {

using namespace korvella;

namespace {

const MeasurementUnit &kg = UnitKilograms::instance();
const MeasurementUnit &lb = UnitPounds::instance();
const MeasurementUnit &cm = UnitCentimeters::instance();
const MeasurementUnit &in = UnitInches::instance();

struct WeightCase {
    const char *name;
    double value;
    const MeasurementUnit *unit;   // null: no measurement
    UnitSystem system;
    int whole, tenth, wheelSize;
};
void PrintTo(const WeightCase &c, std::ostream *os) { *os << c.name; }
const WeightCase kWeights[] = {
    {"MetricSplitsIntoWholeAndTenth", 72.46, &kg, UnitSystem::metric, 72, 4, 500},
    {"ImperialPounds", 180, &lb, UnitSystem::imperial, 180, 0, 1100},
    {"KilogramsShownInPounds", 70, &kg, UnitSystem::imperial, 154, 3, 1100},
    {"StoredTenthIsNotLowered", 72.3, &kg, UnitSystem::metric, 72, 3, 500},
    {"BeyondTheWheelStartsAtTheLastItems", 800, &kg, UnitSystem::metric, 499, 9, 500},
    {"NegativeStartsAtZero", -4, &kg, UnitSystem::metric, 0, 0, 500},
    {"NotAMassStartsAtItsNumber", 81.5, &cm, UnitSystem::metric, 81, 5, 500},
    {"NoMeasurementStartsAtZero", 0, nullptr, UnitSystem::imperial, 0, 0, 1100},
};
class WeightPickerStart : public ::testing::TestWithParam<WeightCase> {};

TrackedValuePtr tracked(double value, const MeasurementUnit *unit) {
    if (!unit) return TrackedValue::create();
    return TrackedValue::fromValueAndUnit(value, *unit);
}

}  // namespace

TEST_P(WeightPickerStart, StartsAtTheNearestItemsAndGivesBackTheValueUnmoved) {
    const auto &c = GetParam();
    const TrackedValuePtr given = tracked(c.value, c.unit);
    WeightPickerModel model(given, c.system);
    EXPECT_EQ(model.startWhole(), c.whole);
    EXPECT_EQ(model.startTenth(), c.tenth);
    EXPECT_EQ(model.wholeItems().size(), c.wheelSize);
    EXPECT_EQ(model.wholeItems().last(), QString::number(c.wheelSize - 1));
    EXPECT_EQ(model.tenthItems().size(), 10);
    // Unmoved: the very value handed in, in its own unit and precision.
    EXPECT_EQ(model.result(), given);
}
INSTANTIATE_TEST_SUITE_P(Table, WeightPickerStart, ::testing::ValuesIn(kWeights),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WeightPickerModel, AWheelMovementGivesWholePlusTenthInTheSystemsUnit) {
    WeightPickerModel metric(TrackedValue::fromValueAndUnit(72.46, kg), UnitSystem::metric);
    metric.selectWhole(73);
    ASSERT_TRUE(metric.result()->measurement);
    EXPECT_DOUBLE_EQ(metric.result()->measurement->value, 73.4);
    EXPECT_EQ(metric.result()->measurement->unit(), kg);
    metric.selectTenth(9);
    EXPECT_DOUBLE_EQ(metric.result()->measurement->value, 73.9);

    // 70 kg opened in pounds comes back in pounds.
    WeightPickerModel imperial(TrackedValue::fromValueAndUnit(70, kg), UnitSystem::imperial);
    imperial.selectTenth(5);
    EXPECT_DOUBLE_EQ(imperial.result()->measurement->value, 154.5);
    EXPECT_EQ(imperial.result()->measurement->unit(), lb);
    imperial.selectWhole(5000);   // beyond the wheel: its last item
    EXPECT_DOUBLE_EQ(imperial.result()->measurement->value, 1099.5);
}

TEST(WeightPickerModel, TenthsFollowTheDecimalSeparatorOfTheDevice) {
    for (const auto &[locale, fifth] : {std::pair{"en_US", ".5"}, std::pair{"de_DE", ",5"}}) {
        test::DeviceLocaleScope scope(QString::fromLatin1(locale));
        WeightPickerModel model(TrackedValue::fromValueAndUnit(1, kg), UnitSystem::metric);
        EXPECT_EQ(model.tenthItems().at(5), QString::fromUtf8(fifth)) << locale;
        EXPECT_EQ(model.tenthItems().at(0), QString::fromUtf8(fifth).left(1) + '0') << locale;
    }
}

TEST(HeightPickerModel, StartsAtTheTruncatedHeightAndGivesTheItemsNumber) {
    test::FakeRecordTexts texts;
    const TrackedValuePtr given = TrackedValue::fromValueAndUnit(180.9, cm);
    HeightPickerModel metric(given, UnitSystem::metric);
    EXPECT_EQ(metric.items().size(), 300);
    EXPECT_EQ(metric.startIndex(), 180);
    EXPECT_EQ(metric.items().at(180), "180 cm");
    EXPECT_EQ(metric.result(), given);
    metric.select(175);
    EXPECT_DOUBLE_EQ(metric.result()->measurement->value, 175);
    EXPECT_EQ(metric.result()->measurement->unit(), cm);

    HeightPickerModel imperial(TrackedValue::fromValueAndUnit(70, in), UnitSystem::imperial);
    EXPECT_EQ(imperial.items().size(), 100);
    EXPECT_EQ(imperial.startIndex(), 70);
    EXPECT_EQ(imperial.items().at(70), "5 ft 10 in");
    imperial.select(71);
    EXPECT_DOUBLE_EQ(imperial.result()->measurement->value, 71);
    EXPECT_EQ(imperial.result()->measurement->unit(), in);

    // Centimetres opened in inches, beyond the wheel, and not a length.
    EXPECT_EQ(HeightPickerModel(TrackedValue::fromValueAndUnit(180, cm), UnitSystem::imperial).startIndex(), 70);
    EXPECT_EQ(HeightPickerModel(TrackedValue::fromValueAndUnit(400, cm), UnitSystem::metric).startIndex(), 299);
    EXPECT_EQ(HeightPickerModel(TrackedValue::fromValueAndUnit(65, kg), UnitSystem::metric).startIndex(), 65);
    EXPECT_EQ(HeightPickerModel(TrackedValue::create(), UnitSystem::metric).startIndex(), 0);
}

TEST(DatePickerModel, OffersNoYearAfterTheCurrentMinusThirteen) {
    DatePickerModel model(QDate(2020, 5, 5), QDate(2026, 12, 17));
    EXPECT_EQ(model.latestYear(), 2013);
    EXPECT_EQ(model.yearItems().first(), "1900");
    EXPECT_EQ(model.yearItems().last(), "2013");
    EXPECT_EQ(model.dayItems().size(), 31);
    EXPECT_EQ(model.monthItems().size(), 12);
    EXPECT_EQ(model.monthItems().at(1), "February");
    // A date beyond the wheel starts at the nearest one, and comes back
    // unchanged when nothing moved.
    EXPECT_EQ(model.shownDate(), QDate(2013, 5, 5));
    EXPECT_EQ(model.result(), QDate(2020, 5, 5));
    model.selectYear(model.yearItems().size() + 10);
    EXPECT_EQ(model.result(), QDate(2013, 5, 5));
    EXPECT_EQ(DatePickerModel(QDate(1850, 3, 2), QDate(2026, 1, 1)).shownDate(), QDate(1900, 3, 2));
    EXPECT_EQ(DatePickerModel(QDate(), QDate(2026, 1, 1)).shownDate(), QDate(2013, 1, 1));
}

TEST(DatePickerModel, AnImpossibleDayIsLoweredToTheMonthsLast) {
    DatePickerModel model(QDate(2000, 1, 31), QDate(2026, 12, 17));
    QSignalSpy day(&model, &DatePickerModel::dayIndexChanged);
    QSignalSpy month(&model, &DatePickerModel::monthIndexChanged);
    model.selectMonth(1);
    EXPECT_EQ(model.result(), QDate(2000, 2, 29));
    EXPECT_EQ(model.dayIndex(), 28);
    EXPECT_EQ(day.count(), 1);
    EXPECT_EQ(month.count(), 1);
    model.selectYear(2001 - 1900);
    EXPECT_EQ(model.result(), QDate(2001, 2, 28));
    // The day wheel turned to 30 in February: the model sends it back to 28.
    model.selectDay(29);
    EXPECT_EQ(model.result(), QDate(2001, 2, 28));
    EXPECT_EQ(day.count(), 3);
    model.selectDay(9);
    EXPECT_EQ(model.result(), QDate(2001, 2, 10));
}

namespace {

using namespace korvella::router;

constexpr RouteRow kRows[] = {
    {"root", "THome", nullptr, RouteKind::plain, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr,
     ArgsRule::none},
};

const QByteArray kHostView = R"(
import QtQuick
import Korvella
Item {
    id: view
    required property StackHostModel host
    RouterStackHost { anchors.fill: parent; host: view.host }
}
)";


// The router with one page, shown by its host over a 360 x 690 window.
class PickerSheetView : public ::testing::Test {
protected:
    void SetUp() override {
        QFile page(dir.filePath("THome.qml"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick\nRectangle { color: \"black\" }\n");
        page.close();
        pages.registerPage("THome", [this](const RouteData &) {
            return PageContent{QUrl::fromLocalFile(dir.filePath("THome.qml")), {}, false, nullptr, {}, 0};
        });
        router = std::make_unique<StackRouter>([] { return buildRouteList(kRows, QStringLiteral("root"), nullptr); },
                                               ObserverBuilder{}, &pages);
        ASSERT_TRUE(view.loadSource(kHostView, {{"host", QVariant::fromValue(StackHostModel::of(router.get()))}}));
        view.resize(360, 690);
        runDetached(router->start());
        QCoreApplication::processEvents();
        presenter = std::make_shared<RouterSheetPresenter>(router.get());
    }
    // The sheet `name` stands on the bottom of the window.
    bool settled(const QString &name) {
        return view.waitUntil([&] {
            auto *sheet = view.item(name);
            return sheet && std::abs(sheet->mapToScene(QPointF(0, sheet->height())).y() - 690) < 0.5;
        });
    }

    QTemporaryDir dir;
    PageRegistry pages;
    std::unique_ptr<StackRouter> router;
    test::ViewHarness view;
    std::shared_ptr<RouterSheetPresenter> presenter;
};

}  // namespace

TEST_F(PickerSheetView, ATurnedWheelComesBackWhenATapOutsideClosesTheSheet) {
    auto outcome = std::make_shared<std::optional<TrackedValuePtr>>();
    runDetached([presenter = presenter, outcome]() -> QCoro::Task<void> {
        TrackedValuePtr weight = TrackedValue::fromValueAndUnit(72.46, kg);
        *outcome = co_await showWeightPicker(presenter, weight, UnitSystem::metric);
    });
    ASSERT_TRUE(view.waitUntil([&] { return view.item("weightWholeWheel") != nullptr; }));
    EXPECT_EQ(router->depth(), 2);
    auto *wheel = view.item("weightWholeWheel");
    EXPECT_EQ(wheel->property("currentIndex").toInt(), 72);
    EXPECT_EQ(view.item("weightTenthWheel")->property("currentIndex").toInt(), 4);
    EXPECT_EQ(view.text("pickerHeaderTitle"), Translations().weight());
    // Left to right whatever the layout direction: the whole wheel first.
    EXPECT_LT(wheel->mapToScene(QPointF(0, 0)).x(), view.item("weightTenthWheel")->mapToScene(QPointF(0, 0)).x());
    ASSERT_TRUE(settled("weightPickerSheet"));

    // A finger turns the whole wheel up by two items or so.
    QPoint p = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)).toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, {}, p);
    for (int i = 0; i < 14; ++i) {
        p.ry() -= 5;
        QTest::mouseMove(view.window(), p, 20);
    }
    // Held still before the release, so the wheel does not fling on.
    QTest::mouseMove(view.window(), p, 150);
    QTest::mouseMove(view.window(), p, 150);
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(view.waitUntil([&] { return !wheel->property("moving").toBool(); }));
    const int turnedTo = wheel->property("currentIndex").toInt();
    EXPECT_NE(turnedTo, 72);
    EXPECT_NEAR(turnedTo, 72, 4);
    EXPECT_FALSE(outcome->has_value());

    view.clickAt(QPointF(180, 100));   // above the sheet
    ASSERT_TRUE(view.waitUntil([&] { return outcome->has_value(); }));
    EXPECT_EQ(router->depth(), 1);
    const TrackedValuePtr value = **outcome;
    ASSERT_TRUE(value && value->measurement);
    EXPECT_DOUBLE_EQ(value->measurement->value, turnedTo + 0.4);
    EXPECT_EQ(value->measurement->unit(), kg);
    // The sheet slides out and goes without complaint.
    ASSERT_TRUE(view.waitUntil([&] { return view.item("weightPickerSheet") == nullptr; }));
}

TEST(ValuePickers, ClosingUnmovedGivesBackWhatWasHandedIn) {
    // A presenter that closes every sheet at once, as a tap outside would.
    struct ClosingPresenter : ModalSheetPresenterProtocol {
        QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
            sources << source.fileName();
            EXPECT_TRUE(properties.value("picker").value<QObject *>());
            co_return;
        }
        QStringList sources;
    };
    auto presenter = std::make_shared<ClosingPresenter>();
    const TrackedValuePtr weight = TrackedValue::fromValueAndUnit(72.46, kg);
    const TrackedValuePtr height = TrackedValue::fromValueAndUnit(180.9, cm);
    std::optional<TrackedValuePtr> w, h;
    std::optional<QDate> d;
    runDetached([&]() -> QCoro::Task<void> {
        w = co_await showWeightPicker(presenter, weight, UnitSystem::imperial);
        h = co_await showHeightPicker(presenter, height, UnitSystem::imperial);
        d = co_await showTheDatePicker(presenter, QDate(1990, 6, 1), "Birthday", QDate(2026, 12, 17));
    });
    ASSERT_TRUE(w && h && d);
    EXPECT_EQ(*w, weight);
    EXPECT_EQ(*h, height);
    EXPECT_EQ(*d, QDate(1990, 6, 1));
    EXPECT_EQ(presenter->sources,
              QStringList({"WeightPickerSheet.qml", "HeightPickerSheet.qml", "DatePickerSheet.qml"}));
}

TEST_F(PickerSheetView, DraggedDownByItsFrameTheSheetClosesWithTheValueHandedIn) {
    test::FakeRecordTexts texts;
    auto outcome = std::make_shared<std::optional<TrackedValuePtr>>();
    const TrackedValuePtr height = TrackedValue::fromValueAndUnit(70, in);
    runDetached([presenter = presenter, outcome, height]() -> QCoro::Task<void> {
        *outcome = co_await showHeightPicker(presenter, height, UnitSystem::imperial);
    });
    ASSERT_TRUE(settled("heightPickerSheet"));
    EXPECT_EQ(view.item("heightWheel")->property("currentIndex").toInt(), 70);
    EXPECT_EQ(view.property("heightPickerBackground", "color").value<QColor>(), QColor("#2D2D68"));

    // A short pull on the title settles back.
    auto *title = view.item("pickerHeaderTitle");
    QPoint p = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, {}, p);
    for (int i = 0; i < 4; ++i) {
        p.ry() += 10;
        QTest::qWait(30);
        QTest::mouseMove(view.window(), p);
    }
    QTest::qWait(150);   // held still: no fling
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(view.waitForProperty("dismissibleSheetContent", "y", 0.0));
    EXPECT_FALSE(outcome->has_value());

    // Pulled down past half its height, it closes.
    p = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, {}, p);
    for (int i = 0; i < 16; ++i) {
        p.ry() += 10;
        QTest::qWait(30);
        QTest::mouseMove(view.window(), p);
    }
    QTest::qWait(150);
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(view.waitUntil([&] { return outcome->has_value(); }));
    EXPECT_EQ(router->depth(), 1);
    EXPECT_EQ(**outcome, height);
}

TEST(SheetDragDismissal, ClosesPastHalfwayOrOnAFlingAndPopsOnce) {
    const struct { const char *name; double drag, velocity, stillMs; bool closes; } cases[] = {
        {"ExactlyHalfwaySettlesBack", 125, 0, 0, false},
        {"PastHalfwayCloses", 126, 0, 0, true},
        {"FastFlingCloses", 20, 701, 0, true},
        {"FlingAtTheLimitSettlesBack", 20, 700, 0, false},
        {"FlingAfterHoldingStillSettlesBack", 20, 3000, 101, false},
        {"UpwardsStaysInPlace", -80, -2000, 0, false},
    };
    for (const auto &c : cases) {
        SheetDragDismissal sheet;
        int pops = 0;
        QObject::connect(&sheet, &SheetDragDismissal::closedChanged, [&] { ++pops; });
        sheet.setSheetHeight(250);
        sheet.dragBy(c.drag);
        EXPECT_GE(sheet.offset(), 0) << c.name;
        sheet.release(c.velocity, c.stillMs);
        EXPECT_EQ(sheet.isClosed(), c.closes) << c.name;
        EXPECT_EQ(pops, c.closes ? 1 : 0) << c.name;
        if (!c.closes) {
            EXPECT_DOUBLE_EQ(sheet.settleTarget(), c.drag > 0 ? 0 : -1) << c.name;
            sheet.settleFinished();
            EXPECT_DOUBLE_EQ(sheet.offset(), 0) << c.name;
        } else {
            sheet.dragBy(10);
            sheet.release(5000);
            EXPECT_EQ(pops, 1) << c.name;
        }
    }
}

}  // namespace value_pickers_test
