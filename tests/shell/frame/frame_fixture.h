#pragma once

// The app frame over fakes: a user whose language a test sets, the real
// state holders, a recording catalogue, feedback and authentication backend,
// and a fake workout session and coach for the chrome.

#include "shell/frame/custom_material_app.h"
#include "shell/frame/progress_overlay_controller.h"
#include "l10n/supported_locales.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "shell/chrome/chrome_fakes.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/navigator_keys.h"
#include "shell/state/app_cubit.h"
#include "services/authentication/authentication_service.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "l10n/translations.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "support/counting_feedback.h"
#include "support/prefs_on_virtual_time.h"
#include "services/notifications/fake_notification_service.h"
#include "services/notifications/notification_fakes.h"

#include <QStringList>

namespace korvella::test {

class LanguageFeedback : public CountingFeedback {
public:
    void setLanguage(const QString &code) override { languages << code; }
    QStringList languages;
};

class NoBriefing : public DailyBriefingCoachProtocol {
public:
    QCoro::Task<void> triggerDailyBriefing() override { co_return; }
};

class FrameFixture : public PrefsOnVirtualTimeTest {
protected:
    void TearDown() override {
        frame.reset();
        setAppLocale(AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")});
        PrefsOnVirtualTimeTest::TearDown();
    }

    // Sets the user's language text and tells the user service's listeners.
    void setLanguage(const QString &language) {
        auto user = KorvellaUser::create();
        user->accountDetails->language = language;
        users.user = user;
        users.announce();
    }

    // Builds the frame for a user speaking `language`; the app locale follows
    // the app state before the frame rebuilds, as the root arranges it.
    void makeFrame(const QString &language) {
        auto user = KorvellaUser::create();
        user->accountDetails->language = language;
        users.user = user;
        appCubit = std::make_unique<AppCubit>(users);
        setAppLocale(appCubit->state().locale);
        appCubit->listen(appCubit.get(), [](const AppState &s) { setAppLocale(s.locale); });
        backend = std::make_unique<EmbeddedAuthBackend>(dir.path());
        frame = std::make_unique<CustomMaterialApp>(
            CustomMaterialApp::Dependencies{
                .appCubit = *appCubit,
                .navigationCubit = navigation,
                .alertCubit = alert,
                .progressOverlay = overlay,
                .overlayNavigatorKey = overlayKey,
                .prefs = prefs,
                .exercises = &exercises,
                .feedback = feedback,
                .authentication = [this]() -> std::shared_ptr<AuthenticationServiceProtocol> {
                    ++authServicesMade;
                    return std::make_shared<AuthenticationService>(prefs, *backend);
                },
                .notifications = notifications,
                .workoutPlans = plans,
                .briefingCoach = briefing,
                .session = &session,
                .coach = &coach,
                .followApplication = false,
            },
            buildSupportedLocales());
    }

    Events events;
    FakeUserService users;
    LanguageFeedback feedback;
    NavigationCubit navigation{nullptr, nullptr, &feedback};
    AlertCubit alert;
    ProgressOverlayController overlay{&time};
    OverlayNavigatorKey overlayKey;
    FakeExerciseService exercises;
    FakeNotificationService notifications;
    FakeWorkoutPlanService plans;
    NoBriefing briefing;
    FakeWorkoutSession session{events};
    FakeCoach coach{events};
    std::unique_ptr<EmbeddedAuthBackend> backend;
    int authServicesMade = 0;
    std::unique_ptr<AppCubit> appCubit;
    std::unique_ptr<CustomMaterialApp> frame;
};

}  // namespace korvella::test
