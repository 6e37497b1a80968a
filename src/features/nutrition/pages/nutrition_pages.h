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

class AdaptiveDialogPresenterProtocol;
class AlertProtocol;
class AnalyticsServiceProtocol;
class AudioRecorder;
class CoachBusyProtocol;
class Haptics;
class ProgressOverlayProtocol;
class Scheduler;
class ShareHelper;
class AppNavigationProtocol;
class Clock;
class DataAnalysisServiceProtocol;
class ExerciseLogServiceProtocol;
class NutritionCoachProtocol;
class NutritionServiceProtocol;
class UrlLauncherProtocol;
class UserService;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// The key under which the day journal's page offers its DayJournalCubit to
// the routes of its nested router.
inline constexpr const char *kDayJournalProvidedKey = "dayJournalCubit";
// The key under which it offers the fasting card's FastingTimerCubit.
inline constexpr const char *kFastingTimerProvidedKey = "fastingTimerCubit";

struct NutritionPageServices {
    UserService &users;
    NutritionServiceProtocol &nutrition;
    ExerciseLogServiceProtocol &logs;
    AlertProtocol &alert;
    AppNavigationProtocol &navigation;
    // Null: burned calories count 0 and show as a dash.
    const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    // Null: the coach's controls are shown disabled.
    NutritionCoachProtocol *coach = nullptr;
    QObject *navigationHolder = nullptr;
    // Whether a route has a page (the controls of routes without one are
    // shown disabled).
    std::function<bool(const QString &)> hasPage = nullptr;
    const Clock *clock = nullptr;
    // The food logging pages' services (null: those pages cannot be built).
    Haptics *haptics = nullptr;
    ProgressOverlayProtocol *progress = nullptr;
    AnalyticsServiceProtocol *analytics = nullptr;
    std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
    // The coach's text boxes of the add-food sheet and the history (null:
    // no text box).
    AudioRecorder *recorder = nullptr;
    CoachBusyProtocol *coachBusy = nullptr;
    // The fasting card's ticks (null: the app's timers).
    Scheduler *timers = nullptr;
    // The settings page's Source link (null: the link does nothing).
    UrlLauncherProtocol *urlLauncher = nullptr;
    // The journal's share icon (null: the icon is shown disabled).
    ShareHelper *share = nullptr;
};

QStringList nutritionPageRoutes();
void registerNutritionPages(router::PageRegistry &pages, const NutritionPageServices &services);
void registerNutritionPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterNutritionPages(router::PageRegistry &pages);

}  // namespace korvella
