#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"

#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/id_generator.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "l10n/translations.h"
#include "support/prefs_on_virtual_time.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>
#include <atomic>

namespace conversational_onboarding_controller_test {

using namespace korvella;
using namespace korvella::test;
using K = AnswerValue::Kind;
using Draft = SharedPrefsConversationalOnboardingDraftStorage;

class CountingIds : public IdGenerator {
public:
    QString newId() override { return QStringLiteral("id-%1").arg(++n); }
    std::atomic<int> n{0};
};

class Profiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &) override { return nullptr; }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const override { return make("all_equipment"); }
    std::shared_ptr<UserEquipmentProfile> defaultBodyweightEquipmentProfileObject() const override {
        return make("no_equipment");
    }

private:
    std::shared_ptr<UserEquipmentProfile> make(const char *id) const {
        auto p = std::make_shared<UserEquipmentProfile>(users_);
        p->id = QString::fromLatin1(id);
        p->availableEquipment = std::make_shared<std::vector<UserEquipmentPtr>>();
        for (const char *e : {"dumbbell", "kettlebell", "treadmill"}) {
            auto piece = UserEquipment::create();
            piece->equipmentId = QString::fromLatin1(e);
            p->availableEquipment->push_back(piece);
        }
        return p;
    }
    mutable FakeUserService users_;
};

// The host's side as the controller sees it: the feed, the text bar and the events.
struct Host {
    std::vector<AssistantStreamAnswerPtr> feed;
    std::optional<QString> textBar;
    std::vector<std::tuple<QString, QString, int, int>> events;  // kind, step, index, total
    int completions = 0;
    OnboardingInformationPtr completed;

    ConversationalOnboardingCallbacks callbacks() {
        ConversationalOnboardingCallbacks c;
        c.onItems = [this](std::vector<AssistantStreamAnswerPtr> items) { feed.insert(feed.end(), items.begin(), items.end()); };
        c.onRemoveItems = [this](std::function<bool(const AssistantStreamAnswer &)> p) {
            std::erase_if(feed, [&](const AssistantStreamAnswerPtr &i) { return p(*i); });
        };
        c.onTextInput = [this](std::optional<QString> id, std::optional<QString>, std::optional<QStringList>) { textBar = id; };
        c.onComplete = [this](OnboardingInformationPtr r) {
            ++completions;
            completed = r;
        };
        const auto event = [this](const char *kind) {
            return [this, kind](const QString &id, int index, int total) { events.emplace_back(kind, id, index, total); };
        };
        c.logStarted = event("started");
        c.logResumed = event("resumed");
        c.logStepViewed = event("viewed");
        c.logStepAnswered = event("answered");
        return c;
    }
    const AssistantStreamOnboardingInput *input() const {
        for (auto it = feed.rbegin(); it != feed.rend(); ++it)
            if (const auto *in = dynamic_cast<const AssistantStreamOnboardingInput *>(it->get())) return in;
        return nullptr;
    }
    bool typing() const {
        return std::any_of(feed.begin(), feed.end(), [](const auto &i) {
            return dynamic_cast<const AssistantStreamTypingIndicator *>(i.get()) != nullptr;
        });
    }
    QString lastMessage() const {
        for (auto it = feed.rbegin(); it != feed.rend(); ++it)
            if (const auto *t = dynamic_cast<const AssistantStreamTextAnswer *>(it->get())) return t->answer;
        return {};
    }
};

class ControllerTest : public PrefsOnVirtualTimeTest {
protected:
    std::unique_ptr<ConversationalOnboardingController> make(ConversationalOnboardingVariant v =
                                                                  ConversationalOnboardingVariant::control) {
        return std::make_unique<ConversationalOnboardingController>(
            v, host.callbacks(),
            ConversationalOnboardingControllerServices{
                .draft = &draft, .profiles = &profiles, .ids = &ids, .scheduler = &time, .clock = &time, .escapeName = {}});
    }
    void wait(int ms) { time.advance(std::chrono::milliseconds(ms)); }
    // Lets the typing pause pass and answers the shown step.
    void answer(ConversationalOnboardingController &c, const AnswerValue &value) {
        wait(1200);
        ASSERT_FALSE(host.typing());
        c.onStepAnswered(currentStep(c), value);
    }
    QString currentStep(const ConversationalOnboardingController &c) const {
        for (const auto &s : c.steps())
            if (c.isAwaitingAnswer(s.id)) return s.id;
        return {};
    }

