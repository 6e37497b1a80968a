// The sheet that confirms the end of a workout, headless: its texts, the
// Apple Health switch (stored at once, access asked when turned on, a light
// haptic after), the busy finish button that runs its action once, the close
// on success and the error alert on failure.

#include "features/alert/cubit/alert_cubit.h"
#include "features/workout/cubit/workout_session/complete_workout_confirmation_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/prefs_on_virtual_time.h"
#include "support/recording_health_kit.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

namespace korvella::test::complete_workout_confirmation_page_test {
namespace {

const QString kPage = QStringLiteral("features/workout/view/workout_session/CompleteWorkoutConfirmationPage.qml");

class ConfirmationPage : public PrefsOnVirtualTimeTest {
protected:
    void SetUp() override {
        PrefsOnVirtualTimeTest::SetUp();
        IconFonts::ensureLoaded();
    }

    // Makes the holder (after the test has set the stored preference) and
    // loads the page with it.
    bool open() {
        makeCubit();
        return view.load(kPage, {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}});
    }
    void makeCubit() {
        cubit = std::make_unique<CompleteWorkoutConfirmationCubit>(CompleteWorkoutConfirmationCubit::Dependencies{
            .prefs = prefs,
            .alert = alert,
            .healthKit = &health,
            .haptics = &haptics,
            .finish = [this]() -> QCoro::Task<void> { return runFinish(); },
            .close = [this] { ++closes; },
        });
    }

    QCoro::Task<void> runFinish() {
        ++finishCalls;
        const bool ok = co_await finishResult.future();
        if (!ok) throw std::runtime_error("finishing failed");
    }

    std::optional<bool> stored() const { return prefs.getBool(QLatin1String(kSendWorkoutToHealthKitKey)); }

    AlertCubit alert;
    RecordingHealthKit health;
    RecordingHaptics haptics;
    Completer<bool> finishResult;
    int finishCalls = 0;
    int closes = 0;
    std::unique_ptr<CompleteWorkoutConfirmationCubit> cubit;
    ViewHarness view;
};

TEST_F(ConfirmationPage, ShowsItsTextsAndTheStoredSwitch) {
    prefs.setBool(QLatin1String(kSendWorkoutToHealthKitKey), false);
    ASSERT_TRUE(open());
    const AppLocalizations &l = Translations();
    EXPECT_EQ(view.text(QStringLiteral("endWorkoutTitle")), l.end_workout());
    EXPECT_EQ(view.text(QStringLiteral("confirmEndWorkoutText")), l.confirm_end_workout());
    EXPECT_EQ(view.text(QStringLiteral("allLoggedSetsText")), l.all_logged_sets());
    EXPECT_EQ(view.text(QStringLiteral("saveToAppleHealthLabel")), l.save_to_apple_health());
    EXPECT_EQ(view.property(QStringLiteral("finishButton"), "title").toString(), l.finish());
    EXPECT_FALSE(view.property(QStringLiteral("sendToHealthKitSwitch"), "checked").toBool());
    EXPECT_FALSE(view.isVisible(QStringLiteral("finishProgress")));
    view.screenshot(QStringLiteral("complete_workout_confirmation"));
}

TEST_F(ConfirmationPage, AnAbsentPreferenceCountsAsOn) {
    ASSERT_FALSE(stored().has_value());
    ASSERT_TRUE(open());
    EXPECT_TRUE(cubit->sendToHealthKit());
    EXPECT_TRUE(view.property(QStringLiteral("sendToHealthKitSwitch"), "checked").toBool());
}

TEST_F(ConfirmationPage, TheSwitchIsStoredAtOnceAndTurningItOnAsksForAccessBeforeTheHaptic) {
    ASSERT_TRUE(open());
    view.click(QStringLiteral("sendToHealthKitSwitch"));  // on -> off
    EXPECT_EQ(stored(), std::optional<bool>(false));
    EXPECT_FALSE(cubit->sendToHealthKit());
    EXPECT_FALSE(view.property(QStringLiteral("sendToHealthKitSwitch"), "checked").toBool());
    EXPECT_EQ(health.authorisations, 0);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Light});

    health.authorisationAnswer = FakeAnswer::hang;
    view.click(QStringLiteral("sendToHealthKitSwitch"));  // off -> on
    EXPECT_EQ(stored(), std::optional<bool>(true));
    EXPECT_TRUE(view.property(QStringLiteral("sendToHealthKitSwitch"), "checked").toBool());
    EXPECT_EQ(health.authorisations, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);  // still waiting for the answer
    health.authorisationGate.release();
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Light, HapticImpact::Light}));
}

TEST_F(ConfirmationPage, TheFinishButtonIsBusyWhileTheActionRunsAndRunsItOnce) {
    ASSERT_TRUE(open());
    view.click(QStringLiteral("finishButton"));
    EXPECT_EQ(finishCalls, 1);
    EXPECT_TRUE(cubit->finishing());
    EXPECT_TRUE(view.isVisible(QStringLiteral("finishProgress")));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("finishButton")));
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("finishButton"), "opacity").toDouble(), 0.5);
    EXPECT_EQ(view.property(QStringLiteral("finishButton"), "title").toString(), QString());

    view.click(QStringLiteral("finishButton"));
    cubit->finish();  // a second tap that reaches the holder is ignored too
    EXPECT_EQ(finishCalls, 1);
    EXPECT_EQ(closes, 0);

    finishResult.complete(true);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(alert.active());
}

TEST_F(ConfirmationPage, AFailedFinishClearsTheBusyButtonAndShowsTheErrorAlert) {
    ASSERT_TRUE(open());
    view.click(QStringLiteral("finishButton"));
    ASSERT_TRUE(cubit->finishing());
    finishResult.complete(false);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(cubit->finishing());
    EXPECT_TRUE(view.isEnabled(QStringLiteral("finishButton")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("finishProgress")));
    const AppLocalizations &l = Translations();
    EXPECT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), l.error());
    EXPECT_EQ(alert.message(), l.server_error_description());
    // The sheet can be tried again.
    view.click(QStringLiteral("finishButton"));
    EXPECT_EQ(finishCalls, 2);
}

TEST_F(ConfirmationPage, AFailureAfterTheSheetClosedShowsNothing) {
    makeCubit();
    cubit->finish();
    cubit.reset();  // the route is gone
    finishResult.complete(false);
    EXPECT_FALSE(alert.active());
}

}  // namespace
}  // namespace korvella::test::complete_workout_confirmation_page_test
