#include "features/assistant/cubit/onboarding_holder_fixture.h"

#include "domain/enums.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_steps.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_button_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_day_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_dob_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_equipment_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_height_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_personality_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_plan_reveal_card_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_pace_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_preview_cards/plan_preview_card_models.h"
#include "features/assistant/view/onboarding_view_makers.h"

#include <gtest/gtest.h>

namespace onboarding_views_test {

using namespace korvella;
using namespace korvella::test;
using K = AnswerValue::Kind;

// The models the registry makes, with the answers they gave.
struct Hosted {
    QObject parent;
    std::vector<AnswerValue> answers;
    QObject *make(const CoachViewRegistry &registry, const QString &view, const QVariantMap &parameters,
                  std::function<bool(const AnswerValue &)> forward = {}) {
        const CoachViewEntry *entry = registry.entry(view);
        if (!entry || !entry->makeModel) return nullptr;
        return entry->makeModel(CoachViewContext{
            .itemKey = view,
            .parameters = parameters,
            .answer = [this, forward](const AnswerValue &v) {
                answers.push_back(v);
                return forward ? forward(v) : true;
            },
            .parent = &parent,
        });
    }
};

// ---- the whole conversation, every answer through a hosted view's model ----------------

class OnboardingViewsThroughTheCoach : public OnboardingHolderTest {
protected:
    void SetUp() override {
        OnboardingHolderTest::SetUp();
        setAppClock(&time);
        setAppScheduler(&time);
        registerCoachViews(registry, haptics);
        registerPlanRevealView(registry, {.workoutPlan = [this] { return generating.plan; },
                                          .nutritionPlan = [this] {
                                              return users.user->bodyMetrics ? users.user->bodyMetrics->nutritionPlan
                                                                             : nullptr;
                                          }});
        generating.makePlan = [this] { generating.plan = WorkoutPlan::create(nullptr, &users); };
    }
    void TearDown() override {
        OnboardingHolderTest::TearDown();
        setAppScheduler(nullptr);
        setAppClock(nullptr);
    }
    const AssistantStreamOnboardingInput *input(const QString &stepId) const {
        for (const auto &item : st().answerStream) {
            const auto *in = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
            if (in && in->stepId == stepId) return in;
        }
        return nullptr;
    }
    const AssistantStreamOnboardingInput *activeInput() const {
        for (const auto &item : st().answerStream) {
            const auto *in = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
            if (in && in->isActive && in->answer) return in;
        }
        return nullptr;
    }
    // Makes the view's model of the active input and drives it as a user would.
    void answerThroughView(const AssistantStreamOnboardingInput &in) {
        const QString key = in.key;
        QObject *model = hosted.make(registry, in.view, in.viewParameters,
                                     [this, key](const AnswerValue &v) { return coach->answer(key, v); });
        ASSERT_TRUE(model) << in.view.toStdString();
        if (auto *m = qobject_cast<InlineButtonSelectorModel *>(model)) {
            ASSERT_FALSE(m->labels().isEmpty()) << in.stepId.toStdString();
            m->select(0);
        } else if (auto *m = qobject_cast<InlinePersonalitySelectorModel *>(model)) {
            m->choose(int(TrainerPersonality::hypeMan));
        } else if (auto *m = qobject_cast<InlineEquipmentSelectorModel *>(model)) {
            m->toggle(0);
            m->toggle(2);
            m->confirm();
        } else if (auto *m = qobject_cast<InlineDayPickerModel *>(model)) {
            m->toggle(0);
            m->toggle(2);
            m->toggle(4);
            m->submit();
        } else if (auto *m = qobject_cast<InlineDurationPickerModel *>(model)) {
            m->tap(2);
            pass(InlineDurationPickerModel::kReportDelayMs + 50);
        } else if (auto *m = qobject_cast<InlineDobPickerModel *>(model)) {
            m->submit();
        } else if (auto *m = qobject_cast<InlineHeightPickerModel *>(model)) {
            m->selectCentimetresRow(182 - InlineHeightPickerModel::kMinCm);
            m->submit();
        } else if (auto *m = qobject_cast<InlineWeightPickerModel *>(model)) {
            m->submit();
        } else if (auto *m = qobject_cast<InlineWeightPacePickerModel *>(model)) {
            m->selectTier(int(PaceTier::slow));
            m->submit();
        } else if (auto *m = qobject_cast<InlineInjurySelectorModel *>(model)) {
            m->toggle(0);
            m->confirm();
        } else if (auto *m = qobject_cast<InlineGetStartedButtonModel *>(model)) {
            EXPECT_EQ(m->label(), in.viewParameters.value(QStringLiteral("label")).toString());
            m->tap();
        } else {
            FAIL() << "no driver for " << in.view.toStdString();
        }
    }

