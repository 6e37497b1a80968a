// The insights page's holders over the data analysis service on fake stores
// (in Berlin, on a fake clock): the charts tab's filtering and its cards'
// rows, the page position, the range sheet's options and the date-range
// picker's model.

#include "features/insights/cubit/insights_charts_cubit.h"
#include "features/insights/cubit/insights_cubit.h"
#include "features/insights/cubit/insights_range_options.h"
#include "features/insights/insight_charts_fixture.h"
#include "services/data_analysis/analysis_fixture.h"
#include "ui/date_range_picker_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::insights_page_test {
namespace {

// Cards that record what they were asked for.
class RecordingCards : public ChartCardSourceProtocol {
public:
    ChartCardView makeChartCard(const ChartCardRequest &request, QObject *parent) override {
        requests.push_back(request);
        return {QUrl(QStringLiteral("qrc:/card.qml")), new QObject(parent)};
    }
    QColor backgroundColorOf(ChartType) const override { return QColor(Qt::red); }
    std::vector<ChartCardRequest> requests;
};

class ChartsTab : public InsightChartsTest {
protected:
    void SetUp() override {
        InsightChartsTest::SetUp();
        make(food.feed());
    }
    std::unique_ptr<InsightsChartsCubit> open() {
        auto cubit = std::make_unique<InsightsChartsCubit>(InsightsChartsCubit::Services{
            .dataAnalysis = *service, .clock = time, .chartCards = &cards, .openRangeOptions = nullptr});
        tester = std::make_unique<QAbstractItemModelTester>(cubit->charts(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        return cubit;
    }
    void store(DataAnalysisServiceProtocol::SessionList sessions) {
        logs.setSessions(std::move(sessions));
        logs.notify();
    }
    static std::vector<ChartType> rowsOf(const InsightsChartsCubit &cubit) {
        std::vector<ChartType> out;
        for (int r = 0; r < cubit.charts()->rowCount(); ++r) out.push_back(cubit.charts()->typeAt(r));
        return out;
    }
    NotifyingNutrition food;
    RecordingCards cards;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ChartsTab, OpensOnTheWeekInTheServicesOrder) {
    const QDateTime now = time.now();
    const auto recent = sessionOf(QStringLiteral("recent"), now.addDays(-2));
    const auto atStart = sessionOf(QStringLiteral("start"), now.addDays(-7));
    const auto older = sessionOf(QStringLiteral("older"), now.addDays(-7).addMSecs(-1));
    const auto undated = sessionOf(QStringLiteral("undated"), std::nullopt);
    food.dayLogs = {dayLogOf(now.addDays(-7), 500), dayLogOf(now.addDays(-8), 400), dayLogOf(now.addDays(-1), 300)};
    food.notify();
    store({older, undated, recent, atStart});

    auto cubit = open();
    const InsightsChartsState &s = cubit->state();
    EXPECT_EQ(s.charts, service->prioritizedCharts());
    EXPECT_TRUE(s.chartRange == ChartRange::ofPreset(ChartRangePreset::week));
    EXPECT_EQ(s.cacheKey, ChartRange::ofPreset(ChartRangePreset::week).cacheKey(now));
    // Newest first, as the service keeps them; the undated one never.
    ASSERT_EQ(s.workoutSessions->size(), 2u);
    EXPECT_EQ(s.workoutSessions->at(0), recent);
    EXPECT_EQ(s.workoutSessions->at(1), atStart);
    // The day log at the range's start instant is in, the one before is not.
    ASSERT_EQ(s.nutritionDayLogs->size(), 2u);
    EXPECT_EQ(cubit->rangeTitle(), QStringLiteral("Last 7 days"));
    // One row per kind, in that order, each card made for the state.
    EXPECT_EQ(rowsOf(*cubit), s.charts);
    ASSERT_FALSE(cards.requests.empty());
    EXPECT_EQ(cards.requests.back().cacheKey, s.cacheKey);
    EXPECT_FALSE(cards.requests.back().compact);
    EXPECT_EQ(cards.requests.back().workoutSessions, s.workoutSessions);
}

TEST_F(ChartsTab, TheSameRangeAgainEmitsNothing) {
    auto cubit = open();
    QSignalSpy states(cubit.get(), &CubitBase::stateUpdated);
    const std::size_t made = cards.requests.size();
    cubit->selectRange(ChartRange::ofPreset(ChartRangePreset::week));
    EXPECT_EQ(states.count(), 0);

    const QDateTime from(QDate(2025, 6, 2), QTime(0, 0));
    const QDateTime to(QDate(2025, 6, 5), QTime(0, 0));
    cubit->selectRange(ChartRange::custom(from, to));
    EXPECT_EQ(states.count(), 1);
    cubit->selectRange(ChartRange::custom(from, to));
    EXPECT_EQ(states.count(), 1);
    // The one new range made each card again.
    EXPECT_EQ(cards.requests.size(), made + 5);
}

TEST_F(ChartsTab, AStoreChangeFiltersAgainInTheNewOrder) {
    store({sessionOf(QStringLiteral("a"), time.now().addDays(-1))});
    auto cubit = open();
    const auto formerSessions = cubit->state().workoutSessions;
    const auto formerOrder = cubit->state().charts;
    QSignalSpy moved(cubit->charts(), &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(cubit->charts(), &QAbstractItemModel::rowsInserted);

    random.rotate = true;
    time.setNow(time.now().addSecs(60));
    store({sessionOf(QStringLiteral("b"), time.now().addDays(-3)), sessionOf(QStringLiteral("a"), time.now().addDays(-1))});

    const InsightsChartsState &s = cubit->state();
    EXPECT_NE(s.charts, formerOrder);
    EXPECT_EQ(s.charts, service->prioritizedCharts());
    EXPECT_NE(s.workoutSessions, formerSessions);
    EXPECT_EQ(s.workoutSessions->size(), 2u);
    EXPECT_EQ(s.cacheKey, ChartRange::ofPreset(ChartRangePreset::week).cacheKey(time.now()));
    // The rows moved into the new order; none was made anew.
    EXPECT_EQ(rowsOf(*cubit), s.charts);
    EXPECT_GT(moved.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
}

TEST_F(ChartsTab, AWiderRangeTakesOlderSessionsAndNoDataStillGivesEveryKind) {
    auto cubit = open();
    EXPECT_EQ(cubit->charts()->rowCount(), 5);
    EXPECT_EQ(cubit->sessionCount(), 0);

    store({sessionOf(QStringLiteral("old"), time.now().addDays(-20)), sessionOf(QStringLiteral("x"), std::nullopt)});
    EXPECT_EQ(cubit->sessionCount(), 0);
    cubit->selectRange(ChartRange::ofPreset(ChartRangePreset::month));
    EXPECT_EQ(cubit->sessionCount(), 1);
    EXPECT_EQ(cubit->rangeTitle(), QStringLiteral("Last 30 days"));
    cubit->selectRange(ChartRange::ofPreset(ChartRangePreset::year));
    EXPECT_EQ(cubit->sessionCount(), 1);
}

TEST_F(ChartsTab, TheCalendarHandsTheShownRangeAndTakesThePickBack) {
    std::optional<ChartRange> shown;
    std::function<void(ChartRange)> answer;
    auto cubit = std::make_unique<InsightsChartsCubit>(InsightsChartsCubit::Services{
        .dataAnalysis = *service,
        .clock = time,
        .chartCards = nullptr,
        .openRangeOptions = [&](ChartRange current, std::function<void(ChartRange)> onSelected) {
            shown = current;
            answer = std::move(onSelected);
        }});
    cubit->showRangeOptions();
    ASSERT_TRUE(shown && answer);
    EXPECT_TRUE(*shown == ChartRange::ofPreset(ChartRangePreset::week));
    answer(ChartRange::ofPreset(ChartRangePreset::sixMonths));
    EXPECT_TRUE(cubit->state().chartRange == ChartRange::ofPreset(ChartRangePreset::sixMonths));
    // After the tab closed a late answer changes nothing.
    cubit->close();
    answer(ChartRange::ofPreset(ChartRangePreset::year));
    EXPECT_TRUE(cubit->state().chartRange == ChartRange::ofPreset(ChartRangePreset::sixMonths));
    // Nor does the service reach it.
    store({sessionOf(QStringLiteral("late"), time.now())});
    EXPECT_EQ(cubit->sessionCount(), 0);
}

// ---- The page position ----

class PageView : public QObject {
    Q_OBJECT
    Q_PROPERTY(double contentX MEMBER contentX NOTIFY moved)
    Q_PROPERTY(double originX MEMBER originX NOTIFY moved)
    Q_PROPERTY(double width MEMBER width NOTIFY moved)
public:
    void moveTo(double x) {
        contentX = x;
        Q_EMIT moved();
    }
    double contentX = 0;
    double originX = 0;
    double width = 390;
Q_SIGNALS:
    void moved();
};

TEST(InsightsPagePosition, FollowsTheFirstPageViewUntilClosed) {
    InsightsCubit cubit;
    EXPECT_DOUBLE_EQ(cubit.page(), 1.0);
    PageView first, second;
    cubit.setPageController(&first);
    cubit.setPageController(&second);
    EXPECT_EQ(cubit.pageController(), &first);
    first.moveTo(195);
    EXPECT_DOUBLE_EQ(cubit.page(), 0.5);
    second.moveTo(390);
    EXPECT_DOUBLE_EQ(cubit.page(), 0.5);
    cubit.close();
    first.moveTo(0);
    EXPECT_DOUBLE_EQ(cubit.page(), 0.5);
}

// ---- The range sheet ----

class RangeSheet : public AnalysisTest {
protected:
    std::unique_ptr<InsightsRangeOptions> sheet(ChartRange current) {
        return std::make_unique<InsightsRangeOptions>(
            std::move(current), [this](ChartRange r) { picked.push_back(std::move(r)); events << QStringLiteral("pick"); },
            InsightsRangeOptions::Services{
                .clock = time,
                .close = [this] { events << QStringLiteral("close"); },
                .pickRange = [this](QDate first, QDate last, QDate start,
                                    QDate end) -> QCoro::Task<std::optional<DateRange>> {
                    asked = {first, last, start, end};
                    events << QStringLiteral("picker");
                    co_return answer;
                }});
    }
    std::vector<ChartRange> picked;
    QStringList events;
    std::vector<QDate> asked;
    std::optional<DateRange> answer;
};

TEST_F(RangeSheet, OffersFiveRangesWithTheirDays) {
    auto options = sheet(ChartRange::ofPreset(ChartRangePreset::week));
    EXPECT_EQ(options->titles(), (QStringList{"Week", "Month", "6 Months", "Year", "Custom"}));
    EXPECT_EQ(options->subtitles(),
              (QStringList{"Last 7 days", "Last 30 days", "Last 180 days", "Last 365 days", QString()}));
    EXPECT_EQ(options->icons().size(), 5);
    // Only a custom range shows its dates under "Custom".
    auto custom = sheet(ChartRange::custom(QDateTime(QDate(2025, 6, 1), QTime(0, 0)),
                                           QDateTime(QDate(2025, 6, 4), QTime(0, 0))));
    EXPECT_EQ(custom->subtitles().at(InsightsRangeOptions::kCustom), QStringLiteral("Jun 1, 2025 - Jun 4, 2025"));
}

TEST_F(RangeSheet, ATapClosesTheSheetThenHandsTheRangeBack) {
    auto options = sheet(ChartRange::ofPreset(ChartRangePreset::week));
    options->select(1);
    EXPECT_EQ(events, (QStringList{"close", "pick"}));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(picked[0] == ChartRange::ofPreset(ChartRangePreset::month));
    options->select(7);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(RangeSheet, CustomOpensThePickerOnTheLastWeekAndTakesThePick) {
    auto options = sheet(ChartRange::ofPreset(ChartRangePreset::week));
    answer = DateRange{QDate(2025, 6, 10), QDate(2025, 6, 12)};
    options->select(InsightsRangeOptions::kCustom);
    drainEventLoop();
    EXPECT_EQ(events, (QStringList{"close", "picker", "pick"}));
    EXPECT_EQ(asked, (std::vector<QDate>{QDate(2015, 1, 1), QDate(2025, 6, 10), QDate(2025, 6, 3), QDate(2025, 6, 10)}));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].preset(), ChartRangePreset::custom);
    EXPECT_EQ(picked[0].customStart()->date(), QDate(2025, 6, 10));
    EXPECT_EQ(picked[0].customEnd()->date(), QDate(2025, 6, 12));

    // On the stored custom dates; a dismissal hands nothing back.
    auto again = sheet(picked[0]);
    answer.reset();
    again->select(InsightsRangeOptions::kCustom);
    drainEventLoop();
    EXPECT_EQ(asked[2], QDate(2025, 6, 10));
    EXPECT_EQ(asked[3], QDate(2025, 6, 12));
    EXPECT_EQ(picked.size(), 1u);
}

// ---- The date-range picker's model ----

struct TapCase {
    const char *name;
    std::vector<int> taps;  // days of June 2025
    std::optional<int> start, end;
};
void PrintTo(const TapCase &c, std::ostream *os) { *os << c.name; }

const TapCase kTaps[] = {
    {"FirstTapSetsTheStart", {10}, 10, std::nullopt},
    {"SecondTapSetsTheEnd", {10, 12}, 10, 12},
    {"OneDayIsARange", {10, 10}, 10, 10},
    {"ATapBeforeTheStartBeginsAgain", {10, 8}, 8, std::nullopt},
    {"ATapAfterARangeBeginsAgain", {10, 12, 14}, 14, std::nullopt},
    {"DaysPastTheLastTakeNoTap", {10, 20}, 10, std::nullopt},
};

class DateRangeTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(DateRangeTaps, FollowTheSelectionRule) {
    const TapCase &c = GetParam();
    DateRangePickerModel model(QDate(2015, 1, 1), QDate(2025, 6, 15), QDate(2025, 6, 3), QDate(2025, 6, 10));
    model.tapDay(2025, 6, c.taps.front());
    // A first tap after the initial range begins a new one.
    for (std::size_t i = 1; i < c.taps.size(); ++i) model.tapDay(2025, 6, c.taps[i]);
    const auto day = [](std::optional<int> d) { return d ? std::optional<QDate>(QDate(2025, 6, *d)) : std::nullopt; };
    EXPECT_EQ(model.start(), day(c.start));
    EXPECT_EQ(model.end(), day(c.end));
    EXPECT_EQ(model.canConfirm(), c.end.has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, DateRangeTaps, ::testing::ValuesIn(kTaps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DateRangePicker, KeepsTheBoundsAndPagesWithinThem) {
    DateRangePickerModel model(QDate(2025, 4, 20), QDate(2025, 6, 15), QDate(2025, 3, 1), QDate(2025, 7, 1));
    // The initial range is held inside the bounds; the end's month shows.
    EXPECT_EQ(model.start(), QDate(2025, 4, 20));
    EXPECT_EQ(model.end(), QDate(2025, 6, 15));
    EXPECT_EQ(model.month(), 6);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("June 2025"));
    EXPECT_FALSE(model.canGoForward());
    model.showNextMonth();
    EXPECT_EQ(model.month(), 6);
    model.showPreviousMonth();
    model.showPreviousMonth();
    EXPECT_EQ(model.month(), 4);
    EXPECT_FALSE(model.canGoBack());
    model.showPreviousMonth();
    EXPECT_EQ(model.month(), 4);
    // Days outside the bounds cannot be picked.
    EXPECT_FALSE(model.tapDay(2025, 4, 19));
    EXPECT_EQ(model.dayRole(2025, 4, 19, true), DateRangePickerModel::Disabled);
    EXPECT_EQ(model.dayRole(2025, 5, 1, false), DateRangePickerModel::Outside);
    EXPECT_TRUE(model.tapDay(2025, 4, 20));
    EXPECT_TRUE(model.tapDay(2025, 5, 2));
    EXPECT_EQ(model.dayRole(2025, 4, 20, true), DateRangePickerModel::RangeStart);
    EXPECT_EQ(model.dayRole(2025, 4, 30, true), DateRangePickerModel::InRange);
    EXPECT_EQ(model.dayRole(2025, 5, 2, true), DateRangePickerModel::RangeEnd);
    EXPECT_EQ(model.rangeText(), QStringLiteral("Apr 20, 2025 - May 2, 2025"));
}

TEST(DateRangePicker, ConfirmNeedsBothEndsAndCancelLeavesNothing) {
    DateRangePickerModel model(QDate(2025, 1, 1), QDate(2025, 6, 15), QDate(2025, 6, 3), QDate(2025, 6, 10));
    QSignalSpy finished(&model, &DateRangePickerModel::finished);
    model.tapDay(2025, 6, 11);
    model.confirm();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(model.result());
    model.tapDay(2025, 6, 12);
    model.confirm();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(model.result(), (std::make_pair(QDate(2025, 6, 11), QDate(2025, 6, 12))));

    DateRangePickerModel cancelled(QDate(2025, 1, 1), QDate(2025, 6, 15), QDate(2025, 6, 3), QDate(2025, 6, 10));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.result());
    // Closed without either button: no result either.
    DateRangePickerModel dismissed(QDate(2025, 1, 1), QDate(2025, 6, 15), QDate(2025, 6, 3), QDate(2025, 6, 10));
    EXPECT_FALSE(dismissed.result());
}

}  // namespace
}  // namespace korvella::test::insights_page_test

#include "insights_page_test.moc"