    Profiles profiles;  // outlives the profiles it made
    Host host;
    Draft draft{prefs};
    CountingIds ids;
};

TEST(TypingPause, GrowsWithTheMessageUpTo1200) {
    EXPECT_EQ(ConversationalOnboardingController::typingPause(0).count(), 400);
    EXPECT_EQ(ConversationalOnboardingController::typingPause(30).count(), 640);
    EXPECT_EQ(ConversationalOnboardingController::typingPause(150).count(), 1200);
    EXPECT_EQ(ConversationalOnboardingController::typingPause(500).count(), 1200);
}

TEST_F(ControllerTest, AFreshStartTypesTheGreetingThenShowsTheTextBar) {
    auto c = make();
    c->start();
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.front(), std::make_tuple(QString("started"), QString("name"), 0, 21));
    EXPECT_TRUE(host.typing());
    EXPECT_FALSE(c->isAwaitingAnswer(QStringLiteral("name"))) << "not while it is typed";
    wait(1199);
    EXPECT_TRUE(host.typing()) << "the greeting is long: 1200 ms";
    wait(1);
    EXPECT_FALSE(host.typing());
    EXPECT_EQ(host.lastMessage(), Translations().onboardingMsgGreeting());
    EXPECT_EQ(host.textBar, QStringLiteral("name"));
    EXPECT_FALSE(host.input()) << "no continue button and no inline view";
    EXPECT_EQ(Draft::draftObject(c->information(), QStringLiteral("name")).dump(),
              prefs.getString(Draft::key)->toStdString());
}

TEST_F(ControllerTest, ADraftAtTheFirstStepIsAStart) {
    OnboardingInformation saved(nullptr);
    saved.firstName = QStringLiteral("Ada");
    draft.save(saved, QStringLiteral("name"));
    auto c = make();
    c->start();
    EXPECT_EQ(std::get<0>(host.events.front()), QStringLiteral("started"));
    EXPECT_EQ(c->information().firstName, QStringLiteral("Ada"));
}

TEST_F(ControllerTest, AResumedDraftWelcomesBackAndSkipsTheHiddenSteps) {
    OnboardingInformation saved(nullptr);
    saved.goal = GoalType::strength;
    draft.save(saved, QStringLiteral("target_weight"));
    auto c = make();
    c->start();
    const auto *welcome = dynamic_cast<const AssistantStreamTextAnswer *>(host.feed.front().get());
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->answer, Translations().welcome_back());
    EXPECT_EQ(welcome->onboardingTextStepId, QStringLiteral("resume"));
    EXPECT_EQ(std::get<0>(host.events.front()), QStringLiteral("resumed"));
    EXPECT_EQ(std::get<1>(host.events.front()), QStringLiteral("target_weight"));
    wait(1200);
    EXPECT_TRUE(c->isAwaitingAnswer(QStringLiteral("injuries")));
    EXPECT_TRUE(prefs.getString(Draft::key)->contains(QStringLiteral("\"next_step_id\":\"injuries\"")));
}

TEST_F(ControllerTest, TheGoalsAnswerCarriesTheTotalBeforeIt) {
    auto c = make();
    c->start();
    answer(*c, AnswerValue::text(QStringLiteral("Ada")));
    answer(*c, AnswerValue::of(GoalType::strength, QStringLiteral("GoalType")));
    wait(1200);
    const auto answered = std::find_if(host.events.begin(), host.events.end(), [](const auto &e) {
        return std::get<0>(e) == QLatin1String("answered") && std::get<1>(e) == QLatin1String("goal");
    });
    ASSERT_NE(answered, host.events.end());
    EXPECT_EQ(std::get<3>(*answered), 21);
    EXPECT_EQ(host.events.back(), std::make_tuple(QString("viewed"), QString("personality"), 2, 19));
}

TEST_F(ControllerTest, AStaleAnswerAndAClosedControllerChangeNothing) {
    auto c = make();
    c->start();
    answer(*c, AnswerValue::text(QStringLiteral("Ada")));
    // The goal step is being typed: neither it nor the name takes an answer.
    c->onStepAnswered(QStringLiteral("goal"), AnswerValue::of(GoalType::strength, QStringLiteral("GoalType")));
    c->onStepAnswered(QStringLiteral("name"), AnswerValue::text(QStringLiteral("Bo")));
    EXPECT_EQ(c->information().goal, GoalType::bodybuilding);
    EXPECT_EQ(c->information().firstName, QStringLiteral("Ada"));
    const std::size_t items = host.feed.size();
    c->dispose();
    wait(2000);
    EXPECT_EQ(host.feed.size(), items) << "a step being typed is never shown";
    EXPECT_TRUE(host.typing());
}

