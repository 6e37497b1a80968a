// The weight page's decisions: the trend direction, the fluctuation tip and
// the section list as a table over states, then the page model over the
// real holder and user service (the range's effect on the rate chart, the
// sheets it opens, the edit and delete with their haptics).

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/weight_page_model.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "features/body/view/weight/weight_recording_route_actions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::weight_page_model_test {
namespace {

const QDateTime kNow = local(2025, 3, 20, 10);


// A state with `n` daily entries ending now, and the figures a case sets.
BodyWeightState stateWith(std::vector<TrackedValuePtr> entries, const std::function<void(BodyWeightState &)> &edit = {}) {
    auto metrics = UserBodyMetrics::create();
    metrics->weightHistory = std::move(entries);
    metrics->weight = metrics->weightHistory.empty() ? nullptr : metrics->weightHistory.back();
    BodyWeightState s = computeBodyWeightState({.metrics = metrics, .now = kNow}).state;
    s.history.list = std::make_shared<const std::vector<TrackedValuePtr>>(metrics->weightHistory);
    if (edit) edit(s);
    return s;
}
std::vector<TrackedValuePtr> daily(int n, double start = 80, double step = -0.1) {
    std::vector<TrackedValuePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(kg(start + step * i, kNow.addDays(i - n + 1)));
    return out;
}

struct DirectionCase {
    const char *name;
    std::optional<double> rate;
    std::optional<double> current;
    std::optional<double> goal;
    WeightTrendDirection expected;
};
void PrintTo(const DirectionCase &c, std::ostream *os) { *os << c.name; }
const DirectionCase kDirections[] = {
    {"NoRateIsNeutral", std::nullopt, 80, 75, WeightTrendDirection::neutral},
    {"NoGoalIsNeutral", -0.5, 80, std::nullopt, WeightTrendDirection::neutral},
    {"LosingTowardALowerGoal", -0.5, 80, 75, WeightTrendDirection::towardGoal},
    {"GainingAwayFromALowerGoal", 0.5, 80, 75, WeightTrendDirection::awayFromGoal},
    {"SteadyWithinTheThreshold", -0.05, 80, 75, WeightTrendDirection::neutral},
    {"GainingTowardAHigherGoal", 0.06, 70, 75, WeightTrendDirection::towardGoal},
    {"LosingAwayFromAHigherGoal", -0.06, 70, 75, WeightTrendDirection::awayFromGoal},
    {"AtTheGoalWhileGainingIsToward", 0.3, 75, 75, WeightTrendDirection::towardGoal},
};
class TrendDirection : public ::testing::TestWithParam<DirectionCase> {};
TEST_P(TrendDirection, FollowsTheGoalTable) {
    const auto &c = GetParam();
    BodyWeightState s;
    s.trendWeeklyRate = c.rate;
    s.currentTrend = c.current;
    if (c.goal) s.goalEntry = kg(*c.goal, kNow);
    EXPECT_EQ(weight_page::trendDirection(s, UnitSystem::metric), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, TrendDirection, ::testing::ValuesIn(kDirections),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TrendDirection, WithoutATrendTheLatestEntryIsTheCurrentWeight) {
    BodyWeightState s;
    s.trendWeeklyRate = -0.5;
    s.latestEntry = kg(80, kNow);
    s.goalEntry = kg(75, kNow);
    EXPECT_EQ(weight_page::trendDirection(s, UnitSystem::metric), WeightTrendDirection::towardGoal);
}

TEST(FluctuationTip, NeedsThreeEntriesAndARiseAboveATenth) {
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time(kNow);
    time.install();
    const auto rise = [](double by) {
        auto e = daily(3, 80, 0);
        e.back() = kg(80 + by, kNow);
        return stateWith(e);
    };
    EXPECT_DOUBLE_EQ(weight_page::latestRawDelta(rise(0.11), UnitSystem::metric), 80.11 - 80);
    EXPECT_FALSE(weight_page::showFluctuationTip(rise(0.1), UnitSystem::metric));
    EXPECT_TRUE(weight_page::showFluctuationTip(rise(0.11), UnitSystem::metric));
    EXPECT_FALSE(weight_page::showFluctuationTip(rise(-0.5), UnitSystem::metric));
    // Two entries are not enough.
    EXPECT_FALSE(weight_page::showFluctuationTip(stateWith({kg(80, kNow.addDays(-1)), kg(81, kNow)}), UnitSystem::metric));
    // Away from the goal: no tip.
    BodyWeightState away = rise(0.5);
    away.goalEntry = kg(70, kNow);
    away.trendWeeklyRate = 0.4;
    EXPECT_FALSE(weight_page::showFluctuationTip(away, UnitSystem::metric));
}

struct SectionCase {
    const char *name;
    std::function<BodyWeightState()> state;
    std::size_t filteredTrend;
    std::vector<weight_page::Section> expected;
};
void PrintTo(const SectionCase &c, std::ostream *os) { *os << c.name; }
using S = weight_page::Section;
const SectionCase kSections[] = {
    {"NoEntries", [] { return stateWith({}); }, 0, {}},
    {"OneEntryWithoutGoal", [] { return stateWith(daily(1)); }, 1,
     {S{"hero", 0}, S{"dayOne", 100}, S{"unlock", 200}, S{"setGoal", 300}, S{"timeline", 200}}},
    {"OneEntryWithGoal",
     [] { return stateWith(daily(1), [](BodyWeightState &s) { s.goalEntry = kg(70, kNow); }); }, 1,
     {S{"hero", 0}, S{"dayOne", 100}, S{"unlock", 200}, S{"timeline", 200}}},
    // Two entries: no journey card and no fluctuation tip (both need three);
    // the prediction shows, as the trend has a weekly change. Without a goal
    // the call to set one stays, as the hero has no goal strip.
    {"TwoEntries", [] { return stateWith(daily(2)); }, 2,
     {S{"hero", 0}, S{"pills", 100}, S{"chart", 200}, S{"stats", 300}, S{"setGoal", 300}, S{"prediction", 550}, S{"timeline", 600}}},
    // A goal at the first entry's weight gives the hero no ring and no strip:
    // the call to action still leads to the goal sheet.
    {"TwoEntriesWithAGoalAtTheFirstWeight",
     [] {
         return stateWith(daily(2), [](BodyWeightState &s) {
             s.goalEntry = kg(s.history.entries().front()->measurement->value, kNow);
         });
     },
     2,
     {S{"hero", 0}, S{"pills", 100}, S{"chart", 200}, S{"stats", 300}, S{"setGoal", 300}, S{"prediction", 550},
      S{"timeline", 600}}},
    {"PlateauOfSixDaysIsNotShown",
     [] { return stateWith(daily(2), [](BodyWeightState &s) { s.isPlateau = true, s.plateauSpanDays = 6; }); }, 2,
     {S{"hero", 0}, S{"pills", 100}, S{"chart", 200}, S{"stats", 300}, S{"setGoal", 300}, S{"prediction", 550}, S{"timeline", 600}}},
    {"PlateauOfSevenDays",
     [] { return stateWith(daily(2), [](BodyWeightState &s) { s.isPlateau = true, s.plateauSpanDays = 7; }); }, 2,
     {S{"hero", 0}, S{"pills", 100}, S{"chart", 200}, S{"stats", 300}, S{"setGoal", 300}, S{"plateau", 350}, S{"prediction", 550},
      S{"timeline", 600}}},
    {"ThirtyEntriesWithAGoal",
     [] {
         auto metrics = daily(30, 85, -0.1);
         return stateWith(metrics, [](BodyWeightState &s) {
             auto m = UserBodyMetrics::create();
             m->weightHistory = *s.history.list;
             m->weight = m->weightHistory.back();
             m->targetWeight = kg(78, kNow);
             s = computeBodyWeightState({.metrics = m, .now = kNow}).state;
         });
     },
     30,
     {S{"hero", 0}, S{"pills", 100}, S{"chart", 200}, S{"stats", 300}, S{"weekday", 350}, S{"milestone", 400},
      S{"projection", 500}, S{"prediction", 550}, S{"rateOfChange", 600}, S{"journey", 650}, S{"timeline", 600}}},
};
class SectionList : public ::testing::TestWithParam<SectionCase> {};
TEST_P(SectionList, ShowsTheSectionsInOrderWithTheirDelays) {
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time(kNow);
    time.install();
    const auto &c = GetParam();
    const BodyWeightState s = c.state();
    EXPECT_EQ(weight_page::sections(s, UnitSystem::metric, c.filteredTrend), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, SectionList, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

class WeightPageModelTest : public WeightPageTest {
public:
    WeightPageModel &makeModel() {
        make();
        model = std::make_unique<WeightPageModel>(
            *cubit, WeightPageModel::Services{.users = *users, .haptics = haptics, .clock = time,
                                              .texts = Translations(), .actions = actions, .pages = pages});
        return *model;
    }
    void TearDown() override {
        model.reset();
        WeightPageTest::TearDown();
    }
    std::shared_ptr<RecordingActions> actions = RecordingActions::make();
    router::PageRegistry pages;
    std::unique_ptr<WeightPageModel> model;
};

TEST_F(WeightPageModelTest, TheRateChartFollowsTheRangesTrendPoints) {
    std::vector<TrackedValuePtr> entries;
    for (int i = 0; i < 30; ++i) entries.push_back(kg(84 - 0.1 * i, time.now().addDays(2 * (i - 29))));
    setHistory(entries);
    WeightPageModel &m = makeModel();
    m.setTimeRange(int(WeightTimeRange::all));
    EXPECT_TRUE(m.sections()->has(QStringLiteral("rateOfChange")));
    m.setTimeRange(int(WeightTimeRange::oneWeek));  // four points in the last week
    EXPECT_FALSE(m.sections()->has(QStringLiteral("rateOfChange")));
    EXPECT_TRUE(m.sections()->has(QStringLiteral("chart")));
}

TEST_F(WeightPageModelTest, LayoutFollowsTheHistoryFromEmptyToFullAndBack) {
    metrics().weight = nullptr;
    WeightPageModel &m = makeModel();
    EXPECT_TRUE(m.showEmpty());
    EXPECT_EQ(m.sections()->count(), 0);
    QSignalSpy layout(&m, &WeightPageModel::layoutChanged);
    users->setUserWeight(Measurement(80, UnitKilograms::instance()));
    EXPECT_TRUE(m.showSections());
    EXPECT_TRUE(m.sections()->has(QStringLiteral("dayOne")));
    EXPECT_EQ(layout.count(), 1);
    time.advance(std::chrono::hours(1));
    users->setUserWeight(Measurement(79.5, UnitKilograms::instance()));
    EXPECT_FALSE(m.sections()->has(QStringLiteral("dayOne")));
    EXPECT_TRUE(m.sections()->has(QStringLiteral("chart")));
    ASSERT_EQ(m.timeline()->rowForIndex(1)->valueText, QStringLiteral("79.5"));
    m.deleteEntry(1);
    EXPECT_TRUE(m.sections()->has(QStringLiteral("dayOne")));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

TEST_F(WeightPageModelTest, SheetsOpenWithALightHapticOnTheRootRouter) {
    WeightPageModel &m = makeModel();
    m.openLogWeight();
    m.openSetGoal();
    m.openSettings();
    QCoreApplication::processEvents();
    EXPECT_EQ(actions->pushed,
              (QStringList{QStringLiteral("LogWeightRoute"), QStringLiteral("SetWeightGoalRoute"),
                           QStringLiteral("WeightSettingsRoute")}));
    EXPECT_EQ(haptics.count(HapticImpact::Light), 3);
}

TEST_F(WeightPageModelTest, EditSavesOnlyANumberAboveZeroAndAStaleIndexChangesNothing) {
    setHistory({kg(80, time.now().addDays(-1)), kg(79, time.now())});
    WeightPageModel &m = makeModel();
    for (const char *bad : {"0", "-2", "", "abc"}) {
        EXPECT_FALSE(m.saveEdit(0, QString::fromLatin1(bad))) << bad;
        EXPECT_TRUE(m.editRefused());
    }
    m.clearEditRefusal();
    EXPECT_FALSE(m.editRefused());
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 0);
    EXPECT_TRUE(m.saveEdit(0, QStringLiteral("80.5")));
    EXPECT_DOUBLE_EQ(history()[0]->measurement->value, 80.5);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    // The history shrank meanwhile: nothing changes.
    EXPECT_TRUE(m.saveEdit(7, QStringLiteral("81")));
    EXPECT_EQ(history().size(), 2u);
    EXPECT_DOUBLE_EQ(history()[1]->measurement->value, 79);
}

}  // namespace
}  // namespace korvella::test::weight_page_model_test
