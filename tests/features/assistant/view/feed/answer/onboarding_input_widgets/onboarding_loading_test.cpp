// The plan-building animation's scene and state: which answers become labels,
// when each is drawn into the coach, the colours and alphas, and the
// network's neighbour rule against a full pair check.

#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_scene.h"

#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"


#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace onboarding_loading_test {

using korvella::HapticImpact;
using korvella::OnboardingInformation;
using korvella::OnboardingLoadingModel;
using korvella::RecordingHaptics;
using korvella::TrackedValue;
using korvella::UnitSystem;
namespace scene = korvella::loading_scene;

// Every kind of label present: a name, full service, a fitness goal, a
// duration, days, a weight and a height.
std::shared_ptr<OnboardingInformation> fullInfo() {
    auto info = std::make_shared<OnboardingInformation>(nullptr);
    info->firstName = QStringLiteral("Sam");
    info->bodyMetrics = korvella::UserBodyMetrics::create();
    info->bodyMetrics->weight = TrackedValue::fromValueAndUnit(72.9, korvella::defaultMassUnit(UnitSystem::metric));
    info->bodyMetrics->height = TrackedValue::fromValueAndUnit(180.6, korvella::defaultHeightUnit(UnitSystem::metric));
    return info;
}

struct Loading : ::testing::Test {
    korvella::test::FakeRecordTexts texts;
    korvella::test::AppLocaleScope locale{QStringLiteral("en_US")};
};

TEST_F(Loading, TwelveLabelsInTheirOrder) {
    const auto items = korvella::onboardingDataItems(*fullInfo());
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front().label, QStringLiteral("Sam"));
    EXPECT_EQ(items[1].label, QStringLiteral("The Full Korvella Experience"));
    EXPECT_EQ(items[5].label, QStringLiteral("45min"));
    EXPECT_EQ(items[6].label, QStringLiteral("7 per week"));
    EXPECT_EQ(items[10].label, QStringLiteral("72kg"));
    EXPECT_EQ(items[11].label, QStringLiteral("180cm"));
}

TEST_F(Loading, MissingAnswersGiveFewerLabels) {
    auto info = fullInfo();
    info->firstName.clear();
    info->bodyMetrics->height.reset();
    auto items = korvella::onboardingDataItems(*info);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.front().label, QStringLiteral("The Full Korvella Experience"));
    EXPECT_EQ(items.back().label, QStringLiteral("72kg"));

    // Weight loss without training time or days is not a fitness goal: the
    // training labels go.
    info->goal = korvella::GoalType::weight_loss;
    info->workoutDuration = 0;
    info->workoutDays.clear();
    items = korvella::onboardingDataItems(*info);
    EXPECT_EQ(items.size(), 5u);  // intention, goal, activity, gender, weight

    // Nutrition only, with no goal and no body record.
    OnboardingInformation bare(nullptr);
    bare.appIntention = korvella::AppIntention::calorieOnly;
    bare.bodyMetrics.reset();
    items = korvella::onboardingDataItems(bare);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.front().label, QStringLiteral("Nutrition Tracking"));
}

TEST(LoadingScene, AbsorptionAndDropTimes) {
    EXPECT_DOUBLE_EQ(scene::absorptionStart(0, 12), 0.5);
    EXPECT_NEAR(scene::absorptionStart(11, 12), 0.775, 1e-12);
    EXPECT_NEAR(scene::dropAt(0, 12), 0.50625, 1e-12);
    EXPECT_NEAR(scene::dropAt(11, 12), 0.83625, 1e-12);
}

TEST(LoadingScene, PhasesOfOneItem) {
    const QColor orange(0xFF, 0x98, 0x00);
    // Item 0 of 12: entered by v = 0.25, absorbed from 0.5 for 0.0625.
    struct Case {
        double v;
        double radius;
        double opacity;
    };
    for (const Case c : {Case{0, 2.5, 0}, Case{0.25, 1, 1}, Case{0.4, 1, 1}, Case{0.5, 1, 1}, Case{0.5625, 0, 0},
                         Case{0.9, 0, 0}}) {
        const auto f = scene::itemFrame(0, 12, c.v, orange);
        EXPECT_NEAR(f.radius, c.radius, 1e-9) << c.v;
        EXPECT_NEAR(f.opacity, c.opacity, 1e-9) << c.v;
    }
    EXPECT_NEAR(scene::itemFrame(0, 12, 0.9, orange).scale, 1.3, 1e-12);
    // Later items wait their turn to enter.
    EXPECT_EQ(scene::itemFrame(11, 12, 0.2, orange).opacity, 0.0);
    // The ring turns once: position (cos, 0.6 sin) of the angle.
    const auto f = scene::itemFrame(3, 12, 0.3, orange);
    EXPECT_NEAR(f.angle, 2 * std::numbers::pi * (3.0 / 12 + 0.3), 1e-12);
    EXPECT_NEAR(f.alignY(), std::sin(f.angle) * 0.6, 1e-12);
}

