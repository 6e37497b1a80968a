#include "features/assistant/cubit/coach_holder_fixture.h"

#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>

namespace assistant_input_catalogue_test {

using namespace korvella;
using namespace korvella::test;
using I = AssistantInput;
using N = NutritionNutrientRatio;
using E = OnboardingEquipment;

// Built-in profiles over a small equipment list, made anew on every call.
class BuiltInProfiles : public UserEquipmentProfileServiceProtocol {
public:
    explicit BuiltInProfiles(CurrentUserSource &users) : users_(users) {}
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &id) override {
        auto p = make(QStringList{});
        p->id = id;
        p->bodyweightOnly = id == QLatin1String("no_equipment");
        return p;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const override {
        auto p = make(kAll);
        p->id = QStringLiteral("all_equipment");
        p->isDefaultProfile = true;
        return p;
    }
    static inline const QStringList kAll{
        QStringLiteral("barbell"),       QStringLiteral("EZ_barbell"),     QStringLiteral("dumbbell"),
        QStringLiteral("kettlebell"),    QStringLiteral("cable_machine"),  QStringLiteral("treadmill"),
        QStringLiteral("bench"),         QStringLiteral("resistance_band"), QStringLiteral("pull_up_bar"),
        QStringLiteral("exercise_mat")};

private:
    std::shared_ptr<UserEquipmentProfile> make(const QStringList &ids) const {
        auto p = std::make_shared<UserEquipmentProfile>(users_);
        p->availableEquipment = std::make_shared<std::vector<UserEquipmentPtr>>();
        for (const QString &id : ids) {
            auto piece = UserEquipment::create();
            piece->equipmentId = id;
            p->availableEquipment->push_back(piece);
        }
        return p;
    }
    CurrentUserSource &users_;
};

QStringList idsOf(const UserEquipmentProfile &p) {
    QStringList out;
    for (const auto &piece : *p.availableEquipment) out << piece->equipmentId.value_or(QString());
    return out;
}

class AssistantInputCatalogueTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        adjust = [this](AssistantCubit::Services &s) {
            s.tools.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &builtIns; };
            s.notifications = nullptr;
            s.trackingConsent = [this] { return consent; };
        };
    }
    // Opens `mode` and lets its first input arrive.
    void open(AssistantMode mode) {
        make();
        coach->toggle(mode);
        pass(400);
        ASSERT_TRUE(st().isActive());
    }
    AssistantStreamInput &input() const { return *st().inputStream.back(); }
    AssistantStreamButtonsInput &buttons() const { return dynamic_cast<AssistantStreamButtonsInput &>(input()); }
    OnboardingInformation &record() const { return *st().onboardingInformation; }
    // The step in flight lands.
    void step() { pass(750); }
    BuiltInProfiles builtIns{users};
    bool consent = false;
};

// ---- pure helpers ------------------------------------------------------------------

TEST(FilteredDietOptions, FollowTheGoal) {
    EXPECT_EQ(AssistantCubit::filteredDietOptions(GoalType::weight_loss),
              (std::vector<N>{N::standard, N::keto, N::lowCarb, N::paleo, N::mediterranean, N::whole30, N::dash,
                              N::highProtein}));
    EXPECT_EQ(AssistantCubit::filteredDietOptions(GoalType::strength),
              (std::vector<N>{N::standard, N::highProtein, N::mediterranean, N::paleo, N::carnivore, N::flexitarian,
                              N::keto}));
    EXPECT_EQ(AssistantCubit::filteredDietOptions(GoalType::strength), AssistantCubit::filteredDietOptions(GoalType::bodybuilding));
    EXPECT_EQ(AssistantCubit::filteredDietOptions(std::nullopt),
              (std::vector<N>{N::standard, N::mediterranean, N::keto, N::paleo, N::highProtein, N::vegan, N::vegetarian,
                              N::flexitarian}));
}

