#include "features/assistant/cubit/onboarding_holder_fixture.h"
#include "features/assistant/cubit/scripted_onboarding_controller.h"

#include "domain/enums.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "features/assistant/view/feed/coach_feed_actions.h"
#include "services/remote_values/remote_values_service.h"

#include <gtest/gtest.h>

namespace assistant_onboarding_host_test {

using namespace korvella;
using namespace korvella::test;
using K = AnswerValue::Kind;

class FixedRemoteValues : public RemoteValuesServiceProtocol {
public:
    QCoro::Task<void> ready() override { co_return; }
    QCoro::Task<void> fetchCloudValues() override { co_return; }
    QString stringFor(KVValueKey) const override { return {}; }
    Json rawValue(const QString &name) const override {
        return name == QLatin1String("onboarding_variant") ? variant : Json();
    }
    Json variant;
};

// Three steps: the name (text bar), the goal (buttons), a continue step.
std::vector<ScriptedStep> threeSteps() {
    return {
        {QStringLiteral("name"), QStringLiteral("What's your name?"), QString(), {.kind = K::text},
         [](OnboardingInformation &r, const AnswerValue &v) { r.firstName = v.asText(); }},
        {QStringLiteral("goal"), QStringLiteral("Your goal?"), QStringLiteral("InlineButtonSelector"),
         {.kind = K::enumeration, .enumType = QStringLiteral("GoalType")},
         [](OnboardingInformation &r, const AnswerValue &v) { r.goal = v.asEnum<GoalType>(QStringLiteral("GoalType")); }},
        {QStringLiteral("summary"), QStringLiteral("Here is the plan."), QStringLiteral("InlineButtonSelector"),
         {.kind = K::text}, {}},
    };
}

class AssistantOnboardingHostTest : public OnboardingHolderTest {
protected:
    void SetUp() override {
        OnboardingHolderTest::SetUp();
        factory.steps = threeSteps();
        moreAdjust = [this](AssistantCubit::Services &s) {
            s.onboardingControllers = &factory;
            s.onboardingDraft = &draft;
            s.remoteValues = &remote;
        };
        generating.makePlan = [this] { generating.plan = WorkoutPlan::create(nullptr, &users); };
    }
    void open() {
        make();
        coach->toggle(AssistantMode::conversationalOnboarding);
        pass(500);
        ASSERT_TRUE(factory.last && factory.last->starts == 1);
    }
    // The key of the step's input in the answer feed.
    QString inputOf(const QString &stepId) const {
        for (const auto &item : st().answerStream) {
            const auto *input = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
            if (input && input->stepId == stepId) return input->key;
        }
        return {};
    }
    const AssistantStreamOnboardingInput *input(const QString &stepId) const {
        for (const auto &item : st().answerStream) {
            const auto *in = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
            if (in && in->stepId == stepId) return in;
        }
        return nullptr;
    }
    QStringList bubbles() const {
        QStringList out;
        for (const auto &item : st().answerStream) {
            const auto *t = dynamic_cast<const AssistantStreamTextAnswer *>(item.get());
            if (t && t->answer.isEmpty() && t->question) out << *t->question;
        }
        return out;
    }
    QStringList coachTexts() const {
        QStringList out;
        for (const auto &item : st().answerStream) {
            const auto *t = dynamic_cast<const AssistantStreamTextAnswer *>(item.get());
            if (t && !t->answer.isEmpty()) out << t->answer;
        }
        return out;
    }
    void answerAll() {
        ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));
        ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("goal")), AnswerValue::of(GoalType::strength, "GoalType")));
        ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("summary")), AnswerValue::text(QStringLiteral("continue"))));
    }
    const Json *eventOf(KVAnalyticsEvent e) const {
        for (const auto &[event, parameters] : analytics.events)
            if (event == e) return &parameters;
        return nullptr;
    }

    ScriptedControllerFactory factory;
    RecordingDraft draft;
    FixedRemoteValues remote;
};