    CoachViewRegistry registry;
    Hosted hosted;
};

TEST_F(OnboardingViewsThroughTheCoach, EveryStepIsAnsweredByItsRegisteredView) {
    SharedPrefsConversationalOnboardingDraftStorage draft(prefs);
    DefaultConversationalOnboardingControllerFactory real(
        ConversationalOnboardingControllerServices{.draft = &draft, .scheduler = &time, .clock = &time},
        [this] { return registry.names(); });
    moreAdjust = [&](AssistantCubit::Services &s) { s.onboardingControllers = &real; };
    make();
    EXPECT_TRUE(real.missingViewNames().isEmpty()) << real.missingViewNames().join(", ").toStdString();
    ASSERT_TRUE(coach->canOpen(AssistantMode::conversationalOnboarding));
    coach->toggle(AssistantMode::conversationalOnboarding);
    pass(1700);
    ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));

    QStringList answered;
    std::map<QString, QObject *> cards;
    while (!answered.contains(QStringLiteral("build"))) {
        ASSERT_TRUE(until([&] { return activeInput() && !answered.contains(activeInput()->stepId); }, 20000))
            << "stuck after " << answered.join(", ").toStdString();
        for (const auto &item : st().answerStream) {
            const auto *card = dynamic_cast<const AssistantStreamOnboardingCard *>(item.get());
            if (card && !cards.count(card->stepId))
                cards[card->stepId] = hosted.make(registry, card->viewName(), card->viewParameters);
        }
        const AssistantStreamOnboardingInput in = *activeInput();
        const std::size_t before = hosted.answers.size();
        answerThroughView(in);
        ASSERT_EQ(hosted.answers.size(), before + 1) << in.stepId.toStdString();
        // The last answer hands the record over and the feed moves on.
        if (in.stepId != QLatin1String("build")) {
            ASSERT_TRUE(input(in.stepId));
            EXPECT_FALSE(input(in.stepId)->isActive) << in.stepId.toStdString() << " took its answer";
        }
        answered << in.stepId;
    }
    EXPECT_EQ(answered, (QStringList{"goal", "personality", "previous_attempt", "experience", "equipment", "days",
                                     "duration", "plan_progress", "activity", "diet_type", "gender", "dob", "height",
                                     "current_weight", "tdee_reveal", "target_weight", "projected_timeline",
                                     "injuries", "plan_preview", "build"}));

    // What the views answered is what the record holds.
    const OnboardingInformation &r = record();
    EXPECT_EQ(r.goal, GoalType::weight_loss);
    EXPECT_EQ(r.trainerPersonality, TrainerPersonality::hypeMan);
    EXPECT_EQ(r.onboardingEquipment, (std::vector<OnboardingEquipment>{InlineEquipmentSelectorModel::optionValues()[0],
                                                                       InlineEquipmentSelectorModel::optionValues()[2]}));
    EXPECT_EQ(r.workoutDays, (std::vector<WeekDay>{WeekDay::monday, WeekDay::wednesday, WeekDay::friday}));
    EXPECT_EQ(r.workoutDuration, double(InlineDurationPickerModel::optionMinutes()[2]));
    ASSERT_TRUE(r.bodyMetrics && r.bodyMetrics->height && r.bodyMetrics->weight && r.bodyMetrics->targetWeight);
    EXPECT_NEAR(r.bodyMetrics->height->measurement->toCmValue().value_or(0), 182, 0.01);
    EXPECT_NEAR(r.bodyMetrics->weight->measurement->toKgValue().value_or(0), 70, 0.01);
    EXPECT_LT(r.bodyMetrics->targetWeight->measurement->toKgValue().value_or(99), 70) << "a loss goal's target is lower";
    EXPECT_TRUE(r.bodyMetrics->birthDate.isValid());
    EXPECT_GT(r.calorieDeficit, 0);
    EXPECT_EQ(r.injuries, std::vector<SplitCategory>{InlineInjurySelectorModel::optionValues()[0]});

    // The cards showed the answers so far.
    auto *progress = qobject_cast<OnboardingPlanProgressCardModel *>(cards[QStringLiteral("plan_progress")]);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->badge(), QStringLiteral("4/4"));
    EXPECT_TRUE(progress->rows().join(' ').contains(QStringLiteral("3"))) << progress->rows().join(" | ").toStdString();
    auto *preview = qobject_cast<PlanPreviewCardModel *>(cards[QStringLiteral("plan_preview")]);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->lines().size(), preview->emojis().size());

    // The reveal card over the new plans, and the two buttons after it.
    ASSERT_TRUE(until([&] { return input(QStringLiteral("plan_continue")) != nullptr; }, 30000));
    const AssistantStreamOnboardingCard *reveal = nullptr;
    for (const auto &item : st().answerStream)
        if (auto *card = dynamic_cast<const AssistantStreamOnboardingCard *>(item.get()); card && card->stepId == "plan_reveal")
            reveal = card;
    ASSERT_TRUE(reveal);
    auto *revealModel = qobject_cast<InlinePlanRevealCardModel *>(hosted.make(registry, reveal->viewName(), reveal->viewParameters));
    ASSERT_TRUE(revealModel);
    EXPECT_GT(revealModel->calories(), 0);
    EXPECT_EQ(revealModel->reasons(), reveal->viewParameters.value(QStringLiteral("reasons")).toStringList());

    answerThroughView(*input(QStringLiteral("plan_continue")));
    EXPECT_EQ(hosted.answers.back().kind(), K::flag);
    ASSERT_TRUE(input(QStringLiteral("plan_continue")));
    EXPECT_FALSE(input(QStringLiteral("plan_continue"))->isActive);
    ASSERT_TRUE(until([&] { return input(QStringLiteral("get_started")) != nullptr; }, 20000));
    answerThroughView(*input(QStringLiteral("get_started")));
    EXPECT_EQ(hosted.answers.back().kind(), K::text);
    pass(2000);
    EXPECT_EQ(navigation.homePages, std::vector<int>{0});
}

