#include "features/workout/pages/workout_session_pages.h"

#include "navigation/route_actions.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout/cubit/workout_session/complete_workout_confirmation_cubit.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kConfirmationRoute = "CompleteWorkoutConfirmationRoute";

router::PageContent buildConfirmationPage(const router::RouteData &data, const WorkoutSessionPageServices &s) {
    const auto *record = router::argsAs<router::CompleteWorkoutConfirmationRouteArgs>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    // Closes the sheet only while it is still its router's top: whatever
    // the finish opened above it stays.
    auto close = [pop = popOwnRouteAction(data)] { pop(QVariant()); };
    auto finish = [callback = record->onFinished]() -> QCoro::Task<void> { return callback(); };
    auto *cubit = new CompleteWorkoutConfirmationCubit(CompleteWorkoutConfirmationCubit::Dependencies{
        .prefs = s.prefs,
        .alert = s.alert,
        .healthKit = s.healthKit,
        .haptics = s.haptics,
        .finish = std::move(finish),
        .close = std::move(close),
    });
    router::PageContent page;
    page.source = QUrl(QStringLiteral(
        "qrc:/qt/qml/Korvella/features/workout/view/workout_session/CompleteWorkoutConfirmationPage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    // Deleted on the event loop, after the view has let go of it.
    page.keepAlive = std::shared_ptr<const void>(cubit, [](CompleteWorkoutConfirmationCubit *c) { c->deleteLater(); });
    return page;
}

}  // namespace

QStringList workoutSessionPageRoutes() { return {QLatin1String(kConfirmationRoute)}; }

void registerWorkoutSessionPages(router::PageRegistry &pages, const WorkoutSessionPageServices &services) {
    pages.registerPage(QLatin1String(kConfirmationRoute),
                       [services](const router::RouteData &data) { return buildConfirmationPage(data, services); });
}

void unregisterWorkoutSessionPages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kConfirmationRoute));
}

}  // namespace korvella
