// The achievements page through the real root, on a seeded signed-in user
// with past sessions: home's achievements card opens it with the record's
// rank and XP; its rank tools reset the rank ("reset" typed into the
// confirmation) and recalculate it from the history, each ending in its
// alert; and a finished workout's Next in the coach's workout-completed
// view leads to it too. Pictures of the page go to the screenshots folder.

#include "core/async.h"
#include "core/blocking_wait.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/view/achievements_page_model.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::achievements_in_the_app_test {

namespace {

class AchievementsInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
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
    // Waits until the item is on screen and still, then taps its centre.
    void tap(const QString &name) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = visibleItem(name);
            if (!it) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 8) spin(10);
            return stillFor >= 8;
        })) << name.toStdString() << " on " << topName().toStdString();
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    void picture(const QString &name) {
        spin(800);
        startup->window()->grabWindow().save(
            QDir(screenshotDir(QStringLiteral("achievements"))).filePath(name + QStringLiteral(".png")));
    }
    static std::shared_ptr<UserKorvella> record() {
        const auto user = di::ServiceLocator::instance().get<UserService>()->currentUser();
        return user ? user->korvella : nullptr;
    }
    AchievementsPageModel *pageModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("achievementsPage"));
        return page ? page->property("model").value<AchievementsPageModel *>() : nullptr;
    }
    // A signed-in user with three past sessions and XP already awarded (no
    // welcome), started again over the same folder.
    void seedAndRestart(int xp) {
        start();
        ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
        ASSERT_NE(seedPastSessions(di::ServiceLocator::instance(), 3), nullptr);
        ASSERT_TRUE(record());
        record()->totalXp = xp;
        blockingWait(di::ServiceLocator::instance().get<UserService>()->saveUserInDatabaseAsync());
        shutDown();
        start();
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    }
    void waitForAlert(const QString &title) {
        ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("alertTitle")) == title; }))
            << "alert " << title.toStdString() << "; shown: " << textOf(QStringLiteral("alertTitle")).toStdString();
    }
    void closeAlert() {
        tap(QStringLiteral("alertCloseButton"));
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("alertCard")); }));
    }
};

TEST_F(AchievementsInTheApp, HomesCardOpensThePageWhoseToolsResetAndRecalculate) {
    ASSERT_NO_FATAL_FAILURE(seedAndRestart(1500));
    tap(QStringLiteral("tabBarIcon_2"));
    spin(700);
    tap(QStringLiteral("homeCard_2"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("AchievementsRoute") && pageModel(); }))
        << topName().toStdString();
    ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("heroTotalXp")) == QStringLiteral("1.5K XP"); }))
        << textOf(QStringLiteral("heroTotalXp")).toStdString();
    EXPECT_EQ(textOf(QStringLiteral("rankBadgeText")), RankPresentation::rankDisplayNameUpper(record()->currentRank()));
    EXPECT_FALSE(visibleItem(QStringLiteral("startTrainingPill")));
    picture(QStringLiteral("achievements_in_the_app"));

    // Reset: the tools, Reset Rank, "reset" typed, Reset.
    tap(QStringLiteral("rankSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogCard")) != nullptr; }));
    EXPECT_EQ(textOf(QStringLiteral("adaptiveDialogTitle")), Translations().rankAndXpTitle());
    tap(QStringLiteral("adaptiveDialogAction:2"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("resetConfirmationField")) != nullptr; }));
    QQuickItem *field = visibleItem(QStringLiteral("resetConfirmationField"));
    tap(QStringLiteral("resetConfirmationField"));
    field->forceActiveFocus();
    for (const char *c = "reset"; *c; ++c) QTest::keyClick(startup->window(), *c);
    ASSERT_TRUE(waitFor([&] { return field->property("text").toString() == QStringLiteral("reset"); }));
    picture(QStringLiteral("achievements_reset_confirmation"));
    tap(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_NO_FATAL_FAILURE(waitForAlert(Translations().alertRankResetComplete()));
    EXPECT_EQ(textOf(QStringLiteral("alertMessage")), Translations().alertRankAndXpReset());
    EXPECT_EQ(record()->totalXp, 0);
    ASSERT_NO_FATAL_FAILURE(closeAlert());
    EXPECT_EQ(textOf(QStringLiteral("heroTotalXp")), QStringLiteral("0 XP"));
    EXPECT_EQ(textOf(QStringLiteral("rankBadgeText")), Translations().rankRookie().toUpper());

    // Recalculate, once the whole history is in.
    auto logs = di::ServiceLocator::instance().get<ExerciseLogService>();
    auto users = di::ServiceLocator::instance().get<UserService>();
    ASSERT_TRUE(waitFor([&] { return historyCompleteForAward(*users, *logs); }, 45000));
    tap(QStringLiteral("rankSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogCard")) != nullptr; }));
    tap(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_NO_FATAL_FAILURE(waitForAlert(Translations().alertRankRecalculated()));
    const std::string_view rank = toString(record()->currentRank());
    EXPECT_EQ(textOf(QStringLiteral("alertMessage")), QString::fromLatin1(rank.data(), qsizetype(rank.size())) +
                                                          QStringLiteral(" \u2022 XP: ") +
                                                          QString::number(record()->totalXp));
    EXPECT_GT(record()->totalXp, 0);
    ASSERT_NO_FATAL_FAILURE(closeAlert());
    ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("heroTotalXp")) != QStringLiteral("0 XP"); }));
}

TEST_F(AchievementsInTheApp, AFinishedWorkoutsNextLeadsToThePage) {
    ASSERT_NO_FATAL_FAILURE(seedAndRestart(100));
    auto plan = waitForSeededPlan(di::ServiceLocator::instance());
    ASSERT_NE(plan, nullptr);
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
    tap(QStringLiteral("stopWorkoutSessionButton"));
    tap(QStringLiteral("finishButton"));
    ASSERT_TRUE(waitFor([&] { return session->active() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("workoutCompletedView")) != nullptr; }));
    // Celebrations of a first badge may come over the view: close them.
    for (int i = 0; i < 6; ++i) {
        spin(800);
        if (visibleItem(QStringLiteral("rankUpTapHint"))) tap(QStringLiteral("rankUpTapHint"));
        if (visibleItem(QStringLiteral("badgeButtonArea"))) tap(QStringLiteral("badgeButtonArea"));
    }
    tap(QStringLiteral("inputNextButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("AchievementsRoute") && pageModel(); }))
        << topName().toStdString();
    EXPECT_FALSE(textOf(QStringLiteral("heroTotalXp")).isEmpty());
}

}  // namespace

}  // namespace korvella::test::achievements_in_the_app_test
