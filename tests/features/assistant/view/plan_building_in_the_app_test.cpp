#include "features/assistant/view/plan_building_in_the_app.h"

#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

namespace plan_building_in_the_app_test {

using namespace korvella;
using test::ViewHarness;

// With and without an ai configuration.
class PlanBuilding : public test::PlanBuildingInTheApp, public ::testing::WithParamInterface<bool> {
protected:
    bool withModel() const override { return GetParam(); }
};

TEST_P(PlanBuilding, AfterBuildTheAnimationCoversTheChatUntilThePlanIsRevealed) {
    ASSERT_NO_FATAL_FAILURE(openAtBuild());
    ASSERT_TRUE(waitFor([&] { return animation() && animation()->isVisible(); }, 5000)) << "the slot shows the animation";
    EXPECT_EQ(coach().state().status, AssistantStatus::loading);
    EXPECT_EQ(coach().state().mode, AssistantMode::conversationalOnboarding);
    QQuickItem *page = item("assistantPage");
    ASSERT_TRUE(page);
    EXPECT_EQ(animation()->size(), page->size()) << "it covers the whole page";
    EXPECT_EQ(coach().state().answerStream.size(), 0u) << "no chat shows through it";

    // The host lets go of the model once the plans are built.
    QPointer<OnboardingLoadingModel> model = animation()->property("model").value<OnboardingLoadingModel *>();
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->items().empty());
    EXPECT_EQ(model->items().front().label, QStringLiteral("Ada")) << "over the running onboarding's answers";
    const int lightBefore = haptics->count(HapticImpact::Light);

    // The frame clock runs it; each label drawn into the coach plays a light haptic.
    ASSERT_TRUE(waitFor([&] { return !model || model->droppedCount() > 0; }, 8000));
    ASSERT_TRUE(model) << "the building ended early, in status " << int(coach().state().status);
    EXPECT_GT(model->progress(), 0.45);

    // The plans are ready: the conversation again, the reveal card, no animation.
    int drops = 0;
    ASSERT_TRUE(waitFor([&] {
        if (model) drops = model->droppedCount();
        return coach().state().isActive();
    }, 20000)) << "the plans are built";
    EXPECT_GE(drops, 1);
    EXPECT_GE(haptics->count(HapticImpact::Light) - lightBefore, drops);
    EXPECT_TRUE(waitFor([&] { return animation() == nullptr; }, 2000)) << "the animation goes with the building";
    EXPECT_FALSE(item("planBuildingSlot")->isVisible());
    EXPECT_TRUE(waitFor([&] { return shown("revealDynamic") && shown("revealCalories"); }, 5000)) << "the plan is revealed";
    if (server) {
        EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, PlanBuilding, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "WithAModel" : "WithoutAModel"); });

// The same app, resumed at the workout days: the picker answered stays the
// view it was (greyed out in place), in its answered look with the days
// the user picked, rather than a fresh picker in its starting look.
class AnsweredPicker : public test::PlanBuildingInTheApp {
protected:
    static QQuickItem *hostOf(QQuickItem *at) {
        while (at && at->objectName() != QLatin1String("onboardingInputHost")) at = at->parentItem();
        return at;
    }
};

TEST_F(AnsweredPicker, KeepsItsViewAndShowsTheAnswer) {
    start();
    waitForPostFrame();
    ASSERT_TRUE(startup->window());
    QString draft = QString::fromLatin1(test::kDraftAtBuild);
    draft.replace(QStringLiteral("\"next_step_id\":\"build\""), QStringLiteral("\"next_step_id\":\"days\""));
    di::ServiceLocator::instance().get<SharedPrefs>()->setString(SharedPrefsConversationalOnboardingDraftStorage::key,
                                                                 draft);
    ASSERT_TRUE(waitFor([&] { return shown("landingTapHere"); }, 20000)) << "\"Tap here to get started\"";
    ASSERT_NO_FATAL_FAILURE(tapStill("assistantCharacterCanvas"));
    ASSERT_TRUE(waitFor([&] { return newest("confirmButton") != nullptr; }, 20000)) << "the day picker";
    spin(600);  // the row fades in
    QQuickItem *host = hostOf(newest("confirmButton"));
    ASSERT_TRUE(host);
    const QPointer<QQuickItem> picker = host->property("view").value<QQuickItem *>();
    ASSERT_TRUE(picker);
    QQuickItem *wednesday = ViewHarness::findIn(picker, QStringLiteral("day2"));
    ASSERT_TRUE(wednesday);
    const auto selectedDays = [&] {
        QList<bool> days;
        for (int i = 0; i < 7; ++i)
            days << ViewHarness::findIn(picker, QStringLiteral("day%1").arg(i))->property("selected").toBool();
        return days;
    };
    QList<bool> picked = selectedDays();
    ASSERT_FALSE(picked[2]);
    picked[2] = true;
    tap(wednesday);
    ASSERT_TRUE(waitFor([&] { return wednesday->property("selected").toBool(); }));
    tap(ViewHarness::findIn(picker, QStringLiteral("confirmButton")));

    ASSERT_TRUE(waitFor([&] { return !host->isEnabled(); }, 5000)) << "the step greys out";
    spin(100);  // a view re-created would be gone by now
    ASSERT_TRUE(picker) << "the answered row keeps its view";
    EXPECT_EQ(host->property("view").value<QQuickItem *>(), picker.data());
    EXPECT_FALSE(ViewHarness::findIn(picker, QStringLiteral("confirmButton"))->isVisible()) << "in its answered look";
    EXPECT_FALSE(ViewHarness::findIn(picker, QStringLiteral("presetRow"))->isVisible());
    EXPECT_EQ(selectedDays(), picked) << "the days answered";
}

}  // namespace plan_building_in_the_app_test