TEST_F(AssistantOnboardingHostTest, OpensOnlyWithAFactoryThatHasEveryView) {
    factory.missing = {QStringLiteral("InlineDobPicker")};
    make();
    EXPECT_FALSE(coach->canOpen(AssistantMode::conversationalOnboarding));
    factory.missing.clear();
    EXPECT_TRUE(coach->canOpen(AssistantMode::conversationalOnboarding));
}

TEST_F(AssistantOnboardingHostTest, TheStepsPlayThroughTheCallbacksWithTheirEvents) {
    factory.steps.push_back({QStringLiteral("final"), QStringLiteral("Last one."), QStringLiteral("InlineButtonSelector"),
                             {.kind = K::text}, {}});
    open();
    EXPECT_EQ(st().mode, AssistantMode::conversationalOnboarding);
    EXPECT_FALSE(flagOf("hide_top_bar"));
    const Json *assigned = eventOf(KVAnalyticsEvent::conversational_onboarding_variant_assigned);
    ASSERT_TRUE(assigned);
    EXPECT_EQ(*assigned, (Json{{"onboarding_variant", "control"}}));
    const Json *started = eventOf(KVAnalyticsEvent::conversational_onboarding_started);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->dump(), R"({"flow_version":2,"step_id":"name","step_index":0,"total_steps":4,"source":"native","onboarding_variant":"control"})");
    // The typing dots went again; the name step uses the text bar.
    EXPECT_FALSE(st().isWorking);
    EXPECT_EQ(coachTexts(), QStringList{QStringLiteral("What's your name?")});
    const QString *bar = supplementaryValue<QString>(st().supplementaryData, QStringLiteral("onboarding_text_step_id"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(*bar, QStringLiteral("name"));
    ASSERT_TRUE(supplementaryValue<QStringList>(st().supplementaryData, QStringLiteral("onboarding_text_autofill")));

    ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));
    EXPECT_EQ(bubbles(), QStringList{QStringLiteral("Ada")});
    EXPECT_FALSE(supplementaryValue<QString>(st().supplementaryData, QStringLiteral("onboarding_text_step_id")))
        << "the goal step clears the bar";
    EXPECT_FALSE(coach->answerOnboardingTextBar(QStringLiteral("again")));

    // A wrong kind is refused by the typed call; the right one greys the step in place.
    const QString goalKey = inputOf(QStringLiteral("goal"));
    EXPECT_FALSE(coach->answer(goalKey, AnswerValue::text(QStringLiteral("strength"))));
    ASSERT_TRUE(coach->answer(goalKey, AnswerValue::of(GoalType::strength, "GoalType")));
    ASSERT_TRUE(input(QStringLiteral("goal")));
    EXPECT_FALSE(input(QStringLiteral("goal"))->isActive);
    EXPECT_EQ(input(QStringLiteral("goal"))->key, goalKey);
    EXPECT_EQ(bubbles().last(), GoalTypeExtension::translatedString(GoalType::strength));

    // "continue" adds no bubble.
    const int before = int(bubbles().size());
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("summary")), AnswerValue::text(QStringLiteral("continue"))));
    EXPECT_EQ(int(bubbles().size()), before);
    EXPECT_FALSE(input(QStringLiteral("summary"))->isActive);
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("final")), AnswerValue::text(QStringLiteral("continue"))));
    EXPECT_FALSE(coach->hasOnboardingController()) << "the controller is gone once it completes";
    const Json *completed = eventOf(KVAnalyticsEvent::conversational_onboarding_completed);
    ASSERT_TRUE(completed);
    EXPECT_EQ((*completed)["step_id"], "complete");
    EXPECT_EQ((*completed)["step_index"], 4);
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::conversational_onboarding_step_answered), 4);
}

TEST_F(AssistantOnboardingHostTest, AStaleAnswerChangesNothing) {
    open();
    ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));
    const auto before = st().answerStream;
    // The name step no longer waits for its answer.
    coach->onConversationalOnboardingStepAnswered(QStringLiteral("name"), AnswerValue::text(QStringLiteral("Bo")));
    EXPECT_EQ(st().answerStream, before);
    EXPECT_EQ(factory.last->answers, QStringList{QStringLiteral("name")});
}