// ---- reading the parameter maps ----------------------------------------------------------

class OnboardingViewParameters : public ::testing::Test {
protected:
    void SetUp() override { registerCoachViews(registry, haptics); }
    RecordingHaptics haptics;
    CoachViewRegistry registry;
    Hosted hosted;
};

TEST_F(OnboardingViewParameters, AButtonOptionWithoutAReadableValueIsLeftOut) {
    const QVariantMap parameters{
        {QStringLiteral("options"),
         QVariantList{QVariantMap{{QStringLiteral("label"), QStringLiteral("Broken")},
                                  {QStringLiteral("value"), QVariantMap{{QStringLiteral("kind"), QStringLiteral("blob")}}}},
                      QVariantMap{{QStringLiteral("label"), QStringLiteral("Strength")},
                                  {QStringLiteral("value"), optionValue(AnswerValue::of(GoalType::strength, "GoalType"))}},
                      QStringLiteral("not an option")}}};
    auto *m = qobject_cast<InlineButtonSelectorModel *>(hosted.make(registry, QStringLiteral("InlineButtonSelector"), parameters));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->labels(), QStringList{QStringLiteral("Strength")});
    m->select(0);
    ASSERT_EQ(hosted.answers.size(), 1u);
    EXPECT_EQ(hosted.answers[0].enumType(), QStringLiteral("GoalType"));
    EXPECT_EQ(hosted.answers[0].enumValue(), QStringLiteral("strength"));
}

