#include "app/pages/exercise_pages.h"

#include "app/pages/page_route_actions.h"
#include "app/router/route.h"
#include "app/router/route_args.h"
#include "app/router/route_args_exercises.h"
#include "app/router/stack_router.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kMuscleSelectorRoute = "MuscleSelectorRoute";

router::PageContent buildMuscleSelectorPage(const router::RouteData &data, const ExercisePageServices &s) {
    const auto *record = router::argsAs<router::MuscleSelectorRouteArgs>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    // The record's title and injury mode are not the page's: the heading is
    // always the selector's own, and the injury mode changes nothing.
    auto *cubit = new MuscleSelectorCubit(record->requiredNumberOfMuscles.get(), record->preSelectedMuscles.get(),
                                          s.haptics);
    auto *actions = new MuscleSelectorPageActions(cubit, popOwnRouteAction(data), cubit);
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/exercises/view/muscle_selector/MuscleSelectorPage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    page.properties.insert(QStringLiteral("actions"), QVariant::fromValue(actions));
    page.keepAlive = std::shared_ptr<const void>(cubit, [](MuscleSelectorCubit *c) {
        c->close();
        c->deleteLater();
    });
    return page;
}

}  // namespace

QStringList exercisePageRoutes() { return {QLatin1String(kMuscleSelectorRoute)}; }

void registerExercisePages(router::PageRegistry &pages, const ExercisePageServices &services) {
    pages.registerPage(QLatin1String(kMuscleSelectorRoute),
                       [services](const router::RouteData &data) { return buildMuscleSelectorPage(data, services); });
}

void unregisterExercisePages(router::PageRegistry &pages) {
    pages.unregisterPage(QLatin1String(kMuscleSelectorRoute));
}

}  // namespace korvella
