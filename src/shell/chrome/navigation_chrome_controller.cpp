#include "shell/chrome/navigation_chrome_controller.h"

#include "shell/chrome/coach_status_protocol.h"
#include "ui/progress_overlay_protocol.h"
#include "shell/chrome/workout_session_protocol.h"
#include "shell/chrome/navigation_cubit.h"
#include "domain/workout_plan/workout.h"
#include "navigation/route_args_workout.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

const QString kSendToHealthKitKey = QStringLiteral("SendWorkoutToHealthKit");

bool isStartRoute(const QString &route) {
    return route.isEmpty() || route == QLatin1String("HomeRoute") || route == QLatin1String("LandingRoute") ||
           route == QLatin1String("AuthenticationRoute") || route == QLatin1String("SetupRoute");
}

bool isSessionButton(int kind) {
    const auto k = NavigationChromeController::LeftButton(kind);
    return k == NavigationChromeController::LeftButton::home || k == NavigationChromeController::LeftButton::stop;
}

}  // namespace

NavigationChromeController::NavigationChromeController(Dependencies deps, QObject *parent)
    : Cubit<NavigationChromeState>(NavigationChromeState{}, parent), deps_(deps), pieActions_(this) {
    IconFonts::ensureLoaded();
    if (deps_.navigation) deps_.navigation->listen(this, [this](const NavigationState &) { follow(); });
    if (deps_.session) connect(deps_.session, &WorkoutSessionProtocol::changed, this, &NavigationChromeController::follow);
    onLanguageChange([this] { refreshPieActions(); });
    follow();
    refreshPieActions();
}

NavigationChromeController::~NavigationChromeController() = default;

void NavigationChromeController::setRightToLeft(bool rightToLeft) {
    if (rightToLeft == state().rightToLeft) return;
    NavigationChromeState next = state();
    next.rightToLeft = rightToLeft;
    update(std::move(next));
}

void NavigationChromeController::follow() {
    NavigationChromeState next = state();
    if (deps_.navigation) {
        const NavigationState &n = deps_.navigation->state();
        next.currentRoute = n.currentRoute;
        next.isInSectionBase = n.isInSectionBase;
        next.inBottomSheetRoute = n.inBottomSheetRoute;
        next.currentPath = n.currentPath;
    }
    const bool active = deps_.session && deps_.session->isActive();
    next.sessionActive = active;
    next.hasLoggedAnySet = active && deps_.session->hasLoggedAnySet();
    next.workoutDurationString = active ? deps_.session->workoutDurationString() : QString();
    update(std::move(next));
}

void NavigationChromeController::stateChanged(const NavigationChromeState &before, const NavigationChromeState &after) {
    if (before.rightToLeft != after.rightToLeft) Q_EMIT rightToLeftChanged();
    if (before.currentPath != after.currentPath || before.rightToLeft != after.rightToLeft ||
        before.pieCentreX != after.pieCentreX || before.pieCentreY != after.pieCentreY ||
        before.hoveredPieAction != after.hoveredPieAction)
        refreshPieActions();
}

void NavigationChromeController::update(NavigationChromeState next) {
    // Remember the kind a new left button replaces: it decides the slide, so
    // it is part of the same state as the new button.
    const LeftButton was = leftButtonFor(state());
    if (was != leftButtonFor(next)) next.previousLeftKind = int(was);
    emit(std::move(next));
}

NavigationChromeController::LeftButton NavigationChromeController::leftButtonFor(const NavigationChromeState &s) {
    if (isStartRoute(s.currentRoute)) return LeftButton::none;
    if (s.isInSectionBase) return s.sessionActive ? LeftButton::stop : LeftButton::home;
    return LeftButton::back;
}

QString NavigationChromeController::leftButtonKeyFor(const NavigationChromeState &s) {
    switch (leftButtonFor(s)) {
    case LeftButton::none: return {};
    case LeftButton::home: return QStringLiteral("homeButton");
    case LeftButton::stop: return QStringLiteral("stopWorkoutSessionButton");
    case LeftButton::back: return QStringLiteral("defaultLeftButton");
    }
    return {};
}

QColor NavigationChromeController::leftButtonBackgroundFor(const NavigationChromeState &s) {
    if (leftButtonFor(s) != LeftButton::stop) return {};
    return s.hasLoggedAnySet ? kCyan : kRed;
}

IconGlyph NavigationChromeController::leftButtonIconFor(const NavigationChromeState &s) {
    switch (leftButtonFor(s)) {
    case LeftButton::none: return {};
    case LeftButton::home: return IconFonts::icon(IconStyle::solid, icons::house);
    case LeftButton::stop: return IconFonts::icon(IconStyle::solid, icons::stop);
    case LeftButton::back:
        return IconFonts::icon(IconStyle::solid, s.rightToLeft ? icons::chevronRight : icons::chevronLeft);
    }
    return {};
}