struct EquipmentCase {
    const char *name;
    std::vector<E> selection;
    QStringList kept;  // empty: the built-in bodyweight profile
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"BodyweightAlone", {E::bodyweight_only}, {}},
    {"BodyweightWithDumbbells", {E::bodyweight_only, E::dumbbells},
     {QStringLiteral("dumbbell"), QStringLiteral("pull_up_bar"), QStringLiteral("exercise_mat")}},
    {"MachinesKeepTheFittings", {E::gym_machines, E::resistance_bands},
     {QStringLiteral("cable_machine"), QStringLiteral("treadmill"), QStringLiteral("bench"),
      QStringLiteral("resistance_band"), QStringLiteral("pull_up_bar"), QStringLiteral("exercise_mat")}},
    // Without machines the fittings go, the band among them, even when bands are ticked.
    {"BandsWithoutMachines", {E::resistance_bands, E::barbells},
     {QStringLiteral("barbell"), QStringLiteral("EZ_barbell"), QStringLiteral("pull_up_bar"), QStringLiteral("exercise_mat")}},
    {"EveryKind", {E::barbells, E::dumbbells, E::kettlebells, E::gym_machines, E::resistance_bands, E::bodyweight_only},
     BuiltInProfiles::kAll},
};
class EquipmentProfiles : public AssistantInputCatalogueTest, public ::testing::WithParamInterface<EquipmentCase> {};
TEST_P(EquipmentProfiles, FromTheTickedKinds) {
    const EquipmentCase &c = GetParam();
    make();
    const auto profile = coach->buildEquipmentProfile(c.selection);
    ASSERT_TRUE(profile);
    if (c.kept.isEmpty()) {
        EXPECT_EQ(profile->id, QStringLiteral("no_equipment"));
        return;
    }
    EXPECT_EQ(idsOf(*profile), c.kept);
    EXPECT_EQ(profile->name, QStringLiteral("My Equipment Profile"));
    EXPECT_NE(profile->id, QStringLiteral("all_equipment"));
    EXPECT_FALSE(profile->id.isEmpty());
    EXPECT_NE(coach->buildEquipmentProfile(c.selection)->id, profile->id) << "a new id each time";
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentProfiles, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the guided flows through the typed answer ------------------------------------------

TEST_F(AssistantInputCatalogueTest, TheWorkoutLengthButtonsAdvanceOnTap) {
    open(AssistantMode::guidedWorkout);
    ASSERT_EQ(input().type, I::muscleSelection);
    EXPECT_FALSE(st().showNextButton);
    ASSERT_TRUE(coach->answer(input().key, AnswerValue::list({AnswerValue::of(SplitCategory::chest, "SplitCategory")})));
    EXPECT_TRUE(st().showNextButton) << "a selection shows Next";
    ASSERT_TRUE(coach->answer(input().key, AnswerValue::list({})));
    EXPECT_FALSE(st().showNextButton) << "an empty one hides it";
    coach->answer(input().key, AnswerValue::list({AnswerValue::of(SplitCategory::chest, "SplitCategory")}));
    coach->pressNext();
    step();
    ASSERT_EQ(input().type, I::workoutTime);
    EXPECT_EQ(record().targetMuscles, std::vector<SplitCategory>{SplitCategory::chest});
    EXPECT_EQ(input().viewParameters.value(QStringLiteral("durations")).toList().size(), 5);
    EXPECT_FALSE(input().viewParameters.contains(QStringLiteral("note")));
    EXPECT_FALSE(coach->answer(input().key, AnswerValue::text(QStringLiteral("30")))) << "the wrong kind";
    ASSERT_TRUE(coach->answer(input().key, AnswerValue::integer(30)));
    EXPECT_EQ(st().currentInputIndex, 2);
    EXPECT_FALSE(st().showNextButton);
    step();
    EXPECT_EQ(record().workoutDuration, 30);
    EXPECT_EQ(input().type, I::equipmentProfile);
    ASSERT_TRUE(coach->answer(input().key, AnswerValue::list({AnswerValue::of(E::bodyweight_only, "OnboardingEquipment")})));
    EXPECT_EQ(record().equipmentProfile->id, QStringLiteral("no_equipment"));
}

TEST_F(AssistantInputCatalogueTest, InjuriesDropEveryNone) {
    struct Case {
        QStringList answer;
        std::vector<SplitCategory> injuries;
    };
    const Case cases[] = {{{QStringLiteral("none")}, {}},
                          {{QStringLiteral("legs"), QStringLiteral("none")}, {SplitCategory::legs}},
                          {{QStringLiteral("none"), QStringLiteral("back"), QStringLiteral("none")}, {SplitCategory::back}}};
    for (const Case &c : cases) {
        open(AssistantMode::guidedWorkoutPlan);
        record().injuries = {SplitCategory::arms};
        auto item = coach->returnInputFromType(I::injuries);
        std::vector<AnswerValue> values;
        for (const QString &v : c.answer) values.push_back(AnswerValue::text(v));
        ASSERT_TRUE(item->answer);
        item->answer->write(AnswerValue::list(values));
        EXPECT_EQ(record().injuries, c.injuries) << c.answer.join(',').toStdString();
        coach->close();
        coach.reset();
    }
}

TEST_F(AssistantInputCatalogueTest, AnUnknownInjuryAreaIsRefusedAndChangesNothing) {
    open(AssistantMode::guidedWorkoutPlan);
    record().injuries = {SplitCategory::arms};
    auto item = coach->returnInputFromType(I::injuries);
    EXPECT_THROW(item->answer->write(AnswerValue::list({AnswerValue::text(QStringLiteral("elbow"))})), WrongAnswerKind);
    EXPECT_EQ(record().injuries, std::vector<SplitCategory>{SplitCategory::arms});
    EXPECT_EQ(st().currentInputIndex, 0);
}

TEST_F(AssistantInputCatalogueTest, TheNutritionButtonsWriteTheRecord) {
    users.user->bodyMetrics->goal = GoalType::weight_loss;
    open(AssistantMode::guidedWorkoutPlan);
    const auto tap = [&](I which, std::size_t index, std::size_t count) {
        const auto item = std::dynamic_pointer_cast<AssistantStreamButtonsInput>(coach->returnInputFromType(which));
        ASSERT_TRUE(item);
        ASSERT_EQ(item->buttons.size(), count) << storedName(which).toStdString();
        item->answer->write(item->buttons[index].value);
    };
    tap(I::nutritionGoal, 0, 3);
    EXPECT_EQ(record().nutritionGoal, NutritionGoalType::lose_weight);
    EXPECT_EQ(record().calorieDeficit, 500);
    tap(I::activityLevel, 2, 5);
    EXPECT_EQ(record().activityLevel, ActivityLevel::moderatelyActive);
    tap(I::dietaryPreferences, 1, 8);  // the weight-loss list
    EXPECT_EQ(record().nutrientRatio, N::keto);
}

TEST_F(AssistantInputCatalogueTest, TheTargetRulerOfAUserLosingWeightStopsAtTheCurrentWeight) {
    struct Case {
        NutritionGoalType goal;
        const char *limit;
        const char *otherLimit;
    };
    for (const Case &c : {Case{NutritionGoalType::lose_weight, "upperLimit", "lowerLimit"},
                         Case{NutritionGoalType::gain_weight, "lowerLimit", "upperLimit"}}) {
        open(AssistantMode::guidedWorkoutPlan);
        record().setNutritionGoal(c.goal);
        record().bodyMetrics->weight = TrackedValue::fromValueAndUnit(82, defaultMassUnit(UnitSystem::metric));
        const auto item = coach->returnInputFromType(I::targetWeight);
        EXPECT_DOUBLE_EQ(item->viewParameters.value(QString::fromLatin1(c.limit)).toDouble(), 82);
        EXPECT_FALSE(item->viewParameters.contains(QString::fromLatin1(c.otherLimit)));
        EXPECT_DOUBLE_EQ(item->viewParameters.value(QStringLiteral("initialWeight")).toDouble(), 82)
            << "no target yet: it starts at the current weight";
        EXPECT_EQ(item->viewParameters.value(QStringLiteral("key")).toString(),
                  QStringLiteral("assistant_current__target_weight_picker"));
        // A moved ruler writes a copy of the target.
        const auto target = TrackedValue::fromValueAndUnit(75, defaultMassUnit(UnitSystem::metric));
        item->answer->write(AnswerValue::map({{QStringLiteral("weight"), AnswerValue::tracked(target)}}));
        ASSERT_TRUE(record().bodyMetrics->targetWeight);
        EXPECT_NE(record().bodyMetrics->targetWeight, target);
        EXPECT_EQ(record().bodyMetrics->targetWeight->returnValue(UnitSystem::metric), 75);
        coach->close();
        coach.reset();
    }
}

TEST_F(AssistantInputCatalogueTest, TheProjectedProgressCountsItsOpeningPace) {
    for (const auto &[goal, deficit] : {std::pair{NutritionGoalType::lose_weight, 500.0},
                                       std::pair{NutritionGoalType::gain_weight, -500.0}}) {
        open(AssistantMode::guidedWorkoutPlan);
        record().nutritionGoal = goal;  // the goal alone, without its deficit
        record().calorieDeficit = 0;
        const auto item = coach->returnInputFromType(I::projectedProgress);
        EXPECT_EQ(record().calorieDeficit, deficit);
        EXPECT_DOUBLE_EQ(item->viewParameters.value(QStringLiteral("targetWeight")).toDouble(), 40);
        item->answer->write(AnswerValue::real(250));
        EXPECT_EQ(record().calorieDeficit, 250);
        coach->close();
        coach.reset();
    }
}

// ---- the questionnaire's events -----------------------------------------------------

TEST_F(AssistantInputCatalogueTest, HighCommitmentStartsAtNine) {
    open(AssistantMode::guidedWorkout);
    record().firstName = QStringLiteral("Ada");
    for (qint64 level : {8, 9, 10}) coach->returnInputFromType(I::commitmentLevel)->answer->write(AnswerValue::integer(level));
    ASSERT_EQ(analytics.count(KVAnalyticsEvent::assistant_onboarding_step), 2);
    const Json &first = analytics.events[analytics.events.size() - 2].second;
    EXPECT_EQ(first["commitment_level"], 9);
    EXPECT_EQ(first["user_name"], "Ada");
}

TEST_F(AssistantInputCatalogueTest, EveryObstacleTapSendsOneEvent) {
    open(AssistantMode::guidedWorkout);
    const auto item = coach->returnInputFromType(I::obstacleIdentification);
    const auto t = [](const char *v) { return AnswerValue::text(QString::fromLatin1(v)); };
    item->answer->write(AnswerValue::list({t("motivation")}));
    item->answer->write(AnswerValue::list({t("motivation"), t("accountability")}));
    item->answer->write(AnswerValue::list({t("accountability")}));
    ASSERT_EQ(analytics.events.size(), 3u);
    const int counts[] = {1, 2, 1};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(analytics.events[i].second["obstacle_count"], counts[i]);
    EXPECT_EQ(analytics.events[1].second["obstacles"], "motivation,accountability");
    EXPECT_EQ(record().obstacles, QStringList{QStringLiteral("accountability")});
    EXPECT_TRUE(st().showNextButton);
    item->answer->write(AnswerValue::list({}));
    EXPECT_FALSE(st().showNextButton) << "no obstacle ticked: no Next";
}

TEST_F(AssistantInputCatalogueTest, TheVisualizationEventNamesTheUserOnlyWithConsent) {
    for (const bool agreed : {false, true}) {
        consent = agreed;
        analytics.events.clear();
        open(AssistantMode::guidedWorkout);
        record().firstName = QStringLiteral("Ada");
        record().goal = GoalType::strength;
        coach->returnInputFromType(I::successVisualization)->onNextPressed();
        ASSERT_EQ(analytics.events.size(), 1u);
        const Json &params = analytics.events[0].second;
        EXPECT_EQ(params["goal"], "strength");
        EXPECT_EQ(params.contains("user_name"), agreed);
        coach->close();
        coach.reset();
    }
}

TEST_F(AssistantInputCatalogueTest, ThePersonalityAnswerCarriesTheAgeConfirmation) {
    open(AssistantMode::guidedWorkout);
    const auto item = coach->returnInputFromType(I::personality);
    EXPECT_FALSE(item->answer->shape.accepts(AnswerValue::text(QStringLiteral("toughLove"))));
    EXPECT_THROW(item->answer->write(AnswerValue::map({{QStringLiteral("ageVerifiedFor17Plus"), AnswerValue::flag(true)}})),
                 WrongAnswerKind);
    EXPECT_FALSE(record().ageVerifiedFor17Plus);
    item->answer->write(AnswerValue::map(
        {{QStringLiteral("personality"), AnswerValue::of(TrainerPersonality::unfiltered, "TrainerPersonality")},
         {QStringLiteral("ageVerifiedFor17Plus"), AnswerValue::flag(true)}}));
    EXPECT_EQ(record().trainerPersonality, TrainerPersonality::unfiltered);
    EXPECT_TRUE(record().ageVerifiedFor17Plus);
}

TEST_F(AssistantInputCatalogueTest, WithoutARecordTheWritesAreSkippedAndTheStepStillRuns) {
    make();
    coach->showWorkoutCompleted(nullptr, nullptr);  // a mode without a record
    pass(400);
    ASSERT_TRUE(st().isActive());
    ASSERT_FALSE(st().onboardingInformation);
    const auto goal = coach->returnInputFromType(I::goal);
    goal->answer->write(AnswerValue::of(GoalType::strength, "GoalType"));
    EXPECT_EQ(st().currentInputIndex, 1) << "the step ran";
    const auto diets = std::dynamic_pointer_cast<AssistantStreamButtonsInput>(coach->returnInputFromType(I::dietaryPreferences));
    EXPECT_EQ(diets->buttons.size(), 8u) << "the general list";
    const auto weight = coach->returnInputFromType(I::currentWeight);
    EXPECT_GT(weight->viewParameters.value(QStringLiteral("initialWeight")).toDouble(), 0);
}

TEST_F(AssistantInputCatalogueTest, ThePlanPagesOpenTheGuidedPlanAndBackShowsTheFirstInputAgain) {
    make();
    WorkoutEditCoachProtocol &workoutCoach = *coach;
    workoutCoach.toggle(AssistantMode::guidedWorkoutPlan, WorkoutModificationRequest{});
    pass(400);
    ASSERT_EQ(st().mode, AssistantMode::guidedWorkoutPlan);
    ASSERT_EQ(input().type, I::experienceLevel);
    EXPECT_FALSE(coach->showBackButton()) << "no back button on the first input";
    ASSERT_TRUE(coach->chooseButton(input().key, 1));
    step();
    ASSERT_EQ(input().type, I::goal);
    EXPECT_EQ(record().experienceLevel, ExperienceLevel::intermediate);
    EXPECT_TRUE(coach->showBackButton());
    coach->goToNextInput(true);
    step();
    EXPECT_EQ(input().type, I::experienceLevel);
    EXPECT_EQ(st().currentInputIndex, 0);
    EXPECT_EQ(st().progress, 0);
    EXPECT_FALSE(st().showNextButton);
}

TEST_F(AssistantInputCatalogueTest, AFixedPlanDropsTheInjuriesAtTheNextStep) {
    open(AssistantMode::guidedWorkoutPlan);
    coach->chooseButton(input().key, 0);
    step();
    coach->chooseButton(input().key, 0);
    step();
    ASSERT_EQ(input().type, I::workoutPlanType);
    ASSERT_TRUE(coach->chooseButton(input().key, 1));  // fixed
    step();
    EXPECT_EQ(record().workoutPlanType, WorkoutPlanType::periodized);
    EXPECT_EQ(st().inputOrder.size(), 8u);
    EXPECT_EQ(std::count(st().inputOrder.begin(), st().inputOrder.end(), I::injuries), 0);
}

// ---- the ends of the guided workout flows ----------------------------------------------

class RecordingPlans : public PlanHeld {
public:
    QCoro::Task<void> generateWorkoutPlan(ProfilePtr profile, ExperienceLevel, GoalType goal, WorkoutPlanType,
                                          std::vector<WeekDay>, double minutes,
                                          std::optional<std::vector<SplitCategory>> injuries,
                                          std::optional<QString>) override {
        ++generated;
        if (fail) throw std::runtime_error("the generator failed");
        lastProfile = profile;
        lastGoal = goal;
        lastMinutes = minutes;
        lastInjuries = injuries;
        co_return;
    }
    QCoro::Task<void> generateAndAddAutomaticWorkoutToPlan(ProfilePtr, ExperienceLevel, GoalType goal,
                                                           std::vector<SplitCategory> muscles, WeekDay day,
                                                           double minutes) override {
        ++generated;
        lastGoal = goal;
        lastMuscles = muscles;
        lastDay = day;
        lastMinutes = minutes;
        co_return;
    }
    int generated = 0;
    bool fail = false;
    ProfilePtr lastProfile;
    GoalType lastGoal = GoalType::general_fitness;
    double lastMinutes = 0;
    std::optional<std::vector<SplitCategory>> lastInjuries;
    std::vector<SplitCategory> lastMuscles;
    std::optional<WeekDay> lastDay;
};

class GuidedCompletionTest : public AssistantInputCatalogueTest {
protected:
    void SetUp() override {
        AssistantInputCatalogueTest::SetUp();
        const auto base = adjust;
        adjust = [this, base](AssistantCubit::Services &s) {
            base(s);
            s.tools.plans = &recording;
        };
    }
    RecordingPlans recording;
};

TEST_F(GuidedCompletionTest, TheWorkoutPlanIsBuiltWithTheAnsweredInjuries) {
    open(AssistantMode::guidedWorkoutPlan);
    record().goal = GoalType::strength;
    record().injuries = {SplitCategory::lower_back};
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeWorkoutPlan, st().onboardingInformation);
    ASSERT_TRUE(until([&] { return recording.generated == 1; }));
    EXPECT_EQ(st().status, AssistantStatus::loading);
    EXPECT_EQ(st().loadingProgress, 1.0);
    EXPECT_EQ(recording.lastInjuries, std::vector<SplitCategory>{SplitCategory::lower_back});
    EXPECT_EQ(recording.lastGoal, GoalType::strength);
    EXPECT_EQ(users.user->bodyMetrics->injuries, std::vector<SplitCategory>{SplitCategory::lower_back});
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::finish_generate_workout_plan), 1);
    pass(4900);
    EXPECT_TRUE(navigation.pushed.isEmpty()) << "the loading display stays five seconds";
    pass(200);
    EXPECT_FALSE(st().isActive());
    EXPECT_NE(st().status, AssistantStatus::loading);
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("HomeRoute")});
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(GuidedCompletionTest, AFailingGenerationClosesTheCoachWithTheAlert) {
    recording.fail = true;
    open(AssistantMode::guidedWorkoutPlan);
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeWorkoutPlan, st().onboardingInformation);
    ASSERT_TRUE(until([&] { return !alert.titles.isEmpty(); }));
    EXPECT_NE(st().status, AssistantStatus::loading);
    EXPECT_FALSE(st().isActive());
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{Translations().ai_generic_error_description()});
    pass(5200);
    EXPECT_TRUE(navigation.pushed.isEmpty());
}

