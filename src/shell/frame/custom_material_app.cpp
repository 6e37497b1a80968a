#include "shell/frame/custom_material_app.h"

#include "shell/frame/animated_distortion_wrapper_controller.h"
#include "shell/frame/progress_overlay_controller.h"
#include "shell/frame/time_ago_locale.h"
#include "shell/lifecycle/life_cycle_manager.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "shell/chrome/navigation_chrome_controller.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/navigator_keys.h"
#include "shell/state/app_cubit.h"
#include "services/authentication/authentication_service_protocol.h"
#include "core/async.h"
#include "core/locale_helpers.h"
#include "features/alert/cubit/alert_cubit.h"
#include "ui/overlay_sheet_host.h"
#include "ui/screen_scale.h"
#include "services/feedback/feedback_service_protocol.h"

namespace korvella {

struct CustomMaterialApp::Private {
    explicit Private(Dependencies deps) : deps(std::move(deps)) {}

    Dependencies deps;
    std::vector<AppLocale> supportedLocales;
    std::unique_ptr<NavigationChromeController> chrome;
    std::unique_ptr<AnimatedDistortionWrapperController> distortion;
    std::unique_ptr<LifeCycleManager> lifeCycle;
    PermissionPromptController permissionPrompt;
    QUrl coachView;
    QVariantMap coachProperties;
    QUrl workoutKeyboardView;
    QVariantMap workoutKeyboardProperties;
    QUrl celebrationView;
    QVariantMap celebrationProperties;
    bool rightToLeft = false;
    int builds = 0;
};

CustomMaterialApp::CustomMaterialApp(Dependencies deps, std::vector<AppLocale> supportedLocales, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(std::move(deps))) {
    d->supportedLocales = std::move(supportedLocales);
    // Sizes in views are written for the 360 x 690 design.
    ScreenScale::setUp(ScreenScale::Setup{
        .designSize = QSizeF(ScreenScale::kDesignWidth, ScreenScale::kDesignHeight),
        .minTextAdapt = true,
        .splitScreenMode = false,
    });
    Dependencies &x = d->deps;
    // Just inside the progress overlay: lives as long as the frame.
    d->lifeCycle = std::make_unique<LifeCycleManager>(x.notifications, x.workoutPlans, x.briefingCoach, x.prefs,
                                                      x.followApplication, nullptr, x.appStateSource);
    d->distortion = std::make_unique<AnimatedDistortionWrapperController>(x.coach);
    d->chrome = std::make_unique<NavigationChromeController>(NavigationChromeController::Dependencies{
        .navigation = &x.navigationCubit,
        .session = x.session,
        .coach = x.coach,
        .progressOverlay = &x.progressOverlay,
        .rootNavigator = x.rootNavigator,
        .prefs = &x.prefs,
    });
    x.appCubit.listen(this, [this](const AppState &) { build(); });
    build();
}

CustomMaterialApp::~CustomMaterialApp() {
    // The chrome and the distortion read the session and the coach: they go
    // first.
    d->chrome.reset();
    d->distortion.reset();
    d->lifeCycle.reset();
}

void CustomMaterialApp::build() {
    Dependencies &x = d->deps;
    const AppState &state = x.appCubit.state();
    // 1. The exercise catalogue of the frame's locale, not awaited.
    if (x.exercises) {
        runDetached([exercises = x.exercises, text = state.locale.toString()]() -> QCoro::Task<void> {
            co_await exercises->loadExerciseData(text);
        }, QStringLiteral("CustomMaterialApp.loadExerciseData"));
    }
    // 2. The base language of the app's locale.
    const QString base = returnCurrentBaseLocale();
    // 3. The support conversation's language.
    x.feedback.setLanguage(base);
    // 4. The authentication backend's language, on a new service.
    if (x.authentication) {
        if (const auto authentication = x.authentication()) authentication->setLanguage(base);
    }
    // 5. The relative-time texts.
    setTimeAgoLocale(base);

    // Every layer follows the app's text direction.
    const bool rtl = state.textDirection == Qt::RightToLeft;
    d->chrome->setRightToLeft(rtl);
    if (rtl != d->rightToLeft) {
        d->rightToLeft = rtl;
        Q_EMIT rightToLeftChanged();
    }
    ++d->builds;
}

bool CustomMaterialApp::rightToLeft() const { return d->rightToLeft; }
router::StackHostModel *CustomMaterialApp::rootHost() const { return d->deps.rootHost; }
NavigationChromeController *CustomMaterialApp::chrome() const { return d->chrome.get(); }
AnimatedDistortionWrapperController *CustomMaterialApp::distortion() const { return d->distortion.get(); }
AlertCubit *CustomMaterialApp::alertCubit() const { return &d->deps.alertCubit; }
ProgressOverlayController *CustomMaterialApp::progressOverlay() const { return &d->deps.progressOverlay; }
PermissionPromptController *CustomMaterialApp::permissionPrompt() const { return &d->permissionPrompt; }
LifeCycleManager *CustomMaterialApp::lifeCycleManager() const { return d->lifeCycle.get(); }
const std::vector<AppLocale> &CustomMaterialApp::supportedLocales() const { return d->supportedLocales; }
int CustomMaterialApp::buildCount() const { return d->builds; }
QUrl CustomMaterialApp::coachView() const { return d->coachView; }
QVariantMap CustomMaterialApp::coachProperties() const { return d->coachProperties; }
QUrl CustomMaterialApp::workoutKeyboardView() const { return d->workoutKeyboardView; }
QVariantMap CustomMaterialApp::workoutKeyboardProperties() const { return d->workoutKeyboardProperties; }
QUrl CustomMaterialApp::celebrationView() const { return d->celebrationView; }
QVariantMap CustomMaterialApp::celebrationProperties() const { return d->celebrationProperties; }
OverlaySheetHost *CustomMaterialApp::overlaySheets() const { return d->deps.overlaySheets; }

void CustomMaterialApp::registerCoachView(const QUrl &view, const QVariantMap &properties) {
    if (view == d->coachView && properties == d->coachProperties) return;
    d->coachView = view;
    d->coachProperties = properties;
    Q_EMIT coachViewChanged();
}

void CustomMaterialApp::registerWorkoutKeyboardView(const QUrl &view, const QVariantMap &properties) {
    if (view == d->workoutKeyboardView && properties == d->workoutKeyboardProperties) return;
    d->workoutKeyboardView = view;
    d->workoutKeyboardProperties = properties;
    Q_EMIT workoutKeyboardViewChanged();
}

void CustomMaterialApp::registerCelebrationView(const QUrl &view, const QVariantMap &properties) {
    if (view == d->celebrationView && properties == d->celebrationProperties) return;
    d->celebrationView = view;
    d->celebrationProperties = properties;
    Q_EMIT celebrationViewChanged();
}

void CustomMaterialApp::mountOverlayNavigator(QObject *navigator) { d->deps.overlayNavigatorKey.mount(navigator); }

}  // namespace korvella
