// The home cards in the running app, through the root: a signed-in user with
// a nutrition plan, two foods logged today and a workout finished today sees
// the calories left on page 1, the rank of the gamification record on page
// 2, and the two weighings with the one measurement on page 3. Pictures of
// the three cards, left to right and right to left, go to the screenshots
// folder ("home").

#include "core/blocking_wait.h"
#include "domain/body/body_tracking_records.h"
#include "domain/gamification/rank_presentation.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "features/home/cubit/cards/nutrition_card_content.h"
#include "services/body/body_tracking_service.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/gamification/gamification_service.h"
#include "services/nutrition/nutrition_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>

namespace korvella::test::home_cards_in_the_app_test {
namespace {

using namespace std::chrono_literals;

class HomeCardsInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *visibleItem(const QString &name, QQuickItem *from = nullptr) const {
        QList<QQuickItem *> stack{from ? from : startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    QString textOf(const QString &name) const {
        QQuickItem *i = visibleItem(name);
        return i ? i->property("text").toString() : QString();
    }
    void tap(const QString &name) {
        QQuickItem *i = nullptr;
        ASSERT_TRUE(waitFor([&] { return (i = visibleItem(name)) != nullptr; })) << name.toStdString();
        spin(150);
        i = visibleItem(name);
        QTest::mouseClick(startup->window(), Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    }
    void picture(const QString &name) {
        spin(700);
        startup->window()->grabWindow().save(
            QDir(screenshotDir(QStringLiteral("home"))).filePath(name + QStringLiteral(".png")));
    }

    // The user's day: a plan of 2000 kcal, two foods, a finished workout,
    // two weighings and one waist measurement.
    void seedTheDay() {
        auto &locator = di::ServiceLocator::instance();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(locator));
        auto users = locator.get<UserService>();
        auto plan = std::make_shared<NutritionPlan>();
        plan->calories = 2000;
        users->setNutritionPlan(plan);
        const QDateTime now = QDateTime::currentDateTime();
        users->setUserWeight(Measurement(82.4, UnitKilograms::instance()), now.addDays(-3));
        users->setUserWeight(Measurement(81.6, UnitKilograms::instance()), now.addSecs(-60));
        blockingWait(users->saveUserInDatabaseAsync(), 60s);

        auto nutrition = locator.get<NutritionService>();
        auto today = nutrition->nutritionDayLogForDate(now);
        today->breakfast->addFoodLog(ScannedFood::from(QStringLiteral("Oats"), QStringLiteral("1"), 420.4, 60, 8, 14));
        today->lunch->addFoodLog(ScannedFood::from(QStringLiteral("Rice"), QStringLiteral("1"), 610, 90, 12, 30));
        ASSERT_TRUE(nutrition->saveNutritionDayLog(today));

        auto session = std::make_shared<WorkoutSessionItem>();
        session->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        session->workoutName = QStringLiteral("Push");
        // Earlier today, within the same day whenever the test runs.
        session->startTime = QDateTime(now.date(), QTime(0, 5));
        session->endTime = session->startTime->addSecs(45 * 60);
        session->workoutDuration = 45 * 60;
        auto logs = locator.get<ExerciseLogService>();
        blockingWait(logs->storeWorkoutSessionAndLogs(session, {}), 60s);
        blockingWait(logs->uploadWorkoutSessionAndLogs(session, {}), 60s);

        auto body = locator.get<BodyTrackingService>();
        blockingWait(body->loadData(), 60s);
        blockingWait(body->savePreferences(BodyTrackingPreferences({BodyMeasurementType::waist})), 60s);
        blockingWait(body->addMeasurement(MeasurementEntry::create(BodyMeasurementType::waist, UnitSystem::metric, 86)),
                     60s);
    }
};

TEST_F(HomeCardsInTheApp, ShowTheUsersDayRankAndBody) {
    start();
    ASSERT_NO_FATAL_FAILURE(seedTheDay());
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();

    auto &locator = di::ServiceLocator::instance();
    // The one-time welcome of the points the history has earned comes over
    // home after the start: it is closed first.
    auto gamification = locator.get<GamificationService>();
    ASSERT_TRUE(waitFor([&] { return gamification->migrationChecked(); }, 45000));
    if (waitFor([&] { return visibleItem(QStringLiteral("gamificationWelcomeCelebration")) != nullptr; }, 8000)) {
        tap(QStringLiteral("welcomeContinueArea"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("gamificationWelcomeCelebration")) == nullptr; }));
    }
    auto users = locator.get<UserService>();
    auto logs = locator.get<ExerciseLogService>();
    const QDateTime now = QDateTime::currentDateTime();
    const auto todaysSessions = [&] {
        return logs->returnWorkoutSessionsBetween(QDateTime(now.date(), QTime(23, 59, 59, 999)),
                                                  QDateTime(now.date(), QTime(0, 0)));
    };
    // A signed-in user's sessions arrive with the user's data, after the start.
    ASSERT_TRUE(waitFor([&] { return todaysSessions().size() == 1; }));
    const auto todays = todaysSessions();
    const double burned = locator.get<DataAnalysisServiceProtocol>()
                              ->calculateCaloriesBurnedForWorkoutSessions(users->currentUser(), todays)
                              .value;
    EXPECT_GT(burned, 0);
    const NutritionOverviewContent expected{.dailyCalorieGoal = 2000, .caloriesBurned = burned, .caloriesEaten = 1030.4};

    for (const bool rightToLeft : {false, true}) {
        const QString side = rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
        if (rightToLeft) {
            users->setLangauge(QStringLiteral("ar"));
            ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
        }
        tap(QStringLiteral("tabBarIcon_1"));
        ASSERT_TRUE(waitFor([&] { return !textOf(QStringLiteral("nutritionRemaining")).isEmpty(); }));
        if (!rightToLeft) {
            EXPECT_EQ(textOf(QStringLiteral("nutritionRemaining")), expected.remainingText());
            EXPECT_EQ(textOf(QStringLiteral("nutritionRemainingLabel")), QStringLiteral(" left"));
        }
        EXPECT_EQ(visibleItem(QStringLiteral("nutritionOverlay")), nullptr);
        picture(QStringLiteral("app_nutrition_card_") + side);

        tap(QStringLiteral("tabBarIcon_2"));
        const UserRank rank = gamification->currentRank();
        ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("rankName")) == RankPresentation::rankDisplayNameUpper(rank); }))
            << textOf(QStringLiteral("rankName")).toStdString();
        picture(QStringLiteral("app_achievements_card_") + side);

        tap(QStringLiteral("tabBarIcon_3"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("weightBanner")) != nullptr; }));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementChip")) != nullptr; }));
        // The seeded user may have weighed in at the onboarding already.
        const bool trend = users->currentUser()->bodyMetrics->weightHistory.size() >= 3;
        if (!rightToLeft) {
            EXPECT_EQ(textOf(QStringLiteral("bannerLabel")), trend ? QStringLiteral("TREND") : QStringLiteral("CURRENT"));
        }
        EXPECT_TRUE(visibleItem(QStringLiteral("changePill")));
        picture(QStringLiteral("app_body_card_") + side);
    }
    EXPECT_TRUE(logged(QStringLiteral("NutritionCard build")));
    EXPECT_TRUE(logged(QStringLiteral("AchievementsCard build")));
}

}  // namespace
}  // namespace korvella::test::home_cards_in_the_app_test
