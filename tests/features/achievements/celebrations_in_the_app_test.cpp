// The welcome celebration through the real root: a folder with past sessions
// and no XP is welcomed once after start-up, over home, with what the award
// gave; its continue button closes it and sends the event; a restart on the
// same folder shows nothing.

#include "core/async.h"
#include "core/blocking_wait.h"
#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "navigation/route.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "l10n/translations.h"
#include "platform/cloud/local_analytics_sinks.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::celebrations_in_the_app_test {

namespace {

class CelebrationsInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QQuickItem *find(const QString &name) const {
        return startup->window() ? ViewHarness::findIn(startup->window()->contentItem(), name) : nullptr;
    }
    bool shown(const QString &name) const {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QString textOf(const QString &name) const {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    static std::shared_ptr<UserKorvella> record() {
        const auto user = di::ServiceLocator::instance().get<UserService>()->currentUser();
        return user ? user->korvella : nullptr;
    }
    // Waits until the item is on screen and still, then taps its centre.
    void tap(const QString &name, int line) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = find(name);
            if (!it || !it->isVisible()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10;
        })) << "tap at line " << line << " on " << name.toStdString();
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    void shoot(const char *name) {
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    int dismissedEvents() const {
        int n = 0;
        for (const Json &line : recorded(LocalCloudAnalytics::sinkName))
            n += line.dump().find("gamification_welcome_dismissed") != std::string::npos;
        return n;
    }
};

TEST_F(CelebrationsInTheApp, PastSessionsAreWelcomedOnceWithTheirAward) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    ASSERT_NE(seedPastSessions(di::ServiceLocator::instance(), 3), nullptr);
    shutDown();

    start();
    const QString welcome = QStringLiteral("gamificationWelcomeCelebration");
    ASSERT_TRUE(waitFor([&] { return shown(welcome); }, 45000));
    ASSERT_TRUE(record());
    const int awarded = record()->totalXp;
    EXPECT_GT(awarded, 0);
    EXPECT_TRUE(shown(QStringLiteral("homePage")));  // over home
    // The XP counts up to the award, beside the workouts and the streak.
    ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("welcomeXp")) == QString::number(awarded); }, 10000));
    EXPECT_EQ(textOf(QStringLiteral("welcomeWorkouts")), QStringLiteral("3"));
    EXPECT_EQ(textOf(QStringLiteral("welcomeStreak")), QString::number(record()->longestStreak));
    EXPECT_EQ(textOf(QStringLiteral("welcomeContinueText")), QStringLiteral("CONTINUE"));
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("welcome_in_the_app.png")));

    QQuickItem *button = find(QStringLiteral("welcomeContinueArea"));
    ASSERT_NE(button, nullptr);
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(startup->window(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(waitFor([&] { return !shown(welcome); }));
    EXPECT_TRUE(waitFor([&] { return dismissedEvents() == 1; }));
    shutDown();

    start();
    auto gamification = di::ServiceLocator::instance().get<GamificationService>();
    ASSERT_TRUE(waitFor([&] { return record() && gamification->migrationChecked(); }));
    spin(3000);
    EXPECT_FALSE(shown(welcome));
    EXPECT_EQ(record()->totalXp, awarded);
}

// A record 5 XP short of grinder with nine workouts: the tenth workout ranks
// up and unlocks "workout_10". The rank-up comes 2.5 s after the result, the
// badge overlay only once it is closed, each once; Next works after both.
TEST_F(CelebrationsInTheApp, AFinishedWorkoutIsCelebratedByRankThenBadges) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    {
        auto users = di::ServiceLocator::instance().get<UserService>();
        ASSERT_TRUE(record());
        record()->totalXp = RankThresholds::getMinXp(UserRank::grinder) - 5;
        record()->totalWorkouts = 9;
        record()->unlockedBadgeIds = {QStringLiteral("first_workout")};
        blockingWait(users->saveUserInDatabaseAsync());
    }
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    auto plan = waitForSeededPlan(di::ServiceLocator::instance());
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(record()->currentRank(), UserRank::rookie);

    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();
    ASSERT_TRUE(session->startWorkoutSession(plan->currentWorkout(), plan));
    auto first = std::dynamic_pointer_cast<WorkoutExercise>(session->active()->workout->workoutItems().front());
    ASSERT_TRUE(first && !first->workingSets().empty());
    first->workingSets().front()->setLogged = true;
    session->saveAndUpdate();
    ASSERT_TRUE(waitFor([&] { return session->active() && session->active()->hasLoggedAnySet; }));
    runDetached(
        [router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
            if (!router) co_return;
            router::RouteValue value{QStringLiteral("TrainRoute"), nullptr, {}};
            co_await router->push(std::move(value));
        },
        QStringLiteral("test push TrainRoute"));
    tap(QStringLiteral("stopWorkoutSessionButton"), __LINE__);
    tap(QStringLiteral("finishButton"), __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() == nullptr; }));

    const QString rankUp = QStringLiteral("rankUpCelebration");
    const QString badges = QStringLiteral("badgeUnlockOverlay");
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("xpSection")); }));
    QElapsedTimer sinceResult;
    sinceResult.start();
    ASSERT_TRUE(waitFor([&] { return shown(rankUp) || shown(badges); }, 15000));
    EXPECT_TRUE(shown(rankUp)) << "the rank-up comes first";
    EXPECT_FALSE(shown(badges));
    EXPECT_GE(sinceResult.elapsed(), 2000);
    EXPECT_EQ(textOf(QStringLiteral("rankUpNewName")), Translations().rankGrinder().toUpper());
    EXPECT_EQ(textOf(QStringLiteral("rankUpPreviousName")), Translations().rankRookie());
    spin(1500);
    shoot("rank_up_in_the_app.png");
    tap(QStringLiteral("rankUpTapHint"), __LINE__);
    ASSERT_TRUE(waitFor([&] { return !shown(rankUp); }));

    ASSERT_TRUE(waitFor([&] { return shown(badges); }, 10000));
    const auto result = di::ServiceLocator::instance().get<GamificationServiceProtocol>()->latestWorkoutResult();
    ASSERT_TRUE(result);
    QString tenth;
    for (const NewlyUnlockedBadge &b : result->newlyUnlockedBadges)
        if (b.id == QStringLiteral("workout_10")) tenth = b.name.toUpper();
    ASSERT_FALSE(tenth.isEmpty()) << "the tenth workout unlocked its badge";
    bool sawTenth = false;
    for (int badge = 0; badge < 4 && shown(badges); ++badge) {
        sawTenth = sawTenth || textOf(QStringLiteral("badgeName")) == tenth;
        spin(1300);
        if (badge == 0) shoot("badge_overlay_in_the_app.png");
        tap(QStringLiteral("badgeButtonArea"), __LINE__);
        spin(300);
    }
    ASSERT_TRUE(waitFor([&] { return !shown(badges); }));
    EXPECT_TRUE(sawTenth) << "the overlay showed the tenth workout's badge";
    // Each once: nothing more comes.
    spin(3500);
    EXPECT_FALSE(shown(rankUp));
    EXPECT_FALSE(shown(badges));
    tap(QStringLiteral("inputNextButton"), __LINE__);
    EXPECT_TRUE(waitFor([&] { return !shown(QStringLiteral("workoutCompletedView")); }));
}

}  // namespace

}  // namespace korvella::test::celebrations_in_the_app_test
