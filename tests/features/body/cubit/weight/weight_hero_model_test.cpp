// What the weight hero shows, computed from the weight state: the headline
// and its label, the latest change, the scale reading, the goal ring with
// its strip or the entry-count badge.

#include "features/body/cubit/weight/weight_hero_model.h"

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "l10n/translations.h"
#include "support/fake_record_texts.h"

#include <gtest/gtest.h>

namespace korvella::test::weight_hero_model_test {
namespace {

const QDateTime kNow = local(2025, 3, 20, 10);

struct HeroCase {
    const char *name;
    std::vector<double> entries;  // daily, the last today, in kg
    std::optional<double> target;
    const char *label;
    const char *headline;
    const char *change;  // null: no change badge
    bool falling;
    const char *percent;  // null: the entry-count badge instead of the ring
    const char *remaining;
    const char *scale;  // null: no scale reading
};
void PrintTo(const HeroCase &c, std::ostream *os) { *os << c.name; }

const HeroCase kCases[] = {
    {"NoEntries", {}, std::nullopt, "CURRENT", "--", nullptr, false, nullptr, nullptr, nullptr},
    {"OneEntryNoTarget", {80}, std::nullopt, "CURRENT", "80", nullptr, false, nullptr, nullptr, nullptr},
    {"ChangeOf005HasNoBadge", {80.0, 80.05}, std::nullopt, "CURRENT", "80.1", nullptr, false, nullptr, nullptr, nullptr},
    {"ChangeOf006HasOne", {80.0, 80.06}, std::nullopt, "CURRENT", "80.1", "0.1 kg", false, nullptr, nullptr, nullptr},
    {"TrendModeWithTheScaleReading", {80, 79.5, 79.2}, std::nullopt, "TREND", "79.2", "0.3 kg", true, nullptr,
     nullptr, "Scale: 79.2 kg"},
    {"TargetAtTheFirstEntry", {80, 79}, 80, "CURRENT", "79", "1.0 kg", true, nullptr, nullptr, nullptr},
    {"HalfWay", {80, 75}, 70, "CURRENT", "75", "5.0 kg", true, "50%", "5.0 kg remaining", nullptr},
    {"MovingAway", {80, 82}, 70, "CURRENT", "82", "2.0 kg", false, "0%", "12.0 kg remaining", nullptr},
    {"PastTheGoal", {80, 65}, 70, "CURRENT", "65", "15.0 kg", true, "100%", "5.0 kg remaining", nullptr},
    {"AlmostThere", {80, 70.04}, 70, "CURRENT", "70", "10.0 kg", true, "100%", "0.0 kg remaining", nullptr},
    {"JustStarted", {80, 79.96}, 70, "CURRENT", "80", nullptr, false, "0%", "10.0 kg remaining", nullptr},
};

struct Hero : ::testing::TestWithParam<HeroCase> {
    void SetUp() override {
        time.setNow(kNow);
        time.install();
    }
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time;
    FakeRecordTexts texts;
};

TEST_P(Hero, ShowsWhatTheStateHolds) {
    const HeroCase &c = GetParam();
    auto metrics = UserBodyMetrics::create();
    metrics->weight->measurement.reset();
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        metrics->weightHistory.push_back(kg(c.entries[i], kNow.addDays(-qint64(c.entries.size() - 1 - i))));
    metrics->targetWeight = c.target ? kg(*c.target, kNow) : nullptr;
    const BodyWeightState state = computeBodyWeightState({.metrics = metrics, .now = kNow}).state;
    const WeightHero hero = WeightHeroModel::compute(state, UnitSystem::metric, Translations());

    EXPECT_EQ(hero.label, QString::fromUtf8(c.label));
    EXPECT_EQ(hero.headline, QString::fromUtf8(c.headline));
    EXPECT_EQ(hero.unitLabel, QStringLiteral("kg"));
    EXPECT_EQ(hero.showChange, c.change != nullptr);
    if (c.change) {
        EXPECT_EQ(hero.changeText, QString::fromUtf8(c.change));
        EXPECT_EQ(hero.changeFalling, c.falling);
        EXPECT_EQ(hero.changeIcon.glyph, QString(QChar(c.falling ? 0xE8E3 : 0xE8E5)));
    }
    EXPECT_EQ(hero.showRing, c.percent != nullptr);
    if (c.percent) {
        EXPECT_EQ(hero.percentText, QString::fromUtf8(c.percent));
        EXPECT_EQ(hero.remainingText, QString::fromUtf8(c.remaining));
        EXPECT_EQ(hero.ringGoalText, QStringLiteral("goal"));
        EXPECT_EQ(hero.goalText, QStringLiteral("Goal: ") + *state.goalEntry->returnString(UnitSystem::metric));
    } else {
        EXPECT_EQ(hero.entryCount, int(c.entries.size()));
        EXPECT_EQ(hero.entryCountLabel, c.entries.size() == 1 ? QStringLiteral("entry") : QStringLiteral("Entries"));
    }
    EXPECT_EQ(hero.showScaleReading, c.scale != nullptr);
    if (c.scale) {
        EXPECT_EQ(hero.scaleReadingText, QString::fromUtf8(c.scale));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, Hero, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Hero, AnImperialUserReadsPounds) {
    auto metrics = UserBodyMetrics::create();
    metrics->weightHistory = {lb(180, kNow.addDays(-1)), lb(178.4, kNow)};
    const BodyWeightState state =
        computeBodyWeightState({.metrics = metrics, .unitSystem = UnitSystem::imperial, .now = kNow}).state;
    const WeightHero hero = WeightHeroModel::compute(state, UnitSystem::imperial, Translations());
    EXPECT_EQ(hero.unitLabel, QStringLiteral("lb"));
    EXPECT_EQ(hero.headline, QStringLiteral("178.4"));
    EXPECT_EQ(hero.changeText, QStringLiteral("1.6 lb"));
}

}  // namespace
}  // namespace korvella::test::weight_hero_model_test