TEST_F(AssistantOnboardingHostTest, ARewindCutsFromTheStepsQuestionAndAsksItAgain) {
    open();
    ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("goal")), AnswerValue::of(GoalType::strength, "GoalType")));
    ASSERT_EQ(factory.last->cursor, 2);
    const std::size_t beforeGoal = [&] {
        for (std::size_t i = 0; i < st().answerStream.size(); ++i) {
            const auto *t = dynamic_cast<const AssistantStreamTextAnswer *>(st().answerStream[i].get());
            if (t && t->onboardingTextStepId == QStringLiteral("goal")) return i;
        }
        return std::size_t(0);
    }();
    coach->rewindOnboardingToStep(QStringLiteral("goal"));
    EXPECT_EQ(factory.last->rewinds, QStringList{QStringLiteral("goal")});
    // The question, its controls, the bubble and the summary went; the step came back.
    EXPECT_EQ(bubbles(), QStringList{QStringLiteral("Ada")});
    EXPECT_EQ(coachTexts(), (QStringList{QStringLiteral("What's your name?"), QStringLiteral("Your goal?")}));
    ASSERT_TRUE(input(QStringLiteral("goal")));
    EXPECT_TRUE(input(QStringLiteral("goal"))->isActive);
    EXPECT_EQ(st().answerStream.size(), beforeGoal + 2);

    // An id that no item carries cuts nothing; the controller still shows it.
    const std::size_t size = st().answerStream.size();
    coach->rewindOnboardingToStep(QStringLiteral("unknown"));
    EXPECT_EQ(st().answerStream.size(), size);
    EXPECT_EQ(factory.last->rewinds.size(), 2);
}

// The feed's field and its rewind sheet reach the holder: the typed name
// answers its step, a rewind to it asks it again, and the second answer
// goes on to the next step.
TEST_F(AssistantOnboardingHostTest, TheFeedsFieldAnswersAndItsSheetRewinds) {
    open();
    CoachFeedActions actions(*coach);
    ASSERT_TRUE(actions.canAnswerOnboardingStep());
    ASSERT_TRUE(actions.canRewindOnboarding());
    actions.onConversationalOnboardingStepAnswered(QStringLiteral("name"), QStringLiteral("<b>Ada</b>"));
    EXPECT_EQ(bubbles(), QStringList{QStringLiteral("<b>Ada</b>")});
    EXPECT_EQ(factory.last->answers, QStringList{QStringLiteral("name")});
    ASSERT_TRUE(input(QStringLiteral("goal")));
    actions.rewindOnboardingToStep(QStringLiteral("name"));
    EXPECT_EQ(factory.last->rewinds, QStringList{QStringLiteral("name")});
    EXPECT_TRUE(bubbles().isEmpty());
    EXPECT_FALSE(input(QStringLiteral("goal")));
    actions.onConversationalOnboardingStepAnswered(QStringLiteral("name"), QStringLiteral("Ada"));
    EXPECT_EQ(bubbles(), QStringList{QStringLiteral("Ada")});
    EXPECT_EQ(factory.last->answers.size(), 2);
    EXPECT_TRUE(input(QStringLiteral("goal")));
}

TEST_F(AssistantOnboardingHostTest, ClosingDisposesTheControllerAndARewindThenDoesNothing) {
    open();
    auto *controller = factory.last;
    coach->deactivate();
    EXPECT_TRUE(controller->disposed);
    EXPECT_FALSE(coach->hasOnboardingController());
    const auto feed = st().answerStream;
    coach->rewindOnboardingToStep(QStringLiteral("name"));
    EXPECT_EQ(st().answerStream, feed);
}

