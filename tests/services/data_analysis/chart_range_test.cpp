// Chart ranges: resolving presets and custom ranges against "now" (across
// clock changes and month ends), their cache keys, equality, texts, and the
// range sheet's route record.

#include "services/data_analysis/analysis_fixture.h"

#include "l10n/translations.h"
#include "navigation/route_args_insights.h"
#include "services/data_analysis/chart_range.h"
#include "support/locale_scopes.h"

namespace korvella::test::chart_range_test {

struct ResolveCase {
    const char *name;
    QDateTime now;
    ChartRange range;
    QDateTime start;
    QDateTime end;  // invalid: now
};
void PrintTo(const ResolveCase &c, std::ostream *os) { *os << c.name; }

class Ranges : public ::testing::TestWithParam<ResolveCase> {
protected:
    void SetUp() override { setTestZone("Europe/Berlin"); }
    void TearDown() override { setTestZone("UTC"); }
};

// Berlin wall-clock times whatever the process's zone is when the table is made.
QDateTime zoned(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    static const QTimeZone zone("Europe/Berlin");
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), zone);
}

std::vector<ResolveCase> cases() {
    using P = ChartRangePreset;
    return {
        {"WeekKeepsTheTimeOfDay", zoned(2025, 6, 10, 14, 30), ChartRange(P::week), zoned(2025, 6, 3, 14, 30), {}},
        // Summer time began on 30 March: 168 hours back is 11:00 on the wall clock.
        {"WeekAcrossClockChange", zoned(2025, 4, 2, 12), ChartRange(P::week), zoned(2025, 3, 26, 11), {}},
        {"MonthOn31March", zoned(2025, 3, 31, 9), ChartRange(P::month), zoned(2025, 3, 3), {}},
        {"MonthOn31MarchLeapYear", zoned(2024, 3, 31, 9), ChartRange(P::month), zoned(2024, 3, 2), {}},
        {"MonthInJanuary", zoned(2025, 1, 15, 9), ChartRange(P::month), zoned(2024, 12, 15), {}},
        {"SixMonthsOn31August", zoned(2025, 8, 31, 9), ChartRange(P::sixMonths), zoned(2025, 3, 3), {}},
        {"SixMonthsOn31AugustLeapYear", zoned(2024, 8, 31, 9), ChartRange(P::sixMonths), zoned(2024, 3, 2), {}},
        {"YearOn29February", zoned(2024, 2, 29, 9), ChartRange(P::year), zoned(2023, 3, 1), {}},
        {"CustomCoversBothDaysWhole", zoned(2025, 6, 20),
         ChartRange::custom(zoned(2025, 6, 10, 15), zoned(2025, 6, 12, 8)), zoned(2025, 6, 10),
         zoned(2025, 6, 12, 23, 59, 59, 999)},
        {"CustomGivenEndFirst", zoned(2025, 6, 20), ChartRange::custom(zoned(2025, 6, 12, 8), zoned(2025, 6, 10, 15)),
         zoned(2025, 6, 10), zoned(2025, 6, 12, 23, 59, 59, 999)},
        {"CustomOneDay", zoned(2025, 6, 20), ChartRange::custom(zoned(2025, 6, 11, 18), zoned(2025, 6, 11, 6)),
         zoned(2025, 6, 11), zoned(2025, 6, 11, 23, 59, 59, 999)},
        {"CustomWithoutDatesIsToday", zoned(2025, 6, 20, 10), ChartRange(P::custom), zoned(2025, 6, 20),
         zoned(2025, 6, 20, 23, 59, 59, 999)},
    };
}

TEST_P(Ranges, ResolveToTheirInstants) {
    const ResolveCase &c = GetParam();
    const ChartDateRange r = c.range.resolve(c.now);
    EXPECT_EQ(r.start, c.start) << r.start.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(r.end, c.end.isValid() ? c.end : c.now) << r.end.toString(Qt::ISODateWithMs).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, Ranges, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Ranges, WeekStartIs168HoursBeforeNowAcrossTheClockChange) {
    const QDateTime now = berlin(2025, 4, 2, 12);
    EXPECT_EQ(ChartRange(ChartRangePreset::week).resolve(now).start.secsTo(now), 168 * 3600);
}

TEST_F(Ranges, AMidnightThatDoesNotExistStartsAtTheFirstInstantAfterIt) {
    // In Santiago the clocks went from 00:00 to 01:00 on 8 September 2024.
    setTestZone("America/Santiago");
    const QDateTime now(QDate(2024, 10, 8), QTime(12, 0), Qt::LocalTime);
    const QDateTime start = ChartRange(ChartRangePreset::month).resolve(now).start;
    ASSERT_TRUE(start.isValid());
    EXPECT_EQ(start.toUTC(), QDateTime(QDate(2024, 9, 8), QTime(4, 0), Qt::UTC));
}

