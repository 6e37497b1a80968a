// Journey I, achievements: a new account's first workout of the seeded plan
// logged and finished; the workout-completed view's points and their
// breakdown; the badge and rank celebrations as they come, each dismissed;
// Next to the achievements page; home's achievements card with the rank, and
// the page again from it with the earned badge, the rank's progress and the
// points' history; and the same session finished a second time (a retry
// after a save that seemed to fail) awards nothing twice. Mouse and keyboard
// only (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "core/blocking_wait.h"
#include "domain/gamification/user_korvella.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/gamification/rank_presentation.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "shell/registry/service_locator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace korvella::test::journey_achievements_test {
namespace {

using namespace journey;

std::shared_ptr<UserKorvella> record() {
    auto gamification = di::ServiceLocator::instance().get<GamificationServiceProtocol>();
    try {
        return gamification ? gamification->currentKorvella() : nullptr;
    } catch (const std::exception &) {
        return nullptr;  // the user is still loading
    }
}

// Scrolls the achievements page until `name` is in the window.
bool scrollTo(JourneyDriver &driver, const QString &name) {
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.65);
    return driver.waitUntil([&] {
        if (QQuickItem *item = driver.visibleItem(name)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() >= 80 && at.top() < driver.window()->height() - 200) return true;
        }
        driver.drag(middle, middle - QPointF(0, 200));
        driver.waitStill(QStringLiteral("achievementsScroll"), nullptr, 2000);
        return false;
    }, 20000);
}

}  // namespace

TEST(Journeys, IAchievements) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("I"));
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(startTodaysWorkout(driver));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return record() != nullptr; }), "the user's points record");
    const int xpBefore = record()->totalXp;
    EXPECT_TRUE(record()->unlockedBadgeIds.empty()) << "a new account starts without badges";

    ASSERT_NO_FATAL_FAILURE(logSet(driver, 1, /*shortenRest=*/false));
    ASSERT_TRUE(driver.click(QStringLiteral("defaultLeftButton")));
    // The points card and its breakdown on the workout-completed view; the
    // first workout's badge and the rank are celebrated on the way, and
    // Next leads to the achievements page.
    bool breakdownShown = false;
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver, [&] {
        breakdownShown = driver.waitShown(QStringLiteral("workoutCompletedView/xpBreakdownSlot"), 10000);
        driver.shot(QStringLiteral("xp-breakdown"));
    }));
    EXPECT_TRUE(breakdownShown) << "the workout's points came without their breakdown";
    JOURNEY_STEP(driver, driver.waitUntil([&] { return record() && record()->totalXp > xpBefore; }), "points awarded");
    const auto after = record();
    const int xpAfter = after->totalXp;
    const std::size_t badges = after->unlockedBadgeIds.size();
    EXPECT_GE(badges, 1u) << "the first workout earns its badge";

    // Home's achievements card: the rank the points reached.
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 2));
    auto gamification = di::ServiceLocator::instance().get<GamificationServiceProtocol>();
    const QString rank = RankPresentation::rankDisplayNameUpper(gamification->currentRank());
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("rankName")) == rank; }),
                 QStringLiteral("the achievements card shows %1").arg(rank));
    driver.shot(QStringLiteral("home-achievements-card"));

    // The card opens the page: the total, the rank's progress, the points'
    // history, the earned badge unlocked.
    ASSERT_NO_FATAL_FAILURE(openHomeCard(driver, 2));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("achievementsPage"), 30000), "the achievements page");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("heroTotalXp")).contains(QString::number(xpAfter)); }),
                 QStringLiteral("the page's total of %1").arg(xpAfter));
    driver.shot(QStringLiteral("achievements-page"));
    JOURNEY_STEP(driver, scrollTo(driver, QStringLiteral("rankProgressCard")), "the rank's progress");
    EXPECT_FALSE(driver.textOf(QStringLiteral("rankPercent")).isEmpty());
    driver.shot(QStringLiteral("rank-progress"));
    JOURNEY_STEP(driver, scrollTo(driver, QStringLiteral("xpBreakdownCard")), "the points' history");
    EXPECT_TRUE(driver.textOf(QStringLiteral("xpCardTotal")).contains(QString::number(xpAfter)))
        << driver.textOf(QStringLiteral("xpCardTotal")).toStdString();
    driver.shot(QStringLiteral("xp-history"));
    const QString badge = QStringLiteral("badge_") + after->unlockedBadgeIds.front();
    JOURNEY_STEP(driver, scrollTo(driver, badge), "the earned badge in the gallery");
    EXPECT_FALSE(driver.isShown(badge + QStringLiteral("/badgeLock"))) << "the earned badge is shown locked";
    driver.shot(QStringLiteral("earned-badge"));

    // The same session finished again, as a retry after a save that seemed
    // to fail would: no points, no badge twice.
    auto logs = di::ServiceLocator::instance().get<ExerciseLogServiceProtocol>();
    const QDateTime now = QDateTime::currentDateTime();
    const auto sessions = logs->returnWorkoutSessionsBetween(now.addSecs(60), now.addDays(-1));
    ASSERT_EQ(sessions.size(), 1u) << "the finished session";
    auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
    auto workout = plans->workoutPlan() ? plans->workoutPlan()->currentWorkout() : nullptr;
    ASSERT_NE(workout, nullptr);
    ASSERT_NO_THROW(blockingWait(gamification->processWorkoutCompletion(workout, sessions.front()),
                                 std::chrono::seconds(60)));
    EXPECT_EQ(record()->totalXp, xpAfter) << "a second finish of the session awarded points again";
    EXPECT_EQ(record()->unlockedBadgeIds.size(), badges);
    JOURNEY_STEP(driver, !driver.waitUntil([&] {
        return driver.isShown(QStringLiteral("badgeUnlockOverlay")) || driver.isShown(QStringLiteral("rankUpCelebration"));
    }, 3000),
                 "no celebration for the retry");
    driver.shot(QStringLiteral("after-retry"));
}

}  // namespace korvella::test::journey_achievements_test