TEST_F(AssistantOnboardingHostTest, TheFinishingFlowStoresTheUserBuildsThePlansAndRevealsThem) {
    users.loggedIn = false;
    users.localLoaded = false;
    open();
    answerAll();
    // Building: the plan-building state with the record.
    EXPECT_EQ(st().status, AssistantStatus::loading);
    EXPECT_EQ(st().mode, AssistantMode::conversationalOnboarding);
    EXPECT_EQ(st().loadingProgress, 1.0);
    ASSERT_TRUE(until([&] { return generating.generated == 1; }));
    EXPECT_EQ(generating.lastGoal, GoalType::strength);
    EXPECT_EQ(writes.calls,
              (QStringList{"setUserBodyMetrics", "setUserWeight", "setUserBodyMetrics", "setUserActivityLevel",
                           "setUnitSystem", "setUserFirstName", "setUserGoal", "setUserExperienceLevel",
                           "setUserBodyType", "setUserInjuries"}));
    EXPECT_FALSE(writes.calls.contains(QStringLiteral("createLocalUser"))) << "the account waits five seconds";
    pass(5000);
    ASSERT_TRUE(until([&] { return calculating.calls == 1; }));
    EXPECT_TRUE(writes.calls.contains(QStringLiteral("saveUserInDatabase")));
    EXPECT_EQ(users.user->accountDetails->firstName, QStringLiteral("Ada"));
    pass(3900);
    EXPECT_EQ(st().status, AssistantStatus::loading) << "at least nine seconds in all";
    EXPECT_EQ(draft.clears, 0);
    pass(200);
    // Revealed: the conversation, the message, the card; the button 500 ms later.
    ASSERT_TRUE(st().isActive());
    EXPECT_TRUE(prefs.getBool(QStringLiteral("post_onboarding_completed")).value_or(false));
    EXPECT_EQ(draft.clears, 1);
    EXPECT_FALSE(st().supplementaryData);
    EXPECT_EQ(coachTexts().first(), QStringLiteral("What's your name?"));
    EXPECT_EQ(coachTexts().last(), Translations().your_plan_is_ready() + QStringLiteral("!"));
    const auto *card = dynamic_cast<const AssistantStreamOnboardingCard *>(st().answerStream.back().get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->stepId, QStringLiteral("plan_reveal"));
    EXPECT_FALSE(input(QStringLiteral("plan_continue")));
    pass(500);
    ASSERT_TRUE(input(QStringLiteral("plan_continue")));
    EXPECT_EQ(input(QStringLiteral("plan_continue"))->viewParameters.value(QStringLiteral("label")).toString(),
              Translations().continue_text());

    // Continue without an account: the sign-up sheet, held until it closes.
    navigation.holdSheet = true;
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("plan_continue")), AnswerValue::flag(true)));
    EXPECT_FALSE(input(QStringLiteral("plan_continue"))->isActive);
    ASSERT_EQ(navigation.sheets.size(), 1u);
    EXPECT_EQ(navigation.sheets[0].title, Translations().save_your_progress());
    EXPECT_TRUE(navigation.sheets[0].preventDismiss);
    EXPECT_FALSE(input(QStringLiteral("get_started")));
    // The sheet's page closes the coach as any page does, and back on the
    // page it covered the coach lands; the conversation comes back after it.
    const std::size_t answers = st().answerStream.size();
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-ada"));  // the local user
    for (const auto &listener : navigation.listeners) listener(CoachPlace{QStringLiteral("AuthenticationRoute"), {}});
    for (const auto &listener : navigation.listeners) listener(CoachPlace{QStringLiteral("LandingRoute"), {}});
    EXPECT_FALSE(st().isActive());
    navigation.closeSheet(true);
    ASSERT_TRUE(until([&] { return input(QStringLiteral("get_started")) != nullptr; }));
    EXPECT_TRUE(st().isActive());
    EXPECT_EQ(st().mode, AssistantMode::conversationalOnboarding);
    EXPECT_GT(st().answerStream.size(), answers) << "the whole conversation and the closing step";
    EXPECT_EQ(coachTexts().last(), Translations().ctaMessageDataDriven());
    EXPECT_EQ(input(QStringLiteral("get_started"))->viewParameters.value(QStringLiteral("label")).toString(),
              Translations().start_workout());

    // "start": the loading look, home at page 0; the plan has no workout, so no workout screen.
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("get_started")), AnswerValue::text(QStringLiteral("start"))));
    EXPECT_EQ(st().status, AssistantStatus::loading);
    pass(1500);
    EXPECT_EQ(navigation.homePages, std::vector<int>{0});
    pass(500);
    EXPECT_TRUE(navigation.pushed.isEmpty());
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::onboarding_completed), 1);
}

