// The real app on an empty data folder as a new user meets it, at the
// conversational onboarding's last step: every answer given in a saved
// draft, "build" still to tap.

#pragma once

#include "features/assistant/view/coach_in_the_app.h"

#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "platform/apple/haptics.h"

namespace korvella::test {

// A new user's conversational onboarding, interrupted just before its last
// step: every answer given, "build" still to tap.
inline const char *kDraftAtBuild =
    R"({"flow_version":2,"next_step_id":"build","first_name":"Ada","goal":"weight_loss","personality":"hypeMan",)"
    R"("experience":"intermediate","equipment":["dumbbells","kettlebells"],"workout_days":["monday","thursday"],)"
    R"("duration_minutes":45.0,"activity":"moderatelyActive","nutrition_preference":"standard","gender":"female",)"
    R"("birth_date":"1995-06-01T00:00:00.000","unit_system":"metric","height_cm":168.0,"weight_kg":72.5,)"
    R"("target_weight_kg":65.0,"calorie_deficit":500.0,"injuries":[],"age_confirmed":true})";

// The real app on an empty data folder, as a new user meets it, with or
// without an ai configuration (the scripted model server, asked nothing).
class PlanBuildingInTheApp : public CoachPageInTheApp {
protected:
    // With a model: the scripted model server, which is asked nothing.
    virtual bool withModel() const { return false; }
    void SetUp() override {
        CoachPageInTheApp::SetUp();
        // The app's haptics, as the registry hands them to the root.
        options.overrides = [recorded = haptics](di::ServiceLocator &locator) {
            locator.registerOverride<Haptics>(recorded);
        };
        if (!withModel()) return;
        serve(Json::array());
    }
    // The enabled, shown item of that name that lies lowest on the page (the newest row's).
    QQuickItem *newest(const char *name) const {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String(name) && at->isVisible() && at->isEnabled() &&
                (!found || at->mapToScene(QPointF()).y() > found->mapToScene(QPointF()).y()))
                found = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return found;
    }
    void tap(QQuickItem *target) {
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    // Taps the item once it has stood still for a moment.
    void tapStill(const char *name) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = item(name);
            if (!it || !it->isVisible()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10;
        })) << name;
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, last.toPoint());
    }
    QQuickItem *animation() const {
        QQuickItem *slot = item("planBuildingSlot");
        return slot ? ViewHarness::findIn(slot, QStringLiteral("onboardingLoadingAnimation")) : nullptr;
    }
    // Opens the onboarding on the saved draft and taps its "build" button.
    void openAtBuild() {
        start();
        waitForPostFrame();
        ASSERT_TRUE(startup->window());
        di::ServiceLocator::instance().get<SharedPrefs>()->setString(
            SharedPrefsConversationalOnboardingDraftStorage::key, QString::fromLatin1(kDraftAtBuild));
        // The landing page shows the coach, and a tap on it opens the onboarding.
        ASSERT_TRUE(waitFor([&] { return shown("landingTapHere"); }, 20000)) << "\"Tap here to get started\"";
        ASSERT_NO_FATAL_FAILURE(tapStill("assistantCharacterCanvas"));
        ASSERT_TRUE(waitFor([&] { return coach().state().mode == AssistantMode::conversationalOnboarding; }));
        ASSERT_TRUE(waitFor([&] { return newest("option0") != nullptr; }, 20000)) << "the build step's button";
        EXPECT_FALSE(item("onboardingLoadingAnimation")) << "nothing is built yet";
        spin(600);  // the row fades in
        QQuickItem *build = newest("option0");
        ASSERT_TRUE(build);
        tap(build);
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};


}  // namespace korvella::test
