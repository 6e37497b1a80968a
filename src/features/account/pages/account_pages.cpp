#include "features/account/pages/account_pages.h"

#include "features/feature_context.h"
#include "navigation/route_actions.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "features/account/cubit/authentication_cubit.h"
#include "features/account/view/authentication_page_controller.h"
#include "features/account/view/forgot_password_controller.h"
#include "core/async.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "platform/device/shared_prefs.h"
#include "ui/adaptive_dialog.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/analytics/analytics_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kForgotPasswordRoute = "ForgotPasswordRoute";
constexpr const char *kAuthenticationRoute = "AuthenticationRoute";

// Hands each dialog to the presenter the shell gives when it is shown.
class LateDialogPresenter : public AdaptiveDialogPresenterProtocol {
public:
    explicit LateDialogPresenter(std::function<AdaptiveDialogPresenterProtocol *()> lookup)
        : lookup_(std::move(lookup)) {}
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        AdaptiveDialogPresenterProtocol *presenter = lookup_ ? lookup_() : nullptr;
        if (!presenter) throw std::logic_error("no dialog presenter is available");
        co_return co_await presenter->showAdaptiveDialog(std::move(request));
    }

private:
    std::function<AdaptiveDialogPresenterProtocol *()> lookup_;
};

router::PageContent buildForgotPasswordPage(const router::RouteData &data, const AccountPageServices &s,
                                            const std::shared_ptr<LateDialogPresenter> &dialogs) {
    const auto *record = router::argsAs<router::ForgotPasswordRouteArgs>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    UserService *users = &s.users;
    ForgotPasswordServices services;
    services.sendPasswordReset = [users](QString address) { return users->sendPasswordReset(std::move(address)); };
    services.overlay = &s.overlay;
    services.dialogs = dialogs;
    // The sheet's own route only, and only while it is the top one: a route
    // opened above it is never the one the dialog's close takes away.
    services.popSheet = [pop = popOwnRouteAction(data)] { pop(QVariant()); };
    services.haptics = s.haptics;
    services.scheduler = s.scheduler;
    auto *controller = new ForgotPasswordController(record->emailAddress.get(), std::move(services));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/account/view/ForgotPasswordScreen.qml"));
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    // A request still running when the sheet goes ends first (its overlay
    // is dismissed); the holder then deletes itself.
    page.keepAlive = std::shared_ptr<const void>(controller, [](ForgotPasswordController *c) {
        c->sheetClosed();
    });
    return page;
}

// Starts a navigation of the root router; nothing once the router has gone.
void onRoot(const std::shared_ptr<router::RouteActions> &root,
            std::function<QCoro::Task<QVariant>(router::RouteActions &)> go, const QString &name) {
    if (!root || !root->available()) return;
    runDetached([navigation = go(*root)]() mutable { return std::move(navigation); }, name);
}