// The build's waits run beside the work: a generation that takes 1.5 s
// brings neither the account nor the reveal later than a quick one.
TEST_F(AssistantOnboardingHostTest, ASlowGenerationRunsInsideTheBuildsNineSeconds) {
    users.loggedIn = false;
    users.localLoaded = false;
    generating.takes = std::chrono::milliseconds(1500);
    generating.scheduler = &time;
    open();
    answerAll();
    ASSERT_EQ(st().status, AssistantStatus::loading);
    pass(1400);
    EXPECT_EQ(generating.finished, 0) << "still generating";
    pass(200);
    EXPECT_EQ(generating.finished, 1);
    pass(3300);
    EXPECT_FALSE(writes.calls.contains(QStringLiteral("createLocalUser")));
    pass(200);
    EXPECT_TRUE(writes.calls.contains(QStringLiteral("createLocalUser"))) << "the account at five seconds";
    pass(3800);
    EXPECT_EQ(st().status, AssistantStatus::loading);
    pass(200);
    EXPECT_TRUE(st().isActive()) << "the reveal at nine seconds";
}

struct VariantCase {
    const char *name;
    Json setting;
    AppIntention intention;
    QString firstName;
    std::function<QString()> message;
    bool card;
    std::function<QString()> label;
    int homePage;
};
void PrintTo(const VariantCase &c, std::ostream *os) { *os << c.name; }
const VariantCase kVariants[] = {
    {"PersonalizedSaysThereForNoName", "personalized_v1", AppIntention::fullService, QString(),
     [] {
         return Translations().onboardingPersonalizedPlanReady(QStringLiteral("there"), 7,
                                                               GoalTypeExtension::translatedString(GoalType::strength), 45);
     },
     true, [] { return Translations().onboardingUnlockMyPlan(); }, 0},
    {"UpperCaseIsControl", "PERSONALIZED_V1", AppIntention::fullService, QStringLiteral("Ada"),
     [] { return Translations().your_plan_is_ready() + QStringLiteral("!"); }, true,
     [] { return Translations().continue_text(); }, 0},
    {"CalorieOnlyHasNoPlanAndNoCard", Json(), AppIntention::calorieOnly, QStringLiteral("Ada"),
     [] { return Translations().yourNutritionPlanIsReady(); }, false, [] { return Translations().continue_text(); }, 1},
};
class FinishingVariants : public AssistantOnboardingHostTest, public ::testing::WithParamInterface<VariantCase> {};
TEST_P(FinishingVariants, SayTheirPlanReadyMessage) {
    const VariantCase &c = GetParam();
    remote.variant = c.setting;
    factory.steps = {{QStringLiteral("summary"), QStringLiteral("Ready?"), QStringLiteral("InlineButtonSelector"),
                      {.kind = K::text},
                      [&c](OnboardingInformation &r, const AnswerValue &) {
                          r.appIntention = c.intention;
                          r.firstName = c.firstName;
                          r.goal = GoalType::strength;
                      }}};
    open();
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("summary")), AnswerValue::text(QStringLiteral("continue"))));
    ASSERT_TRUE(until([&] { return input(QStringLiteral("plan_continue")) != nullptr; }, 20000));
    EXPECT_EQ(generating.generated, c.intention == AppIntention::fullService ? 1 : 0);
    const QStringList texts = coachTexts();
    EXPECT_EQ(texts.last(), c.message());
    const bool hasCard = std::any_of(st().answerStream.begin(), st().answerStream.end(), [](const auto &item) {
        return dynamic_cast<const AssistantStreamOnboardingCard *>(item.get()) != nullptr;
    });
    EXPECT_EQ(hasCard, c.card);
    EXPECT_EQ(input(QStringLiteral("plan_continue"))->viewParameters.value(QStringLiteral("label")).toString(), c.label());
    // An account already exists: no sheet.
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("plan_continue")), AnswerValue::flag(true)));
    EXPECT_TRUE(navigation.sheets.empty());
    ASSERT_TRUE(input(QStringLiteral("get_started")));
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("get_started")), AnswerValue::text(QStringLiteral("start"))));
    pass(1500);
    EXPECT_EQ(navigation.homePages, std::vector<int>{c.homePage});
}
INSTANTIATE_TEST_SUITE_P(Table, FinishingVariants, ::testing::ValuesIn(kVariants),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AssistantOnboardingHostTest, AFailingGenerationShowsTheAlertClosesAndKeepsTheDraft) {
    generating.fail = true;
    open();
    answerAll();
    ASSERT_TRUE(until([&] { return !alert.titles.isEmpty(); }));
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{Translations().ai_generic_error_description()});
    EXPECT_FALSE(st().isActive());
    EXPECT_NE(st().status, AssistantStatus::loading);
    EXPECT_EQ(draft.clears, 0);
    EXPECT_FALSE(prefs.getBool(QStringLiteral("post_onboarding_completed")).value_or(false));
}