TEST_F(ControllerTest, RewindsKeepLaterAnswersAndTheContinueLabelsGoOn) {
    auto c = make();
    c->start();
    answer(*c, AnswerValue::text(QStringLiteral("Ada")));
    const AppLocalizations &l = Translations();
    QStringList labels;
    for (int i = 0; i < 11; ++i) {
        c->rewindToStep(QStringLiteral("plan_progress"));
        wait(1200);
        ASSERT_TRUE(host.input());
        EXPECT_TRUE(host.input()->alignEnd);
        labels << host.input()->viewParameters.value(QStringLiteral("options")).toList().value(0).toMap().value(
            QStringLiteral("label")).toString();
    }
    EXPECT_EQ(labels.first(), l.onboardingContinueGotIt());
    EXPECT_EQ(labels[1], l.onboardingContinueSoundsGood());
    EXPECT_EQ(labels.last(), l.onboardingContinueGotIt()) << "the eleventh label starts again";
    EXPECT_EQ(c->information().firstName, QStringLiteral("Ada"));
    c->rewindToStep(QStringLiteral("no_such_step"));
    EXPECT_FALSE(host.textBar);
}

// Every step through its typed answer, in both variants.
struct StepAnswer {
    const char *id;
    const char *view;
    AnswerValue value;
};
AnswerValue e(auto value, const char *type) { return AnswerValue::of(value, QString::fromLatin1(type)); }
std::vector<StepAnswer> answersFor(ConversationalOnboardingVariant v) {
    std::vector<StepAnswer> a{
        {"name", "", AnswerValue::text(QStringLiteral("Ada"))},
        {"goal", "InlineButtonSelector", e(GoalType::weight_loss, "GoalType")},
        {"personality", "InlinePersonalitySelector",
         AnswerValue::map({{QStringLiteral("ageConfirmed"), AnswerValue::flag(false)},
                           {QStringLiteral("personality"), e(TrainerPersonality::hypeMan, "TrainerPersonality")}})},
        {"previous_attempt", "InlineButtonSelector", AnswerValue::text(QStringLiteral("Lost motivation"))},
        {"experience", "InlineButtonSelector", e(ExperienceLevel::intermediate, "ExperienceLevel")},
        {"equipment", "InlineEquipmentSelector",
         AnswerValue::list({e(OnboardingEquipment::dumbbells, "OnboardingEquipment")})},
        {"days", "InlineDayPicker", AnswerValue::list({e(WeekDay::monday, "WeekDay"), e(WeekDay::friday, "WeekDay")})},
        {"duration", "InlineDurationPicker", AnswerValue::integer(60)},
        {"plan_progress", "InlineButtonSelector", AnswerValue::text(QStringLiteral("continue"))},
        {"activity", "InlineButtonSelector", e(ActivityLevel::moderatelyActive, "ActivityLevel")},
        {"diet_type", "InlineButtonSelector", e(NutritionNutrientRatio::keto, "NutritionNutrientRatio")},
        {"gender", "InlineButtonSelector", e(UserGender::female, "UserGender")},
        {"dob", "InlineDobPicker", AnswerValue::date(QDateTime(QDate(1990, 5, 1), QTime(0, 0)))},
        {"height", "InlineHeightPicker",
         AnswerValue::map({{QStringLiteral("heightCm"), AnswerValue::real(168)},
                           {QStringLiteral("unitSystem"), e(UnitSystem::imperial, "UnitSystem")}})},
        {"current_weight", "InlineWeightPicker", AnswerValue::real(72)},
        {"tdee_reveal", "InlineButtonSelector", AnswerValue::text(QStringLiteral("continue"))},
        {"target_weight", "InlineWeightPicker", AnswerValue::real(65)},
        {"projected_timeline", "InlineWeightPacePicker",
         AnswerValue::map({{QStringLiteral("calorieDeficit"), AnswerValue::real(750)},
                           {QStringLiteral("paceLabel"), AnswerValue::text(QStringLiteral("Fast"))}})},
        {"injuries", "InlineInjurySelector", AnswerValue::list({AnswerValue::text(QStringLiteral("none"))})},
    };
    if (v == ConversationalOnboardingVariant::control)
        a.push_back({"plan_preview", "InlineButtonSelector", AnswerValue::text(QStringLiteral("continue"))});
    else
        a.push_back({"personalized_prescription", "InlineButtonSelector", AnswerValue::text(QStringLiteral("continue"))});
    a.push_back({"build", "InlineButtonSelector", AnswerValue::text(QStringLiteral("build"))});
    return a;
}