double NavigationChromeController::leftButtonRotationFor(const NavigationChromeState &s) {
    // Over a sheet the back chevron points down: the left-pointing one turns
    // against the clock, the right-pointing one (right to left) with it.
    if (leftButtonFor(s) != LeftButton::back || !s.inBottomSheetRoute) return 0.0;
    return s.rightToLeft ? 90.0 : -90.0;
}

double NavigationChromeController::leftSlideFromFor(const NavigationChromeState &s) {
    // A change between home and stop (the session started or ended at a
    // section base) slides one width; any other change two.
    const bool sessionChange = isSessionButton(s.previousLeftKind) && isSessionButton(int(leftButtonFor(s)));
    const double widths = sessionChange ? 1.0 : 2.0;
    return s.rightToLeft ? widths : -widths;
}

bool NavigationChromeController::rightButtonVisibleFor(const NavigationChromeState &s) {
    return s.isInSectionBase && !s.sessionActive;
}

std::vector<PieMenuAction> NavigationChromeController::pieActionsFor(const QString &currentPath, bool rightToLeft,
                                                                  bool supportShown) {
    const AppLocalizations &l10n = Translations();
    std::vector<PieMenuAction> actions;
    const auto add = [&actions](const char *id, QString title, IconGlyph icon) {
        PieMenuAction a;
        a.actionId = QLatin1String(id);
        a.title = std::move(title);
        a.icon = std::move(icon);
        actions.push_back(std::move(a));
    };
    add("settings", l10n.settings(), IconFonts::icon(IconStyle::material, icons::settings));
    add("support", l10n.support(), IconFonts::icon(IconStyle::material, icons::supportAgent));
    actions.back().enabled = supportShown;
    if (!currentPath.contains(QLatin1String("nutrition-route")))
        add("nutrition", l10n.nutrition_plan(), IconFonts::icon(IconStyle::material, icons::restaurant));
    if (!currentPath.contains(QLatin1String("insights-route")))
        add("insights", l10n.insights(), IconFonts::icon(IconStyle::solid, icons::chartPie));
    if (!currentPath.contains(QLatin1String("train-route")))
        add("workout", l10n.workout_plan(), IconFonts::icon(IconStyle::solid, icons::dumbbell, 20));
    // The buttons lie on the arc with `kPieSpacing` between neighbours: the
    // chord between two centres is one button plus the spacing. The arc is
    // anchored at its last action; the others follow against the clock.
    const double step = 2 * std::asin((kPieButtonSize + kPieSpacing) / (2 * kPieRadius)) * 180 / std::numbers::pi;
    const double anchor = rightToLeft ? 0.0 : 90.0;
    const std::size_t n = actions.size();
    for (std::size_t i = 0; i < n; ++i) {
        PieMenuAction &a = actions[i];
        a.angle = anchor + double(n - 1 - i) * step;
        const double rad = a.angle * std::numbers::pi / 180;
        a.offsetX = kPieRadius * std::cos(rad);
        a.offsetY = -kPieRadius * std::sin(rad);
    }
    return actions;
}

QColor NavigationChromeController::buttonBackground(const QColor &given) {
    return given.isValid() ? given : ColorBrightness::lighten(kNavy, 0.3);
}

QColor NavigationChromeController::buttonBorder(const QColor &given) {
    return given.isValid() ? ColorBrightness::lighten(given, 0.05) : ColorBrightness::lighten(kNavy, 0.35);
}

IconGlyph NavigationChromeController::compassIcon() const { return IconFonts::icon(IconStyle::regular, icons::compass); }

QColor NavigationChromeController::pieActionColor() const { return ColorBrightness::lighten(kNavy, 0.3); }

void NavigationChromeController::refreshPieActions() {
    const NavigationChromeState &s = state();
    const bool supportShown = deps_.navigation && deps_.navigation->canShowFeedback();
    std::vector<PieMenuAction> actions = pieActionsFor(s.currentPath, s.rightToLeft, supportShown);
    for (PieMenuAction &a : actions) {
        a.buttonSize = kPieButtonSize;
        a.buttonX = s.pieCentreX + a.offsetX - kPieButtonSize / 2;
        a.buttonY = s.pieCentreY + a.offsetY - kPieButtonSize / 2;
        a.buttonColor = a.actionId == s.hoveredPieAction ? kHoverBlue : pieActionColor();
    }
    pieActions_.update(actions);
}

void NavigationChromeController::pressLeftButton() {
    switch (leftButton()) {
    case LeftButton::none: return;
    case LeftButton::home:
        if (deps_.navigation) deps_.navigation->goHome();
        return;
    case LeftButton::stop: stopWorkout(); return;
    case LeftButton::back:
        if (deps_.navigation) deps_.navigation->goBack();
        return;
    }
}

