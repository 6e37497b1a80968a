#pragma once

// The app-wide coach, wired in one place. AppCoach makes the coach with the
// shell's answers to what it asks (where the user is and moving there, the
// app's locale, whether a workout runs), the conversational onboarding's
// draft and controllers, and the registry of views its feeds host by name.
// AppCoachPage, made once the frame and the overlay's sheets exist, makes
// what the coach page in the frame's coach layer shows: its presenter, the
// character, the plan-building slot, the answer and input feeds with their
// sheets and text boxes, the guided flows' and the answers' views, and the
// way into the conversation history; the root hands its view registration
// to the frame. The root owns both and lets the page go before the coach.

#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlEngine;

namespace korvella {

class AlertCubit;
class AppCubit;
class AssistantCubit;
class CoachPresenceProtocol;
class FrameScheduler;
class Haptics;
class NavigationCubit;
class OverlaySheetHost;
class WorkoutCelebrationsProtocol;
class WorkoutKeyboardCubit;
class WorkoutSessionCubit;

namespace di {
class ServiceLocator;
}
namespace router {
class PageRegistry;
class StackRouter;
}  // namespace router

// What the root made before the coach; all of it outlives the coach.
struct AppCoachContext {
    di::ServiceLocator &locator;
    // The sign-up redirect is on once the sign-up sheet has a page here.
    router::PageRegistry &pages;
    NavigationCubit &navigation;
    AppCubit &app;
    AlertCubit &alert;
    WorkoutSessionCubit &session;
    // The app's haptics, for the coach and every view it makes.
    Haptics &haptics;
    // The root router, which shows the sign-up sheet (none: not shown).
    std::function<router::StackRouter *()> rootRouter;
    // The rank-up and badge celebrations after a finished workout (none: logged only).
    WorkoutCelebrationsProtocol *celebrations = nullptr;
};

class AppCoach {
public:
    // Also makes the coach the daily-briefing notification's entry.
    explicit AppCoach(const AppCoachContext &context);
    ~AppCoach();
    AppCoach(const AppCoach &) = delete;
    AppCoach &operator=(const AppCoach &) = delete;

    AssistantCubit &cubit() const;
    // The coach's presence, as the account pages hold it (it owns nothing).
    std::shared_ptr<CoachPresenceProtocol> presence() const;
    // The frames the coach and its views animate on.
    FrameScheduler &frames() const;

    // Takes the briefing entry back and closes the coach; the first step of
    // the app's shutdown that touches the coach.
    void close();

private:
    friend class AppCoachPage;
    struct Private;
    std::unique_ptr<Private> d;
};

// The frame's coach view and the objects it is given by name.
struct CoachViewRegistration {
    QUrl view;
    QVariantMap properties;
};

struct AppCoachPageContext {
    QQmlEngine &engine;  // its progress overlay
    // The overlay's sheets, which the coach's sheets open on, above the coach.
    OverlaySheetHost &overlaySheets;
    // The app's workout keyboard, for the tour's set cards; none: their
    // fields open nothing.
    WorkoutKeyboardCubit *workoutKeyboard = nullptr;
};

class AppCoachPage {
public:
    // `coach` and the context outlive the page.
    AppCoachPage(AppCoach &coach, const AppCoachPageContext &context);
    ~AppCoachPage();
    AppCoachPage(const AppCoachPage &) = delete;
    AppCoachPage &operator=(const AppCoachPage &) = delete;

    CoachViewRegistration viewRegistration() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