TEST_F(OnboardingViewParameters, HeightInImperialAnswersTheUnitSystemAsAnEnumeration) {
    auto *m = qobject_cast<InlineHeightPickerModel *>(hosted.make(
        registry, QStringLiteral("InlineHeightPicker"),
        {{QStringLiteral("unitSystem"), QStringLiteral("imperial")}, {QStringLiteral("heightCm"), 180.0}}));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isImperial());
    m->submit();
    ASSERT_EQ(hosted.answers.size(), 1u);
    const AnswerValue *system = hosted.answers[0].entry(QStringLiteral("unitSystem"));
    const AnswerValue *cm = hosted.answers[0].entry(QStringLiteral("heightCm"));
    ASSERT_TRUE(system && cm);
    EXPECT_EQ(system->asEnum<UnitSystem>(QStringLiteral("UnitSystem")), UnitSystem::imperial);
    EXPECT_NEAR(cm->asReal(), 180, 2.6) << "the nearest inch to 180 cm";
}

TEST_F(OnboardingViewParameters, MissingOrMistypedNumbersFallBackToTheDefaults) {
    // A weight given as text, a null height: the models' own defaults.
    auto *w = qobject_cast<InlineWeightPickerModel *>(hosted.make(
        registry, QStringLiteral("InlineWeightPicker"),
        {{QStringLiteral("mode"), QStringLiteral("current")}, {QStringLiteral("initialKg"), QStringLiteral("82")}}));
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->weightKg(), 70);
    EXPECT_FALSE(w->targetMode());
    auto *h = qobject_cast<InlineHeightPickerModel *>(
        hosted.make(registry, QStringLiteral("InlineHeightPicker"), {{QStringLiteral("heightCm"), QVariant()}}));
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->isImperial());
    h->submit();
    ASSERT_EQ(hosted.answers.size(), 1u);
    EXPECT_GT(hosted.answers[0].entry(QStringLiteral("heightCm"))->asReal(), 0);
}

TEST_F(OnboardingViewParameters, ATargetWeightForAGainStartsAboveTheCurrentWeight) {
    auto *m = qobject_cast<InlineWeightPickerModel *>(
        hosted.make(registry, QStringLiteral("InlineWeightPicker"),
                    {{QStringLiteral("mode"), QStringLiteral("target")}, {QStringLiteral("initialKg"), 80.0},
                     {QStringLiteral("referenceKg"), 80.0}, {QStringLiteral("gain"), true},
                     {QStringLiteral("unitSystem"), QStringLiteral("metric")}}));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->targetMode());
    EXPECT_GT(m->weightKg(), 80);
    EXPECT_TRUE(m->isValid());
    m->submit();
    ASSERT_EQ(hosted.answers.size(), 1u);
    EXPECT_EQ(hosted.answers[0].kind(), K::real);
    EXPECT_DOUBLE_EQ(hosted.answers[0].asReal(), m->weightKg());
}

TEST_F(OnboardingViewParameters, TheProgressCardKeepsTheKnownEquipment) {
    auto *m = qobject_cast<OnboardingPlanProgressCardModel *>(hosted.make(
        registry, QStringLiteral("OnboardingPlanProgressCard"),
        {{QStringLiteral("goalLabel"), QStringLiteral("Lose weight")},
         {QStringLiteral("personality"), QStringLiteral("chillCoach")},
         {QStringLiteral("equipment"), QStringList{QStringLiteral("dumbbells"), QStringLiteral("rocket")}},
         {QStringLiteral("days"), 3},
         {QStringLiteral("minutes"), 45}}));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->badge(), QStringLiteral("4/4"));
    const QString rows = m->rows().join('\n');
    EXPECT_TRUE(rows.contains(OnboardingEquipmentExtension::translatedString(OnboardingEquipment::dumbbells)));
    EXPECT_FALSE(rows.contains(QStringLiteral("rocket")));
}

}  // namespace onboarding_views_test