TEST_F(AssistantOnboardingHostTest, TheRealControllerAsksThroughTheHost) {
    SharedPrefsConversationalOnboardingDraftStorage realDraft(prefs);
    QStringList registered = conversationalOnboardingViewNames();
    registered.removeAll(QStringLiteral("InlineDobPicker"));
    DefaultConversationalOnboardingControllerFactory real(
        ConversationalOnboardingControllerServices{.draft = &realDraft, .scheduler = &time, .clock = &time},
        [&registered] { return registered; });
    moreAdjust = [&](AssistantCubit::Services &s) { s.onboardingControllers = &real; };
    make();
    EXPECT_FALSE(coach->canOpen(AssistantMode::conversationalOnboarding)) << "a view is missing";
    registered = conversationalOnboardingViewNames();
    ASSERT_TRUE(coach->canOpen(AssistantMode::conversationalOnboarding));
    coach->toggle(AssistantMode::conversationalOnboarding);
    pass(500);
    EXPECT_TRUE(st().isWorking) << "the greeting is being typed";
    pass(1200);
    EXPECT_FALSE(st().isWorking);
    EXPECT_EQ(coachTexts(), QStringList{Translations().onboardingMsgGreeting()});
    ASSERT_TRUE(coach->answerOnboardingTextBar(QStringLiteral("Ada")));
    EXPECT_EQ(bubbles(), QStringList{QStringLiteral("Ada")});
    pass(1200);
    ASSERT_TRUE(input(QStringLiteral("goal")));
    EXPECT_EQ(input(QStringLiteral("goal"))->view, QStringLiteral("InlineButtonSelector"));
    ASSERT_TRUE(coach->answer(inputOf(QStringLiteral("goal")), AnswerValue::of(GoalType::strength, "GoalType")));
    EXPECT_EQ(bubbles().last(), GoalTypeExtension::translatedString(GoalType::strength));
    EXPECT_TRUE(prefs.getString(SharedPrefsConversationalOnboardingDraftStorage::key)->contains(QStringLiteral("personality")));
    coach->deactivate();
}

TEST(OnboardingPlanReasons, NameTheGoalSplitEquipmentAndInjuries) {
    OnboardingInformation r(nullptr);
    r.goal = GoalType::strength;
    r.workoutDays = {WeekDay::monday, WeekDay::thursday, WeekDay::saturday};
    r.workoutDuration = 44.6;
    EXPECT_EQ(AssistantCubit::onboardingPlanReasons(r),
              (QStringList{GoalTypeExtension::translatedString(GoalType::strength),
                           Translations().planPreviewWorkoutSplit(3, 45)}));
    r.onboardingEquipment = {OnboardingEquipment::dumbbells, OnboardingEquipment::kettlebells};
    r.injuries = {SplitCategory::lower_back};
    const QStringList reasons = AssistantCubit::onboardingPlanReasons(r);
    ASSERT_EQ(reasons.size(), 4);
    EXPECT_EQ(reasons[2], OnboardingEquipmentExtension::translatedString(OnboardingEquipment::dumbbells) +
                              QStringLiteral(" \u00b7 ") +
                              OnboardingEquipmentExtension::translatedString(OnboardingEquipment::kettlebells));
    EXPECT_EQ(reasons[3], SplitCategoryExtension::translatedString(SplitCategory::lower_back));
}

}  // namespace assistant_onboarding_host_test