router::PageContent buildAuthenticationPage(const router::RouteData &data, const AccountPageServices &s,
                                            const SignInPageServices &in,
                                            const std::shared_ptr<LateDialogPresenter> &dialogs) {
    const auto *record = router::argsAs<router::AuthenticationRouteArgs>(data.args);
    const EAuthenticationView view =
        record && record->view ? *record->view : EAuthenticationView::login;
    ExerciseLogService *logs = in.exerciseLogs;
    AuthenticationCubit::Services services{
        .users = s.users,
        .analytics = in.analytics,
        .workoutPlans = in.workoutPlans,
        .nutrition = in.nutrition,
        .saveAllExerciseLogs = logs ? std::function<void()>([logs] { logs->saveAllDataToDatabase(); }) : nullptr,
        .calculateKorvellaCount =
            logs ? std::function<QCoro::Task<void>(QDateTime)>(
                       [logs](QDateTime from) { return logs->calculateKorvellaCount(from); })
                 : nullptr,
        .videoCaching = in.videoCaching,
        .overlay = s.overlay,
        .prefs = in.prefs,
        .urlLauncher = in.urlLauncher,
        .webSiteUrl = in.webSiteUrl,
        .coach = in.coach,
        .haptics = s.haptics,
        .clock = nullptr,
        .scheduler = s.scheduler,
        .bodyTracking = in.bodyTracking,
    };
    auto *cubit = new AuthenticationCubit(view, std::move(services));

    // The coach's sign-up sheet gives its own title.
    AuthenticationPageOptions options;
    options.preventDismiss = record && record->preventDismiss;
    if (record) options.customTitle = record->customTitle;
    const std::shared_ptr<router::RouteActions> root = router::routeActions(data)->root();
    AuthenticationPageActions actions;
    actions.popSheet = popOwnRouteAction(data);
    actions.sheetStillOnTop = [own = router::routeActions(data), name = data.declaration.name()] {
        return own->available() && own->topRoute() == name;
    };
    actions.pushForgotPassword = [root](QString address) {
        onRoot(root, [address](router::RouteActions &r) {
            return r.push(router::makeRoute(router::ForgotPasswordRouteArgs{.emailAddress = address}));
        }, QStringLiteral("AuthenticationPage.forgotPassword"));
    };
    actions.replaceRootWithHome = [root] {
        onRoot(root, [](router::RouteActions &r) {
            return r.replace(router::makeRoute(router::HomeRouteArgs{.initialPage = 0}));
        }, QStringLiteral("AuthenticationPage.home"));
    };
    actions.replaceRootWithLanding = [root] {
        onRoot(root, [](router::RouteActions &r) {
            return r.replace(router::RouteValue{QStringLiteral("LandingRoute"), nullptr, {}});
        }, QStringLiteral("AuthenticationPage.landing"));
    };
    HealthKitServiceProtocol *health = &in.healthKit;
    actions.authorizeHealthKit = [health] { return health->authorizeHealthKit(); };
    actions.dialogs = dialogs;
    actions.overlay = &s.overlay;
    actions.coach = in.coach;
    actions.haptics = s.haptics;
    auto *controller = new AuthenticationPageController(cubit, std::move(options),
                                                        in.prefs.getString(UserService::unauthenticatedUserIdKey),
                                                        std::move(actions));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/account/view/AuthenticationPage.qml"));
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    page.keepAlive = std::shared_ptr<const void>(controller, [](AuthenticationPageController *c) {
        c->sheetClosed();
    });
    return page;
}

}  // namespace

QStringList accountPageRoutes() {
    return {QLatin1String(kAuthenticationRoute), QLatin1String(kForgotPasswordRoute)};
}

void registerAccountPages(router::PageRegistry &pages, const AccountPageServices &services,
                          std::shared_ptr<const SignInPageServices> signIn) {
    auto dialogs = std::make_shared<LateDialogPresenter>(services.dialogs);
    pages.registerPage(QLatin1String(kForgotPasswordRoute), [services, dialogs](const router::RouteData &data) {
        return buildForgotPasswordPage(data, services, dialogs);
    });
    if (signIn) {
        pages.registerPage(QLatin1String(kAuthenticationRoute),
                           [services, signIn, dialogs](const router::RouteData &data) {
                               return buildAuthenticationPage(data, services, *signIn, dialogs);
                           });
    }
}

void registerAccountPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerAccountPages(pages,
                         AccountPageServices{
                             .users = c.users,
                             .overlay = c.progress,
                             .dialogs = c.dialogs,
                             .haptics = &c.haptics,
                         },
                         std::make_shared<SignInPageServices>(SignInPageServices{
                             .analytics = c.analytics,
                             .workoutPlans = c.plans,
                             .nutrition = c.nutrition,
                             .exerciseLogs = &c.logs,
                             .healthKit = c.healthKit,
                             .prefs = c.prefs,
                             .coach = c.coachPresence,
                             .urlLauncher = &c.urlLauncher,
                             .webSiteUrl = c.webSiteUrl,
                             .videoCaching = c.videoCaching,
                             .bodyTracking = c.bodyTracking,
                         }));
}

void unregisterAccountPages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kForgotPasswordRoute));
    pages.unregisterPage(QLatin1String(kAuthenticationRoute));
}

}  // namespace korvella