TEST_F(GuidedCompletionTest, TheGuidedWorkoutGoesToTheChosenDayThenTheTrainTab) {
    make();
    auto data = std::make_shared<SupplementaryData>();
    (*data)[QStringLiteral("targetWorkoutDay")] = WeekDay::thursday;
    coach->toggle(AssistantMode::guidedWorkout, data);
    pass(400);
    record().targetMuscles = {SplitCategory::chest};
    record().workoutDuration = 30;
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeGuidedWorkout, st().onboardingInformation);
    ASSERT_TRUE(until([&] { return recording.generated == 1; }));
    EXPECT_EQ(recording.lastDay, WeekDay::thursday);
    EXPECT_EQ(recording.lastMuscles, std::vector<SplitCategory>{SplitCategory::chest});
    EXPECT_EQ(recording.lastMinutes, 30);
    EXPECT_EQ(recording.lastGoal, users.user->bodyMetrics->goal) << "without a plan: the user's goal";
    pass(5100);
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("TrainRoute")});
}

TEST_F(GuidedCompletionTest, AGuidedWorkoutWithoutADayFailsAtOnce) {
    open(AssistantMode::guidedWorkout);
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeGuidedWorkout, st().onboardingInformation);
    ASSERT_TRUE(until([&] { return !alert.titles.isEmpty(); }));
    EXPECT_EQ(recording.generated, 0);
    EXPECT_FALSE(st().isActive());
}

// Every value but the text bar has an entry.
TEST_F(AssistantInputCatalogueTest, EveryOtherValueHasAnEntry) {
    open(AssistantMode::guidedWorkout);
    for (I value : EnumTraits<I>::values) {
        if (value == I::textInput || value == I::nutritionCamera) continue;
        EXPECT_NO_THROW(coach->returnInputFromType(value)) << storedName(value).toStdString();
    }
}

}  // namespace assistant_input_catalogue_test
