#pragma once

// The nutrition tab, registered with the router: the tab's page (history,
// day journal and meals in its page view, the invitation for a user without
// a plan), the day journal with its state holder offered to its nested
// routes, the journal's content with its meal sections, the nutrition
// history and the meals page.

#include <QStringList>

#include <functional>

class QObject;

namespace korvella {

class AlertProtocol;
class AppNavigationProtocol;
class Clock;
class DataAnalysisServiceProtocol;
class ExerciseLogServiceProtocol;
class NutritionServiceProtocol;
class UserService;
class WorkoutEditCoachProtocol;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// The key under which the day journal's page offers its DayJournalCubit to
// the routes of its nested router.
inline constexpr const char *kDayJournalProvidedKey = "dayJournalCubit";

struct NutritionPageServices {
    UserService &users;
    NutritionServiceProtocol &nutrition;
    ExerciseLogServiceProtocol &logs;
    AlertProtocol &alert;
    AppNavigationProtocol &navigation;
    // Null: burned calories count 0 and show as a dash.
    const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    // Null: the coach's controls are shown disabled.
    WorkoutEditCoachProtocol *coach = nullptr;
    QObject *navigationHolder = nullptr;
    // Whether a route has a page (the controls of routes without one are
    // shown disabled).
    std::function<bool(const QString &)> hasPage = nullptr;
    const Clock *clock = nullptr;
};

QStringList nutritionPageRoutes();
void registerNutritionPages(router::PageRegistry &pages, const NutritionPageServices &services);
void registerNutritionPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterNutritionPages(router::PageRegistry &pages);

}  // namespace korvella