class EveryStep : public ControllerTest, public ::testing::WithParamInterface<ConversationalOnboardingVariant> {};
TEST_P(EveryStep, NamesItsViewAndFillsTheRecord) {
    auto c = make(GetParam());
    c->start();
    for (const StepAnswer &step : answersFor(GetParam())) {
        SCOPED_TRACE(step.id);
        wait(1200);
        ASSERT_TRUE(c->isAwaitingAnswer(QString::fromLatin1(step.id)));
        if (*step.view) {
            ASSERT_TRUE(host.input());
            EXPECT_EQ(host.input()->view, QString::fromLatin1(step.view));
            ASSERT_TRUE(host.input()->answer);
            EXPECT_TRUE(host.input()->answer->shape.accepts(step.value));
        }
        if (QLatin1String(step.id) == QLatin1String("plan_preview")) {
            const auto *card = dynamic_cast<const AssistantStreamOnboardingCard *>(host.feed[host.feed.size() - 2].get());
            ASSERT_TRUE(card);
            EXPECT_EQ(card->view, QStringLiteral("PlanPreviewCard"));
        }
        if (QLatin1String(step.id) == QLatin1String("personalized_prescription")) {
            EXPECT_EQ(host.lastMessage(), ConversationalOnboardingAnswers::personalizedPrescriptionMessage(c->information()));
        }
        c->onStepAnswered(QString::fromLatin1(step.id), step.value);
    }
    ASSERT_EQ(host.completions, 1);
    wait(5000);
    EXPECT_EQ(host.completions, 1) << "completes once";
    const OnboardingInformation &r = *host.completed;
    EXPECT_EQ(r.firstName, QStringLiteral("Ada"));
    EXPECT_EQ(r.goal, GoalType::weight_loss);
    EXPECT_EQ(r.trainerPersonality, TrainerPersonality::hypeMan);
    EXPECT_EQ(r.obstacles, QStringList{QStringLiteral("motivation")});
    EXPECT_EQ(r.experienceLevel, ExperienceLevel::intermediate);
    ASSERT_TRUE(r.equipmentProfile);
    EXPECT_EQ(r.equipmentProfile->id, QStringLiteral("id-1"));
    EXPECT_EQ(r.workoutDays, (std::vector<WeekDay>{WeekDay::monday, WeekDay::friday}));
    EXPECT_EQ(r.workoutDuration, 60);
    EXPECT_EQ(r.nutrientRatio, NutritionNutrientRatio::keto);
    EXPECT_EQ(r.bodyMetrics->gender, UserGender::female);
    EXPECT_EQ(r.unitSystem, UnitSystem::imperial);
    EXPECT_EQ(r.calorieDeficit, 750);
    EXPECT_EQ(r.nutritionGoal, NutritionGoalType::lose_weight);
    EXPECT_TRUE(r.injuries.empty());
    EXPECT_EQ(r.appIntention, AppIntention::fullService);
}
INSTANTIATE_TEST_SUITE_P(Variants, EveryStep,
                         ::testing::Values(ConversationalOnboardingVariant::control,
                                           ConversationalOnboardingVariant::personalizedV1),
                         [](const auto &info) { return std::string(variantValue(info.param).toStdString() == "control" ? "Control" : "PersonalizedV1"); });

TEST(ControllerFactory, NamesTheViewsStillMissing) {
    QStringList registered;
    DefaultConversationalOnboardingControllerFactory factory({}, [&] { return registered; });
    EXPECT_EQ(factory.missingViewNames(), conversationalOnboardingViewNames());
    registered = conversationalOnboardingViewNames();
    registered.removeAll(QStringLiteral("InlineDobPicker"));
    EXPECT_EQ(factory.missingViewNames(), QStringList{QStringLiteral("InlineDobPicker")});
    registered << QStringLiteral("InlineDobPicker");
    EXPECT_TRUE(factory.missingViewNames().isEmpty());
}

}  // namespace conversational_onboarding_controller_test
