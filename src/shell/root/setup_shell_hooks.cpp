#include "shell/root/setup_shell_hooks.h"

#include "core/async.h"
#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_review_request_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"
#include "features/setup/domain/setup_models.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"

#include <QPointer>

namespace korvella {

namespace {

// The whole stack of the router that shows the questionnaire replaced by
// the home page on its first page.
class StackRouterSetupNavigation : public SetupNavigationProtocol {
public:
    explicit StackRouterSetupNavigation(router::StackRouter *router) : router_(router) {}
    bool replaceStackWithHome() override {
        if (!router_) return false;
        QPointer<router::StackRouter> router = router_;
        runDetached(
            [router]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue home = router::makeRoute(router::HomeRouteArgs{.initialPage = 0});
                co_await router->replaceAll(std::move(home));
            },
            QStringLiteral("setup home"));
        return true;
    }

private:
    QPointer<router::StackRouter> router_;
};

QUrl coachScreen(const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/") +
                QLatin1String(name) + QStringLiteral(".qml"));
}

}  // namespace

OnboardingInformationPtr setupWelcomeRecord(const KorvellaUser *user, const SetupAnswers &answers,
                                            const UserEquipmentProfileServiceProtocol *profiles) {
    OnboardingInformationPtr record =
        user ? OnboardingInformation::fromUser(*user, profiles) : std::make_shared<OnboardingInformation>(profiles);
    if (!record->bodyMetrics) record->bodyMetrics = std::make_shared<UserBodyMetrics>();
    UserBodyMetrics &body = *record->bodyMetrics;
    const auto measured = [](const TrackedValuePtr &value) { return value && value->measurement.has_value(); };
    if (measured(answers.height)) body.height = answers.height->copyObject();
    if (measured(answers.weight)) body.weight = answers.weight->copyObject();
    if (measured(answers.targetWeight)) body.targetWeight = answers.targetWeight->copyObject();
    if (answers.birthDate) body.birthDate = *answers.birthDate;
    if (answers.gender) body.gender = *answers.gender;
    if (answers.activityLevel) record->activityLevel = *answers.activityLevel;
    if (answers.unitSystem) record->unitSystem = *answers.unitSystem;
    record->nutritionGoal = answers.nutritionGoal;
    return record;
}

SetupPageHooks setupShellHooks(AppCubit &app, SetupShellServices services) {
    HealthKitServiceProtocol *health = services.health;
    SetupPageHooks hooks;
    hooks.navigation = [](const router::RouteData &data) -> std::shared_ptr<SetupNavigationProtocol> {
        auto *stack = dynamic_cast<router::StackRouter *>(data.router);
        if (!stack) return nullptr;
        return std::make_shared<StackRouterSetupNavigation>(stack);
    };
    QPointer<AppCubit> state(&app);
    hooks.locale = [state]() { return state ? state->state().locale.toString() : QString(); };
    // The questionnaire keeps the card's height and weight through its own
    // report, and continues the review step with its own button.
    hooks.foreign.healthCard = [health](std::function<void(bool, TrackedValuePtr, TrackedValuePtr)> report) {
        auto *model = new HealthPermissionRequestModel(
            {.health = health, .scheduler = &appScheduler(), .onContinue = std::move(report)});
        return SetupDisplayContent{coachScreen("HealthPermissionRequest"), model};
    };
    hooks.foreign.reviewRequest = [frames = std::make_shared<QtFrameScheduler>()](const QVariantMap &) {
        auto *model = new PostOnboardingReviewRequestModel(
            {.clock = &appClock(), .scheduler = &appScheduler(), .frames = frames.get()});
        return SetupDisplayContent{coachScreen("PostOnboardingReviewRequestView"), model};
    };
    // The welcome reads the user afresh each time the step is built.
    hooks.foreign.welcome = [users = services.users, profiles = services.equipmentProfiles](const SetupAnswers &answers) {
        const std::shared_ptr<KorvellaUser> user = users ? users->currentUser() : nullptr;
        auto *model = new PostOnboardingWelcomeModel({.record = setupWelcomeRecord(user.get(), answers, profiles)},
                                                     appScheduler());
        return SetupDisplayContent{coachScreen("PostOnboardingWelcomeView"), model};
    };
    return hooks;
}

}  // namespace korvella
