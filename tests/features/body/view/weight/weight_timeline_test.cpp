// The entry timeline's rows over hand-made histories and trend points, the
// edit dialog's number, and the model's row identity across rebuilds.

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/entry_timeline_model.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/translations.h"
#include "support/locale_scopes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace korvella::test::weight_timeline_test {
namespace {

const QDateTime kNow = local(2025, 3, 20, 10);

// An entry whose unit is not a mass: it has no weight.
TrackedValuePtr unvalued(const QDateTime &date) {
    auto entry = TrackedValue::fromValueAndUnit(5, UnitCentimeters::instance());
    entry->dateAdded = date;
    return entry;
}

TrendPoint point(const QDateTime &date, double trend) { return TrendPoint{date, trend, trend}; }

// The trend of the valued entries, each point equal to its reading.
std::vector<TrendPoint> trendOf(const std::vector<TrackedValuePtr> &entries) {
    std::vector<TrendPoint> out;
    for (const auto &e : entries)
        if (e->measurement && &e->measurement->unit() == &UnitKilograms::instance())
            out.push_back(point(e->dateAdded.dateTime(), e->measurement->value));
    return out;
}

struct Fixture {
    std::vector<TrackedValuePtr> entries;
    std::vector<TrendPoint> trend;
    std::map<QString, QString> notes;
};

EntryTimeline build(const Fixture &f) {
    EntryTimelineInput in{.entries = &f.entries,
                          .trend = &f.trend,
                          .unitSystem = UnitSystem::metric,
                          .note = [&f](const QString &day) -> std::optional<QString> {
                              const auto it = f.notes.find(day);
                              if (it == f.notes.end()) return std::nullopt;
                              return it->second;
                          },
                          .now = kNow};
    return entry_timeline::build(in, Translations());
}

std::vector<EntryTimelineRow> entryRows(const EntryTimeline &t) {
    std::vector<EntryTimelineRow> out;
    for (const auto &r : t.rows)
        if (!r.header) out.push_back(r);
    return out;
}
std::vector<QString> headers(const EntryTimeline &t) {
    std::vector<QString> out;
    for (const auto &r : t.rows)
        if (r.header) out.push_back(r.title);
    return out;
}

struct TimelineCase {
    const char *name;
    std::function<Fixture()> make;
    std::function<void(const EntryTimeline &)> check;
};
void PrintTo(const TimelineCase &c, std::ostream *os) { *os << c.name; }

Fixture daily(int count, double start = 80, double step = -0.1) {
    Fixture f;
    for (int i = 0; i < count; ++i) f.entries.push_back(kg(start + step * i, kNow.addDays(i - count + 1)));
    f.trend = trendOf(f.entries);
    return f;
}

const TimelineCase kCases[] = {
    {"OneEntry", [] { return daily(1); },
     [](const EntryTimeline &t) {
         ASSERT_EQ(t.rows.size(), 2u);
         EXPECT_TRUE(t.rows[0].header);
         const auto &row = t.rows[1];
         EXPECT_TRUE(row.latest);
         EXPECT_FALSE(row.change);
         EXPECT_TRUE(row.changeText.isEmpty());
         EXPECT_TRUE(row.trendText.isEmpty());  // fewer than three trend points
         EXPECT_FALSE(row.newLow);
         EXPECT_EQ(row.valueSize, 20);
         EXPECT_EQ(row.borderWidth, 1);
         EXPECT_TRUE(t.countText.isEmpty());
         EXPECT_EQ(row.summaryText, QStringLiteral("80.0 kg — Mar 20, 2025"));
         EXPECT_EQ(row.deleteTitle, Translations().deleteEntry() + QStringLiteral("?"));
         EXPECT_EQ(row.deleteMessage, QStringLiteral("Remove 80.0 kg from your history?"));
     }},
    {"TwentyFiveEntriesShowTwenty", [] { return daily(25); },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         ASSERT_EQ(rows.size(), 20u);
         EXPECT_EQ(t.countText, QStringLiteral("20 most recent"));
         EXPECT_EQ(rows.front().index, 24);
         EXPECT_EQ(rows.back().index, 5);  // the five oldest are not listed
         EXPECT_EQ(rows[1].valueSize, 17);
         EXPECT_EQ(rows[1].borderWidth, 0);
     }},
    {"MarchThenFebruary",
     [] {
         Fixture f;
         f.entries = {kg(81, local(2025, 2, 27)), kg(80.5, local(2025, 2, 28)), kg(80, local(2025, 3, 2))};
         f.trend = trendOf(f.entries);
         return f;
     },
     [](const EntryTimeline &t) {
         EXPECT_EQ(headers(t), (std::vector<QString>{QStringLiteral("MARCH 2025"), QStringLiteral("FEBRUARY 2025")}));
         EXPECT_TRUE(t.rows[0].first);
         EXPECT_FALSE(t.rows[2].first);
     }},
    {"LossIsGreen", [] { return daily(2, 80.3, -0.3); },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_EQ(rows[0].changeText, QStringLiteral("-0.3"));
         EXPECT_EQ(rows[0].changeColor, weight_style::green);
     }},
    {"GainIsRedWithAPlus", [] { return daily(2, 80, 0.3); },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_EQ(rows[0].changeText, QStringLiteral("+0.3"));
         EXPECT_EQ(rows[0].changeColor, weight_style::red);
         EXPECT_FALSE(rows[1].change);  // the oldest has nothing older
     }},
    {"NoChangeIsGreyWithoutSign", [] { return daily(2, 80, 0); },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_EQ(rows[0].changeText, QStringLiteral("0.0"));
         EXPECT_EQ(rows[0].changeColor, weight_style::withAlpha(Qt::white, 0.4));
     }},
    {"NewLowOnTheNewestRowOnly", [] { return daily(5); },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_TRUE(rows[0].newLow);
         for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].newLow);
         EXPECT_EQ(rows[0].trendText, QStringLiteral("Trend 79.6"));
     }},
    {"LowerRawWithAHigherTrendHasNoBadge",
     [] {
         Fixture f = daily(4);
         f.entries.back() = kg(78, kNow);  // the lowest reading
         f.trend = trendOf(f.entries);
         f.trend.back().trend = 79.9;       // but its trend is above the low of 79.8
         return f;
     },
     [](const EntryTimeline &t) { EXPECT_FALSE(entryRows(t)[0].newLow); }},
    {"OldLowBeyondNinetyDaysIsIgnored",
     [] {
         Fixture f = daily(3, 80.2, -0.1);
         f.entries.insert(f.entries.begin(), kg(70, kNow.addDays(-120)));
         f.trend = trendOf(f.entries);
         return f;
     },
     [](const EntryTimeline &t) {
         // The 70 is older than 90 days: the recent low is the newest 80.0.
         EXPECT_TRUE(entryRows(t)[0].newLow);
     }},
    {"TwoEntriesOfOneDayShareTheNote",
     [] {
         Fixture f;
         f.entries = {kg(80, local(2025, 3, 19, 8)), kg(80.4, local(2025, 3, 19, 20)), kg(80.1, kNow)};
         f.trend = trendOf(f.entries);
         f.notes[QStringLiteral("2025-03-19")] = QStringLiteral("After vacation");
         f.notes[QStringLiteral("2025-03-20")] = QStringLiteral("   ");
         return f;
     },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_TRUE(rows[0].note.isEmpty());  // blank notes are not shown
         EXPECT_EQ(rows[1].note, QStringLiteral("After vacation"));
         EXPECT_EQ(rows[2].note, QStringLiteral("After vacation"));
     }},
    {"TodayAgainstTheSameDayAYearEarlier",
     [] {
         Fixture f;
         f.entries = {kg(82, local(2024, 3, 20, 7, 5)), kg(80, local(2025, 3, 20, 7, 5))};
         f.trend = trendOf(f.entries);
         return f;
     },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         EXPECT_TRUE(rows[0].today);
         EXPECT_EQ(rows[0].dateText, QStringLiteral("Today"));
         EXPECT_EQ(rows[0].dateColor, weight_style::blue);
         EXPECT_TRUE(rows[0].dateBold);
         EXPECT_EQ(rows[0].timeText, QStringLiteral("7:05 AM"));
         EXPECT_FALSE(rows[1].today);
         EXPECT_EQ(rows[1].dateText, QStringLiteral("Mar 20"));
         EXPECT_EQ(rows[1].dateColor, weight_style::withAlpha(Qt::white, 0.45));
     }},
    {"AnUnvaluedEntryGetsNoRowAndEachRowKeepsItsOwnTrend",
     [] {
         Fixture f;
         f.entries = {kg(81, kNow.addDays(-4)), kg(80.5, kNow.addDays(-3)), unvalued(kNow.addDays(-2)),
                      kg(80.2, kNow.addDays(-1)), kg(80, kNow)};
         f.trend = trendOf(f.entries);  // four points: the unvalued entry has none
         return f;
     },
     [](const EntryTimeline &t) {
         const auto rows = entryRows(t);
         ASSERT_EQ(rows.size(), 4u);
         EXPECT_EQ(rows[0].index, 4);
         EXPECT_EQ(rows[1].index, 3);
         EXPECT_EQ(rows[2].index, 1);  // the skipped entry keeps its place in the history
         EXPECT_EQ(rows[3].index, 0);
         EXPECT_EQ(rows[1].trendText, QStringLiteral("Trend 80.2"));
         EXPECT_EQ(rows[2].trendText, QStringLiteral("Trend 80.5"));  // its own point, not a neighbour's
         EXPECT_EQ(rows[3].trendText, QStringLiteral("Trend 81.0"));
         EXPECT_FALSE(rows[1].change);  // the older entry has no value
         EXPECT_EQ(rows[2].changeText, QStringLiteral("-0.5"));
     }},
};