void NavigationChromeController::triggerPieAction(const QString &actionId) {
    NavigationCubit *nav = deps_.navigation;
    if (!nav) return;
    const auto go = [nav](const char *route) { nav->navigateTo(router::RouteValue{QLatin1String(route), nullptr, {}}); };
    if (actionId == QLatin1String("settings")) go("SettingsRoute");
    else if (actionId == QLatin1String("support")) nav->showFeedback();
    else if (actionId == QLatin1String("nutrition")) go("NutritionRoute");
    else if (actionId == QLatin1String("insights")) go("InsightsRoute");
    else if (actionId == QLatin1String("workout")) go("TrainRoute");
}

QString NavigationChromeController::pieActionAt(double dx, double dy) const {
    const double reach = kPieButtonSize / 2;
    for (const PieMenuAction &a : pieActions_.rows()) {
        if (!a.enabled) continue;
        if (std::hypot(dx - a.offsetX, dy - a.offsetY) <= reach) return a.actionId;
    }
    return {};
}

QString NavigationChromeController::pieTooltip() const {
    const auto &rows = pieActions_.rows();
    const auto it = std::ranges::find(rows, state().hoveredPieAction, &PieMenuAction::actionId);
    return it == rows.end() ? QString() : it->title;
}

void NavigationChromeController::openPie(double centreX, double centreY) {
    NavigationChromeState next = state();
    next.pieOpen = true;
    next.pieCentreX = centreX;
    next.pieCentreY = centreY;
    next.hoveredPieAction.clear();
    update(std::move(next));
}

void NavigationChromeController::hoverPie(double x, double y) {
    if (!state().pieOpen) return;
    NavigationChromeState next = state();
    next.hoveredPieAction = pieActionAt(x - next.pieCentreX, y - next.pieCentreY);
    update(std::move(next));
}

bool NavigationChromeController::releasePie() {
    const QString action = state().hoveredPieAction;
    if (!state().pieOpen || action.isEmpty()) return false;
    closePie();
    triggerPieAction(action);
    return true;
}

void NavigationChromeController::closePie() {
    NavigationChromeState next = state();
    next.pieOpen = false;
    next.hoveredPieAction.clear();
    update(std::move(next));
}

void NavigationChromeController::stopWorkout() {
    WorkoutSessionProtocol *session = deps_.session;
    if (!session || !session->isActive()) return;
    if (!session->hasLoggedAnySet()) {
        runDetached([s = QPointer<WorkoutSessionProtocol>(session)]() -> QCoro::Task<void> {
            if (s) co_await s->finishWorkoutSession(false, false);
        }, QStringLiteral("NavigationChromeController.stopWorkout"));
        return;
    }
    const std::shared_ptr<Workout> running = session->workout();
    std::shared_ptr<Workout> copy = running ? running->copyObject() : nullptr;
    std::shared_ptr<WorkoutSessionItem> item = session->sessionItem();
    ConfirmDependencies confirm{session, deps_.coach, deps_.progressOverlay, deps_.prefs};
    router::StackRouter *root = deps_.rootNavigator ? deps_.rootNavigator->mountedRouter() : nullptr;
    if (!root) return;
    router::RouteValue route = router::makeRoute(router::CompleteWorkoutConfirmationRouteArgs{
        .onFinished = [confirm, copy, item]() -> QCoro::Task<void> { return confirmFinish(confirm, copy, item); }});
    runDetached([root = QPointer<router::StackRouter>(root), route]() -> QCoro::Task<void> {
        if (root) co_await root->push(route);
    }, QStringLiteral("NavigationChromeController.stopWorkout"));
}

QCoro::Task<void> NavigationChromeController::confirmFinish(ConfirmDependencies deps,
                                                           std::shared_ptr<Workout> workoutCopy,
                                                           std::shared_ptr<WorkoutSessionItem> sessionItem) {
    if (deps.progressOverlay) deps.progressOverlay->show(ProgressOverlayStyle::loading, Translations().loading());
    const bool sendToHealthKit = (deps.prefs ? deps.prefs->getBool(kSendToHealthKitKey) : std::nullopt).value_or(true);
    try {
        if (deps.session) co_await deps.session->finishWorkoutSession(true, sendToHealthKit);
    } catch (...) {
        if (deps.progressOverlay) deps.progressOverlay->dismiss();
        throw;
    }
    if (deps.progressOverlay) deps.progressOverlay->dismiss();
    if (deps.coach) deps.coach->showWorkoutCompleted(std::move(workoutCopy), std::move(sessionItem));
}

}  // namespace korvella
