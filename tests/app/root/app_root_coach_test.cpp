#include "app/frame/animated_distortion_wrapper_controller.h"
#include "app/frame/custom_material_app.h"
#include "app/navigator_keys.h"
#include "app/root/app_root.h"
#include "app/startup/startup_fixture.h"
#include "app/lifecycle/life_cycle_manager.h"
#include "core/korvella_logger.h"
#include "di/service_locator.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"

#include <QQuickWindow>

namespace app_root_coach_test {

using namespace korvella;
using korvella::test::StartupTest;

TEST_F(StartupTest, TheRootMakesTheOneCoachAndTheFrameFollowsIt) {
    Startup &s = start();
    waitForPostFrame();
    AppRoot *root = s.root();
    ASSERT_NE(root, nullptr);
    AssistantCubit *coach = root->assistantCubit();
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(root->property("assistantCubit").value<QObject *>(), coach);
    // No model is configured here: the coach says so.
    EXPECT_FALSE(coach->modelConfigured());

    // The distortion wrapper follows the coach's status.
    AnimatedDistortionWrapperController *distortion = root->frame()->distortion();
    ASSERT_NE(distortion, nullptr);
    EXPECT_FALSE(distortion->active());
    coach->showLoading();
    EXPECT_TRUE(distortion->active());
    coach->deactivate();
    EXPECT_FALSE(distortion->active());

    // The overlay's briefing entry is the coach's while the overlay is mounted.
    if (overlayNavigatorKey().isMounted()) {
        EXPECT_TRUE(bool(overlayNavigatorKey().dailyBriefingEntry()));
    }

    // Availability is asked per mode.
    EXPECT_TRUE(coach->canOpen(AssistantMode::chat));
    EXPECT_TRUE(coach->canOpen(AssistantMode::workoutCompleted));
    // Every view the onboarding's steps name is registered.
    EXPECT_TRUE(coach->canOpen(AssistantMode::conversationalOnboarding));
    // No nutrition service that stores day logs is registered yet: the food
    // camera stays closed and its chips are left out.
    EXPECT_FALSE(coach->canOpen(AssistantMode::nutritionCamera));
    EXPECT_FALSE(coach->suggestedChips().contains(Translations().snap_meal_chip()));
    EXPECT_FALSE(coach->suggestedChips().contains(Translations().snap_another_chip()));
    // The workout editor's and the plan settings' regenerations are taken.
    EXPECT_TRUE(coach->canOpen(AssistantMode::workoutCreation));
    EXPECT_TRUE(coach->presence().canOpen(AssistantMode::unauthenticated));

    // A finished workout opens the workout-completed view.
    coach->showWorkoutCompleted(nullptr, nullptr);
    QDeadlineTimer deadline(3000);
    // The first input's own flags give way to the opener's after the 400 ms wait.
    while (!coach->property("hideTopBar").toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(coach->state().mode, AssistantMode::workoutCompleted);
    EXPECT_EQ(coach->property("hideTopBar").toBool(), true);
}

TEST_F(StartupTest, TheLifecyclesResumeBriefingReachesTheCoach) {
    Startup &s = start();
    waitForPostFrame();
    s.locator().get<SharedPrefs>()->setBool(QStringLiteral("post_onboarding_completed"), true);
    QStringList lines;
    KorvellaLogger::setSink([&lines](const LogEntry &e) { lines << e.message; });
    const auto skipped = [&] {
        return lines.contains(QStringLiteral("[AssistantCubit] daily briefing skipped: the AI model is not configured"));
    };
    s.root()->frame()->lifeCycleManager()->didChangeAppLifecycleState(AppLifecycleState::resumed);
    QDeadlineTimer deadline(5000);
    while (!skipped() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(skipped()) << "the resumed app's briefing reached the coach, which has no model";
    EXPECT_FALSE(s.root()->assistantCubit()->state().isActive());
}

}  // namespace app_root_coach_test