TEST(LoadingScene, ColourTurnsFromSlateToTheItemsOwn) {
    const QColor orange(0xFF, 0x98, 0x00);
    EXPECT_EQ(scene::slate(), QColor(87, 87, 134));
    const double h = scene::absorptionStart(4, 12);
    EXPECT_EQ(scene::itemColorAt(4, 12, h - 0.1, orange), scene::slate());
    EXPECT_EQ(scene::itemColorAt(4, 12, h - 0.08, orange), scene::slate());
    const QColor between = scene::itemColorAt(4, 12, h - 0.04, orange);
    EXPECT_GT(between.red(), 87);
    EXPECT_LT(between.red(), 255);
    EXPECT_EQ(scene::itemColorAt(4, 12, h, orange), orange);
}

TEST(LoadingScene, AlphaRounds) {
    struct Case {
        double opacity;
        int alpha;
    };
    for (const Case c : {Case{0, 0}, Case{0.001, 0}, Case{0.002, 1}, Case{0.5, 128}, Case{0.998, 254}, Case{1, 255},
                         Case{1.4, 255}, Case{-0.2, 0}}) {
        EXPECT_EQ(scene::alpha(c.opacity), c.alpha) << c.opacity;
    }
}

TEST(LoadingScene, NeighbourRuleJoinsWhatAFullCheckJoins) {
    for (const QSizeF size : {QSizeF(250, 170), QSizeF(390, 844)}) {
        for (const double v : {0.0, 0.13, 0.37, 0.5, 0.81, 1.0}) {
            const auto pairs = scene::networkPairs(size, v);
            EXPECT_FALSE(pairs.empty());
            EXPECT_EQ(pairs, scene::networkPairsFull(size, v)) << size.width() << " " << v;
        }
    }
}

TEST(LoadingScene, EmptyViewDrawsNothing) {
    const auto bg = scene::background(QSizeF(0, 0), 0.5);
    EXPECT_TRUE(bg.network.empty());
    EXPECT_TRUE(bg.particles.empty());
    EXPECT_TRUE(scene::networkNodes(QSizeF(0, 0), 0.5).empty());
    EXPECT_TRUE(scene::connectionLines(QSizeF(0, 0), {scene::itemFrame(0, 1, 0.3, Qt::red)}).empty());
}

TEST(LoadingScene, BackgroundCountsAndFadeIn) {
    const QSizeF size(390, 844);
    EXPECT_EQ(scene::background(size, 0.6).particles.size(), 30u);
    EXPECT_EQ(scene::background(size, 0.6).trails.size(), 10u);
    // At the start the intensity is zero: every stroke is transparent.
    for (const auto &line : scene::background(size, 0).network) EXPECT_EQ(line.color.alpha(), 0);
    EXPECT_TRUE(scene::background(size, 0).waves.empty());
}

TEST_F(Loading, DropsBounceAndTapOncePerItem) {
    RecordingHaptics haptics;
    int bounces = 0;
    OnboardingLoadingModel model(fullInfo(), [&] { ++bounces; }, &haptics);
    ASSERT_EQ(model.items().size(), 12u);
    model.setElapsed(0.5062 * 9000);
    EXPECT_EQ(model.droppedCount(), 0);
    model.setElapsed(0.50625 * 9000);
    EXPECT_EQ(model.droppedCount(), 1);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    model.setElapsed(0.51 * 9000);  // the same item again: nothing new
    EXPECT_EQ(bounces, 1);
    model.setElapsed(0.8362 * 9000);
    EXPECT_EQ(model.droppedCount(), 11);
    model.setElapsed(0.8363 * 9000);
    EXPECT_EQ(model.droppedCount(), 12);
    EXPECT_EQ(bounces, 12);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 12);
    // It rests on its last frame.
    model.advance(60000);
    EXPECT_EQ(model.progress(), 1.0);
    EXPECT_TRUE(model.finished());
}

TEST_F(Loading, WithoutACharacterDropsStillMarkAndTap) {
    RecordingHaptics haptics;
    // The handle with no character on screen does nothing.
    OnboardingLoadingModel model(fullInfo(), [] {}, &haptics);
    model.setElapsed(9000);
    EXPECT_EQ(model.droppedCount(), 12);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 12);
    OnboardingLoadingModel noHandle(fullInfo(), nullptr, &haptics);
    noHandle.setElapsed(9000);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 24);
}

TEST_F(Loading, CatalogueChangeRebuildsTheLabelsAndClearsTheDrops) {
    RecordingHaptics haptics;
    OnboardingLoadingModel model(fullInfo(), nullptr, &haptics);
    model.setElapsed(0.6 * 9000);
    ASSERT_GT(model.droppedCount(), 0);
    korvella::setAppLocale(korvella::AppLocale::fromName(u"de"));
    EXPECT_EQ(model.droppedCount(), 0);
    EXPECT_EQ(model.items().size(), 12u);
    // The next tick marks them again, each once.
    model.advance(1);
    EXPECT_GT(model.droppedCount(), 0);
    model.close();
    korvella::setAppLocale(korvella::AppLocale::fromName(u"en_US"));  // closed: nothing happens
}

TEST_F(Loading, LongNameStaysOneLabel) {
    auto info = fullInfo();
    info->firstName = QString(500, QLatin1Char('x'));
    RecordingHaptics haptics;
    OnboardingLoadingModel model(info, nullptr, &haptics);
    EXPECT_EQ(model.labels().size(), 12);
    EXPECT_EQ(model.labels().front().toMap().value(QStringLiteral("text")).toString().size(), 500);
}

}  // namespace onboarding_loading_test
