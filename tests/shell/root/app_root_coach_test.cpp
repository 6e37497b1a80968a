#include "shell/frame/animated_distortion_wrapper_controller.h"
#include "shell/frame/custom_material_app.h"
#include "shell/navigator_keys.h"
#include "shell/root/app_root.h"
#include "shell/startup/startup_fixture.h"
#include "shell/lifecycle/life_cycle_manager.h"
#include "shell/chrome/navigation_cubit.h"
#include "navigation/route_args_account.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "shell/registry/service_locator.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "support/seed_local_user.h"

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
    // The nutrition service stores what the food camera logs: the camera
    // opens and its chip is offered.
    EXPECT_TRUE(coach->canOpen(AssistantMode::nutritionCamera));
    EXPECT_TRUE(coach->suggestedChips().contains(Translations().snap_meal_chip()));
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

// The coach's rule through the real root: a local user without an account
// is sent to the sign-up sheet from every page; a signed-in user never is;
// while the sheet has no page, nobody is, and the root says so once.
struct RedirectCase {
    const char *name;
    test::SeedAccount account;
    bool signUpPage;
    bool sentToSignUp;
};
void PrintTo(const RedirectCase &c, std::ostream *os) { *os << c.name; }
const RedirectCase kRedirects[] = {
    {"ALocalUserWithoutAnAccount", test::SeedAccount::none, true, true},
    {"ASignedInUser", test::SeedAccount::signedUp, true, false},
    {"ALocalUserBeforeTheSheetHasAPage", test::SeedAccount::none, false, false},
};
class SignUpRedirect : public StartupTest, public ::testing::WithParamInterface<RedirectCase> {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString top() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    bool onSignUp() const {
        if (top() != QLatin1String("AuthenticationRoute")) return false;
        const router::RouteArgsPtr held = rootRouter()->top()->args();
        const auto *args = router::argsAs<router::AuthenticationRouteArgs>(held);
        return args && args->view == EAuthenticationView::signup;
    }
    void push(const QString &name) {
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter()), name]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue route{name, nullptr, {}};
                co_await router->push(std::move(route));
            },
            QStringLiteral("test push ") + name);
    }
};

TEST_P(SignUpRedirect, FollowsWhetherTheUserHasAnAccount) {
    start();
    ASSERT_NE(test::seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), GetParam().account), nullptr);
    shutDown();
    log.clear();
    start();
    if (!GetParam().signUpPage) router::PageRegistry::instance().unregisterPage(QStringLiteral("AuthenticationRoute"));
    QStringList visited;
    QObject listening;  // goes before `visited`
    startup->root()->navigationCubit()->listen(&listening, [&visited](const NavigationState &s) {
        if (visited.isEmpty() || visited.back() != s.currentRoute) visited << s.currentRoute;
    });
    waitForPostFrame();
    if (GetParam().sentToSignUp) {
        // Home, the first page, gives way to the sign-up sheet once shown.
        ASSERT_TRUE(waitFor([&] { return onSignUp(); })) << visited.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(visited.first(), QStringLiteral("HomeRoute"));
    } else {
        ASSERT_TRUE(waitFor([&] { return top() == QLatin1String("HomeRoute") && globalNavigatorKey().isMounted(); }))
            << top().toStdString();
    }
    // Then a page is opened.
    push(QStringLiteral("TrainRoute"));
    ASSERT_TRUE(waitFor([&] { return visited.contains(QStringLiteral("TrainRoute")); }))
        << visited.join(QLatin1Char(' ')).toStdString();
    if (GetParam().sentToSignUp) {
        ASSERT_TRUE(waitFor([&] { return onSignUp(); })) << top().toStdString();
        spin(300);
        EXPECT_TRUE(onSignUp()) << top().toStdString();
    } else {
        ASSERT_TRUE(waitFor([&] { return top() == QLatin1String("TrainRoute"); })) << top().toStdString();
        spin(300);
        EXPECT_EQ(top(), QStringLiteral("TrainRoute"));
        EXPECT_FALSE(visited.contains(QStringLiteral("AuthenticationRoute"))) << visited.join(QLatin1Char(' ')).toStdString();
    }
    // Said once while the rule waits for the page, never once it has one.
    const bool waits = !GetParam().signUpPage;
    EXPECT_EQ(log.count(QStringLiteral("[AppRoot] the coach's sign-up redirect waits for the sign-up page")), waits ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Table, SignUpRedirect, ::testing::ValuesIn(kRedirects),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace app_root_coach_test