class EntryTimelineTable : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(EntryTimelineTable, BuildsTheRowsAsDrawn) {
    LocalZone zone{"Europe/Berlin"};
    const Fixture f = GetParam().make();
    GetParam().check(build(f));
}
INSTANTIATE_TEST_SUITE_P(Table, EntryTimelineTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EntryTimeline, EmptyHistoryHasNoRows) {
    const Fixture f;
    const EntryTimeline t = build(f);
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.shownCount, 0);
}

TEST(EntryTimelineEdit, ReadsOnlyANumberAboveZeroInTheDeviceLocale) {
    for (const char *bad : {"0", "-1", "", "  ", "abc", "80,5,1"}) EXPECT_FALSE(entry_timeline::editedValue(QString::fromLatin1(bad))) << bad;
    {
        DeviceLocaleScope us(QStringLiteral("en_US"));
        EXPECT_EQ(entry_timeline::editedValue(QStringLiteral("80.5")), 80.5);
    }
    {
        DeviceLocaleScope german(QStringLiteral("de_DE"));
        EXPECT_EQ(entry_timeline::editedValue(QStringLiteral("80,5")), 80.5);
        EXPECT_EQ(entry_timeline::editedValue(QStringLiteral("80.5")), 80.5);
    }
}

TEST(EntryTimelineModel, KeepsRowsAcrossRebuildsAndSignalsOnlyChanges) {
    LocalZone zone{"Europe/Berlin"};
    EntryTimelineModel model(Translations());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Fixture f = daily(3);
    model.setTimeline(build(f));
    ASSERT_EQ(model.count(), 4);  // a header and three rows
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A new newest entry: one row goes in on top; the former newest is no longer the latest.
    f.entries.push_back(kg(79.5, kNow.addSecs(60)));
    f.trend = trendOf(f.entries);
    model.setTimeline(build(f));
    EXPECT_EQ(model.count(), 5);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_GE(changed.count(), 1);

    // Deleting it takes its row out again.
    f.entries.pop_back();
    f.trend = trendOf(f.entries);
    model.setTimeline(build(f));
    EXPECT_EQ(model.count(), 4);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.rowForIndex(2)->valueText, QStringLiteral("79.8"));
    EXPECT_TRUE(model.rowForIndex(2)->latest);
}

}  // namespace
}  // namespace korvella::test::weight_timeline_test