TEST_F(Ranges, ContainsBothEndsAndNothingOutside) {
    const ChartDateRange r =
        ChartRange::custom(berlin(2025, 6, 10), berlin(2025, 6, 12)).resolve(berlin(2025, 6, 20));
    EXPECT_TRUE(r.contains(berlin(2025, 6, 12, 23, 59, 59, 999)));
    EXPECT_TRUE(r.contains(berlin(2025, 6, 10)));
    EXPECT_FALSE(r.contains(berlin(2025, 6, 13)));
    EXPECT_FALSE(r.contains(berlin(2025, 6, 9, 23, 59, 59, 999)));
}

TEST_F(Ranges, EqualityAndCacheKeys) {
    using P = ChartRangePreset;
    EXPECT_EQ(ChartRange(P::week), ChartRange::ofPreset(P::week));
    EXPECT_NE(ChartRange(P::week), ChartRange(P::month));
    EXPECT_NE(ChartRange::custom(berlin(2025, 6, 10, 8), berlin(2025, 6, 12)),
              ChartRange::custom(berlin(2025, 6, 10, 9), berlin(2025, 6, 12)));
    EXPECT_EQ(ChartRange::custom(berlin(2025, 6, 10, 8), berlin(2025, 6, 12)),
              ChartRange::custom(berlin(2025, 6, 10, 8), berlin(2025, 6, 12)));

    const QDateTime now = berlin(2025, 6, 10, 14, 30);
    const ChartRange week(P::week);
    EXPECT_NE(week.cacheKey(now), week.cacheKey(now.addMSecs(1)));
    EXPECT_EQ(week.cacheKey(now), QStringLiteral("week:%1:%2")
                                      .arg(berlin(2025, 6, 3, 14, 30).toMSecsSinceEpoch())
                                      .arg(now.toMSecsSinceEpoch()));
    const ChartRange custom = ChartRange::custom(berlin(2025, 6, 10), berlin(2025, 6, 12));
    EXPECT_EQ(custom.cacheKey(now), custom.cacheKey(now.addDays(40)));
    EXPECT_TRUE(custom.cacheKey(now).startsWith(QStringLiteral("custom:")));
}

TEST_F(Ranges, SubtitlesAndLabelsInTwoLanguages) {
    const QDateTime now = berlin(2025, 6, 20, 10);
    const ChartRange custom = ChartRange::custom(berlin(2025, 6, 10, 15), berlin(2025, 6, 12));
    const ChartRange open(ChartRangePreset::custom);
    {
        AppLocaleScope english(QStringLiteral("en_US"));
        EXPECT_EQ(ChartRange(ChartRangePreset::week).subtitle(now), QStringLiteral("Last 7 days"));
        EXPECT_EQ(ChartRange(ChartRangePreset::year).title(now), QStringLiteral("Last 365 days"));
        EXPECT_EQ(custom.subtitle(now, QStringLiteral("en_US")), QStringLiteral("Jun 10, 2025 - Jun 12, 2025"));
        EXPECT_EQ(open.subtitle(now, QStringLiteral("en_US")), QStringLiteral("Jun 13, 2025 - Jun 20, 2025"));
        EXPECT_EQ(ChartTypeExtension::returnLabel(ChartType::mainEquipmentUsed), QStringLiteral("Main Equipment Used"));
    }
    {
        AppLocaleScope german(QStringLiteral("de_DE"));
        EXPECT_EQ(ChartRange(ChartRangePreset::sixMonths).subtitle(now), Translations().last_x_days("180"));
        EXPECT_NE(ChartRange(ChartRangePreset::sixMonths).subtitle(now), QStringLiteral("Last 180 days"));
        EXPECT_EQ(custom.subtitle(now, QStringLiteral("de_DE")), QStringLiteral("10. Juni 2025 - 12. Juni 2025"));
        EXPECT_EQ(ChartTypeExtension::returnLabel(ChartType::muscleBalance), Translations().muscle_balance());
    }
}

TEST_F(Ranges, TheRangeSheetRecordComparesTheShownRange) {
    using router::InsightsRangeOptionsRouteArgs;
    int calls = 0;
    const InsightsRangeOptionsRouteArgs week{.currentRange = ChartRange(ChartRangePreset::week),
                                             .onRangeSelected = [&](ChartRange) { ++calls; }};
    const InsightsRangeOptionsRouteArgs otherWeek{.currentRange = ChartRange(ChartRangePreset::week),
                                                  .onRangeSelected = [](ChartRange) {}};
    const InsightsRangeOptionsRouteArgs month{.currentRange = ChartRange(ChartRangePreset::month),
                                              .onRangeSelected = [](ChartRange) {}};
    EXPECT_EQ(week, otherWeek);
    EXPECT_EQ(week.hash(), otherWeek.hash());
    EXPECT_FALSE(week == month);
    week.onRangeSelected(ChartRange(ChartRangePreset::year));
    EXPECT_EQ(calls, 1);
}

}  // namespace korvella::test::chart_range_test
